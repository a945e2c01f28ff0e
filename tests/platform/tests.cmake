# Tests of the class library: a test form built from a small text form shows each behaviour that
# the control and the demo rely on.
tavik_add_unit_test(platform_tests
  ${CMAKE_CURRENT_LIST_DIR}/Probes.h
  ${CMAKE_CURRENT_LIST_DIR}/Probes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnershipTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormReadingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamagedStreamTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintCycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChildFrameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontMetricsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontSizeRangeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExceptionReportTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardRepeatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtEventTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationNameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiThreadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabOrderListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowCompositionTest.cpp
)
# Qt's test library sends real input through the window system.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
target_link_libraries(platform_tests PRIVATE Qt6::Test)
