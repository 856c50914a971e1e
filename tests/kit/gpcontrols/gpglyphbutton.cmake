zk_add_test_suite(gpglyphbutton_tests
  kit/gpcontrols/gpglyphbutton_test.cpp)
