zk_add_test_suite(gpimages_tests
  kit/images/gpimagecollection_test.cpp)
