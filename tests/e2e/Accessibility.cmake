# The spin box seen by a real assistive-technology client: the dialog example under its own
# D-Bus session with at-spi2-core, read by pyatspi.
add_test(NAME e2e.SpinBoxOverAtSpi.IsASpinButtonWithItsNameValueTextAndActions
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/spinbox-atspi.sh $<TARGET_FILE:tavik_dialog>)
set_tests_properties(e2e.SpinBoxOverAtSpi.IsASpinButtonWithItsNameValueTextAndActions PROPERTIES LABELS e2e TIMEOUT 120)

# The X server killed under the demo, with and without an assistive-technology bus.
add_test(NAME e2e.DemoWithoutItsXServer.EndsWithQtsMessageAndExitCodeOne
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/x-server-death.sh $<TARGET_FILE:TavikDemo>)
set_tests_properties(e2e.DemoWithoutItsXServer.EndsWithQtsMessageAndExitCodeOne PROPERTIES LABELS e2e TIMEOUT 120)
