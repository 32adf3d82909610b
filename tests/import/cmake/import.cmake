# The export-file fixtures are read from the source tree.
target_compile_definitions(kv_import_unit_tests PRIVATE
  KV_IMPORT_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/import/fixtures")
