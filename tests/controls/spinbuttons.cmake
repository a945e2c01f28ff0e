# The spin buttons: press, hold and release, interrupted presses, failures, the repeat settings, glyphs and faces.
tavik_add_unit_test(spinbutton_tests
  ${CMAKE_CURRENT_LIST_DIR}/SpinButtonPressTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinButtonFailureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinButtonInterruptTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinButtonSettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinButtonFaceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinButtonTimerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinEditFaceTest.cpp
)
