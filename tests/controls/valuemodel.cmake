# The spin edit's value model: construction, range, active digit and increment, setters, steps,
# events and the spin that holds OnChange back.
tavik_add_unit_test(valuemodel_tests
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelConstructionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelLeadingExponentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelIncrementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelActiveExponentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelValueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelNonFiniteTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelSpinTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelDecimalsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelSeparatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelBorderStyleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueModelDecimalPointTest.cpp
)
