zk_add_test_suite(formtabsbar_tests
  kit/formtabsbar/formtracking_test.cpp
  kit/formtabsbar/tablayout_test.cpp
  kit/formtabsbar/tabpaint_test.cpp
  kit/formtabsbar/tabmouse_test.cpp
  kit/formtabsbar/layoutpass_test.cpp)
