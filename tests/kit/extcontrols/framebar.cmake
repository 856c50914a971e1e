zk_add_test_suite(framebar_tests
  kit/extcontrols/framebar_test.cpp)
