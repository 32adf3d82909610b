# The keyring wrapper's end-to-end test unlocks the vault through the real PAM helper under the
# PAM wrapper, with the owner tests' fixture.
if(TARGET kv_sync_integration_tests)
  pkg_check_modules(KV_SYNC_PAM_WRAPPER REQUIRED pam_wrapper)
  pkg_get_variable(KV_SYNC_PAM_WRAPPER_MODULES pam_wrapper modules)
  find_library(KV_SYNC_PAM_WRAPPER_LIBRARY pam_wrapper REQUIRED)
  target_sources(kv_sync_integration_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/vault/pam_wrapper_fixture.cpp)
  target_compile_definitions(kv_sync_integration_tests PRIVATE
    KV_PAM_WRAPPER_LIBRARY="${KV_SYNC_PAM_WRAPPER_LIBRARY}"
    KV_PAM_WRAPPER_MODULES="${KV_SYNC_PAM_WRAPPER_MODULES}"
    KV_PAM_HELPER="$<TARGET_FILE:kestravond-password-pam>")
  add_dependencies(kv_sync_integration_tests kestravond-password-pam)
endif()
