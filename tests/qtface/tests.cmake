# The face model that Tavik::SpinBox and the QML SpinBox share (qtface/), over a spin edit of a
# shown form: the rules it keeps once, for both faces.
tavik_add_unit_test(qtface_tests
  ${CMAKE_CURRENT_LIST_DIR}/FaceModelValueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FaceModelMakingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FaceModelNumberFormTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FaceModelInputMethodTest.cpp
)
target_sources(qtface_tests PRIVATE $<TARGET_OBJECTS:tavik_qtface>)
target_include_directories(qtface_tests PRIVATE ${PROJECT_SOURCE_DIR}/qtface ${CMAKE_CURRENT_LIST_DIR})
