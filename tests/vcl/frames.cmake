zk_add_test_suite(frames_tests vcl/frames_test.cpp)
