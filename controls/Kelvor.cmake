# kelvor: the control module (the spin edit and its spin buttons) over the class library.
add_library(kelvor
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardRepeat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEditAccessibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEditButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEditInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEditLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEditPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEditToolkitRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TTavikSpinEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TTimerSpdBtn.cpp
)
target_include_directories(kelvor PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvor PUBLIC kelvor_text tavik_platform)
# The spin buttons' glyphs, registered by the module's start-up routine.
tavik_embed_resources(kelvor REGISTER_FUNCTION RegisterKelvorResources
  BITMAP SPUP ${PROJECT_SOURCE_DIR}/resources/SPUP.bmp
  BITMAP SPDOWN ${PROJECT_SOURCE_DIR}/resources/SPDOWN.bmp)
