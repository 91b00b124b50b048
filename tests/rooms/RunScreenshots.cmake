# The README's screenshots as a test: the tool plays to each screen and
# writes its picture there; the entry passes only when it ended well and this
# run wrote all three pictures (an early exit of the game's code, whatever
# its code, leaves one missing). The folder is the entry's own.
#   cmake -DTOOL=... -DGAME_DIR=... -DOUT=... -P RunScreenshots.cmake
set(pictures desktop.png travel.png terminal.png)
foreach(picture ${pictures})
  file(REMOVE ${OUT}/${picture})
endforeach()
execute_process(COMMAND ${TOOL} ${GAME_DIR} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the screenshots tool ended with ${result}")
endif()
foreach(picture ${pictures})
  if(NOT EXISTS ${OUT}/${picture})
    message(FATAL_ERROR "${picture} was not written")
  endif()
  file(SIZE ${OUT}/${picture} size)
  if(size EQUAL 0)
    message(FATAL_ERROR "${picture} is empty")
  endif()
endforeach()
