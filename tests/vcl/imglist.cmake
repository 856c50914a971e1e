zk_add_test_suite(imglist_tests vcl/imglist_test.cpp)
