# The hosted relay that serves the approval inbox. No such service exists for the project yet,
# so the default is a host under the reserved .example domain; set it when configuring a release.
set(KV_RELAY_ORIGIN "https://relay.kestravond.example"
    CACHE STRING "Origin (https://host[:port]) of the hosted approval-inbox relay")
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/settings/relay_url.cpp PROPERTIES
    COMPILE_DEFINITIONS "KV_RELAY_ORIGIN=\"${KV_RELAY_ORIGIN}\"")
