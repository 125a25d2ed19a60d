# The version and the date a source tree carries itself.
#
# The version is major.minor.day.time+gNAME: major and minor from the file
# VERSION at the top of the tree (a release that changes them writes it),
# then a day and a time in UTC, as YYYYMMDD and HHMMSS, then the commit's
# name, the first ten hex digits of its hash (1.1.20261214.093512+g1a2b3c4d5e).
# dpkg compares the day and the time as numbers before the name.
#
# The time is the commit's version time: its commit time (git keeps it to
# the second), or, where that is not later than the version time of its
# first parent (a merge made in its parent's second, a clock set back), a
# second after the parent's. So along the line of first parents, the line
# a branch's packages are built from, every commit builds a higher version
# than the one before, whatever the clock said, and every commit whose
# clock was right keeps its commit time, the version it had before the rule.
# A version that counted commits could not be formed by every form of the
# sources: a shallow clone and a tarball do not know the count, and a file
# holding it would be wrong after every commit and every merge. Nor does
# the rule need the whole history everywhere: a clone with all of it
# follows the first-parent line (one git log, some milliseconds for
# hundreds of commits); a shallow clone and a tarball made by git archive
# know only their commit's time and name (through git, or through
# cmake/SourceCommit.txt, into which git archive writes them: export-subst,
# see .gitattributes; the name has a fixed length, so that no form
# abbreviates it otherwise). The few commits whose version time is not
# their commit time are named with it in cmake/VersionCarry.txt; the
# history is not rewritten, so those lines never change. A shallow clone
# takes its oldest commit's time from there. So a full clone, a shallow
# clone and a tarball of one commit build one version, and neither a commit
# nor a merge has a file to raise.
#
# A commit cannot name itself in that file: one not later than its first
# parent's version builds its version from a full clone (and from a shallow
# one that holds the parent), which warns and gives the line; the test
# commit_order (tests/install/commit_order_test.sh), which walks the whole
# first-parent line, fails until a later commit adds the line (or the
# commit is made again a second later, if it was not yet passed on). A
# shallow clone of the one commit alone, or its tarball, cannot tell and
# builds its commit time: that is why every commit and merge is made at
# least a second after its parents (one made in its parent's second waits
# for the next), and why the test fails on such a commit at once.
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

# _wt_carried_time(COMMIT TIME CARRIED OUT): sets OUT to the seconds the
# line of COMMIT (its whole hash) in CARRIED (the lines of
# cmake/VersionCarry.txt) names, else to TIME.
function(_wt_carried_time commit time carried out)
  list(FILTER carried INCLUDE REGEX "^${commit} [0-9]+$")
  if(carried)
    list(GET carried 0 line)
    string(REGEX REPLACE "^[0-9a-f]+ " "" time "${line}")
  endif()
  set(${out} ${time} PARENT_SCOPE)
endfunction()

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
  set(first_parent_line "")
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
        # The first-parent line from the oldest commit the clone holds (the
        # first commit, or a shallow clone's boundary) to HEAD, one
        # "<time> <hash>" each.
        execute_process(COMMAND ${WT_GIT} log --first-parent --reverse --format=%ct%x20%H HEAD
                        WORKING_DIRECTORY ${source_dir}
                        OUTPUT_VARIABLE first_parent_line OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(first_parent_line MATCHES "(^|\n)([0-9]+) ([0-9a-f]+)$")
          set(commit_time ${CMAKE_MATCH_2})
          set(commit ${CMAKE_MATCH_3})
        else()
          set(first_parent_line "")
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

  # The version's time. What every form of the commit knows: its line in
  # cmake/VersionCarry.txt, else its commit time.
  set(carried "")
  if(EXISTS ${source_dir}/cmake/VersionCarry.txt)
    file(STRINGS ${source_dir}/cmake/VersionCarry.txt carried REGEX "^[0-9a-f]+ [0-9]+$")
  endif()
  _wt_carried_time(${commit} ${commit_time} "${carried}" known_time)
  # From git, along the first-parent line: the oldest commit the clone holds
  # as its line or its commit time says, each later one its commit time or,
  # where that is not later, a second after its first parent's.
  set(version_time ${known_time})
  if(first_parent_line)
    string(REGEX MATCH "^([0-9]+) ([0-9a-f]+)" oldest "${first_parent_line}")
    _wt_carried_time(${CMAKE_MATCH_2} ${CMAKE_MATCH_1} "${carried}" version_time)
    # The later commits' times alone, one list.
    string(REGEX REPLACE " [0-9a-f]+" "" times "${first_parent_line}")
    string(REPLACE "\n" ";" times "${times}")
    list(POP_FRONT times)
    foreach(time IN LISTS times)
      if(time GREATER version_time)
        set(version_time ${time})
      else()
        math(EXPR version_time "${version_time} + 1")
      endif()
    endforeach()
  endif()
  # A commit not later than its first parent's version: this clone builds
  # the version above, a shallow clone or tarball of the commit would build
  # its commit time, as high as the parent's or lower.
  if(NOT version_time EQUAL known_time)
    message(WARNING
      "Der Commit ${commit} ist nicht später als die Version seines ersten Elternteils. Dieser "
      "Klon baut die Version der Zeit ${version_time}, ein flacher Klon oder ein Archiv desselben "
      "Commits nur die Zeit des Commits ${commit_time}. Noch nicht weitergegeben: "
      "»sleep 1 && git commit --amend --no-edit«; sonst gehört in den nächsten Commit die Zeile\n"
      "    ${commit} ${version_time}\n"
      "in cmake/VersionCarry.txt.")
  endif()

  set(epoch ${commit_time})
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(epoch $ENV{SOURCE_DATE_EPOCH})
  endif()
  # The commit's day and time in UTC (string(TIMESTAMP) formats the time
  # SOURCE_DATE_EPOCH names), then the build's date for the rest.
  set(ENV{SOURCE_DATE_EPOCH} ${version_time})
  string(TIMESTAMP day_time "%Y%m%d.%H%M%S" UTC)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})

  # A change of VERSION, and in a clone every move of HEAD (a commit, a
  # checkout, a merge: git notes each in logs/HEAD), configures anew, so
  # that a build tree never carries the version of an older commit.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${source_dir}/VERSION ${source_dir}/cmake/SourceCommit.txt)
  if(EXISTS ${source_dir}/cmake/VersionCarry.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_dir}/cmake/VersionCarry.txt)
  endif()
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
