# The program's English table and a small German one for the views' retranslation tests,
# compiled like the program's own and embedded under ":/fixtures/window".
file(GLOB kv_window_fixture_tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/window/fixtures/lookup/*.ts)
list(APPEND kv_window_fixture_tables ${PROJECT_SOURCE_DIR}/resources/i18n/en.ts)
if(TARGET kv_window_gui_tests)
  kv_add_string_tables(TARGET kv_window_gui_tests NAME kv_window_gui_tests_lookup PREFIX /fixtures/window
                       FILES ${kv_window_fixture_tables})
endif()
