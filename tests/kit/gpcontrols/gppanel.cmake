zk_add_test_suite(gppanel_tests
  kit/gpcontrols/gppanel_test.cpp)
