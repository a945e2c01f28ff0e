# Robustness on the real demo window: random input checked after every event, faults in
# handlers and resources, handlers that destroy their control, and a spin button held for a
# long time.
tavik_add_unit_test(random_input_tests
  ${CMAKE_CURRENT_LIST_DIR}/EventLedger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtEventPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomHandlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomWrites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShownPixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinEditInvariants.cpp
)
# Real input goes in where the window system puts it: Qt's window-system interface.
target_link_libraries(random_input_tests PRIVATE frmdemo Qt6::GuiPrivate)

tavik_add_unit_test(robustness_tests
  ${CMAKE_CURRENT_LIST_DIR}/FocusHandlerFaultTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandlerDestroysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandlerFaultTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandlerMovesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceFaultTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShownPixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoakTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinEditInvariants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UncoveredWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPressTest.cpp
)
target_link_libraries(robustness_tests PRIVATE frmdemo Qt6::Test)
