zk_add_test_suite(mainmenubar_tests
  kit/styledform/mainmenubar_test.cpp
  kit/styledform/mainmenubarloop_test.cpp
  kit/styledform/mdimenubar_test.cpp
  kit/styledform/mainmenubaraccess_test.cpp)
zk_add_styles(mainmenubar_tests windows10-dark.json sky.json)
