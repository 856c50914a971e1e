zk_add_test_suite(pngimage_tests vcl/pngimage_test.cpp vcl/collections_test.cpp)
