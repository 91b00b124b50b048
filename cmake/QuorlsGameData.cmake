# Targets that read the generated game data (atlas, shaders, sounds, rooms,
# script apps): quorls_needs_game_data(target ...). The data targets and their
# users are defined in several folders, so the dependencies are added once
# all are known (quorls_add_game_data_dependencies, at the end of the top
# CMakeLists.txt).
function(quorls_needs_game_data)
  set_property(GLOBAL APPEND PROPERTY QUORLS_GAME_DATA_USERS ${ARGN})
endfunction()

function(quorls_add_game_data_dependencies)
  get_property(users GLOBAL PROPERTY QUORLS_GAME_DATA_USERS)
  foreach(data_target atlas quorls_shaders sound_files quorls_rooms vantu_apps)
    if(TARGET ${data_target})
      foreach(user ${users})
        add_dependencies(${user} ${data_target})
      endforeach()
    endif()
  endforeach()
endfunction()
