zk_add_test_suite(buttonkinds_tests
  kit/controls/buttonkinds_test.cpp)
