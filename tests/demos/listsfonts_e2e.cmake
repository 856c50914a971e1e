# The gallery's list box and font pages driven with xdotool, in three styles at two dpi settings
# (tests/e2e/listsfonts.sh).
add_test(NAME gallery_listsfonts_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/listsfonts.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_listsfonts_e2e PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
