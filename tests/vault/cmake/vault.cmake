# The strength tests score the same installed zxcvbn script under node for comparison.
if(TARGET kv_vault_unit_tests)
  target_compile_definitions(kv_vault_unit_tests PRIVATE KV_ZXCVBN_JS="${KV_ZXCVBN_JS}")
endif()
