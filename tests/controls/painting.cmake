tavik_add_unit_test(painting_tests
  ${CMAKE_CURRENT_LIST_DIR}/PaintTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintActiveDigitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintBoundsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintRedrawTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintResizeTest.cpp
)
