# Raw resource calls stay inside the guard headers (tools/check-guards; no Wine): the tree as it
# stands, and the check itself on small trees of its own.
add_test(NAME raw_resource_calls COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check-guards)
add_test(NAME raw_resource_calls_check COMMAND bash ${PROJECT_SOURCE_DIR}/tests/vcl/checkguards_test.sh)
set_tests_properties(raw_resource_calls raw_resource_calls_check PROPERTIES TIMEOUT 60)

# The guards themselves: each gives back what it took, on every path.
zk_add_test_suite(guards_tests vcl/guards_test.cpp)
