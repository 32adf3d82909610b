# The public-suffix rules come from Debian's publicsuffix package and are built into the program
# unchanged; the list's own header carries its MPL-2.0 notice, and the package's copyright file
# is installed next to the program's documentation.
find_file(KV_PUBLIC_SUFFIX_LIST public_suffix_list.dat
  PATHS /usr/share/publicsuffix NO_DEFAULT_PATH REQUIRED)
find_file(KV_PUBLIC_SUFFIX_COPYRIGHT copyright
  PATHS /usr/share/doc/publicsuffix NO_DEFAULT_PATH REQUIRED)

set_source_files_properties(${KV_PUBLIC_SUFFIX_LIST} PROPERTIES QT_RESOURCE_ALIAS public-suffix-list.dat)
qt_add_resources(kv_icons kv_public_suffix_list PREFIX /icons FILES ${KV_PUBLIC_SUFFIX_LIST})

include(GNUInstallDirs)
install(FILES ${KV_PUBLIC_SUFFIX_COPYRIGHT}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestravond-password/public-suffix-list)
