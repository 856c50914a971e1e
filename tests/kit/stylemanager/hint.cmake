zk_add_test_suite(hint_tests
  kit/stylemanager/hint_test.cpp)
zk_add_styles(hint_tests tablet-dark.json sky.json)
