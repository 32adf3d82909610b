# The strength tests score the same installed zxcvbn script under node for comparison.
if(TARGET kv_vault_unit_tests)
  target_compile_definitions(kv_vault_unit_tests PRIVATE KV_ZXCVBN_JS="${KV_ZXCVBN_JS}")
endif()
# The record's bytes are held against nlohmann::json, an encoder of its own.
if(TARGET kv_vault_unit_tests)
  target_link_libraries(kv_vault_unit_tests PRIVATE nlohmann_json::nlohmann_json)
endif()
