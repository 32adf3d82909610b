# The export-file fixtures are read from the source tree.
target_compile_definitions(kv_import_unit_tests PRIVATE
  KV_IMPORT_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/import/fixtures")
# Rows read the fast way are held against nlohmann::json, a parser of its own.
target_link_libraries(kv_import_unit_tests PRIVATE nlohmann_json::nlohmann_json)
