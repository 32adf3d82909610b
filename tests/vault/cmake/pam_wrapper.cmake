# The PAM wrapper (pam_wrapper + pam_matrix) runs real PAM conversations in the owner-check
# tests; its fixture is a small library that every test executable needing it links.
pkg_check_modules(KV_PAM_WRAPPER REQUIRED pam_wrapper)
pkg_get_variable(KV_PAM_WRAPPER_MODULES pam_wrapper modules)
find_library(KV_PAM_WRAPPER_LIBRARY pam_wrapper REQUIRED)
if(NOT TARGET kv_test_pam_wrapper)
  add_library(kv_test_pam_wrapper STATIC ${PROJECT_SOURCE_DIR}/tests/support/pam_wrapper_fixture.cpp)
  target_link_libraries(kv_test_pam_wrapper PUBLIC kv_test_support)
  target_compile_definitions(kv_test_pam_wrapper PRIVATE
    KV_PAM_WRAPPER_LIBRARY="${KV_PAM_WRAPPER_LIBRARY}"
    KV_PAM_WRAPPER_MODULES="${KV_PAM_WRAPPER_MODULES}"
    KV_PAM_HELPER="$<TARGET_FILE:kestravond-password-pam>")
  add_dependencies(kv_test_pam_wrapper kestravond-password-pam)
endif()
foreach(kv_target kv_vault_integration_tests kv_sync_integration_tests kv_design_integration_tests)
  if(TARGET ${kv_target})
    target_link_libraries(${kv_target} PRIVATE kv_test_pam_wrapper)
  endif()
endforeach()
