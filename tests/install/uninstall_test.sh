#!/usr/bin/env bash
# The removal of an installation made with cmake --install
# (PREFIX/libexec/wandtafel/entfernen): every installed file goes, and every
# directory the installation made, each only when empty; directories that
# were there before, and files that are not the installation's, stay.
#
#     uninstall_test.sh BUILD_DIR
#
# Ends with 0 when every case holds; each failed case is printed.
set -uo pipefail

build="$(readlink -f -- "$1")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
make_work_dir
# install PREFIX LABEL: cmake --install into PREFIX.
install_into() {
  cmake --install "$build" --prefix "$1" >"$work/install.log" 2>&1 ||
    fail "$2: cmake --install: $(tail -5 "$work/install.log")"
}
# remove PREFIX LABEL: the installation's own removal; its output in $out.
remove() {
  local status=0
  out="$("$1/libexec/wandtafel/entfernen" 2>&1)" || status=$?
  [ "$status" -eq 0 ] || fail "$2: entfernen endete mit $status: $out"
}
# tree DIR: every path below DIR with its type, sorted.
tree() {
  (cd "$1" 2>/dev/null && find . -printf '%y %p\n' | sort)
}

# A prefix that is not there: the installation made it and everything in
# it, so nothing stays, not even the prefix.
fresh="$work/frisch/wandtafel"
install_into "$fresh" "neues Verzeichnis"
[ -x "$fresh/libexec/wandtafel/entfernen" ] || fail "libexec/wandtafel/entfernen ist nicht installiert"
record="$fresh/share/wandtafel/installiert.txt"
[ "$(stat -c %a "$record" 2>/dev/null)" = 644 ] || fail "die Liste der Installation fehlt oder hat nicht den Modus 644"
# The directories on the way to the destinations, outside the program's own
# (named wandtafel...), as a prefix may already have them.
mapfile -t shared < <(sed -n 's/^verzeichnis //p' "$record" 2>/dev/null | grep -v '^\.$' | grep -v '\(^\|/\)wandtafel')
[ "${#shared[@]}" -ge 5 ] || fail "die Liste nennt nur ${#shared[@]} Verzeichnisse außerhalb der eigenen: ${shared[*]}"
remove "$fresh" "neues Verzeichnis"
[ ! -e "$fresh" ] || fail "neues Verzeichnis: nach dem Entfernen bleibt: $(tree "$fresh")"
[ -d "$work/frisch" ] || fail "neues Verzeichnis: das Verzeichnis darüber, das vorher da war, ist fort"

# Into a DESTDIR (a staging root, as a packager installs): the record
# names every installed file relative to the prefix all the same, and the
# removal from the staged tree leaves nothing of it; the prefix's parent,
# which the installation made outside its prefix, stays.
staged="$work/ziel"
DESTDIR="$staged" cmake --install "$build" --prefix /opt/wandtafel >"$work/install.log" 2>&1 ||
  fail "DESTDIR: cmake --install: $(tail -5 "$work/install.log")"
files="$(cd "$staged/opt/wandtafel" 2>/dev/null && find . ! -type d | sed 's|^\./|datei |' | sort)"
listed="$(grep '^datei ' "$staged/opt/wandtafel/share/wandtafel/installiert.txt" 2>/dev/null | sort)"
[ -n "$files" ] && [ "$listed" = "$files" ] ||
  fail "DESTDIR: die Liste nennt nicht die installierten Dateien: $(diff <(echo "$files") <(echo "$listed") | head -5)"
remove "$staged/opt/wandtafel" "DESTDIR"
[ ! -e "$staged/opt/wandtafel" ] || fail "DESTDIR: nach dem Entfernen bleibt: $(tree "$staged/opt/wandtafel" | head -5)"
[ -d "$staged/opt" ] || fail "DESTDIR: das Verzeichnis über dem Präfix ist fort"

# Installed twice (an update over the installation): the second run finds
# the directories of the first, which the first made; nothing stays.
install_into "$fresh" "zweimal"
install_into "$fresh" "zweimal"
remove "$fresh" "zweimal"
[ ! -e "$fresh" ] || fail "zweimal installiert: nach dem Entfernen bleibt: $(tree "$fresh")"

# Over an earlier installation with another set of files (an older
# version installed a help file and a directory that the new one no longer
# has): the new record keeps them, and the removal takes them too.
install_into "$fresh" "frühere Fassung"
mkdir -p "$fresh/share/wandtafel/alt"
printf 'alte Hilfe\n' >"$fresh/share/wandtafel/EXEC/ALT.HLP"
printf 'alter Katalog\n' >"$fresh/share/wandtafel/alt/ALT.KAT"
printf '%s\n' "datei share/wandtafel/EXEC/ALT.HLP" "datei share/wandtafel/alt/ALT.KAT" "verzeichnis share/wandtafel/alt" \
  >>"$fresh/share/wandtafel/installiert.txt"
install_into "$fresh" "frühere Fassung"
for f in share/wandtafel/EXEC/ALT.HLP share/wandtafel/alt/ALT.KAT; do
  grep -qx "datei $f" "$fresh/share/wandtafel/installiert.txt" || fail "frühere Fassung: $f fehlt in der neuen Liste"
done
remove "$fresh" "frühere Fassung"
[ ! -e "$fresh" ] || fail "frühere Fassung: nach dem Entfernen bleibt: $(tree "$fresh")"

# An installed file changed since the installation: the record holds the
# checksum of each file as installed (that of sha256sum); a new
# installation over it moves the changed file aside (PATH.geaendert, then
# .geaendert2), says so and installs its own; the removal keeps a changed
# file, says so, and takes everything else.
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
sample="$fresh/share/wandtafel/beispiel"
install_into "$fresh" "geändert"
for f in W1_01.inp W1_01.txt; do
  expected="$(sha256sum -- "$source_dir/data/sample/$f" | cut -d' ' -f1)"
  grep -qxF "pruefsumme $expected share/wandtafel/beispiel/$f" "$fresh/share/wandtafel/installiert.txt" ||
    fail "geändert: die Liste nennt nicht die Prüfsumme $expected von beispiel/$f"
done
for round in 1 2; do
  printf 'gesichert %s\n' "$round" >>"$sample/W1_01.inp"
  install_into "$fresh" "geändert, Installation $round"
  aside="$sample/W1_01.inp.geaendert"
  [ "$round" -eq 1 ] || aside="$sample/W1_01.inp.geaendert2"
  cmp -s -- "$source_dir/data/sample/W1_01.inp" "$sample/W1_01.inp" ||
    fail "geändert, Installation $round: das Beispiel ist nicht wieder das ausgelieferte"
  [ "$(tail -1 "$aside" 2>/dev/null)" = "gesichert $round" ] ||
    fail "geändert, Installation $round: die geänderte Datei liegt nicht als $aside daneben"
  grep -qF "$sample/W1_01.inp" "$work/install.log" && grep -qF "$aside" "$work/install.log" ||
    fail "geändert, Installation $round: die Installation nennt die geänderte Datei nicht: $(grep -v '^-- ' "$work/install.log")"
done
printf 'eigener Titel\n' >"$sample/W1_01.txt"
remove "$fresh" "geändert"
[ "$(cat "$sample/W1_01.txt" 2>/dev/null)" = "eigener Titel" ] || fail "geändert: das Entfernen nahm die geänderte W1_01.txt"
grep -qF "$sample/W1_01.txt" <<<"$out" || fail "geändert: das Entfernen nennt die geänderte Datei nicht: $out"
left="$(cd "$fresh" && find . ! -type d | sort)"
expected="$(printf '%s\n' ./share/wandtafel/beispiel/W1_01.inp.geaendert ./share/wandtafel/beispiel/W1_01.inp.geaendert2 \
  ./share/wandtafel/beispiel/W1_01.txt)"
[ "$left" = "$expected" ] || fail "geändert: nach dem Entfernen bleibt anderes: $(diff <(echo "$expected") <(echo "$left"))"
rm -rf -- "$fresh"

# Into ~/.local the data directory is the user's desk directory, which the
# README promises readable by the user alone (0700); into another prefix
# it is 0755 as every other installed directory.
home="$work/heim"
mkdir -p "$home"
HOME="$home" XDG_DATA_HOME="" cmake --install "$build" --prefix "$home/.local" >"$work/install.log" 2>&1 ||
  fail "~/.local: cmake --install: $(tail -5 "$work/install.log")"
[ "$(stat -c %a "$home/.local/share/wandtafel" 2>/dev/null)" = 700 ] ||
  fail "~/.local: share/wandtafel hat den Modus $(stat -c %a "$home/.local/share/wandtafel" 2>&1) statt 700"
HOME="$home" XDG_DATA_HOME="" cmake --install "$build" --prefix "$home/anderswo" >"$work/install.log" 2>&1 ||
  fail "anderswo: cmake --install: $(tail -5 "$work/install.log")"
[ "$(stat -c %a "$home/anderswo/share/wandtafel" 2>/dev/null)" = 755 ] ||
  fail "anderswo: share/wandtafel hat den Modus $(stat -c %a "$home/anderswo/share/wandtafel" 2>&1) statt 755"

# A prefix that has those directories already, a file of another program
# among them, and after the installation a file of the user's in the
# installation's own directory (with --prefix ~/.local the desk directory
# ~/.local/share/wandtafel is that directory): all of it stays, the
# directory holding the user's file named.
used="$work/benutzt"
for dir in "${shared[@]}"; do mkdir -p "$used/$dir"; done
printf 'anderes\n' >"$used/share/man/man1/anderes.1"
before="$(tree "$used")"
install_into "$used" "vorhandene Verzeichnisse"
remove "$used" "vorhandene Verzeichnisse"
after="$(tree "$used")"
[ "$after" = "$before" ] || fail "vorhandene Verzeichnisse: vorher und nachher verschieden: $(diff <(echo "$before") <(echo "$after"))"
install_into "$used" "Datei des Benutzers"
mkdir -p "$used/share/wandtafel/NADS"
printf 'eigener Anhang\n' >"$used/share/wandtafel/NADS/EIGEN.NAD"
remove "$used" "Datei des Benutzers"
[ "$(cat "$used/share/wandtafel/NADS/EIGEN.NAD" 2>/dev/null)" = "eigener Anhang" ] ||
  fail "Datei des Benutzers: EIGEN.NAD ist fort oder verändert"
grep -qF "$used/share/wandtafel" <<<"$out" || fail "Datei des Benutzers: das gebliebene Verzeichnis wird nicht genannt: $out"
after="$(tree "$used")"
expected="$(printf '%s\n' "$before" "d ./share/wandtafel" "d ./share/wandtafel/NADS" "f ./share/wandtafel/NADS/EIGEN.NAD" | sort)"
[ "$after" = "$expected" ] || fail "Datei des Benutzers: außer ihr bleibt: $(diff <(echo "$expected") <(echo "$after"))"

# A directory the installation made, swapped afterwards for a symbolic link
# to a folder of the user's (the sample moved to the user's projects and
# linked back): nothing behind the link is removed, its files are named
# and the removal ends with 1; the rest of the installation goes.
swapped="$work/verweis"
install_into "$swapped" "Verweis im Präfix"
mkdir -p "$work/Projekte"
mv -- "$swapped/share/wandtafel/beispiel" "$work/Projekte/Beispiel"
ln -s -- "$work/Projekte/Beispiel" "$swapped/share/wandtafel/beispiel"
before="$(tree "$work/Projekte/Beispiel")"
status=0
out="$("$swapped/libexec/wandtafel/entfernen" 2>&1)" || status=$?
[ "$status" -eq 1 ] || fail "Verweis im Präfix: Status $status statt 1: $out"
[ "$(tree "$work/Projekte/Beispiel")" = "$before" ] && [ -n "$before" ] ||
  fail "Verweis im Präfix: hinter dem Verweis wurde entfernt: $(diff <(echo "$before") <(tree "$work/Projekte/Beispiel"))"
grep -qF "$swapped/share/wandtafel/beispiel/W1_01.inp" <<<"$out" || fail "Verweis im Präfix: die Datei wird nicht genannt: $out"
[ ! -e "$swapped/bin/wandtafel-start" ] && [ ! -e "$swapped/libexec" ] ||
  fail "Verweis im Präfix: der Rest der Installation bleibt: $(tree "$swapped" | head -5)"
# A directory of the prefix that was there before the installation and is
# a link (the share directory on another disk): followed as the
# installation followed it, and all it made there goes.
elsewhere="$work/platte/share"
mkdir -p "$elsewhere" "$work/vorher"
ln -s -- "$elsewhere" "$work/vorher/share"
install_into "$work/vorher" "Verweis vor der Installation"
remove "$work/vorher" "Verweis vor der Installation"
[ -z "$(ls -A "$elsewhere")" ] || fail "Verweis vor der Installation: es bleibt: $(tree "$elsewhere" | head -5)"
[ -L "$work/vorher/share" ] || fail "Verweis vor der Installation: der Verweis ist fort"

[ "$failures" -eq 0 ] || exit 1
echo "Entfernen der Installation: alle Fälle bestanden."
