# Small string tables for the lookup tests, compiled like the program's own and embedded under
# ":/fixtures/lookup"; he.qm there is deliberately not a compiled table.
file(GLOB kv_lookup_fixture_tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/text/fixtures/lookup/*.ts)
foreach(kv_target kv_text_unit_tests kv_design_gui_tests)
  if(TARGET ${kv_target})
    kv_add_string_tables(TARGET ${kv_target} NAME ${kv_target}_lookup PREFIX /fixtures/lookup
                         FILES ${kv_lookup_fixture_tables})
    qt_add_resources(${kv_target} ${kv_target}_lookup_raw PREFIX /fixtures/lookup
                     BASE ${CMAKE_CURRENT_SOURCE_DIR}/text/fixtures/lookup_raw
                     FILES ${CMAKE_CURRENT_SOURCE_DIR}/text/fixtures/lookup_raw/he.qm)
  endif()
endforeach()

# The table lint over the program's tables, and a check that it catches planted faults.
add_test(NAME text.i18n_lint
         COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/i18n/lint.py --complete ${PROJECT_SOURCE_DIR}/resources/i18n)
add_test(NAME text.i18n_tools
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/text/i18n_tools_check.py $<TARGET_FILE:Qt6::lrelease>)
set_tests_properties(text.i18n_lint text.i18n_tools PROPERTIES LABELS unit TIMEOUT 120)
