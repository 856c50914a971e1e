# The popup menu cases again with the system at 144 dpi, where the menu manager's item widths and the
# styled items' layout differ most.
add_test(NAME stylemanager_popup_144dpi
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/atdpi.sh 144 $<TARGET_FILE:stylemanager_tests>
    --gtest_filter=TPopupFixture.*)
set_tests_properties(stylemanager_popup_144dpi PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
