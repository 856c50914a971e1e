zk_add_test_suite(canvashandleguard_tests
  vcl/canvashandleguard_test.cpp)
