# Run by cpack after it packed (CPACK_POST_BUILD_SCRIPTS): the ar headers of
# a Debian package's members (debian-binary, control.tar.gz, data.tar.gz)
# carry the modes of the files cpack wrote them from, and those follow the
# umask of whoever packs. Each is set to 100644, as dpkg-deb writes it, so
# that the packages are the same byte for byte whatever the umask. The
# eight bytes of a mode field are written in place (dd, without a shell).
#
# Before that, each package's Installed-Size is counted anew from its files
# as dpkg-gencontrol counts it (each file's size in KiB rounded up, 1 for
# each directory and link): cpack adds the sizes the file system gives its
# directories, which differ between file systems (4096 on ext4, less on
# tmpfs), so that a rebuild elsewhere would not be the same byte for byte.
# The package is unpacked and packed again by dpkg-deb (root's owner, the
# files' own times and modes, which are the build's).
find_program(WT_DPKG_DEB dpkg-deb)
find_program(WT_SH sh REQUIRED)
if(WT_DPKG_DEB)
  foreach(package ${CPACK_PACKAGE_FILES})
    if(NOT package MATCHES "\\.deb$")
      continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/installed-size)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${WT_SH} -c "umask 022 && exec \"$0\" -R \"$1\" \"$2\"" ${WT_DPKG_DEB} ${package} ${tree}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${package}: dpkg-deb -R ging nicht")
    endif()
    file(GLOB_RECURSE entries LIST_DIRECTORIES TRUE RELATIVE ${tree} ${tree}/*)
    set(kib 0)
    foreach(entry ${entries})
      if(entry MATCHES "^DEBIAN(/|$)")
        continue()
      endif()
      if(IS_SYMLINK ${tree}/${entry} OR IS_DIRECTORY ${tree}/${entry})
        math(EXPR kib "${kib} + 1")
      else()
        file(SIZE ${tree}/${entry} size)
        math(EXPR kib "${kib} + (${size} + 1023) / 1024")
      endif()
    endforeach()
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
    file(CHMOD ${tree}/DEBIAN/control PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND ${WT_SH} -c "umask 022 && exec \"$0\" --root-owner-group -Zgzip -z9 -b \"$1\" \"$2\""
                            ${WT_DPKG_DEB} ${tree} ${package}
                    RESULT_VARIABLE status OUTPUT_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${package}: dpkg-deb -b ging nicht")
    endif()
    file(REMOVE_RECURSE ${tree})
  endforeach()
endif()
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
