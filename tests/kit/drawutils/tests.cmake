zk_add_test_suite(drawutils_tests
  kit/drawutils/stylecolors_test.cpp
  kit/drawutils/systemchecks_test.cpp
  kit/drawutils/parentbackground_test.cpp
  kit/drawutils/stackblur_test.cpp)
