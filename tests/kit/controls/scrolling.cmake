zk_add_test_suite(scrollbox_tests
  kit/controls/scrollbox_test.cpp)
zk_add_test_suite(statusbar_tests
  kit/controls/statusbar_test.cpp)
zk_add_test_suite(memo_tests
  kit/controls/memo_test.cpp)
zk_add_test_suite(scrollinghooks_tests
  kit/controls/scrollinghooks_test.cpp)
