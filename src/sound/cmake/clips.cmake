# The sound clips: made at build time by tools/clipgen (which links only kv_platform, so it
# can run before this library is built) and embedded under :/sounds.
set(kv_clip_dir ${CMAKE_CURRENT_BINARY_DIR}/clips)
set(kv_clip_files)
foreach(clip vault-unlock vault-swing-open vault-door vault-enter vault-leave vault-swing-shut
             vault-lock welcome-music)
  list(APPEND kv_clip_files ${kv_clip_dir}/${clip}.wav)
endforeach()
add_custom_command(
  OUTPUT ${kv_clip_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:kv_clipgen> ${kv_clip_dir}
  DEPENDS kv_clipgen
  COMMENT "Generating sound clips"
  VERBATIM)
set_source_files_properties(${kv_clip_files} PROPERTIES GENERATED TRUE)
qt_add_resources(kv_sound kv_clips PREFIX /sounds BASE ${kv_clip_dir} FILES ${kv_clip_files})
