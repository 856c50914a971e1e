zk_add_test_suite(styledform_tests
  kit/styledform/styledform_test.cpp
  kit/styledform/formstylehook_test.cpp
  kit/styledform/windoweffects_test.cpp)
zk_add_styles(styledform_tests sky.json windows10-dark.json tablet-light.json)
