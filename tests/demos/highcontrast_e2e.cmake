# The gallery's --high-contrast: a translucent card turns opaque (tests/e2e/highcontrast.sh).
add_test(NAME gallery_highcontrast_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/highcontrast.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_highcontrast_e2e PROPERTIES TIMEOUT 120)
