#!/usr/bin/env bash
# The version a source tree carries (cmake/SourceVersion.cmake): major.minor
# of the file VERSION, then the day and time of the tree's commit in UTC and
# the commit's name, the same from a full clone, a shallow clone and a git
# archive tarball of one commit; commits in their first parent's second a
# second after its version (from a full clone, and from a shallow one
# through cmake/VersionCarry.txt), with a warning that gives the line the
# next commit adds, and dpkg ordering each above the one before; the date
# of its texts; a tree that knows no commit refused, and one that git
# refuses said with git's reason.
#
#     version_test.sh SOURCE_DIR
#
# Each case configures a small project that only asks for the version, in a
# repository of its own whose last commit is a merge made just after
# midnight UTC. The expected version is formed by git from the commit, or
# written out by hand where it is not the commit's time.
# Ends with 0 when every case holds; each failed case is printed.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
make_work_dir
for tool in git ninja tar dpkg; do
  if ! command -v "$tool" >/dev/null; then
    echo "ÜBERSPRUNGEN: $tool fehlt (apt-get install git ninja-build tar); die Version wurde nicht geprüft" >&2
    exit 77
  fi
done
export GIT_AUTHOR_NAME=Test GIT_AUTHOR_EMAIL=test@example.org GIT_COMMITTER_NAME=Test GIT_COMMITTER_EMAIL=test@example.org
export GIT_CONFIG_NOSYSTEM=1 HOME="$work"
unset SOURCE_DATE_EPOCH
# A time zone far from UTC: the version's day and time are UTC all the same.
export TZ=Pacific/Kiritimati

# The project's own VERSION names major.minor.
grep -Eqx '[0-9]+\.[0-9]+' "$source_dir/VERSION" || fail "VERSION des Projekts ohne eine Zeile major.minor"

# A tree: the project's VERSION, commit file and attributes, and a project
# that prints what wt_source_version found.
repo="$work/repo"
mkdir -p "$repo/cmake"
cp -- "$source_dir/VERSION" "$source_dir/.gitattributes" "$repo/"
cp -- "$source_dir/cmake/SourceCommit.txt" "$repo/cmake/"
cat >"$repo/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.22)
include($source_dir/cmake/SourceVersion.cmake)
wt_source_version(\${CMAKE_CURRENT_SOURCE_DIR})
project(probe VERSION \${WT_VERSION_MAJOR_MINOR} LANGUAGES NONE)
message(STATUS "PROBE \${WT_VERSION} \${WT_SOURCE_DATE_EPOCH}")
CMAKE
# commit DIR TIME [ARGS]: a commit at TIME (seconds since 1970).
commit() {
  GIT_AUTHOR_DATE="@$2 +0000" GIT_COMMITTER_DATE="@$2 +0100" git -C "$1" commit -q --allow-empty "${@:3}"
}
git -C "$repo" init -q -b main
git -C "$repo" add -A
commit "$repo" 1797100000 -m start
git -C "$repo" switch -q -c zweig
commit "$repo" 1797190000 -m "auf dem Zweig"
git -C "$repo" switch -q main
commit "$repo" 1797180000 -m "auf main"
# The merge: 2026-12-14 00:05:01 UTC.
merge_time=1797206701
GIT_AUTHOR_DATE="@$merge_time +0000" GIT_COMMITTER_DATE="@$merge_time +0000" git -C "$repo" merge -q --no-ff -m merge zweig
# version_of DIR: the version of DIR's last commit as git names its parts.
version_of() {
  printf '%s.%s+g%s\n' "$(cat "$source_dir/VERSION")" \
    "$(TZ=UTC git -C "$1" log -1 --date=format-local:%Y%m%d.%H%M%S --format=%cd)" \
    "$(git -C "$1" log -1 --format=%H | cut -c1-10)"
}
expected="$(version_of "$repo")"
case "$expected" in
  "$(cat "$source_dir/VERSION").20261214.000501+g"[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]) ;;
  *) fail "git nennt die Zeit der Zusammenführung anders: $expected" ;;
esac

# probe DIR: "version epoch" as configured (the output of cmake in DIR.log).
probe() {
  rm -rf -- "$1/.probe"
  cmake -S "$1" -B "$1/.probe" -G Ninja >"$1.log" 2>&1
  sed -n 's/^-- PROBE //p' "$1.log"
}

# The forms of the one commit.
git clone -q "file://$repo" "$work/full"
git clone -q --depth 1 "file://$repo" "$work/shallow"
mkdir -p "$work/tarball"
git -C "$repo" archive --format=tar HEAD | tar -xf - -C "$work/tarball"
# The tarball unpacked inside another repository (that one's history is not
# the tree's), and put into a repository of its own by a packager, whose
# commit is later.
mkdir -p "$work/full/vendor/wandtafel"
git -C "$repo" archive --format=tar HEAD | tar -xf - -C "$work/full/vendor/wandtafel"
cp -r -- "$work/tarball" "$work/packager"
git -C "$work/packager" init -q
git -C "$work/packager" add -A
commit "$work/packager" 1797300000 -m "Import des Archivs"
while IFS='|' read -r label dir; do
  got="$(probe "$dir")"
  [ "$got" = "$expected $merge_time" ] || fail "$label: »$got« statt »$expected $merge_time«: $(tail -5 "$dir.log")"
done <<CASES
Repository|$repo
voller Klon|$work/full
flacher Klon|$work/shallow
git-archive-Archiv|$work/tarball
Archiv in fremdem Repository|$work/full/vendor/wandtafel
Archiv im Repository eines Paketbauers|$work/packager
CASES

# SOURCE_DATE_EPOCH given: the texts' date, the commit's version.
got="$(SOURCE_DATE_EPOCH=1700000000 probe "$work/tarball")"
[ "$got" = "$expected 1700000000" ] || fail "SOURCE_DATE_EPOCH: »$got« statt »$expected 1700000000«"

# A copy of the files without git: refused with a message, no version.
mkdir -p "$work/kopie"
(cd "$repo" && tar --exclude=.git --exclude=.probe -cf - .) | tar -xf - -C "$work/kopie"
got="$(probe "$work/kopie")"
[ -z "$got" ] || fail "Kopie ohne git: Version »$got« statt Abbruch"
grep -q "nennen ihren Commit nicht" "$work/kopie.log" || fail "Kopie ohne git: keine Meldung: $(tail -5 "$work/kopie.log")"

# A VERSION without major.minor: refused.
printf '1.1.695\n' >"$work/kopie/VERSION"
cp -- "$work/tarball/cmake/SourceCommit.txt" "$work/kopie/cmake/"
got="$(probe "$work/kopie")"
[ -z "$got" ] && grep -q "keine Zeile major.minor" "$work/kopie.log" || fail "VERSION 1.1.695: »$got« statt Abbruch"

# A build tree of a clone follows the next commit: the build configures
# anew and carries the new commit's version.
probe "$work/full" >/dev/null
commit "$work/full" 1797210000 -m "noch einer"
cmake --build "$work/full/.probe" >"$work/rebuild.log" 2>&1 || fail "Neubau nach einem Commit schlug fehl: $(tail -5 "$work/rebuild.log")"
next="$(version_of "$work/full")"
grep -qF "PROBE $next 1797210000" "$work/rebuild.log" || fail "nach einem Commit: nicht neu konfiguriert mit $next: $(tail -5 "$work/rebuild.log")"

# Commits of one second on the line of first parents: each a second after
# the one before (2026-12-14 01:00:00 UTC, then 01:00:01 and 01:00:02); the
# clone says which line of cmake/VersionCarry.txt the next commit adds.
major_minor="$(cat "$source_dir/VERSION")"
# name_of DIR: the ten hex digits of DIR's last commit.
name_of() {
  git -C "$1" rev-parse HEAD | cut -c1-10
}
seen=("$next")
for round in 1 2; do
  commit "$work/full" 1797210000 -m "dieselbe Sekunde $round"
  got="$(probe "$work/full" | cut -d' ' -f1)"
  [ "$got" = "$major_minor.20261214.01000$round+g$(name_of "$work/full")" ] ||
    fail "Commit $round in der Sekunde des Elternteils: »$got« statt $major_minor.20261214.01000$round+g$(name_of "$work/full")"
  grep -qF "$(git -C "$work/full" rev-parse HEAD) $((1797210000 + round))" "$work/full.log" ||
    fail "Commit $round in der Sekunde des Elternteils: ohne die Zeile für cmake/VersionCarry.txt: $(tail -12 "$work/full.log")"
  seen+=("$got")
done
git -C "$work/full" switch -q -c nebenher HEAD~1
commit "$work/full" 1797210000 -m "daneben, dieselbe Sekunde"
git -C "$work/full" switch -q main
# A merge a second after the commit time of its parents, not after the
# version of its first: a second after that, 01:00:03.
GIT_AUTHOR_DATE="@1797210001 +0000" GIT_COMMITTER_DATE="@1797210001 +0000" \
  git -C "$work/full" merge -q --no-ff -m "Zusammenführung eine Sekunde später" nebenher
later="$(probe "$work/full" | cut -d' ' -f1)"
[ "$later" = "$major_minor.20261214.010003+g$(name_of "$work/full")" ] ||
  fail "Zusammenführung: »$later« statt »$major_minor.20261214.010003+g$(name_of "$work/full")«"
for ((i = 0; i < ${#seen[@]}; ++i)); do
  for ((j = i + 1; j < ${#seen[@]}; ++j)); do
    [ "${seen[i]}" != "${seen[j]}" ] || fail "zwei Commits derselben Sekunde bauen dieselbe Version ${seen[i]}"
    dpkg --compare-versions "${seen[j]}" gt "${seen[i]}" ||
      fail "dpkg ordnet den Commit ${seen[j]} nicht über den vor ihm, ${seen[i]}"
  done
  dpkg --compare-versions "$later" gt "${seen[i]}" ||
    fail "dpkg ordnet den späteren Commit $later nicht über ${seen[i]}"
done
# Every dated version above the counted ones of before.
dpkg --compare-versions "$later" gt "1.1.875" || fail "dpkg ordnet $later nicht über 1.1.875"

# The next commit, in the merge's second again, names the three in
# cmake/VersionCarry.txt: its version 01:00:04, from the full clone and from
# a shallow clone that holds the merge (which it knows from that file).
printf '%s %s\n' "$(git -C "$work/full" rev-parse 'HEAD^1~1')" 1797210001 \
  "$(git -C "$work/full" rev-parse 'HEAD^1')" 1797210002 "$(git -C "$work/full" rev-parse HEAD)" 1797210003 \
  >"$work/full/cmake/VersionCarry.txt"
git -C "$work/full" add cmake/VersionCarry.txt
commit "$work/full" 1797210001 -m "Zeilen"
git clone -q --depth 2 "file://$work/full" "$work/flach2"
for dir in "$work/full" "$work/flach2"; do
  got="$(probe "$dir" | cut -d' ' -f1)"
  [ "$got" = "$major_minor.20261214.010004+g$(name_of "$work/full")" ] ||
    fail "$dir: Commit nach den Zeilen: »$got« statt »$major_minor.20261214.010004+g$(name_of "$work/full")«: $(tail -12 "$dir.log")"
  grep -qF "$(git -C "$work/full" rev-parse HEAD) 1797210004" "$dir.log" ||
    fail "$dir: Commit nach den Zeilen: ohne seine Zeile für cmake/VersionCarry.txt: $(tail -12 "$dir.log")"
done
# And a later commit that adds that line too: its own time 01:01:40 from
# every form, without a word.
printf '%s %s\n' "$(git -C "$work/full" rev-parse HEAD)" 1797210004 >>"$work/full/cmake/VersionCarry.txt"
git -C "$work/full" add cmake/VersionCarry.txt
commit "$work/full" 1797210100 -m "noch eine Zeile"
git clone -q --depth 1 "file://$work/full" "$work/flach1"
mkdir -p "$work/archiv"
git -C "$work/full" archive --format=tar HEAD | tar -xf - -C "$work/archiv"
for dir in "$work/full" "$work/flach1" "$work/archiv"; do
  got="$(probe "$dir" | cut -d' ' -f1)"
  [ "$got" = "$major_minor.20261214.010140+g$(name_of "$work/full")" ] ||
    fail "$dir: »$got« statt »$major_minor.20261214.010140+g$(name_of "$work/full")«: $(tail -12 "$dir.log")"
  if grep -q "VersionCarry" "$dir.log"; then fail "$dir: eine Warnung ohne Grund: $(tail -12 "$dir.log")"; fi
done

# A clone of another user's, which git refuses to read: git's reason and
# the command that declares it safe, not "names no commit".
cp -r -- "$work/shallow" "$work/fremd"
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody: "$work/fremd"
  fremd_env=()
else
  fremd_env=(GIT_TEST_ASSUME_DIFFERENT_OWNER=1)
fi
got="$(env "${fremd_env[@]}" bash -c "$(declare -f probe); probe '$work/fremd'")"
[ -z "$got" ] || fail "fremder Klon: Version »$got« statt Abbruch"
grep -q "dubious ownership" "$work/fremd.log" || fail "fremder Klon: nicht mit dem Grund von git: $(tail -8 "$work/fremd.log")"
grep -qF "git config --global --add safe.directory $(readlink -f -- "$work/fremd")" "$work/fremd.log" ||
  fail "fremder Klon: ohne den Befehl safe.directory: $(tail -8 "$work/fremd.log")"
if grep -q "nennen ihren Commit nicht" "$work/fremd.log"; then fail "fremder Klon: »nennen ihren Commit nicht«"; fi

[ "$failures" -eq 0 ] || exit 1
echo "Version: alle Fälle bestanden."
