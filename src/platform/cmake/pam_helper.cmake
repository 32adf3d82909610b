# The PAM helper: a separate program so that a waiting PAM stack (a fingerprint reader, a
# password prompt) can be ended at once by killing it. It lives next to the program.
add_executable(kestravond-password-pam ${CMAKE_CURRENT_SOURCE_DIR}/programs/kestravond_password_pam.cpp)
target_include_directories(kestravond-password-pam PRIVATE ${PROJECT_BINARY_DIR}/include_roots/platform)
target_link_libraries(kestravond-password-pam PRIVATE pam)
set_target_properties(kestravond-password-pam PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/src/shell AUTOMOC OFF)
# The program finds it by its fixed name in its own folder.
add_dependencies(kv_platform kestravond-password-pam)

include(GNUInstallDirs)
install(TARGETS kestravond-password-pam RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# PAM reads services only from /etc/pam.d, whatever the install prefix.
set(KV_PAM_SERVICE_DIR /etc/pam.d CACHE PATH "Where the PAM service file is installed")
install(FILES ${PROJECT_SOURCE_DIR}/resources/pam/kestravond-password DESTINATION ${KV_PAM_SERVICE_DIR})
