zk_add_test_suite(pageviewer_tests
  kit/moderncontrols/pageviewer_test.cpp)
