zk_add_test_suite(listbox_tests
  kit/extcontrols/listbox_test.cpp)
zk_add_test_suite(fontlists_tests
  kit/extcontrols/fontlists_test.cpp)
