zk_add_test_suite(titlebar_tests vcl/titlebar_test.cpp)
