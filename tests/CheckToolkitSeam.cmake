# Fails when a file of the library, the control or the demo outside platform/qt includes a header
# of Qt or of the X window system, or one of platform/qt's own.
file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/controls/*.h ${ROOT}/controls/*.cpp
     ${ROOT}/demo/*.h ${ROOT}/demo/*.cpp)
set(offenders "")
set(checked 0)
foreach(f IN LISTS files)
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
  message(FATAL_ERROR "Toolkit headers outside platform/qt:\n${offenders}")
endif()
message(STATUS "Qt, X11 and platform/qt are included only under platform/qt (${checked} files checked)")
