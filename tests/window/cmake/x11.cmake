# The window's model on a real X server (PRIMARY selection) and a real accessibility bus
# (AT-SPI), both started by the test's main.
file(GLOB kv_window_x11_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/window/x11/*.cpp)
add_executable(kv_window_x11_tests ${kv_window_x11_sources})
kv_rescan_moc_on_new_files(kv_window_x11_tests "${kv_window_x11_sources}")
target_include_directories(kv_window_x11_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/window)
target_link_libraries(kv_window_x11_tests PRIVATE kv_window kv_test_support Qt6::Widgets)
add_test(NAME window.x11 COMMAND kv_window_x11_tests)
# libxkbcommon-x11 (loaded by the X platform) hands strndup strings without a terminator, which
# strict string checks report inside that library; every other check stays on.
set_tests_properties(window.x11 PROPERTIES LABELS integration TIMEOUT 300
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:strict_string_checks=0:detect_stack_use_after_return=1")
