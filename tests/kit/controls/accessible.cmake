zk_add_test_suite(accessible_tests
  kit/controls/accessible_test.cpp
  kit/controls/accessiblemenu_test.cpp)
