# The QML module as QML programs use it. Qt Quick Test cases (qml/tst_*.qml: properties, keys,
# mouse, wheel, focus, clipboard, look) run by one quick_test_main program on a plain
# QGuiApplication, each test function a ctest test "quick.<case>.<function>"; the same program at a
# device pixel ratio of 2 (qml-hidpi/, "quick_hidpi."); and what QML cannot reach.
if(NOT TARGET tavik_quick)
  return()
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS QuickTest Quick Qml)

add_executable(quick_tests ${CMAKE_CURRENT_LIST_DIR}/QuickTestMain.cpp)
set_target_properties(quick_tests PROPERTIES AUTOMOC ON)
target_link_libraries(quick_tests PRIVATE Qt6::QuickTest Qt6::Quick Qt6::Qml)
target_compile_definitions(quick_tests PRIVATE TAVIK_QML_IMPORT_DIR="${TAVIK_QML_OUTPUT_DIR}")
# The module is loaded from the build tree at run time.
add_dependencies(quick_tests tavik_quick)

# tavik_add_quick_test_cases(<prefix> <folder> [<variable>=<value>...]): each test function of the
# folder's files a ctest test of its own, found when ctest runs (QuickTestCases.cmake.in).
function(tavik_add_quick_test_cases prefix folder)
  set(QUICK_TEST_PROGRAM $<TARGET_FILE:quick_tests>)
  set(QUICK_TEST_INPUT ${folder})
  set(QUICK_TEST_PREFIX ${prefix})
  # Qt Quick Controls' Basic style: Fusion's indicator images keep their textures past the end
  # (Qt 6.4), which LeakSanitizer reports in the sanitizer build.
  set(environment QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_QUICK_CONTROLS_STYLE=Basic ${ARGN})
  list(JOIN environment ";" QUICK_TEST_ENVIRONMENT)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${prefix}_cases.cmake)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QuickTestCases.cmake.in ${script}.in @ONLY)
  file(GENERATE OUTPUT ${script} INPUT ${script}.in)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

tavik_add_quick_test_cases(quick ${CMAKE_CURRENT_LIST_DIR}/qml)
tavik_add_quick_test_cases(quick_hidpi ${CMAKE_CURRENT_LIST_DIR}/qml-hidpi QT_SCALE_FACTOR=2)

# What QML cannot reach, in GoogleTest programs of a QML program's own kind (QuickCppMain.cpp):
# the library's backend on a QGuiApplication (quick_backend_tests, which links the class library
# and loads no module), the accessible interface of the module's items (quick_accessible_tests)
# and the input methods' commits (quick_input_method_tests), which link no part of the library:
# the module brings its own.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test Widgets)
add_executable(quick_backend_tests ${CMAKE_CURRENT_LIST_DIR}/QuickCppMain.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/GuiApplicationBackendTest.cpp)
# Widgets only to tell that no QApplication runs.
target_link_libraries(quick_backend_tests PRIVATE tavik_test_rows kelvor Qt6::Widgets)
tavik_discover_tests(quick_backend_tests quick_backend)

add_executable(quick_accessible_tests
  ${CMAKE_CURRENT_LIST_DIR}/QuickCppMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuickAccessibilityTest.cpp
  # Qt's accessibility layer switched on without a screen reader, as the widget's tests do.
  ${CMAKE_CURRENT_LIST_DIR}/../qtwidget/AccessibilitySwitch.cpp
)
target_include_directories(quick_accessible_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../qtwidget)
target_link_libraries(quick_accessible_tests PRIVATE tavik_test_rows Qt6::Quick Qt6::Qml Qt6::Test Qt6::GuiPrivate)
target_compile_definitions(quick_accessible_tests PRIVATE TAVIK_QML_IMPORT_DIR="${TAVIK_QML_OUTPUT_DIR}")
add_dependencies(quick_accessible_tests tavik_quick)
tavik_discover_tests(quick_accessible_tests quick_accessible ENVIRONMENT QT_QUICK_BACKEND=software)

add_executable(quick_input_method_tests ${CMAKE_CURRENT_LIST_DIR}/QuickCppMain.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/QuickInputMethodTest.cpp)
target_link_libraries(quick_input_method_tests PRIVATE tavik_test_rows Qt6::Quick Qt6::Qml Qt6::Test)
target_compile_definitions(quick_input_method_tests PRIVATE TAVIK_QML_IMPORT_DIR="${TAVIK_QML_OUTPUT_DIR}")
add_dependencies(quick_input_method_tests tavik_quick)
tavik_discover_tests(quick_input_method_tests quick_input_method ENVIRONMENT QT_QUICK_BACKEND=software)
