# Part of the installation (install(SCRIPT), component program): the German
# manual pages, configured for the prefix they are installed into, so that
# each installation's pages name its own paths (the sample to copy, the
# data, the program), and installed compressed as Debian wants them
# (gzip -n: no name or time stamp in the file).
#
# Expects WT_MAN_SOURCE_DIR (where the pages' .in files lie), WT_MAN_PAGES
# (their names, e.g. wandtafel-start.1), WT_MAN_DESTINATION (relative to the
# prefix), WT_SHARE_DIR and WT_PROGRAM_DIR (relative to the prefix),
# WT_VERSION and WT_GZIP, set by the install(CODE) before it.

# wt_man_text(TEXT OUT): TEXT as the page prints it: a backslash and a
# hyphen escaped, so that a path is shown and copied as it is written, and
# a blank one that never breaks the line (one argument of a macro too).
function(wt_man_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE " " "\\ " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# wt_shell_word(WORD OUT): WORD as the shell takes it whole: as it is when
# it holds nothing the shell would read, else in single quotes.
function(wt_shell_word word out)
  if(NOT word MATCHES "^[-A-Za-z0-9_./+,:@%]+$")
    string(REPLACE "'" "'\\''" word "${word}")
    set(word "'${word}'")
  endif()
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

set(wt_prefix "${CMAKE_INSTALL_PREFIX}")
get_filename_component(wt_prefix "${wt_prefix}" ABSOLUTE)
string(REGEX REPLACE "(.)/+$" "\\1" wt_prefix "${wt_prefix}")
if(wt_prefix STREQUAL "/")
  set(wt_prefix "")
endif()
wt_man_text("${wt_prefix}/${WT_SHARE_DIR}" WT_MAN_SHARE)
wt_man_text("${wt_prefix}/${WT_PROGRAM_DIR}/wandtafel" WT_MAN_PROGRAM)
wt_shell_word("${wt_prefix}/${WT_SHARE_DIR}/beispiel" wt_sample)
wt_man_text("${wt_sample}" WT_MAN_SAMPLE_WORD)

execute_process(COMMAND mktemp -d RESULT_VARIABLE wt_status OUTPUT_VARIABLE wt_work OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT wt_status EQUAL 0 OR NOT IS_DIRECTORY "${wt_work}")
  message(FATAL_ERROR "Für die Handbuchseiten lässt sich kein temporäres Verzeichnis anlegen.")
endif()
set(wt_pages "")
foreach(wt_page IN LISTS WT_MAN_PAGES)
  file(READ "${WT_MAN_SOURCE_DIR}/${wt_page}.in" wt_text)
  string(CONFIGURE "${wt_text}" wt_text @ONLY)
  file(WRITE "${wt_work}/${wt_page}" "${wt_text}")
  execute_process(COMMAND "${WT_GZIP}" -9nf "${wt_work}/${wt_page}" RESULT_VARIABLE wt_status)
  if(NOT wt_status EQUAL 0)
    file(REMOVE_RECURSE "${wt_work}")
    message(FATAL_ERROR "Die Handbuchseite ${wt_page} lässt sich nicht packen.")
  endif()
  list(APPEND wt_pages "${wt_work}/${wt_page}.gz")
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${WT_MAN_DESTINATION}" TYPE FILE FILES ${wt_pages}
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE_RECURSE "${wt_work}")
