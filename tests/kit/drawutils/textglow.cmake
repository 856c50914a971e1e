zk_add_test_suite(textglow_tests
  kit/drawutils/gloweffect_test.cpp
  kit/drawutils/text_test.cpp
  kit/drawutils/bitmaps_test.cpp
  kit/drawutils/glow_test.cpp
  kit/drawutils/imagetext_test.cpp)
