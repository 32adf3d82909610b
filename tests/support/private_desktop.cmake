# The private desktop (Xvfb and a session bus) on its own, with no test framework: the test
# support library and the start benchmark both link it, whether or not the tests are built.
if(NOT TARGET kv_private_desktop)
  add_library(kv_private_desktop STATIC ${CMAKE_CURRENT_LIST_DIR}/private_desktop.cpp)
  set_target_properties(kv_private_desktop PROPERTIES AUTOMOC OFF)
  target_include_directories(kv_private_desktop PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
