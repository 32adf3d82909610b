# Desktop integration: the launcher entry, the AppStream description and the icon at the usual
# sizes, drawn from the icon tile when the program is built.
add_executable(kv_render_icons ${CMAKE_CURRENT_SOURCE_DIR}/programs/render_icons.cpp)
target_link_libraries(kv_render_icons PRIVATE kv_design)

set(kv_icon_sizes 16 22 24 32 48 64 128 256 512)
set(kv_icon_root ${PROJECT_BINARY_DIR}/src/shell/icons/hicolor)
set(kv_icon_files)
foreach(size ${kv_icon_sizes})
  list(APPEND kv_icon_files ${kv_icon_root}/${size}x${size}/apps/com.kestravond.Password.png)
endforeach()
add_custom_command(
  OUTPUT ${kv_icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:kv_render_icons> ${kv_icon_root} ${kv_icon_sizes}
  DEPENDS kv_render_icons
  COMMENT "Rendering the program's icon"
  VERBATIM)
add_custom_target(kv_desktop_icons ALL DEPENDS ${kv_icon_files})
add_dependencies(kestravond-password kv_desktop_icons)

include(GNUInstallDirs)
install(DIRECTORY ${kv_icon_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/com.kestravond.Password.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/com.kestravond.Password.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
