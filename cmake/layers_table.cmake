# Prints the table of cmake/layers.txt as cmake/Layers.cmake reads it, one
# library a line, lowest first: "<library> <layer> core|screen <folder>".
#   cmake [-DWT_LAYERS_FILE=<file>] -P cmake/layers_table.cmake
# WT_LAYERS_FILE defaults to the layers.txt beside this file. A missing or
# malformed file ends with status 1 and the reader's message (naming the
# line) on standard error.
cmake_minimum_required(VERSION 3.22)
if(NOT WT_LAYERS_FILE)
  set(WT_LAYERS_FILE ${CMAKE_CURRENT_LIST_DIR}/layers.txt)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
wt_layers_table(wt_table)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${wt_table}" RESULT_VARIABLE wt_status)
if(NOT wt_status EQUAL 0)
  message(FATAL_ERROR "Die Tabelle von cmake/layers.txt lässt sich nicht ausgeben.")
endif()
