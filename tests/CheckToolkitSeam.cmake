# Fails when a file of the library, the control or the demo outside platform/qt includes a header
# of Qt or of the X window system, or one of platform/qt's own; or when a layer of the class
# library includes a header of a layer above it (the build would not find it either, but this
# names the file and the layer).
file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/controls/*.h ${ROOT}/controls/*.cpp
     ${ROOT}/demo/*.h ${ROOT}/demo/*.cpp)

# The layers, from the ground up, and where each header lies.
set(layers rtl streams graphics window qt)
foreach(f IN LISTS files)
  if(f MATCHES "^platform/([a-z]+)/([^/]+\\.h)$")
    list(FIND layers ${CMAKE_MATCH_1} level)
    set(level_of_${CMAKE_MATCH_2} ${level})
  endif()
endforeach()

set(offenders "")
set(checked 0)
foreach(f IN LISTS files)
  if(f MATCHES "^platform/([a-z]+)/")
    list(FIND layers ${CMAKE_MATCH_1} level)
    set(layer ${CMAKE_MATCH_1})
    file(STRINGS ${ROOT}/${f} quoted REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS quoted)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      if(DEFINED level_of_${header} AND level_of_${header} GREATER level)
        list(GET layers ${level_of_${header}} above)
        list(APPEND offenders "${f}: ${header}, of ${above}/, above ${layer}/")
      endif()
    endforeach()
  endif()
  if(f MATCHES "^platform/qt/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS ${ROOT}/${f} includes
       REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/|X11/|qt/|\\.\\./qt/|xcb/)")
  if(includes)
    list(APPEND offenders "${f}: ${includes}")
  endif()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" offenders "${offenders}")
  message(FATAL_ERROR "Toolkit headers outside platform/qt, or headers of a higher layer:\n${offenders}")
endif()
message(STATUS "Qt, X11 and platform/qt are included only under platform/qt (${checked} files checked), "
               "and each layer of platform/ only includes its own headers and those beneath")
