tavik_add_unit_test(input_tests
  ${CMAKE_CURRENT_LIST_DIR}/InputKeysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputTypingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputClicksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputFocusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputKeySpinTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputQtEventsTest.cpp
)
