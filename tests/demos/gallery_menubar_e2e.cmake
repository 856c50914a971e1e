# The gallery's main menu bar and MDI frame driven with xdotool on the session's display
# (tests/e2e/menubar.sh): the keyboard walk across the bar and the close of a changed document.
add_test(NAME gallery_menubar_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/menubar.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_menubar_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
# The same walk under the system style (the system's own bar) and under Sky.
add_test(NAME gallery_menubar_windows_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/menubar.sh $<TARGET_FILE:gallery> Windows)
add_test(NAME gallery_menubar_sky_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/menubar.sh $<TARGET_FILE:gallery> Sky)
set_tests_properties(gallery_menubar_windows_e2e gallery_menubar_sky_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
# The walk at 144 dpi (the prefix's LogPixels for the run).
add_test(NAME gallery_menubar_144_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/menubar.sh $<TARGET_FILE:gallery> "Windows10 Dark" 144)
set_tests_properties(gallery_menubar_144_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
