#!/usr/bin/env bash
# Reproducible packages: the Debian packages of a build tree and those of the
# same sources built once more in another directory are byte for byte the
# same, and no path of either tree is in them.
#
#     reproducible_test.sh BUILD_DIR SOURCE_DIR
#
# The second build is a copy of the sources as a source tarball carries
# them: without git, its VERSION holding the first build's version and
# SOURCE_DATE_EPOCH the first build's date (what a release writes into the
# tarball); configured like the first tree, it builds only what the packages
# hold, with as many jobs as there are processors (WT_BUILD_JOBS sets
# another number).
# Ends with 0 when the packages agree, 77 (skipped) when cpack or dpkg-deb is
# missing, else 1 with the files that differ.
set -uo pipefail

build="$(readlink -f -- "$1")"
source_dir="$(readlink -f -- "$2")"
for tool in cpack dpkg-deb cmp; do
  if ! command -v "$tool" >/dev/null; then
    echo "ÜBERSPRUNGEN: $tool fehlt (apt-get install cmake dpkg); die Pakete wurden nicht verglichen" >&2
    exit 77
  fi
done
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT

stop() {
  printf 'FEHLER: %s\n' "$*" >&2
  exit 1
}

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
epoch="$(sed -n 's/^set(CPACK_WT_SOURCE_DATE_EPOCH "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
[ -n "$version" ] && [ -n "$epoch" ] || stop "Version oder Datum fehlen in $build/CPackConfig.cmake"

# pack BUILD OUT: the packages of a build tree into OUT.
pack() {
  (cd "$2" && cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2") >"$2.log" 2>&1 ||
    stop "cpack in $1 schlug fehl: $(tail -5 "$2.log")"
}

# The same sources in another directory, deeper and with another name, as
# a tarball holds them: the files of the tree (git's list where git knows
# it), no build tree, no git.
# The copy lies below the build tree at a fixed place, so that a compiler
# cache finds the objects of an earlier run; it is removed at the end.
copy="$build/reproduzierbar/anderer Ort/tief/quellen"
rm -rf -- "$build/reproduzierbar"
trap 'rm -rf -- "$work" "$build/reproduzierbar"' EXIT
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -xf - -C "$copy" || stop "die Quellen ließen sich nicht kopieren"
else
  (cd "$source_dir" && tar --exclude="./$(basename -- "$build")" -cf - .) | tar -xf - -C "$copy" ||
    stop "die Quellen ließen sich nicht kopieren"
fi
printf '%s\n' "$version" >"$copy/VERSION"
second="$copy/bau"
SOURCE_DATE_EPOCH="$epoch" cmake -S "$copy" -B "$second" -G "$(cache CMAKE_GENERATOR)" \
  -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" -DCMAKE_C_COMPILER="$(cache CMAKE_C_COMPILER)" \
  -DCMAKE_CXX_COMPILER="$(cache CMAKE_CXX_COMPILER)" >"$work/configure.log" 2>&1 ||
  stop "cmake im zweiten Baum schlug fehl: $(tail -5 "$work/configure.log")"
cmake --build "$second" --target wandtafel wandtafel_docs -j "${WT_BUILD_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 ||
  stop "der zweite Baum baute nicht: $(tail -5 "$work/build.log")"
mkdir -p "$work/a" "$work/b"
pack "$build" "$work/a"
pack "$second" "$work/b"

failures=0
fail() {
  printf 'FEHLER: %s\n' "$*" >&2
  failures=$((failures + 1))
}
names_a="$(cd "$work/a" && ls -- *.deb 2>/dev/null)"
names_b="$(cd "$work/b" && ls -- *.deb 2>/dev/null)"
[ -n "$names_a" ] || stop "cpack schrieb keine Pakete"
[ "$names_a" = "$names_b" ] || fail "andere Pakete: ${names_a//$'\n'/ } gegen ${names_b//$'\n'/ }"
for name in $names_a; do
  [ -e "$work/b/$name" ] || continue
  # No path of either tree in any file of the package (the program's
  # strings, the manual pages, the changelog).
  for side in a b; do
    mkdir -p "$work/x-$side/$name"
    dpkg-deb -R "$work/$side/$name" "$work/x-$side/$name" || fail "$name ($side) lässt sich nicht auspacken"
  done
  for tree in "$source_dir" "$build" "$copy"; do
    hits="$(grep -rlaF -- "$tree" "$work/x-a/$name" "$work/x-b/$name" 2>/dev/null || true)"
    for f in "$work/x-a/$name"/usr/share/man/man1/*.gz "$work/x-a/$name"/usr/share/doc/*/changelog.gz; do
      [ -e "$f" ] && zcat -- "$f" | grep -qF -- "$tree" && hits+=" $f"
    done
    [ -z "$hits" ] || fail "$name enthält den Pfad $tree: $hits"
  done
  if ! cmp -s -- "$work/a/$name" "$work/b/$name"; then
    fail "$name ist nicht Byte für Byte gleich"
    diff -r "$work/x-a/$name" "$work/x-b/$name" >&2 || true
    dpkg-deb -c "$work/a/$name" >"$work/a.list"
    dpkg-deb -c "$work/b/$name" >"$work/b.list"
    diff "$work/a.list" "$work/b.list" | head -20 >&2
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "Reproduzierbar: ${names_a//$'\n'/ } aus zwei Bäumen Byte für Byte gleich."
