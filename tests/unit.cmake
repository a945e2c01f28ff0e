# Unit tests of the class library, the control module and the demo: each area builds one test
# program from its own tests.cmake, with the shared harness in support/.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
add_library(tavik_test_support STATIC support/TestSupport.cpp support/TestMain.cpp support/WindowInput.cpp)
target_include_directories(tavik_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
# Qt's window-system interface (a private header) delivers a wheel turn as the platform does.
target_link_libraries(tavik_test_support PUBLIC tavik_test_rows kelvor GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test
                      PRIVATE Qt6::GuiPrivate)

# tavik_add_unit_test(<name>_tests <sources>... [ENVIRONMENT <variable>=<value>...]): a test
# program run on Qt's offscreen platform; its cases are the tests "<name>.<suite>.<case>".
function(tavik_add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE tavik_test_support)
  string(REGEX REPLACE "_tests$" "" prefix ${name})
  tavik_discover_tests(${name} ${prefix} ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()

foreach(area platform controls demo embedding robustness hidpi qtface qtwidget quick)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/tests.cmake)
    include(${area}/tests.cmake)
  endif()
endforeach()
if(TAVIK_E2E AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/CMakeLists.txt)
  add_subdirectory(e2e)
endif()

# Only platform/qt talks to Qt and to X: no other file of the library, the control or the demo
# may include their headers or platform/qt's. (The core is also compiled without them on its
# include path.)
add_test(NAME toolkit_stays_in_platform_qt
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckToolkitSeam.cmake)
set_tests_properties(toolkit_stays_in_platform_qt PROPERTIES LABELS unit)
