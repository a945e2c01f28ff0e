add_library(tavik_rtl STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Exceptions.h
)
set_target_properties(tavik_rtl PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(tavik_rtl PUBLIC ${CMAKE_CURRENT_LIST_DIR})
