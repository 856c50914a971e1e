zk_add_test_suite(gallerymenu_tests
  kit/controls/gallerymenu_test.cpp
  kit/controls/gallerymenupaint_test.cpp)
zk_add_styles(gallerymenu_tests windows10-dark.json)
