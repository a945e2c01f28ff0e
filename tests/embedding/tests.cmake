# The control in a plain Qt program: the embedded example driven through real Qt events, the
# wheel, what Qt's accessibility layer learns of the control, and the host in a Qt dialog and as
# a window of its own.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
tavik_add_unit_test(embedding_tests
  ${CMAKE_CURRENT_LIST_DIR}/EmbeddedWindowFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibilityRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmbeddedExampleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleOf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleFocusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostDialogFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostDialogKeysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostFocusEntryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostAlignTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostTopLevelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostPaletteTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirstShowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GrabLossTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostScrollTest.cpp
)
# Qt's private API is what switches its accessibility layer on without a screen reader, as Qt's
# own accessibility tests do.
target_link_libraries(embedding_tests PRIVATE embedded_window frmdemo Qt6::Test Qt6::GuiPrivate)
