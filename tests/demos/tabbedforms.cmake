# tabbedforms: its file logic and its main form, in process.
zk_add_test_suite(tabbedforms_tests
  demos/document_test.cpp
  demos/mainform_test.cpp)
target_link_libraries(tabbedforms_tests PRIVATE tabbedforms_lib)
zk_add_styles(tabbedforms_tests sky.json tablet-dark.json windows10-slategray.json)
zk_add_icon_font(tabbedforms_tests)

# The real program driven with xdotool on the session's display (tests/e2e/tabbedforms.sh); a failed
# check leaves a screenshot in the build's e2e-shots folder.
add_test(NAME tabbedforms_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/tabbedforms.sh $<TARGET_FILE:tabbedforms>)
set_tests_properties(tabbedforms_e2e PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE
  ENVIRONMENT "ZK_E2E_SHOTS=${CMAKE_BINARY_DIR}/e2e-shots")

# 500 documents made and closed and 50 style switches, counting the process's GDI objects.
zk_add_test_suite(tabbedforms_soak demos/soak_test.cpp)
target_link_libraries(tabbedforms_soak PRIVATE tabbedforms_lib)
zk_add_styles(tabbedforms_soak sky.json tablet-dark.json windows10-slategray.json)
zk_add_icon_font(tabbedforms_soak)
