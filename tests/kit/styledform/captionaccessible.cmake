zk_add_test_suite(captionaccessible_tests
  kit/styledform/captionaccessible_test.cpp)
zk_add_styles(captionaccessible_tests windows10-dark.json)
