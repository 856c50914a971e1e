zk_add_test_suite(controls_tests
  kit/controls/customcontrol_test.cpp)
