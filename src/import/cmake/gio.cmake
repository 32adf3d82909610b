# GIO finds the desktop entries of installed applications and launches them (desktop_applications.cpp).
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-unix-2.0)
target_link_libraries(kv_import PRIVATE PkgConfig::GIO)
