add_library(kelvor_text
  ${CMAKE_CURRENT_LIST_DIR}/DecimalDigits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayTextNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayTextZeroing.cpp
)
target_include_directories(kelvor_text PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvor_text PUBLIC tavik_rtl)
