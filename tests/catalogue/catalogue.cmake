# The control catalogue's code (docs/controls.md is made from it by tools/make-catalogue): every
# snippet compiles here and runs on a form.
zk_add_test_suite(catalogue_tests catalogue/snippets.cpp catalogue/catalogue_test.cpp)
zk_add_styles(catalogue_tests windows10-dark.json)
zk_add_icon_font(catalogue_tests)
zk_add_switch_masks(catalogue_tests)

# docs/controls.md matches the gallery's pages, the catalogue's table and these snippets (no Wine).
add_test(NAME catalogue_up_to_date COMMAND bash ${PROJECT_SOURCE_DIR}/tools/make-catalogue --check)
set_tests_properties(catalogue_up_to_date PROPERTIES TIMEOUT 60)
