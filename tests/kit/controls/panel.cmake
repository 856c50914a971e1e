zk_add_test_suite(panel_tests
  kit/controls/panel_test.cpp
  kit/controls/label_test.cpp)
