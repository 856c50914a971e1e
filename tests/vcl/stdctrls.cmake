zk_add_test_suite(stdctrls_tests
  vcl/stdctrls_test.cpp
  vcl/stdlists_test.cpp
  vcl/stdcomctrls_test.cpp)
