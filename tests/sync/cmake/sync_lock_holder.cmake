# A second process for the folder-lock test.
add_executable(kv_sync_lock_holder ${CMAKE_CURRENT_LIST_DIR}/../programs/sync_lock_holder.cpp)
target_link_libraries(kv_sync_lock_holder PRIVATE kv_sync)
if(TARGET kv_sync_integration_tests)
  add_dependencies(kv_sync_integration_tests kv_sync_lock_holder)
  target_compile_definitions(kv_sync_integration_tests PRIVATE
    KV_SYNC_LOCK_HOLDER="$<TARGET_FILE:kv_sync_lock_holder>")
endif()
