# Enter and Escape in the gallery's edit box reach the default and cancel buttons (tests/e2e/defaultbuttons.sh).
add_test(NAME gallery_defaultbuttons_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/defaultbuttons.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_defaultbuttons_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
  ENVIRONMENT "ZK_E2E_SHOTS=${CMAKE_BINARY_DIR}/e2e-shots")
