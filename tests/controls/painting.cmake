tavik_add_unit_test(painting_tests
  ${CMAKE_CURRENT_LIST_DIR}/PaintTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintActiveDigitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintBoundsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintRedrawTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintDisabledTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintLeftEdgeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintResizeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintRunTimeChangeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintWideGlyphTest.cpp
)
# Qt's test library sends real input through the window system.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
target_link_libraries(painting_tests PRIVATE Qt6::Test)
