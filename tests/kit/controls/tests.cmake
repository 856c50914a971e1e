zk_add_test_suite(controls_tests
  kit/controls/customcontrol_test.cpp)
zk_add_test_suite(activecontrol_tests
  kit/controls/activecontrol_test.cpp)
zk_add_test_suite(buttoncontrol_tests
  kit/controls/buttoncontrol_test.cpp)
