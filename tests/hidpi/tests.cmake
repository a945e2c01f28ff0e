# The control on a screen of device pixel ratio 2.
tavik_add_unit_test(hidpi_tests ${CMAKE_CURRENT_LIST_DIR}/HighDpiTest.cpp ENVIRONMENT QT_SCALE_FACTOR=2)
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
target_link_libraries(hidpi_tests PRIVATE Qt6::Test)
