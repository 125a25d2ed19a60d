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
