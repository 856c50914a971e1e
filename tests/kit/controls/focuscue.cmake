zk_add_test_suite(focuscue_tests
  kit/controls/focuscue_test.cpp)
zk_add_icon_font(focuscue_tests)
zk_add_switch_masks(focuscue_tests)
zk_add_styles(focuscue_tests windows10-dark.json)
