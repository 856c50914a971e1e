# The gallery's pages walked with the keyboard in-process (tests/demos/galleryaccess_test.cpp): the
# gallery's own sources without its entry point.
file(GLOB zk_gallery_sources ${PROJECT_SOURCE_DIR}/demos/gallery/*.cpp)
list(FILTER zk_gallery_sources EXCLUDE REGEX "/main\\.cpp$")
zk_add_test_suite(galleryaccess_tests TIMEOUT 300 demos/galleryaccess_test.cpp ${zk_gallery_sources})
zk_add_styles(galleryaccess_tests windows10-dark.json)
zk_add_icon_font(galleryaccess_tests)
zk_add_switch_masks(galleryaccess_tests)
