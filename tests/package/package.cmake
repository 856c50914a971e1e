# The installed package used by a program outside the tree (tests/package/package_test.sh): install,
# find_package(Zelkova), build with the same toolchain, run under Wine.
if(CMAKE_HOST_UNIX AND CMAKE_CROSSCOMPILING)
  add_test(NAME package_consumer
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_TOOLCHAIN_FILE})
  set_tests_properties(package_consumer PROPERTIES TIMEOUT 300)
endif()
