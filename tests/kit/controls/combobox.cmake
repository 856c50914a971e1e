zk_add_test_suite(combobox_tests
  kit/controls/combobox_test.cpp)
