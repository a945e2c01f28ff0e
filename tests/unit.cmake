# Unit tests of the class library, the control module and the demo: each area builds one test
# program from its own tests.cmake, with the shared harness in support/.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
add_library(tavik_test_support STATIC support/TestSupport.cpp support/TestMain.cpp support/WindowInput.cpp)
target_include_directories(tavik_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
# Qt's window-system interface (a private header) delivers a wheel turn as the platform does.
target_link_libraries(tavik_test_support PUBLIC kelvor GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test
                      PRIVATE Qt6::GuiPrivate)

# tavik_add_unit_test(<name> <sources>...): a test program run on Qt's offscreen platform.
function(tavik_add_unit_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tavik_test_support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

foreach(area platform controls demo embedding robustness hidpi)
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
