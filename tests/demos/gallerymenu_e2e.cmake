# The gallery's "Gallery menu" page driven with xdotool (tests/e2e/gallerymenu.sh): a gallery menu
# opened, walked with the keys and chosen from, by keys and by mouse.
add_test(NAME gallery_gallerymenu_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/gallerymenu.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_gallerymenu_e2e PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
  ENVIRONMENT "ZK_E2E_SHOTS=${CMAKE_BINARY_DIR}/e2e-shots")
