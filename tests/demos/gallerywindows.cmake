# The gallery's top-level windows opened from their pages (tests/demos/gallerywindows_test.cpp).
zk_add_test_suite(gallerywindows_tests demos/gallerywindows_test.cpp
  ${PROJECT_SOURCE_DIR}/demos/gallery/windowopeners.cpp ${PROJECT_SOURCE_DIR}/demos/gallery/menubarpage.cpp
  ${PROJECT_SOURCE_DIR}/demos/gallery/styledformspage.cpp)
