add_library(tavik_rtl
  ${CMAKE_CURRENT_LIST_DIR}/Exceptions.h
  ${CMAKE_CURRENT_LIST_DIR}/FormStream.h
  ${CMAKE_CURRENT_LIST_DIR}/FormText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.h
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BmpDecoder.h
  ${CMAKE_CURRENT_LIST_DIR}/BmpDecoder.cpp
)
target_include_directories(tavik_rtl PUBLIC ${CMAKE_CURRENT_LIST_DIR})
