# Fails when the program PROGRAM needs a shared library of the screen:
#   cmake -DPROGRAM=<path> -DLIBS="<its libraries>" [-DSCREEN_LIBS=<names>]
#         -P no_screen.cmake
# The libraries are those ldd lists; a program that cannot be inspected
# fails too. SCREEN_LIBS names the libraries that count as the screen's
# (default: SDL2, FreeType, libpng, X11, Wayland and cairo; a program with
# the PDF renderer names SDL2 alone, as cairo brings the others).
if(NOT LIBS)
  message(FATAL_ERROR "Die Bibliotheken des Programms fehlen (-DLIBS).")
endif()
if(NOT PROGRAM OR NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "Das Programm \"${PROGRAM}\" fehlt.")
endif()
execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE needed ERROR_VARIABLE fault RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd kann \"${PROGRAM}\" nicht untersuchen: ${fault}")
endif()
set(faults "")
if(NOT SCREEN_LIBS)
  set(SCREEN_LIBS libSDL2 libfreetype libpng libX11 libwayland libcairo)
endif()
foreach(screen_lib ${SCREEN_LIBS})
  string(REGEX MATCH "${screen_lib}[^ \t\n]*" hit "${needed}")
  if(hit)
    string(APPEND faults " ${hit}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Der Rechenkern braucht Bibliotheken des Bildschirms:${faults}\n"
                      "Eine Kernbibliothek (${LIBS}) "
                      "verlinkt eine Bildschirmbibliothek.\n${needed}")
endif()
message(STATUS "Der Rechenkern braucht keine Bibliothek des Bildschirms.")
