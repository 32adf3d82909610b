# The X11 desktop queries (tray manager, compositor, virtual desktop) use the X connection the
# toolkit already holds.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET GLOBAL xcb)
target_link_libraries(kv_platform PRIVATE PkgConfig::XCB)
