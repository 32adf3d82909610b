# The account sync service this build talks to. No such service exists for the project yet, so
# the default is a host under the reserved .example domain; set it when configuring a release.
set(KV_SYNC_SERVER_ORIGIN "https://password-sync.kestravond.example"
    CACHE STRING "Origin (https://host[:port]) of the account sync service")
target_compile_definitions(kv_sync PRIVATE KV_SYNC_SERVER_ORIGIN="${KV_SYNC_SERVER_ORIGIN}")
