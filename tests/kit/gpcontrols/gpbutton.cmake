zk_add_test_suite(gpbutton_tests
  kit/gpcontrols/gpbuttonoptions_test.cpp
  kit/gpcontrols/gpbutton_test.cpp)
