zk_add_test_suite(mditabs_tests kit/formtabsbar/mditabs_test.cpp)
