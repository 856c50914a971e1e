zk_add_test_suite(gpfontawesome_tests
  kit/gpcontrols/gpfontawesome_test.cpp
  kit/gpcontrols/gpcharglyphbutton_test.cpp)
zk_add_icon_font(gpfontawesome_tests)
