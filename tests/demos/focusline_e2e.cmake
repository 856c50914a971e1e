# The gallery's focus line: what the focused control reports to screen readers (tests/e2e/focusline.sh).
add_test(NAME gallery_focusline_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/focusline.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_focusline_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
  ENVIRONMENT "ZK_E2E_SHOTS=${CMAKE_BINARY_DIR}/e2e-shots")
