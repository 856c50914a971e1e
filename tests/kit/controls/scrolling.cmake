zk_add_test_suite(scrollbox_tests
  kit/controls/scrollbox_test.cpp)
