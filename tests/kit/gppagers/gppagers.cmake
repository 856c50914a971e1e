zk_add_test_suite(gppagers_tests
  kit/gppagers/pagelayout_test.cpp
  kit/gppagers/pageselection_test.cpp
  kit/gppagers/pagemouse_test.cpp
  kit/gppagers/pagepaint_test.cpp)
