# Embeds the Manrope faces installed by the set-up step (Debian fonts-manrope). Without them the
# styles fall back to the desktop's general font at the same sizes and weights.
set(kv_manrope_dir /usr/share/fonts/truetype/manrope)
set(kv_manrope_files)
foreach(face Regular Medium SemiBold Bold)
  set(file ${kv_manrope_dir}/Manrope-${face}.ttf)
  if(EXISTS ${file})
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS Manrope-${face}.ttf)
    list(APPEND kv_manrope_files ${file})
  endif()
endforeach()
if(kv_manrope_files)
  qt_add_resources(kv_design kv_fonts PREFIX /fonts FILES ${kv_manrope_files})
endif()
