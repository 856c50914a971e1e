zk_add_test_suite(images_tests
  kit/images/drawstyles_test.cpp
  kit/images/ninepatch_test.cpp
  kit/images/imagecollection_test.cpp)
