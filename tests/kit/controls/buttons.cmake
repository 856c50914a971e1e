zk_add_test_suite(button_tests
  kit/controls/button_test.cpp)
zk_add_test_suite(checkbox_tests
  kit/controls/checkbox_test.cpp)
