# The gallery's --page, --style and --page-only as tools/make-catalogue uses them
# (tests/e2e/galleryoptions.sh).
add_test(NAME gallery_options_e2e
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/galleryoptions.sh $<TARGET_FILE:gallery>)
set_tests_properties(gallery_options_e2e PROPERTIES TIMEOUT 120)
