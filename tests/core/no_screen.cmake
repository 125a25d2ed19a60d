# Fails when the program PROGRAM needs a shared library of the screen:
#   cmake -DPROGRAM=<path> -DLIBS="<its libraries>" -P no_screen.cmake
# The libraries are those ldd lists; a program that cannot be inspected
# fails too.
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
foreach(screen_lib libSDL2 libfreetype libpng libX11 libwayland libcairo)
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
