# The PAM wrapper (pam_wrapper + pam_matrix) runs real PAM conversations in the owner-check tests.
pkg_check_modules(KV_PAM_WRAPPER REQUIRED pam_wrapper)
pkg_get_variable(KV_PAM_WRAPPER_MODULES pam_wrapper modules)
find_library(KV_PAM_WRAPPER_LIBRARY pam_wrapper REQUIRED)
foreach(kind unit gui integration)
  if(TARGET kv_vault_${kind}_tests)
    target_compile_definitions(kv_vault_${kind}_tests PRIVATE
      KV_PAM_WRAPPER_LIBRARY="${KV_PAM_WRAPPER_LIBRARY}"
      KV_PAM_WRAPPER_MODULES="${KV_PAM_WRAPPER_MODULES}"
      KV_PAM_HELPER="$<TARGET_FILE:kestravond-password-pam>")
    add_dependencies(kv_vault_${kind}_tests kestravond-password-pam)
  endif()
endforeach()
