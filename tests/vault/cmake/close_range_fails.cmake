# A preload that makes close_range fail, for the helper's descriptor test.
add_library(kv_close_range_fails SHARED ${CMAKE_CURRENT_LIST_DIR}/../programs/close_range_fails.cpp)
set_target_properties(kv_close_range_fails PROPERTIES AUTOMOC OFF)
if(TARGET kv_vault_integration_tests)
  add_dependencies(kv_vault_integration_tests kv_close_range_fails)
  target_compile_definitions(kv_vault_integration_tests PRIVATE
    KV_CLOSE_RANGE_FAILS="$<TARGET_FILE:kv_close_range_fails>")
endif()
