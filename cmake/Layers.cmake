# The layers and libraries of cmake/layers.txt (its head describes the
# format; the file is the one place they are written), and the one reader
# of it: the layer check (scripts/check_layers.sh, through
# cmake/layers_table.cmake) and the tests read the table this file makes
# (wt_layers_table; the configuration writes it to
# <build>/layers_table.txt). WT_LAYERS_FILE, when set, names another file
# of the same format (the reader's own test, the check's self-test).

# _wt_parse_layers(): sets, in the caller's scope, _wt_layers (the layers,
# lowest first), _wt_libs (the libraries, lowest first) and for each library
# _wt_layer_<lib>, _wt_kind_<lib> (core or screen) and _wt_folder_<lib>.
# A malformed line stops the configuration with its number.
macro(_wt_parse_layers)
  set(_wt_file ${CMAKE_SOURCE_DIR}/cmake/layers.txt)
  if(WT_LAYERS_FILE)
    set(_wt_file ${WT_LAYERS_FILE})
  endif()
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_wt_file})
  endif()
  if(NOT EXISTS ${_wt_file} OR IS_DIRECTORY ${_wt_file})
    message(FATAL_ERROR "cmake/layers.txt fehlt: ${_wt_file}")
  endif()
  # Read whole and cut into lines here: the characters CMake's lists treat
  # specially (";" and brackets) are masked first, so that a damaged line
  # is reported as itself and never merges with its neighbours.
  file(READ ${_wt_file} _wt_text)
  string(REPLACE "\r" "" _wt_text "${_wt_text}")
  string(REPLACE ";" "<Strichpunkt>" _wt_text "${_wt_text}")
  string(REPLACE "[" "<Klammer>" _wt_text "${_wt_text}")
  string(REPLACE "]" "<Klammer>" _wt_text "${_wt_text}")
  string(REPLACE "\\" "<Rückstrich>" _wt_text "${_wt_text}")
  string(REPLACE "\n" ";" _wt_lines "${_wt_text}")
  set(_wt_layers)
  set(_wt_libs)
  set(_wt_no 0)
  foreach(_wt_line IN LISTS _wt_lines)
    math(EXPR _wt_no "${_wt_no} + 1")
    string(REGEX REPLACE "#.*" "" _wt_line "${_wt_line}")
    string(STRIP "${_wt_line}" _wt_line)
    if(_wt_line STREQUAL "")
      continue()
    endif()
    if(NOT _wt_line MATCHES "^[A-Za-z0-9_./ \t-]+$")
      message(FATAL_ERROR "cmake/layers.txt, Zeile ${_wt_no}: ein Zeichen, das kein Name enthält: ${_wt_line}")
    endif()
    string(REGEX REPLACE "[ \t]+" ";" _wt_words "${_wt_line}")
    list(LENGTH _wt_words _wt_n)
    if(_wt_n LESS 3 OR _wt_n GREATER 4)
      message(FATAL_ERROR "cmake/layers.txt, Zeile ${_wt_no}: erwartet <Schicht> <Bibliothek> core|screen [<Ordner>]: ${_wt_line}")
    endif()
    list(GET _wt_words 0 _wt_layer)
    list(GET _wt_words 1 _wt_lib)
    list(GET _wt_words 2 _wt_kind)
    set(_wt_folder ${_wt_layer})
    if(_wt_n EQUAL 4)
      list(GET _wt_words 3 _wt_folder)
    endif()
    if(NOT _wt_kind MATCHES "^(core|screen)$")
      message(FATAL_ERROR "cmake/layers.txt, Zeile ${_wt_no}: die Art ist core oder screen, nicht ${_wt_kind}")
    endif()
    if(NOT _wt_lib MATCHES "^[A-Za-z0-9_]+$")
      message(FATAL_ERROR "cmake/layers.txt, Zeile ${_wt_no}: ${_wt_lib} ist kein Name einer Bibliothek")
    endif()
    foreach(_wt_path ${_wt_layer} ${_wt_folder})
      if(NOT _wt_path MATCHES "^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$")
        message(FATAL_ERROR "cmake/layers.txt, Zeile ${_wt_no}: ${_wt_path} ist kein Ordner des Baums")
      endif()
    endforeach()
    if(_wt_lib IN_LIST _wt_libs)
      message(FATAL_ERROR "cmake/layers.txt, Zeile ${_wt_no}: die Bibliothek ${_wt_lib} steht schon weiter oben")
    endif()
    if(NOT _wt_layer IN_LIST _wt_layers)
      list(APPEND _wt_layers ${_wt_layer})
    endif()
    list(APPEND _wt_libs ${_wt_lib})
    set(_wt_layer_${_wt_lib} ${_wt_layer})
    set(_wt_kind_${_wt_lib} ${_wt_kind})
    set(_wt_folder_${_wt_lib} ${_wt_folder})
  endforeach()
  if(NOT _wt_libs)
    message(FATAL_ERROR "cmake/layers.txt nennt keine Schicht.")
  endif()
endmacro()

# wt_read_layers(<var>)
# Sets <var> to the layers, lowest first (source folders relative to the
# tree).
function(wt_read_layers var)
  _wt_parse_layers()
  set(${var} ${_wt_layers} PARENT_SCOPE)
endfunction()

# wt_read_libraries(<var> [LAYER <layer>] [KIND core|screen])
# Sets <var> to the libraries, lowest first: all of them, or those of one
# layer, or of one kind.
function(wt_read_libraries var)
  cmake_parse_arguments(arg "" "LAYER;KIND" "" ${ARGN})
  _wt_parse_layers()
  set(libs)
  foreach(lib IN LISTS _wt_libs)
    if(arg_LAYER AND NOT _wt_layer_${lib} STREQUAL arg_LAYER)
      continue()
    endif()
    if(arg_KIND AND NOT _wt_kind_${lib} STREQUAL arg_KIND)
      continue()
    endif()
    list(APPEND libs ${lib})
  endforeach()
  set(${var} ${libs} PARENT_SCOPE)
endfunction()

# wt_library_folder(<var> <library>)
# Sets <var> to the folder the library is built in (relative to the tree);
# a library layers.txt does not name stops the configuration.
function(wt_library_folder var lib)
  _wt_parse_layers()
  if(NOT lib IN_LIST _wt_libs)
    message(FATAL_ERROR "cmake/layers.txt nennt die Bibliothek ${lib} nicht.")
  endif()
  set(${var} ${_wt_folder_${lib}} PARENT_SCOPE)
endfunction()

# wt_library_layer(<var> <library>)
# Sets <var> to the layer of the library; a library layers.txt does not name
# stops the configuration.
function(wt_library_layer var lib)
  _wt_parse_layers()
  if(NOT lib IN_LIST _wt_libs)
    message(FATAL_ERROR "cmake/layers.txt nennt die Bibliothek ${lib} nicht.")
  endif()
  set(${var} ${_wt_layer_${lib}} PARENT_SCOPE)
endfunction()

# wt_layers_table(<var>)
# Sets <var> to the table of the libraries, lowest first, one a line:
#   <library> <layer> core|screen <folder>
# (the folder written out also where layers.txt leaves it to the layer).
function(wt_layers_table var)
  _wt_parse_layers()
  set(text "")
  foreach(lib IN LISTS _wt_libs)
    string(APPEND text "${lib} ${_wt_layer_${lib}} ${_wt_kind_${lib}} ${_wt_folder_${lib}}\n")
  endforeach()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
