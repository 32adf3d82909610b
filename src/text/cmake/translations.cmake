# kv_add_string_tables(TARGET <target> NAME <resource name> PREFIX <resource folder> FILES <ts...>)
# Compiles each Linguist file <code>.ts to <code>.qm with lrelease and embeds the results in
# TARGET under PREFIX, so that the tables are ":<PREFIX>/<code>.qm". For a static library Qt
# builds the resource as an object library that travels with it, so every executable linking
# the library has the tables registered at start-up.
function(kv_add_string_tables)
  cmake_parse_arguments(ARG "" "TARGET;NAME;PREFIX" "FILES" ${ARGN})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/string_tables/${ARG_NAME})
  set(qm_files "")
  foreach(ts ${ARG_FILES})
    get_filename_component(ts "${ts}" ABSOLUTE)
    get_filename_component(code "${ts}" NAME_WE)
    set(qm ${out_dir}/${code}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND Qt6::lrelease -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts} Qt6::lrelease
      COMMENT "Compiling string table ${ARG_NAME}/${code}"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  # Stored uncompressed so that a lookup reads the table in place instead of inflating a copy.
  qt_add_resources(${ARG_TARGET} ${ARG_NAME} PREFIX ${ARG_PREFIX} BASE ${out_dir} FILES ${qm_files}
                   OPTIONS --no-compress)
endfunction()

file(GLOB kv_interface_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/i18n/*.ts)
kv_add_string_tables(TARGET kv_text NAME kv_interface_tables PREFIX /i18n FILES ${kv_interface_tables})
