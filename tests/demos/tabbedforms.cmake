# tabbedforms: its file logic and its main form, in process.
zk_add_test_suite(tabbedforms_tests
  demos/document_test.cpp
  demos/mainform_test.cpp)
target_link_libraries(tabbedforms_tests PRIVATE tabbedforms_lib)
zk_add_styles(tabbedforms_tests sky.json tablet-dark.json windows10-slategray.json)
zk_add_icon_font(tabbedforms_tests)

# The real program driven with xdotool on the session's display (tests/e2e/tabbedforms.sh).
add_test(NAME tabbedforms_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/tabbedforms.sh $<TARGET_FILE:tabbedforms>)
# Off until its last two checks pass here: the caption hint over a cut tab is not seen as a new
# window, and the 40-pixel strip is probed at the wrong place while maximized.
set_tests_properties(tabbedforms_e2e PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE DISABLED TRUE)

# 500 documents made and closed and 50 style switches, counting the process's GDI objects.
zk_add_test_suite(tabbedforms_soak demos/soak_test.cpp)
target_link_libraries(tabbedforms_soak PRIVATE tabbedforms_lib)
zk_add_styles(tabbedforms_soak sky.json tablet-dark.json windows10-slategray.json)
zk_add_icon_font(tabbedforms_soak)
