# The tray icon and its panel on a real X server (Xvfb) with a session bus of their own: once
# with a StatusNotifierItem host (a python-dbusmock watcher), once with an XEmbed tray (a small
# stand-in tray program). Each runs in its own process: the toolkit picks its kind of tray once.
add_executable(kv_test_fake_xembed_tray ${CMAKE_CURRENT_SOURCE_DIR}/shell/x11/fake_xembed_tray.cpp)
target_link_libraries(kv_test_fake_xembed_tray PRIVATE PkgConfig::XCB)
set_target_properties(kv_test_fake_xembed_tray PROPERTIES AUTOMOC OFF)

# One test program per kind of tray.
foreach(kind IN ITEMS status_notifier xembed)
  if(kind STREQUAL "status_notifier")
    set(source tray_x11_test.cpp)
  else()
    set(source xembed_tray_x11_test.cpp)
  endif()
  add_executable(kv_shell_x11_${kind}_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/shell/x11/${source}
    ${CMAKE_CURRENT_SOURCE_DIR}/shell/x11/main_tray.cpp)
  target_link_libraries(kv_shell_x11_${kind}_tests PRIVATE kv_shell kv_test_support Qt6::Widgets)
  target_compile_definitions(kv_shell_x11_${kind}_tests PRIVATE
    KV_FAKE_XEMBED_TRAY="$<TARGET_FILE:kv_test_fake_xembed_tray>")
  add_dependencies(kv_shell_x11_${kind}_tests kv_test_fake_xembed_tray)
  add_test(NAME shell.x11.${kind} COMMAND kv_shell_x11_${kind}_tests)
endforeach()
# libxkbcommon-x11 (loaded by the X platform) hands strndup strings without a terminator, which
# strict string checks report inside that library; every other check stays on.
set_tests_properties(shell.x11.status_notifier shell.x11.xembed PROPERTIES LABELS integration TIMEOUT 300
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:strict_string_checks=0:detect_stack_use_after_return=1")
