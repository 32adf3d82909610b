# Icon art works on decoded images (QImage, PNG only); painting stays in the design library.
target_link_libraries(kv_icons PUBLIC Qt6::Gui)
