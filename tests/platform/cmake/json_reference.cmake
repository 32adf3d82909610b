# The JSON reader's tests compare it with nlohmann::json, the reference parser.
if(TARGET kv_platform_unit_tests)
  target_link_libraries(kv_platform_unit_tests PRIVATE nlohmann_json::nlohmann_json)
endif()
