# The gallery's frame bar driven with xdotool on the session's display at 96 and 144 dpi, under three
# styles (tests/e2e/framebar.sh).
foreach(dpi 96 144)
  add_test(NAME gallery_framebar_e2e_${dpi}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/framebar.sh $<TARGET_FILE:gallery> ${dpi})
  set_tests_properties(gallery_framebar_e2e_${dpi} PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
endforeach()
