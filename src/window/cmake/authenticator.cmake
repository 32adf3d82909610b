# The web page of the separate authenticator app, which the detail pane's one-time code row
# opens. It belongs to the maker's web services; the default is a host under the reserved
# .example domain until a release sets it.
set(KV_AUTHENTICATOR_PAGE "https://authenticator.kestravond.example"
    CACHE STRING "Address (https://...) of the authenticator app's web page")
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/logins/vault_detail_pane.cpp PROPERTIES
    COMPILE_DEFINITIONS "KV_AUTHENTICATOR_PAGE=\"${KV_AUTHENTICATOR_PAGE}\"")
