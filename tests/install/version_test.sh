#!/usr/bin/env bash
# The version a source tree carries (cmake/SourceVersion.cmake): the file
# VERSION, raised by the commit count only where git knows the tree's whole
# history, never lowered; and the date of its texts.
#
#     version_test.sh SOURCE_DIR
#
# Each case builds a small tree with a VERSION file and, where it says so, a
# git history, and configures a project that only asks for the version.
# Ends with 0 when every case holds; each failed case is printed.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() {
  printf 'FEHLER: %s\n' "$*" >&2
  failures=$((failures + 1))
}
if ! command -v git >/dev/null; then
  echo "ÜBERSPRUNGEN: git fehlt (apt-get install git)" >&2
  exit 77
fi
export GIT_AUTHOR_NAME=Test GIT_AUTHOR_EMAIL=test@example.org GIT_COMMITTER_NAME=Test GIT_COMMITTER_EMAIL=test@example.org
unset SOURCE_DATE_EPOCH

# make_tree DIR VERSION: a tree with the file VERSION and a project that
# prints what wt_source_version found.
make_tree() {
  mkdir -p "$1"
  printf '%s\n' "$2" >"$1/VERSION"
  cat >"$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.22)
include($source_dir/cmake/SourceVersion.cmake)
wt_source_version(\${CMAKE_CURRENT_SOURCE_DIR})
project(probe VERSION \${WT_VERSION} LANGUAGES NONE)
message(STATUS "PROBE \${WT_VERSION} \${WT_SOURCE_DATE_EPOCH}")
CMAKE
}
# commits DIR N: N commits in the repository DIR, the last at 2026-12-13
# 18:07:31 UTC (1797185251).
commits() {
  local i
  for ((i = 1; i <= $2; i++)); do
    GIT_AUTHOR_DATE="@$((1797185251 - $2 + i)) +0000" GIT_COMMITTER_DATE="@$((1797185251 - $2 + i)) +0000" \
      git -C "$1" commit -q --allow-empty -m "commit $i"
  done
}
# probe DIR: "version epoch" as configured.
probe() {
  rm -rf -- "$1/.probe"
  cmake -S "$1" -B "$1/.probe" 2>&1 | sed -n 's/^-- PROBE //p'
}

# A tarball: no git; the file's version and the file's time.
make_tree "$work/tarball" 1.1.695
touch -d @1797000000 "$work/tarball/VERSION"
[ "$(probe "$work/tarball")" = "1.1.695 1797000000" ] || fail "Tarball: $(probe "$work/tarball") statt 1.1.695 1797000000"

# SOURCE_DATE_EPOCH given: that date.
got="$(SOURCE_DATE_EPOCH=1700000000 probe "$work/tarball")"
[ "$got" = "1.1.695 1700000000" ] || fail "SOURCE_DATE_EPOCH: $got statt 1.1.695 1700000000"

# A full history longer than the file knows: the count of its commits
# (700), the time of the last commit.
make_tree "$work/full" 1.1.695
git -C "$work/full" init -q
git -C "$work/full" add -A
commits "$work/full" 700
[ "$(probe "$work/full")" = "1.1.700 1797185251" ] || fail "volle Historie: $(probe "$work/full") statt 1.1.700 1797185251"

# A shallow clone of it knows one commit: the file's count, not 1.
git clone -q --depth 1 "file://$work/full" "$work/shallow"
got="$(probe "$work/shallow")"
[ "${got% *}" = 1.1.695 ] || fail "flacher Klon: ${got% *} statt 1.1.695"

# A full history shorter than the file's count (a new repository of the
# sources): the file's count; the version never goes backwards.
make_tree "$work/short" 1.1.695
git -C "$work/short" init -q
commits "$work/short" 3
got="$(probe "$work/short")"
[ "${got% *}" = 1.1.695 ] || fail "kurze Historie: ${got% *} statt 1.1.695"

# A tarball unpacked inside another repository (700 commits): that
# repository's history is not the tree's.
make_tree "$work/full/vendor/wandtafel" 1.2.10
got="$(probe "$work/full/vendor/wandtafel")"
[ "${got% *}" = 1.2.10 ] || fail "in fremdem Repository: ${got% *} statt 1.2.10"

# The project's own VERSION names a version of the form major.minor.commits.
grep -Eqx '[0-9]+\.[0-9]+\.[0-9]+' "$source_dir/VERSION" || fail "VERSION des Projekts ohne major.minor.commits"

[ "$failures" -eq 0 ] || exit 1
echo "Version: alle Fälle bestanden."
