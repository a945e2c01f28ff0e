# Tavik::SpinBox as Qt programs use it: its properties, signals, layouts, dialog keys, clipboard
# and accessibility (qtwidget_tests, a Qt program with its own QApplication that never calls into
# the class library), its life with the program's QApplication (qtwidget_lifecycle_tests), its
# Designer plugin (qtwidget_designer_tests, which links no part of the widget), and the spin
# edit's clipboard keys in the class library (spinedit_clipboard_tests).
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)

add_library(qtwidget_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/ReportCatcher.cpp)
target_include_directories(qtwidget_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(qtwidget_test_support PUBLIC tavik_test_rows kelvor GTest::gtest)

function(tavik_add_qtwidget_test name)
  add_executable(${name} ${ARGN})
  string(REGEX REPLACE "_tests$" "" prefix ${name})
  tavik_discover_tests(${name} ${prefix})
endfunction()

tavik_add_qtwidget_test(qtwidget_tests
  ${CMAKE_CURRENT_LIST_DIR}/QtWidgetMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormDialogFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibilitySwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxPropertiesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxSignalsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxDialogKeysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxClipboardTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxAccessibilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxAccessibleInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxPaletteTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxLocaleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxFormOrderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxValueRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxStepKeysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxTextsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxReadOnlyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxContextMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxSubclassTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxSentInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxDeletionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxHeldButtonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxActivationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxThreadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxScrollTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxStyleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxStyleSheetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxButtonsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxFieldTest.cpp
)
# Two forms in forms/, compiled by uic: one in Qt Designer's order, one in reverse.
set(TAVIK_FORM_DESIGNER_ORDER ${CMAKE_CURRENT_LIST_DIR}/forms/SpinBoxDesignerOrder.ui)
set(TAVIK_FORM_REVERSE_ORDER ${CMAKE_CURRENT_LIST_DIR}/forms/SpinBoxReverseOrder.ui)
qt_wrap_ui(tavikFormHeaders ${TAVIK_FORM_DESIGNER_ORDER} ${TAVIK_FORM_REVERSE_ORDER})
target_sources(qtwidget_tests PRIVATE ${tavikFormHeaders})
target_include_directories(qtwidget_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
target_compile_definitions(qtwidget_tests PRIVATE TAVIK_DESIGNER_ORDER_UI="${TAVIK_FORM_DESIGNER_ORDER}"
                                                  TAVIK_REVERSE_ORDER_UI="${TAVIK_FORM_REVERSE_ORDER}")
# Qt's private API switches its accessibility layer on without a screen reader.
target_link_libraries(qtwidget_tests PRIVATE tavik_spinbox qtwidget_test_support Qt6::Test Qt6::GuiPrivate)
# The German .qm file that lrelease makes with the widget's library (with Qt's linguist tools).
if(Tavik_TRANSLATIONS_DIR)
  target_sources(qtwidget_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SpinBoxTranslationTest.cpp)
  target_compile_definitions(qtwidget_tests PRIVATE TAVIK_TRANSLATIONS_DIR="${Tavik_TRANSLATIONS_DIR}")
endif()

tavik_add_qtwidget_test(qtwidget_lifecycle_tests
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinBoxLifecycleTest.cpp
)
target_link_libraries(qtwidget_lifecycle_tests PRIVATE tavik_spinbox qtwidget_test_support Qt6::Test)

tavik_add_unit_test(spinedit_clipboard_tests ${CMAKE_CURRENT_LIST_DIR}/SpinEditClipboardTest.cpp)
target_link_libraries(spinedit_clipboard_tests PRIVATE Qt6::Test)

if(TARGET tavik_spinbox_designer)
  find_package(Qt6 6.4 REQUIRED COMPONENTS UiTools UiPlugin)
  tavik_add_qtwidget_test(qtwidget_designer_tests ${CMAKE_CURRENT_LIST_DIR}/DesignerPluginTest.cpp)
  target_link_libraries(qtwidget_designer_tests PRIVATE tavik_test_rows GTest::gtest Qt6::UiTools Qt6::UiPlugin Qt6::Widgets)
  target_compile_definitions(qtwidget_designer_tests PRIVATE
    TAVIK_BUILD_DESIGNER_PLUGIN_DIR="${TAVIK_DESIGNER_PLUGIN_DIR}"
    TAVIK_PAYMENT_DIALOG_UI="${CMAKE_CURRENT_LIST_DIR}/PaymentDialog.ui"
    TAVIK_DESIGNER_ORDER_UI="${TAVIK_FORM_DESIGNER_ORDER}"
    TAVIK_REVERSE_ORDER_UI="${TAVIK_FORM_REVERSE_ORDER}")
  target_include_directories(qtwidget_designer_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  add_dependencies(qtwidget_designer_tests tavik_spinbox_designer)
endif()

add_test(NAME qtwidget_public_headers_include_only_qt
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckPublicHeader.cmake)
set_tests_properties(qtwidget_public_headers_include_only_qt PROPERTIES LABELS unit)
