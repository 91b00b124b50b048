# quorls_object_class_headers(<source> <table>): compiles <source> (the object
# factory) with QUORLS_OBJECT_CLASS_HEADERS naming a header, written at
# configure time, that includes "<class>.h" for the class of every row of the
# list of object kinds <table>. A row thus names its class once; a class
# without its header fails the build at that header's name.
function(quorls_object_class_headers source table)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(READ ${table} text)
  string(REGEX MATCHALL "\nROW\\([A-Za-z0-9_]+, *[0-9]+, *[A-Za-z0-9_]+," rows "${text}")
  set(includes "// Written by the build (cmake/QuorlsObjectClasses.cmake) from ObjectKindNumbers.h.\n")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE ".*, *([A-Za-z0-9_]+),$" "\\1" class "${row}")
    string(APPEND includes "#include \"${class}.h\"\n")
  endforeach()
  set(header ${CMAKE_CURRENT_BINARY_DIR}/ObjectClassHeaders.h)
  file(CONFIGURE OUTPUT ${header} CONTENT "${includes}" @ONLY)
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS "QUORLS_OBJECT_CLASS_HEADERS=\"${header}\"")
endfunction()
