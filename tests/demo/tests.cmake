tavik_add_unit_test(demo_tests
  ${CMAKE_CURRENT_LIST_DIR}/DemoFormFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoSmokeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoStartupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoFormComponentsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoSpinEditsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoSmallFontTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoTabOrderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoDoubleClickTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoErrorBoxPressTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoLeftEdgeTest.cpp
)
# Qt's test library sends real input through the window system.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
target_link_libraries(demo_tests PRIVATE frmdemo Qt6::Test)
