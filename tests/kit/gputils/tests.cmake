zk_add_test_suite(gputils_tests
  kit/gputils/gputils_test.cpp
  kit/gputils/glyphs_test.cpp)
