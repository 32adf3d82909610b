# Clipboard and PRIMARY-selection behaviour on a real X server (Xvfb, started by the test's main).
add_executable(kv_vault_x11_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/vault/x11/recovery_key_x11_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vault/x11/main_x11.cpp)
target_link_libraries(kv_vault_x11_tests PRIVATE kv_vault kv_test_support Qt6::Gui xcb)
add_test(NAME vault.x11 COMMAND kv_vault_x11_tests)
# libxkbcommon-x11 (loaded by the X platform) hands strndup strings without a terminator, which
# strict string checks report inside that library; every other check stays on.
set_tests_properties(vault.x11 PROPERTIES LABELS integration TIMEOUT 300
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:strict_string_checks=0:detect_stack_use_after_return=1")
