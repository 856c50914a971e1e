zk_add_test_suite(elementpaint_tests
  kit/drawutils/arrows_test.cpp
  kit/drawutils/faces_test.cpp
  kit/drawutils/selections_test.cpp)
zk_add_styles(elementpaint_tests sky.json tablet-dark.json windows10-dark.json)
