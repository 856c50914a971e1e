zk_add_test_suite(stdhooks_tests
  vcl/stdhooks_test.cpp)
