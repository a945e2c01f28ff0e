# Fails when a file outside platform/qt includes a Qt header.
file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/controls/*.h ${ROOT}/controls/*.cpp
     ${ROOT}/demo/*.h ${ROOT}/demo/*.cpp)
set(offenders "")
foreach(f IN LISTS files)
  if(f MATCHES "^platform/qt/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
  if(includes)
    list(APPEND offenders "${f}: ${includes}")
  endif()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" offenders "${offenders}")
  message(FATAL_ERROR "Qt headers outside platform/qt:\n${offenders}")
endif()
message(STATUS "Qt is included only under platform/qt (${CMAKE_MATCH_COUNT} files checked)")
