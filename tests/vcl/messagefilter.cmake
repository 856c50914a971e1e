zk_add_test_suite(messagefilter_tests
  vcl/messagefilter_test.cpp)
