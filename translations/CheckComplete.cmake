# Fails when a text of the widget's sources has no German translation: lupdate updates a copy of
# tavik_de.ts from the sources, and no message of the copy may be unfinished.
file(COPY_FILE ${TS} ${COPY})
string(REPLACE "|" ";" SOURCES "${SOURCES}")  # a list, "|" between on the command line
execute_process(COMMAND ${LUPDATE} -tr-function-alias QT_TRANSLATE_NOOP+=TAVIK_TR_NOOP -locations none -no-obsolete
                        -source-language en ${SOURCES} -ts ${COPY}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
file(STRINGS ${COPY} unfinished REGEX "type=\"unfinished\"")
list(LENGTH unfinished count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} texts have no German translation: cmake --build <build> --target tavik_spinbox_lupdate, then translate them in translations/tavik_de.ts")
endif()
message(STATUS "every text of the widget has its German translation")
