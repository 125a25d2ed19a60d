# The compiler and linker flags of a release build as Debian builds its
# packages.

# wt_debian_build_flags(): adds the flags dpkg-buildflags gives with every
# hardening feature (CPPFLAGS and CXXFLAGS or CFLAGS to the compiler,
# LDFLAGS to the linker); without dpkg-buildflags the same hardening written
# out. Optimisation and debug information stay those of the build type.
function(wt_debian_build_flags)
  find_program(WT_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT WT_DPKG_BUILDFLAGS)
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                        -Werror=format-security)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
    return()
  endif()
  foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${WT_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE value
                    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} schlug fehl")
    endif()
    separate_arguments(value UNIX_COMMAND "${value}")
    # The build type's optimisation and debug level hold; prefix maps are
    # set for the whole tree.
    list(FILTER value EXCLUDE REGEX "^(-O[0-9sg]?|-g[0-9]?|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
    set(${kind} ${value})
  endforeach()
  add_compile_options(-U_FORTIFY_SOURCE ${CPPFLAGS} "$<$<COMPILE_LANGUAGE:C>:${CFLAGS}>"
                      "$<$<COMPILE_LANGUAGE:CXX>:${CXXFLAGS}>")
  add_link_options(${LDFLAGS})
  message(STATUS "Compiler flags from dpkg-buildflags: ${CPPFLAGS} ${CXXFLAGS}; linker: ${LDFLAGS}")
endfunction()
