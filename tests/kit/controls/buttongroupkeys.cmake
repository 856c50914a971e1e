zk_add_test_suite(buttongroupkeys_tests
  kit/controls/buttongroupkeys_test.cpp)
