# Digit layout and sizing: the layout's rules without a window; AutoSize, the buttons' places,
# padding and stripping, the active digit's cell, and the layout over the window's life.
tavik_add_unit_test(layout_tests
  ${CMAKE_CURRENT_LIST_DIR}/SpinEditLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutSizingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutPaddingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutTextLengthTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutLifecycleTest.cpp
)
