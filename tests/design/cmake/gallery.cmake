# The gallery's sheets are checked by the design gui tests (every state really shown).
if(TARGET kv_design_gui_tests AND TARGET kv_gallery_sheets)
  target_link_libraries(kv_design_gui_tests PRIVATE kv_gallery_sheets)
endif()
