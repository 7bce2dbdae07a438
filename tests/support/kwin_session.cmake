# The KWin test session's input client, built from the fake input protocol
# that plasma-wayland-protocols ships.
find_package(PlasmaWaylandProtocols QUIET)
pkg_check_modules(WAYLAND_CLIENT QUIET IMPORTED_TARGET wayland-client)
find_program(WAYLAND_SCANNER wayland-scanner)
if(PlasmaWaylandProtocols_FOUND AND WAYLAND_CLIENT_FOUND AND WAYLAND_SCANNER)
  enable_language(C)
  set(_xml ${PLASMA_WAYLAND_PROTOCOLS_DIR}/fake-input.xml)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/kwin_fake_input_gen)
  file(MAKE_DIRECTORY ${_out})
  add_custom_command(OUTPUT ${_out}/fake-input-client-protocol.h ${_out}/fake-input-protocol.c
    COMMAND ${WAYLAND_SCANNER} client-header ${_xml} ${_out}/fake-input-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${_xml} ${_out}/fake-input-protocol.c
    DEPENDS ${_xml} VERBATIM)
  add_executable(kwin_fake_input ${CMAKE_CURRENT_SOURCE_DIR}/support/kwin_fake_input.c
                 ${_out}/fake-input-client-protocol.h ${_out}/fake-input-protocol.c)
  target_include_directories(kwin_fake_input PRIVATE ${_out})
  target_link_libraries(kwin_fake_input PRIVATE PkgConfig::WAYLAND_CLIENT)
  set(PEBBLO_KWIN_FAKE_INPUT $<TARGET_FILE:kwin_fake_input>)
endif()
