#!/usr/bin/env bash
# Reproducible packages: the Debian packages of a build tree, packed under
# umask 022, and those of the same sources built once more in another
# directory under umask 002 are byte for byte the same; their modes are
# 0755 and 0644 whatever the umask, and no path of either tree is in them.
# And the version: a full clone, a shallow clone and a git archive tarball
# of the tree's commit configure the version of the packages, the one git
# gives that commit (major.minor of VERSION, the commit's day and time).
#
#     reproducible_test.sh BUILD_DIR SOURCE_DIR
#
# The second build is a copy of the sources as a source tarball carries
# them: without git, the commit file as git archive writes it, and
# SOURCE_DATE_EPOCH the first build's date; configured like the first tree,
# it builds only what the packages hold, with as many jobs as there are
# processors (WT_BUILD_JOBS sets another number). The clones and the
# tarball are only configured.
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
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
make_work_dir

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
# The commit file as git archive writes it (a tree that is no clone has
# it so already).
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  git -C "$source_dir" archive --format=tar HEAD cmake/SourceCommit.txt | tar -xf - -C "$copy" ||
    stop "git archive schrieb die Datei des Commits nicht"
fi
second="$copy/bau"
# configure SOURCE BUILD: configured like the first tree, with its
# compilers and their launcher (a compiler cache that rewrites paths gives
# other file names in the program than a compiler alone).
configure() {
  SOURCE_DATE_EPOCH="$epoch" cmake -S "$1" -B "$2" -G "$(cache CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" -DCMAKE_C_COMPILER="$(cache CMAKE_C_COMPILER)" \
    -DCMAKE_CXX_COMPILER="$(cache CMAKE_CXX_COMPILER)" \
    -DCMAKE_C_COMPILER_LAUNCHER="$(cache CMAKE_C_COMPILER_LAUNCHER)" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(cache CMAKE_CXX_COMPILER_LAUNCHER)" >"$2.log" 2>&1
}
mkdir -p "$work/a" "$work/b"
(umask 022 && pack "$build" "$work/a") || exit 1
(
  umask 002
  configure "$copy" "$second" || stop "cmake im zweiten Baum schlug fehl: $(tail -5 "$second.log")"
  cmake --build "$second" --target wandtafel wandtafel_docs -j "${WT_BUILD_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 ||
    stop "der zweite Baum baute nicht: $(tail -5 "$work/build.log")"
  pack "$second" "$work/b"
) || exit 1

# A part that cannot run here: the test ends skipped (77), not passed.
skipped=0
skip() {
  printf 'ÜBERSPRUNGEN: %s\n' "$*" >&2
  skipped=$((skipped + 1))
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
    for f in "$work/x-a/$name"/usr/share/man/man1/*.gz "$work/x-a/$name"/usr/share/man/de/man1/*.gz "$work/x-a/$name"/usr/share/doc/*/changelog.gz; do
      [ -e "$f" ] && zcat -- "$f" | grep -F -- "$tree" >/dev/null && hits+=" $f"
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

# Packed on another file system (tmpfs, whose directories have other sizes
# than ext4's): the same packages, Installed-Size and all. Needs root for
# the mount (in a mount namespace of its own, gone with it).
fs_a="$(stat -f -c %T "$work/a")"
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  if [ "$fs_a" = tmpfs ]; then
    skip "die Pakete wurden schon auf tmpfs gepackt; ein zweites Dateisystem fehlt"
  else
    mkdir -p "$work/t" "$work/c"
    unshare -m bash -c 'mount -t tmpfs none "$1" && cd "$1" && cpack -G DEB --config "$2/CPackConfig.cmake" -B "$1/p" >"$1/log" 2>&1 && cp -- "$1"/p/*.deb "$3/" || { cat "$1/log" >&2; exit 1; }' \
      _ "$work/t" "$build" "$work/c" 2>"$work/t.log"
    for name in $names_a; do
      if [ ! -e "$work/c/$name" ]; then
        fail "auf tmpfs nicht gepackt: $(tail -5 "$work/t.log")"
        break
      fi
      cmp -s -- "$work/a/$name" "$work/c/$name" ||
        fail "$name auf tmpfs und auf $fs_a gepackt verschieden (Installed-Size $(dpkg-deb -f "$work/c/$name" Installed-Size) gegen $(dpkg-deb -f "$work/a/$name" Installed-Size))"
    done
  fi
else
  skip "ohne root kein tmpfs, um auf einem zweiten Dateisystem zu packen"
fi

# The modes of the packed files: directories and programs 0755, every
# other file 0644, all root's.
for name in $names_a; do
  odd="$(dpkg-deb -c "$work/b/$name" | awk '
    $2 != "root/root" { print; next }
    /^d/ && $1 != "drwxr-xr-x" { print; next }
    /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x" { print }')"
  [ -z "$odd" ] || fail "$name unter umask 002 mit anderen Rechten: $odd"
done

# The version from every form of the commit: configured only.
if ! git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  skip "Version aus Klon und Archiv: $source_dir ist kein git-Repository"
else
  head="$(git -C "$source_dir" rev-parse HEAD)"
  expected="$(cat "$source_dir/VERSION").$(TZ=UTC git -C "$source_dir" log -1 --date=format-local:%Y%m%d.%H%M%S --format=%cd)+g$(git -C "$source_dir" log -1 --format=%H | cut -c1-10)"
  [ "$version" = "$expected" ] || fail "die Pakete haben die Version $version, der Commit $head die Version $expected"
  forms="$build/reproduzierbar/formen"
  mkdir -p "$forms/archiv"
  git -C "$source_dir" archive --format=tar HEAD | tar -xf - -C "$forms/archiv" || fail "git archive schlug fehl"
  git clone -q --no-hardlinks "$source_dir" "$forms/voll" || fail "der volle Klon schlug fehl"
  git clone -q --depth 1 "file://$source_dir" "$forms/flach" || fail "der flache Klon schlug fehl"
  if [ "$(git -C "$source_dir" rev-parse --is-shallow-repository)" = true ]; then
    skip "$source_dir ist selbst ein flacher Klon; der »volle« Klon kennt nur dessen Geschichte"
  fi
  for form in voll flach archiv; do
    if [ "$form" != archiv ] && [ "$(git -C "$forms/$form" rev-parse HEAD)" != "$head" ]; then
      fail "Klon $form steht nicht auf $head"
    elif ! configure "$forms/$form" "$forms/$form/bau"; then
      fail "Version aus $form: cmake schlug fehl: $(tail -5 "$forms/$form/bau.log")"
    else
      got="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$forms/$form/bau/CPackConfig.cmake")"
      [ "$got" = "$expected" ] || fail "Version aus $form: $got statt $expected"
    fi
  done
fi

[ "$failures" -eq 0 ] || exit 1
[ "$skipped" -eq 0 ] || exit 77
echo "Reproduzierbar: ${names_a//$'\n'/ } aus zwei Bäumen (umask 022 und 002) Byte für Byte gleich; Version $version aus vollem Klon, flachem Klon und Archiv."
