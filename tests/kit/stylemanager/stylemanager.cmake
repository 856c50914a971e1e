zk_add_test_suite(stylemanager_tests
  kit/stylemanager/stylemanager_test.cpp
  kit/stylemanager/syspopuphook_test.cpp
  kit/stylemanager/syswindowhooks_test.cpp)
zk_add_styles(stylemanager_tests windows10-dark.json sky.json)
