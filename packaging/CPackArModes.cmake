# Run by cpack after it packed (CPACK_POST_BUILD_SCRIPTS): the ar headers of
# a Debian package's members (debian-binary, control.tar.gz, data.tar.gz)
# carry the modes of the files cpack wrote them from, and those follow the
# umask of whoever packs. Each is set to 100644, as dpkg-deb writes it, so
# that the packages are the same byte for byte whatever the umask. The
# eight bytes of a mode field are written in place (dd, without a shell).
find_program(WT_DD dd REQUIRED)
set(mode_file ${CPACK_TOPLEVEL_DIRECTORY}/ar-mode)
file(WRITE ${mode_file} "100644  ")
foreach(package ${CPACK_PACKAGE_FILES})
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE ${package} size)
  # An ar archive: "!<arch>\n", then per member a header of 60 bytes (name
  # 16, time 12, owner 6, group 6, mode 8, size 10, "`\n") and its data,
  # padded to an even length.
  set(offset 8)
  while(offset LESS size)
    file(READ ${package} header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: kein ar-Kopf bei Byte ${offset}")
    endif()
    math(EXPR mode_at "${offset} + 40")
    execute_process(COMMAND ${WT_DD} of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
                    INPUT_FILE ${mode_file} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${package}: der Modus bei Byte ${mode_at} ließ sich nicht schreiben")
    endif()
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
file(REMOVE ${mode_file})
