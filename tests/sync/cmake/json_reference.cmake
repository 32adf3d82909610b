# Records read the fast way are held against nlohmann::json, a parser of its own.
if(TARGET kv_sync_unit_tests)
  target_link_libraries(kv_sync_unit_tests PRIVATE nlohmann_json::nlohmann_json)
endif()
