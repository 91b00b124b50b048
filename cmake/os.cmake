# The in-game operating system: the shell, the text UI and app API, the app
# base with the Lua host and its bindings, the built-in apps, the loading
# scene, the shipped script apps and their tests.
# VANTU.cpp itself is listed with the game program (cmake/game.cmake).
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/os/VANTU_437.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTU_API.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTU_BigNumber.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTU_Lua.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTUAPP.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTUAPP_ART.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTUAPP_JUKEBOX.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTUAPP_QUORLS.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTUAPP_SHARING.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTUloading.cpp
)

# The shipped script apps: data/vantu/* into the game's VANTU folder.
file(GLOB QUORLS_VANTU_APPS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/vantu/*)
set(QUORLS_VANTU_OUTPUTS)
foreach(app ${QUORLS_VANTU_APPS})
  get_filename_component(app_name ${app} NAME)
  add_custom_command(OUTPUT ${QUORLS_GAME_DIR}/VANTU/${app_name}
    COMMAND ${CMAKE_COMMAND} -E copy ${app} ${QUORLS_GAME_DIR}/VANTU/${app_name}
    DEPENDS ${app} COMMENT "Script app ${app_name}")
  list(APPEND QUORLS_VANTU_OUTPUTS ${QUORLS_GAME_DIR}/VANTU/${app_name})
endforeach()
add_custom_target(vantu_apps ALL DEPENDS ${QUORLS_VANTU_OUTPUTS})

# The operating system in the real program (needs an X display and the data).
foreach(os_test os_desktop os_init os_ending os_units os_enter_world)
  quorls_add_test(${os_test}
    SOURCES ${CMAKE_SOURCE_DIR}/tests/os/${os_test}_test.cpp
    LIBS quorls_game quorls_harness PkgConfig::STB
    LABELS os window)
endforeach()

quorls_needs_game_data(os_desktop os_init os_ending os_units os_enter_world)
