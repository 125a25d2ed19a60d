# Part of an installation by cmake --install (install(SCRIPT), the default
# component, which the packages leave out: dpkg removes those): the record
# from which libexec/wandtafel/entfernen removes the installation again,
# every file it installed and every directory it made, each only when empty.
#
# Run twice. WT_INSTALL_RECORD_STEP "begin", before the first file: notes
# which of the directories on the way to the installation's destinations
# (WT_INSTALL_CHAIN, relative to the prefix) are there already; those the
# record of an earlier installation into the same prefix names as made by
# it count as made. Step "end", after the last file: writes the record
# WT_INSTALL_RECORD (relative to the prefix), one line a path relative to the
# prefix: "datei PATH" for each file installed (the record too), then
# "pruefsumme SHA256 PATH" for each of them but the record (its content as
# installed), then "verzeichnis PATH" for each directory that holds them and
# was not there before ("." the prefix itself). Directories below the destinations (the
# data's own tree) were made by the installation. An installation over an
# earlier one keeps in its record what the earlier record names and is
# still there (files the new one no longer installs, the directories made
# for them): the removal takes those too. An installed file whose content
# is no longer the one its checksum names was changed by the user (a
# project saved over the sample, an edited catalogue): step "begin" moves it
# aside to PATH.geaendert (PATH.geaendert2 ... when that is taken) and names
# it, so that the installation puts its own file back and loses nothing.

set(wt_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(wt_record "${wt_root}/${WT_INSTALL_RECORD}")

if(WT_INSTALL_RECORD_STEP STREQUAL "begin")
  set(wt_made_before "")
  set(WT_INSTALL_EARLIER_FILES "")
  if(EXISTS "${wt_record}")
    file(STRINGS "${wt_record}" wt_made_before REGEX "^verzeichnis ")
    list(TRANSFORM wt_made_before REPLACE "^verzeichnis " "")
    file(STRINGS "${wt_record}" WT_INSTALL_EARLIER_FILES REGEX "^datei ")
    list(TRANSFORM WT_INSTALL_EARLIER_FILES REPLACE "^datei " "")
    file(STRINGS "${wt_record}" wt_sums REGEX "^pruefsumme [0-9a-f]+ ")
    foreach(wt_line IN LISTS wt_sums)
      string(REGEX REPLACE "^pruefsumme ([0-9a-f]+) (.*)$" "\\1" wt_sum "${wt_line}")
      string(REGEX REPLACE "^pruefsumme ([0-9a-f]+) (.*)$" "\\2" wt_rel "${wt_line}")
      set(wt_file "${wt_root}/${wt_rel}")
      if(wt_rel MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${wt_rel}" OR IS_SYMLINK "${wt_file}"
         OR NOT EXISTS "${wt_file}" OR IS_DIRECTORY "${wt_file}")
        continue()
      endif()
      file(SHA256 "${wt_file}" wt_now)
      if(wt_now STREQUAL wt_sum)
        continue()
      endif()
      set(wt_aside "${wt_file}.geaendert")
      set(wt_n 1)
      while(EXISTS "${wt_aside}" OR IS_SYMLINK "${wt_aside}")
        math(EXPR wt_n "${wt_n} + 1")
        set(wt_aside "${wt_file}.geaendert${wt_n}")
      endwhile()
      file(RENAME "${wt_file}" "${wt_aside}" RESULT wt_moved)
      if(wt_moved EQUAL 0)
        message(NOTICE "Seit der Installation geändert und darum behalten: ${wt_file} "
                       "liegt jetzt als ${wt_aside} daneben; an seine Stelle kommt die installierte Datei.")
      else()
        message(FATAL_ERROR "Seit der Installation geändert: ${wt_file}; es lässt sich nicht beiseitelegen "
                            "(${wt_moved}), und die Installation überschriebe es. Bitte die Datei sichern "
                            "und die Installation wiederholen.")
      endif()
    endforeach()
  endif()
  set(WT_INSTALL_EARLIER_DIRS "${wt_made_before}")
  set(WT_INSTALL_THERE_BEFORE "")
  foreach(wt_dir . ${WT_INSTALL_CHAIN})
    list(FIND wt_made_before "${wt_dir}" wt_made)
    if(IS_DIRECTORY "${wt_root}/${wt_dir}" AND wt_made EQUAL -1)
      list(APPEND WT_INSTALL_THERE_BEFORE "${wt_dir}")
    endif()
  endforeach()
  return()
endif()

# The installed files as cmake notes them: their paths below the prefix,
# without DESTDIR.
set(wt_files ${CMAKE_INSTALL_MANIFEST_FILES})
list(APPEND wt_files "${CMAKE_INSTALL_PREFIX}/${WT_INSTALL_RECORD}")
list(REMOVE_DUPLICATES wt_files)
set(wt_rels "")
foreach(wt_file IN LISTS wt_files)
  file(RELATIVE_PATH wt_rel "${CMAKE_INSTALL_PREFIX}" "${wt_file}")
  if(wt_rel MATCHES "^\\.\\./" OR IS_ABSOLUTE "${wt_rel}")
    continue()
  endif()
  list(APPEND wt_rels "${wt_rel}")
endforeach()
# The earlier installation's files that are still there (only paths inside
# the prefix; a name with ".." is none of them).
foreach(wt_rel IN LISTS WT_INSTALL_EARLIER_FILES)
  if(NOT wt_rel MATCHES "(^|/)\\.\\.(/|$)" AND NOT IS_ABSOLUTE "${wt_rel}"
     AND (EXISTS "${wt_root}/${wt_rel}" OR IS_SYMLINK "${wt_root}/${wt_rel}")
     AND NOT IS_DIRECTORY "${wt_root}/${wt_rel}")
    list(APPEND wt_rels "${wt_rel}")
  endif()
endforeach()
list(REMOVE_DUPLICATES wt_rels)
set(wt_text "")
set(wt_sums "")
set(wt_dirs "")
file(RELATIVE_PATH wt_record_rel "${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_PREFIX}/${WT_INSTALL_RECORD}")
foreach(wt_rel IN LISTS wt_rels)
  string(APPEND wt_text "datei ${wt_rel}\n")
  if(NOT wt_rel STREQUAL wt_record_rel AND NOT IS_SYMLINK "${wt_root}/${wt_rel}" AND EXISTS "${wt_root}/${wt_rel}")
    file(SHA256 "${wt_root}/${wt_rel}" wt_sum)
    string(APPEND wt_sums "pruefsumme ${wt_sum} ${wt_rel}\n")
  endif()
  get_filename_component(wt_dir "${wt_rel}" DIRECTORY)
  while(wt_dir)
    list(APPEND wt_dirs "${wt_dir}")
    get_filename_component(wt_dir "${wt_dir}" DIRECTORY)
  endwhile()
endforeach()
string(APPEND wt_text "${wt_sums}")
list(APPEND wt_dirs .)
foreach(wt_dir IN LISTS WT_INSTALL_EARLIER_DIRS)
  if(NOT wt_dir MATCHES "(^|/)\\.\\.(/|$)" AND NOT IS_ABSOLUTE "${wt_dir}" AND IS_DIRECTORY "${wt_root}/${wt_dir}")
    list(APPEND wt_dirs "${wt_dir}")
  endif()
endforeach()
list(REMOVE_DUPLICATES wt_dirs)
foreach(wt_dir IN LISTS wt_dirs)
  list(FIND WT_INSTALL_THERE_BEFORE "${wt_dir}" wt_there)
  if(wt_there EQUAL -1)
    string(APPEND wt_text "verzeichnis ${wt_dir}\n")
  endif()
endforeach()
file(WRITE "${wt_record}" "${wt_text}")
# Its mode as every other installed file's, whatever the umask.
file(CHMOD "${wt_record}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/${WT_INSTALL_RECORD}")
