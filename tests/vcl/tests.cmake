zk_add_test_suite(vcl_tests
  vcl/components_test.cpp
  vcl/graphics_test.cpp
  vcl/controls_test.cpp)
