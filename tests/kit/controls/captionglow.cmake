zk_add_test_suite(captionglow_tests
  kit/controls/captionglow_test.cpp)
