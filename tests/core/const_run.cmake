# A const run keeps its panel const: a file that reads the panel through a
# const run compiles, and each write through it (a field assigned, a
# writable name taken, the panel handed to a function that writes) is
# refused by the compiler, at the line of the write.
#
#   cmake -DCXX=<compiler> -DSOURCE_DIR=<tree> -P const_run.cmake
foreach(var CXX SOURCE_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} fehlt")
  endif()
endforeach()
set(file ${SOURCE_DIR}/tests/core/const_run_write.cpp)
# The lines of the writes, by case.
set(line_1 19)
set(line_2 21)
set(line_3 24)
foreach(case 0 1 2 3)
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_DIR} -DCASE=${case} ${file}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(case EQUAL 0)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "FEHLER: das Lesen durch einen konstanten Lauf übersetzt nicht:\n${out}")
    endif()
  elseif(status EQUAL 0)
    message(FATAL_ERROR "FEHLER: Fall ${case}: ein Schreiben durch einen konstanten Lauf übersetzt")
  elseif(NOT out MATCHES "const_run_write.cpp:${line_${case}}:[0-9]+: error:")
    message(FATAL_ERROR "FEHLER: Fall ${case}: der Übersetzer lehnt nicht die Zeile ${line_${case}} ab:\n${out}")
  endif()
endforeach()
message(STATUS "Ein konstanter Lauf lässt seine Tafel unverändert: drei Schreibversuche abgelehnt.")
