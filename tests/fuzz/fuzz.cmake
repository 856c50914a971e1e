# Fuzz suites: mutated style files and images, loaded or refused (tests/fuzz/mutate.h says how to run
# longer by hand). A fixed seed here, so that CI runs the same mutants every time.
zk_add_test_suite(fuzz_tests
  fuzz/stylefuzz_test.cpp
  fuzz/imagefuzz_test.cpp)
zk_add_styles(fuzz_tests sky.json tablet-dark.json tablet-light.json windows10-blue.json windows10-dark.json
              windows10-green.json windows10-purple.json windows10-slategray.json)
zk_add_switch_masks(fuzz_tests)
target_link_libraries(fuzz_tests PRIVATE psapi)
