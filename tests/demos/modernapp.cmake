# modernapp: its window in process.
zk_add_test_suite(modernapp_tests demos/modernapp_test.cpp)
zk_add_modernapp_resources(modernapp_tests)

# The real program driven with xdotool on the session's display (tests/e2e/modernapp.sh).
add_test(NAME modernapp_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/modernapp.sh $<TARGET_FILE:modernapp>)
set_tests_properties(modernapp_e2e PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
