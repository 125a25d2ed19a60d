# Splitting a folder's sources into two libraries by file name.

# wt_split_sources(<all_var> <part_var> <name>...)
# Moves the sources <name>.cpp of the current source folder from the list in
# <all_var> into a new list <part_var> (full paths, in the order named); both
# variables are set in the caller's scope. A named file that is not in the
# list still lands in <part_var>, so that a missing source fails the build.
function(wt_split_sources all_var part_var)
  set(part)
  foreach(name ${ARGN})
    list(APPEND part ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  endforeach()
  set(rest ${${all_var}})
  if(part)
    list(REMOVE_ITEM rest ${part})
  endif()
  set(${all_var} ${rest} PARENT_SCOPE)
  set(${part_var} ${part} PARENT_SCOPE)
endfunction()

# wt_read_layers(<var>)
# Sets <var> to the layers of cmake/layers.txt, lowest first (source folders
# relative to the tree; comments and blank lines left out). The file is the
# one place the order is written.
function(wt_read_layers var)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_SOURCE_DIR}/cmake/layers.txt)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/layers.txt lines)
  set(layers)
  foreach(line ${lines})
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    list(APPEND layers ${line})
  endforeach()
  if(NOT layers)
    message(FATAL_ERROR "cmake/layers.txt nennt keine Schicht.")
  endif()
  set(${var} ${layers} PARENT_SCOPE)
endfunction()
