zk_add_test_suite(defaultbutton_tests
  kit/controls/defaultbutton_test.cpp)
