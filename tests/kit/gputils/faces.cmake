zk_add_test_suite(faces_tests kit/gputils/faces_test.cpp)
