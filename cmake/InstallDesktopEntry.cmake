# Part of the installation (install(SCRIPT), component program): the desktop
# entry as installed names its launcher and icon so that a desktop finds
# them from the prefix installed into.
#
# Installed into /usr or /usr/local, the entry names the launcher and the
# icon by name alone: their bin is on every PATH and their share on every
# desktop's search path (XDG_DATA_DIRS). Installed anywhere else (a user's
# ~/.local, ~/wandtafel, /opt/wandtafel), a desktop would look for the bare
# name "wandtafel-start" on its own PATH and refuse the entry when it is not
# there (as it is not for ~/.local/bin until the next login, and never for
# another prefix): Exec and Icon then name the installed launcher and icon
# by their absolute paths, quoted as the desktop entry rules ask.
#
# Expects WT_DESKTOP_ENTRY (the entry's path relative to the prefix),
# WT_DESKTOP_BINDIR and WT_DESKTOP_ICON (launcher directory and icon file,
# relative to the prefix or absolute), set by the install(CODE) before it.

# wt_desktop_exec_argument(PATH OUT): PATH as one argument of an Exec line,
# then escaped as a desktop entry string: quoted where it holds a character
# the rules reserve (PATH holds no "%" and no line break).
function(wt_desktop_exec_argument path out)
  if(NOT path MATCHES "^[-A-Za-z0-9_./+,:=@]+$")
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "\"" "\\\"" path "${path}")
    string(REPLACE "`" "\\`" path "${path}")
    string(REPLACE "$" "\\$" path "${path}")
    set(path "\"${path}\"")
  endif()
  # The file's own escape of a backslash comes after the quoting's.
  string(REPLACE "\\" "\\\\" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(wt_prefix "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/+$" "\\1" wt_prefix "${wt_prefix}")
if(NOT wt_prefix STREQUAL "/usr" AND NOT wt_prefix STREQUAL "/usr/local")
  set(wt_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${WT_DESKTOP_ENTRY}")
  foreach(wt_part BINDIR ICON)
    if(IS_ABSOLUTE "${WT_DESKTOP_${wt_part}}")
      set(wt_${wt_part} "${WT_DESKTOP_${wt_part}}")
    else()
      set(wt_${wt_part} "${wt_prefix}/${WT_DESKTOP_${wt_part}}")
    endif()
  endforeach()
  # A line break cannot stand in an entry; a "%" is written "%%" as the rules
  # ask, but GLib looks for the program under the doubled name and refuses
  # the entry. The entry then stays as it is, and the installation says so.
  if("${wt_BINDIR}${wt_ICON}" MATCHES "[\n\r%]")
    message(STATUS "Hinweis: der Desktop-Eintrag kann den Pfad ${wt_BINDIR} nicht nennen (er enthält einen "
                   "Zeilenumbruch oder »%«); er startet wandtafel-start nur, wenn es im PATH liegt.")
    return()
  endif()
  wt_desktop_exec_argument("${wt_BINDIR}/wandtafel-start" wt_exec)
  string(REPLACE "\\" "\\\\" wt_icon "${wt_ICON}")
  file(READ "${wt_entry}" wt_text)
  string(REPLACE "\nExec=wandtafel-start " "\nExec=${wt_exec} " wt_text "${wt_text}")
  string(REPLACE "\nIcon=wandtafel\n" "\nIcon=${wt_icon}\n" wt_text "${wt_text}")
  # Written into the installed file, which keeps the mode it was installed with.
  file(WRITE "${wt_entry}" "${wt_text}")
  message(STATUS "Desktop-Eintrag: startet ${wt_BINDIR}/wandtafel-start")
endif()
