# The reader of cmake/layers.txt (cmake/Layers.cmake) on files of its own:
#   cmake -DSOURCE_DIR=<tree> -DWORK=<scratch directory> -P layers_read.cmake
# A sound file gives the layers in the order of their first line, the
# libraries lowest first, filtered by layer and kind, and each library's
# folder (the layer's when none is given); a malformed line stops the
# reader with its number. Ends with a message per fault.
cmake_minimum_required(VERSION 3.22)
include(${SOURCE_DIR}/cmake/Layers.cmake)
file(MAKE_DIRECTORY ${WORK})
set(faults "")
macro(expect what got want)
  if(NOT "${got}" STREQUAL "${want}")
    string(APPEND faults "\n  ${what}: \"${got}\", erwartet \"${want}\"")
  endif()
endmacro()

# Comments (whole lines and after a line), blank lines and runs of blanks
# and tabs are no libraries.
set(WT_LAYERS_FILE ${WORK}/layers.txt)
file(WRITE ${WT_LAYERS_FILE} "# head\n\nplatform  platform_core core\nplatform\tplatform screen  # the screen\n"
     "nachweise nachweise_factors core nachweise/factors\n   \n"
     "nachweise nachweise_factors_screens screen nachweise/factors/screens\n"
     "panel panel core\npanel/screens panel_screens screen\n")
wt_read_layers(layers)
expect("Schichten" "${layers}" "platform;nachweise;panel;panel/screens")
wt_read_libraries(libs)
expect("Bibliotheken" "${libs}"
       "platform_core;platform;nachweise_factors;nachweise_factors_screens;panel;panel_screens")
wt_read_libraries(core KIND core)
expect("Kern" "${core}" "platform_core;nachweise_factors;panel")
wt_read_libraries(sub LAYER nachweise)
expect("Schicht nachweise" "${sub}" "nachweise_factors;nachweise_factors_screens")
wt_read_libraries(screen_sub LAYER nachweise KIND screen)
expect("Bildschirm der Schicht nachweise" "${screen_sub}" "nachweise_factors_screens")
wt_library_folder(folder nachweise_factors_screens)
expect("Ordner" "${folder}" "nachweise/factors/screens")
wt_library_folder(folder panel_screens)
expect("Ordner ohne Angabe" "${folder}" "panel/screens")
wt_library_layer(layer nachweise_factors_screens)
expect("Schicht" "${layer}" "nachweise")

# Each malformed file stops the reader, naming the line.
set(case_no 0)
foreach(bad "platform platform_core core\nplatform platform kern\n|Zeile 2: die Art"
            "platform platform_core\n|Zeile 1: erwartet"
            "a b core x y\n|Zeile 1: erwartet"
            "a b core\nc b screen\n|Zeile 2: die Bibliothek b"
            "# nichts\n|nennt keine Schicht"
            "a b core\nc <LB>d screen\ne f core\n|Zeile 2: ein Zeichen, das kein Name"
            "a b core\nc d<SEMI>x screen\n|Zeile 2: ein Zeichen, das kein Name"
            "a b\\\\ core\n|Zeile 1: ein Zeichen, das kein Name"
            "a ../b core\n|Zeile 1: ../b ist kein Name einer Bibliothek"
            "a/../b c core\n|Zeile 1: a/../b ist kein Ordner"
            "a b core ../x\n|Zeile 1: ../x ist kein Ordner")
  string(REPLACE "|" ";" parts "${bad}")
  list(GET parts 0 text)
  list(GET parts 1 message)
  # Characters a CMake list cannot carry as such are written out here.
  string(REPLACE "<LB>" "[" text "${text}")
  string(REPLACE "<SEMI>" ";" text "${text}")
  math(EXPR case_no "${case_no} + 1")
  file(WRITE ${WORK}/bad${case_no}.txt "${text}")
  file(WRITE ${WORK}/bad${case_no}.cmake
       "cmake_minimum_required(VERSION 3.22)\nset(WT_LAYERS_FILE ${WORK}/bad${case_no}.txt)\ninclude(${SOURCE_DIR}/cmake/Layers.cmake)\nwt_read_libraries(x)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/bad${case_no}.cmake
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    string(APPEND faults "\n  falsche Datei ${case_no} angenommen")
  elseif(NOT err MATCHES "${message}")
    string(APPEND faults "\n  falsche Datei ${case_no}: Meldung ohne \"${message}\": ${err}")
  endif()
endforeach()

# A file that does not exist stops the reader with its name.
file(WRITE ${WORK}/missing.cmake
     "cmake_minimum_required(VERSION 3.22)\nset(WT_LAYERS_FILE ${WORK}/nirgends.txt)\ninclude(${SOURCE_DIR}/cmake/Layers.cmake)\nwt_read_libraries(x)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/missing.cmake RESULT_VARIABLE status ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "cmake/layers.txt fehlt:" OR NOT err MATCHES "nirgends.txt")
  string(APPEND faults "\n  fehlende Datei: ${err}")
endif()

# The table the check and the tests read (cmake/layers_table.cmake) of the
# tree's own file, cut short and garbled: each either reads, giving lines
# of four names, or stops with a message naming cmake/layers.txt; never a
# failure of CMake itself.
file(READ ${SOURCE_DIR}/cmake/layers.txt real)
string(LENGTH "${real}" real_length)
set(variants)
foreach(cut RANGE 0 ${real_length} 211)
  string(SUBSTRING "${real}" 0 ${cut} text)
  file(WRITE ${WORK}/cut${cut}.txt "${text}")
  list(APPEND variants cut${cut})
endforeach()
set(junk_no 0)
foreach(at RANGE 5 ${real_length} 401)
  foreach(junk ";" "[" "]" "\\" "\"" "x y" "\t" "#")
    math(EXPR junk_no "${junk_no} + 1")
    string(SUBSTRING "${real}" 0 ${at} head)
    math(EXPR rest "${at} + 1")
    string(SUBSTRING "${real}" ${rest} -1 tail)
    file(WRITE ${WORK}/junk${junk_no}.txt "${head}${junk}${tail}")
    list(APPEND variants junk${junk_no})
  endforeach()
endforeach()
set(read_whole 0)
set(refused 0)
foreach(variant IN LISTS variants)
  execute_process(COMMAND ${CMAKE_COMMAND} -DWT_LAYERS_FILE=${WORK}/${variant}.txt
                          -P ${SOURCE_DIR}/cmake/layers_table.cmake
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    math(EXPR read_whole "${read_whole} + 1")
    string(REGEX REPLACE "[A-Za-z0-9_]+ [A-Za-z0-9_/]+ (core|screen) [A-Za-z0-9_/]+\n" "" left "${out}")
    if(NOT out OR NOT left STREQUAL "")
      string(APPEND faults "\n  ${variant}: gelesen, doch die Tabelle ist keine: ${out}")
    endif()
  elseif(err MATCHES "cmake/layers.txt")
    math(EXPR refused "${refused} + 1")
  else()
    string(APPEND faults "\n  ${variant}: abgelehnt ohne Meldung zu cmake/layers.txt: ${err}")
  endif()
endforeach()
# The whole file reads, the empty one does not; the garbled lines of names
# are refused.
if(read_whole EQUAL 0 OR refused EQUAL 0)
  string(APPEND faults "\n  gelesen ${read_whole}, abgelehnt ${refused}: beides muss vorkommen")
endif()

if(faults)
  message(FATAL_ERROR "Der Leser von cmake/layers.txt irrt:${faults}")
endif()
message(STATUS "Der Leser von cmake/layers.txt liest richtig.")
