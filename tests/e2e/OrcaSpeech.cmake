# What the Orca screen reader says of our spin boxes and of Qt's QDoubleSpinBox after the same
# keys, each scenario on a desktop of its own (Xvfb, openbox, D-Bus, at-spi2-core,
# speech-dispatcher's dummy module, Orca).
add_executable(tavik_peer_demo ${CMAKE_CURRENT_LIST_DIR}/PeerDemoProgram.cpp ${PROJECT_SOURCE_DIR}/bench/PeerDemoWindow.cpp
                               ${PROJECT_SOURCE_DIR}/bench/PeerSpinBox.cpp)
target_include_directories(tavik_peer_demo PRIVATE ${PROJECT_SOURCE_DIR}/bench)
target_link_libraries(tavik_peer_demo PRIVATE Qt6::Widgets)

set(tavikOrcaPrograms --dialog $<TARGET_FILE:tavik_dialog> --demo $<TARGET_FILE:TavikDemo>
                      --embedded $<TARGET_FILE:embedded> --peer $<TARGET_FILE:tavik_peer_demo>)
foreach(scenario IN ITEMS DialogInEnglish:dialog DialogInGerman:dialog-de Demo:demo HostedControl:host)
  string(REPLACE ":" ";" fields ${scenario})
  list(GET fields 0 name)
  list(GET fields 1 argument)
  add_test(NAME e2e.OrcaSpeech.${name}
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/orca-speech.py ${argument} ${tavikOrcaPrograms})
  set_tests_properties(e2e.OrcaSpeech.${name} PROPERTIES LABELS e2e TIMEOUT 300)
endforeach()

# The same dialog in PyQt6, where the tavik module is built.
if(TAVIK_PYTHON_MODULE_DIR)
  add_test(NAME e2e.OrcaSpeech.PythonDialog
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/orca-speech.py python-dialog ${tavikOrcaPrograms}
                   --python-dialog ${TAVIK_PYTHON_EXECUTABLE} ${PROJECT_SOURCE_DIR}/examples/python/dialog.py)
  set_tests_properties(e2e.OrcaSpeech.PythonDialog PROPERTIES LABELS e2e TIMEOUT 300
                       ENVIRONMENT "PYTHONPATH=${TAVIK_PYTHON_MODULE_DIR};PYTHONDONTWRITEBYTECODE=1")
endif()
