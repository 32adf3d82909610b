# Our own artwork (resources/art), embedded under :/art.
file(GLOB kv_art_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/art/*.svg)
foreach(file ${kv_art_files})
  get_filename_component(name ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
if(kv_art_files)
  qt_add_resources(kv_design kv_art PREFIX /art FILES ${kv_art_files})
endif()
