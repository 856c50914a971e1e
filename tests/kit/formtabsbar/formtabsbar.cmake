zk_add_test_suite(formtabsbar_tests
  kit/formtabsbar/formtracking_test.cpp)
