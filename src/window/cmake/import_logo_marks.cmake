# The import guide's logos take the marks of the sources' applications from the same pinned
# simple-icons package as the website icons (see src/icons/cmake/brand_marks.cmake). The table
# holds the package's slugs of the nine sources that have a logo; a slug the package lacks, or
# whose mark is not CC0, is left out, and its source shows the generic symbol.
set(KV_IMPORT_LOGO_SLUGS googlechrome firefoxbrowser microsoftedge brave arc opera vivaldi bitwarden 1password)
set(kv_import_logo_table ${CMAKE_CURRENT_BINARY_DIR}/generated/import_logo_marks_table.cpp)
add_custom_command(
  OUTPUT ${kv_import_logo_table}
  COMMAND /usr/bin/python3 ${KV_BRAND_MARKS_GENERATOR}
          --package ${KV_SIMPLE_ICONS_TARBALL} --sha256 ${KV_SIMPLE_ICONS_SHA256}
          --version ${KV_SIMPLE_ICONS_VERSION} --out ${kv_import_logo_table}
          --include window/sheets/import_logo_marks.h --namespace kv::ImportLogoMarks --function generated
          ${KV_IMPORT_LOGO_SLUGS}
  DEPENDS ${KV_SIMPLE_ICONS_TARBALL} ${KV_BRAND_MARKS_GENERATOR}
  COMMENT "Generating the import logos' marks from simple-icons ${KV_SIMPLE_ICONS_VERSION}"
  VERBATIM)
target_sources(kv_window PRIVATE ${kv_import_logo_table})
