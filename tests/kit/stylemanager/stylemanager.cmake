zk_add_test_suite(stylemanager_tests
  kit/stylemanager/stylemanager_test.cpp)
