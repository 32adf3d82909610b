# The secret-text guard hands accessibility events on to the platform's bridge itself, which only
# Qt's platform interface offers (Debian: qt6-base-private-dev).
target_link_libraries(kv_design PRIVATE Qt6::GuiPrivate)
