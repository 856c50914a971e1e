# The gallery's page control driven with xdotool: clicks, a close and a drag (tests/e2e/pagecontrol.sh);
# a failed check leaves a screenshot in the build's e2e-shots folder.
add_test(NAME gallery_pagecontrol_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/pagecontrol.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_pagecontrol_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
  ENVIRONMENT "ZK_E2E_SHOTS=${CMAKE_BINARY_DIR}/e2e-shots")
