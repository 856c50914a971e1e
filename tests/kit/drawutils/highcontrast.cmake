zk_add_test_suite(highcontrast_tests
  kit/drawutils/highcontrast_test.cpp)
