zk_add_test_suite(vcl_tests
  vcl/components_test.cpp
  vcl/graphics_test.cpp
  vcl/controls_test.cpp)
zk_add_test_suite(themes_tests
  vcl/styles_test.cpp
  vcl/styleengine_test.cpp
  vcl/stylehooks_test.cpp
  vcl/stylereload_test.cpp)
zk_add_styles(themes_tests sky.json tablet-dark.json tablet-light.json windows10-blue.json windows10-dark.json
              windows10-green.json windows10-purple.json windows10-slategray.json)
target_compile_definitions(themes_tests PRIVATE ZK_STYLES_DIR="${PROJECT_SOURCE_DIR}/styles")
