zk_add_test_suite(mainmenu_tests vcl/mainmenu_test.cpp vcl/mdi_test.cpp)
