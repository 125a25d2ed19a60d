# The version and the date a source tree carries itself.
#
# The file VERSION at the top of the tree holds major.minor.commits: the
# number of commits the tree was known to have when the file was last
# written (a release raises it). Where git knows the tree's whole history
# (a full clone whose top is this tree), the count of its commits raises
# the number, never lowers it; a shallow clone, a source tarball or a tree
# inside another repository builds the file's version. So the version of a
# tree never goes backwards, whatever it was fetched with.
#
# The date of the build's texts (changelog, manual pages) and of the
# package's files: SOURCE_DATE_EPOCH from the environment, else the time of
# the commit where git knows the tree, else the time stamp of VERSION (kept
# by a tarball). It is set as SOURCE_DATE_EPOCH for the rest of the
# configuration (string(TIMESTAMP) honours it) and handed to the package.

# wt_source_version(SOURCE_DIR): sets WT_VERSION, WT_VERSION_FILE_COUNT,
# WT_COMMIT (the short commit, or "unbekannt") and WT_SOURCE_DATE_EPOCH.
function(wt_source_version source_dir)
  file(STRINGS ${source_dir}/VERSION lines REGEX "^[0-9]+\\.[0-9]+\\.[0-9]+$" LIMIT_COUNT 1)
  if(NOT lines)
    message(FATAL_ERROR "VERSION: keine Zeile major.minor.commits (z. B. 1.1.695)")
  endif()
  string(REPLACE "." ";" parts "${lines}")
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 count)
  set(commit unbekannt)
  set(epoch "")

  # git only where it knows this very tree with its whole history.
  find_program(WT_GIT git)
  set(git_knows OFF)
  if(WT_GIT)
    execute_process(COMMAND ${WT_GIT} rev-parse --show-toplevel --is-shallow-repository
                    WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE answer
                    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(status EQUAL 0)
      string(REPLACE "\n" ";" answer "${answer}")
      list(GET answer 0 top)
      list(GET answer 1 shallow)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${source_dir}" here)
      if(top STREQUAL here AND shallow STREQUAL "false")
        set(git_knows ON)
      endif()
    endif()
  endif()
  if(git_knows)
    execute_process(COMMAND ${WT_GIT} rev-list --count HEAD WORKING_DIRECTORY ${source_dir}
                    OUTPUT_VARIABLE git_count OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(git_count MATCHES "^[0-9]+$" AND git_count GREATER count)
      set(count ${git_count})
    endif()
    execute_process(COMMAND ${WT_GIT} log -1 --format=%h%n%ct WORKING_DIRECTORY ${source_dir}
                    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(answer MATCHES "^([0-9a-f]+)\n([0-9]+)$")
      set(commit ${CMAKE_MATCH_1})
      set(epoch ${CMAKE_MATCH_2})
    endif()
  endif()
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(epoch $ENV{SOURCE_DATE_EPOCH})
  elseif(NOT epoch)
    file(TIMESTAMP ${source_dir}/VERSION epoch "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  # A change of VERSION configures anew.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_dir}/VERSION)

  set(WT_VERSION "${major}.${minor}.${count}" PARENT_SCOPE)
  set(WT_VERSION_FILE_COUNT "${lines}" PARENT_SCOPE)
  set(WT_COMMIT ${commit} PARENT_SCOPE)
  set(WT_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
endfunction()
