tavik_add_unit_test(demo_tests
  ${CMAKE_CURRENT_LIST_DIR}/DemoSmokeTest.cpp
)
target_link_libraries(demo_tests PRIVATE frmdemo)
