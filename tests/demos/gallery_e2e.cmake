# The gallery driven with xdotool on the session's display: a styled form's system menu switches
# the program's style (tests/e2e/stylesmenu.sh).
add_test(NAME gallery_stylesmenu_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/stylesmenu.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_stylesmenu_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# Live style editing: the gallery reloads a style file it was started with whenever the file changes
# (tests/e2e/livestyle.sh).
add_test(NAME gallery_livestyle_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/livestyle.sh $<TARGET_FILE:gallery> ${PROJECT_SOURCE_DIR}/styles)
set_tests_properties(gallery_livestyle_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
  ENVIRONMENT "ZK_E2E_SHOTS=${CMAKE_BINARY_DIR}/e2e-shots")
