# The version and the date a source tree carries itself.
#
# The version is major.minor.day.time+gNAME: major and minor from the file
# VERSION at the top of the tree (a release that changes them writes it),
# then the day and the time of the commit the sources are, in UTC, as
# YYYYMMDD and HHMMSS, then the commit's name, the first ten hex digits of
# its hash (1.1.20261214.093512+g1a2b3c4d5e). Git records a commit's time to
# the second; the name tells two commits of one second apart, so every
# commit builds a version of its own. dpkg compares the time before the
# name, and two commits of one second would be ordered by their names,
# which says nothing of which came first. What orders the versions is the
# project's habit that every commit, a merge too, is at least a second
# later than each of its parents (one made in its parent's second waits for
# the next): then a commit's version is higher than its parents'. The test
# commit_order (tests/install/commit_order_test.sh) fails when the sources'
# commit is not later than a parent. Every form of one commit knows time
# and name: a clone, a shallow one too, through git; a tarball made by git
# archive through cmake/SourceCommit.txt, into which git writes them
# (export-subst, see .gitattributes); the name has a fixed length, so that
# no form abbreviates it otherwise. So a full clone, a shallow clone and a tarball of one
# commit build one version, and neither a commit nor a merge has a file to
# raise. A version that counted commits could not do that: a shallow clone
# and a tarball do not know the count, and a file holding it would be wrong
# after every commit and every merge.
#
# Where the written commit file and git both speak, the file holds: a tree
# unpacked from a tarball and put into a repository of its own (a
# packager's) is the tarball's commit, not the packager's. A tree that knows
# no commit (a copy of the files without git, not made by git archive) is
# refused: its version would be a guess. A clone that git itself refuses
# (one owned by another user, "dubious ownership") is refused with git's
# reason and the command that declares it safe.
#
# The date of the build's texts (changelog, manual pages) and of the
# package's files: SOURCE_DATE_EPOCH from the environment, else the time of
# the commit. It is set as SOURCE_DATE_EPOCH for the rest of the
# configuration (string(TIMESTAMP) honours it) and handed to the package.

# wt_source_version(SOURCE_DIR): sets WT_VERSION, WT_VERSION_MAJOR_MINOR
# (the line of VERSION), WT_COMMIT (the commit's name in the version: ten
# hex digits) and WT_SOURCE_DATE_EPOCH.
function(wt_source_version source_dir)
  file(STRINGS ${source_dir}/VERSION major_minor REGEX "^[0-9]+\\.[0-9]+$" LIMIT_COUNT 1)
  if(NOT major_minor)
    message(FATAL_ERROR "VERSION: keine Zeile major.minor (z. B. 1.1)")
  endif()

  # The commit file as git archive wrote it: "<seconds since 1970> <hash>".
  set(commit_time "")
  set(commit "")
  file(STRINGS ${source_dir}/cmake/SourceCommit.txt written REGEX "^[0-9]+ [0-9a-f]+$" LIMIT_COUNT 1)
  if(written)
    string(REPLACE " " ";" written "${written}")
    list(GET written 0 commit_time)
    list(GET written 1 commit)
  endif()

  # Else git, where this very tree is the top of its repository; a shallow
  # clone knows its commit as well as a full one.
  find_program(WT_GIT git)
  set(git_dir "")
  if(NOT commit_time AND WT_GIT)
    execute_process(COMMAND ${WT_GIT} rev-parse --show-toplevel --absolute-git-dir
                    WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE answer ERROR_VARIABLE refusal
                    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    # A repository git refuses to read as another user's: its reason, and
    # how the owner of the build declares it safe.
    if(NOT status EQUAL 0 AND refusal MATCHES "safe\\.directory")
      file(REAL_PATH "${source_dir}" here)
      message(FATAL_ERROR
        "git liest das Repository ${here} nicht, es gehört einem anderen Benutzer:\n${refusal}\n"
        "Ohne git ist der Commit und damit die Version unbekannt. Wer dem Eigentümer des "
        "Repositorys traut, erklärt es für sicher:\n"
        "    git config --global --add safe.directory ${here}\n"
        "oder baut als dessen Eigentümer.")
    endif()
    if(status EQUAL 0)
      string(REPLACE "\n" ";" answer "${answer}")
      list(GET answer 0 top)
      list(GET answer 1 git_dir)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${source_dir}" here)
      if(top STREQUAL here)
        execute_process(COMMAND ${WT_GIT} log -1 --format=%ct%n%H WORKING_DIRECTORY ${source_dir}
                        OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(answer MATCHES "^([0-9]+)\n([0-9a-f]+)$")
          set(commit_time ${CMAKE_MATCH_1})
          set(commit ${CMAKE_MATCH_2})
        endif()
      else()
        set(git_dir "")
      endif()
    endif()
  endif()
  if(NOT commit_time)
    message(FATAL_ERROR
      "Die Quellen in ${source_dir} nennen ihren Commit nicht: weder ist git da und das "
      "Verzeichnis die Spitze eines git-Repositorys, noch hat git archive die Datei "
      "cmake/SourceCommit.txt geschrieben. Ohne Commit ist die Version unbekannt. Bauen Sie "
      "aus einem Klon (auch einem flachen) oder aus einem Archiv, das git archive gepackt hat.")
  endif()

  set(epoch ${commit_time})
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(epoch $ENV{SOURCE_DATE_EPOCH})
  endif()
  # The commit's day and time in UTC (string(TIMESTAMP) formats the time
  # SOURCE_DATE_EPOCH names), then the build's date for the rest.
  set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  string(TIMESTAMP day_time "%Y%m%d.%H%M%S" UTC)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})

  # A change of VERSION, and in a clone every move of HEAD (a commit, a
  # checkout, a merge: git notes each in logs/HEAD), configures anew, so
  # that a build tree never carries the version of an older commit.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${source_dir}/VERSION ${source_dir}/cmake/SourceCommit.txt)
  if(git_dir AND EXISTS ${git_dir}/logs/HEAD)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
  endif()

  # The name at its fixed length, whatever length the form wrote.
  string(LENGTH "${commit}" length)
  if(length LESS 10)
    message(FATAL_ERROR "cmake/SourceCommit.txt: der Commit ${commit} ist zu kurz (40 Hex-Ziffern erwartet)")
  endif()
  string(SUBSTRING "${commit}" 0 10 commit)

  set(WT_VERSION "${major_minor}.${day_time}+g${commit}" PARENT_SCOPE)
  set(WT_VERSION_MAJOR_MINOR "${major_minor}" PARENT_SCOPE)
  set(WT_COMMIT ${commit} PARENT_SCOPE)
  set(WT_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
endfunction()
