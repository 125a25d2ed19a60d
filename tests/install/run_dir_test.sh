#!/usr/bin/env bash
# The run directory of scripts/run.sh: only a directory that a run made
# itself (its mark inside) and in which nothing is the user's is removed;
# otherwise the script stops with a German message naming the directory,
# before it installs or builds anything, and every file stays as it was.
#
#     run_dir_test.sh SOURCE_DIR
#
# The refusals run the script itself; the directories it may make or
# remove are prepared through its helper (the rest of a run builds).
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() {
  printf 'FEHLER: %s\n' "$*" >&2
  failures=$((failures + 1))
}
sample="$source_dir/data/sample/W1_01.inp"

# A directory as a run leaves it: made by the helper, then the run's outputs.
made_by_run() {
  (source "$source_dir/scripts/run_dir.sh" && prepare_run_dir "$1" "$source_dir") >/dev/null 2>&1 ||
    fail "$1: vom Lauf nicht angelegt"
  printf 'liste\n' >"$1/projekt/W1_01.oli"
  printf 'pdf\n' >"$1/projekt/W1_01.pdf"
}

# Refused: run.sh on DIR ends with 1 before anything is built, its message
# names DIR, and the tree under DIR is byte for byte as before.
refused() {
  local label="$1" dir="$2" before after out status
  before="$(cd "$dir" 2>/dev/null && find . -print0 | sort -z | xargs -0 -r sha256sum 2>/dev/null; ls -lAR "$dir")"
  out="$(WT_RUN_DIR="$dir" PATH="$work/nichts:$PATH" bash "$source_dir/scripts/run.sh" 2>&1)"
  status=$?
  after="$(cd "$dir" 2>/dev/null && find . -print0 | sort -z | xargs -0 -r sha256sum 2>/dev/null; ls -lAR "$dir")"
  [ "$status" -eq 1 ] || fail "$label: Status $status statt 1: $out"
  grep -Fq -- "$dir" <<<"$out" || fail "$label: die Meldung nennt $dir nicht: $out"
  grep -q "wird nicht gelöscht" <<<"$out" || fail "$label: keine deutsche Meldung: $out"
  [ "$before" = "$after" ] || fail "$label: $dir wurde verändert"
}
# A cmake that must never run: the refusal comes before the build.
mkdir -p "$work/nichts"
printf '#!/bin/sh\necho "cmake gerufen" >&2\nexit 99\n' >"$work/nichts/cmake"
chmod +x "$work/nichts/cmake"

# The user's project directory, named as the run directory.
mkdir -p "$work/Projekte/Haus-Meier"
cp -- "$sample" "$work/Projekte/Haus-Meier/W3_02.inp"
refused "Projektverzeichnis des Benutzers" "$work/Projekte"

# A run's directory in whose copy the user worked and saved.
made_by_run "$work/gesichert"
printf 'geaendert\n' >>"$work/gesichert/projekt/W1_01.inp"
refused "gesicherte Kopie des Beispiels" "$work/gesichert"

# A run's directory where the user made another component.
made_by_run "$work/zweites"
cp -- "$sample" "$work/zweites/projekt/W2_01.inp"
refused "weiteres Bauteil" "$work/zweites"

# A panel kept beside a refused save.
made_by_run "$work/konflikt"
printf 'Tafel\n' >"$work/konflikt/projekt/W1_01.inp.konflikt"
refused "Konfliktkopie" "$work/konflikt"

# The user's annex in the run's desk directory.
made_by_run "$work/ablage"
printf 'NAD\n' >"$work/ablage/zozu/NADS/EIGEN.NAD"
refused "eigener Anhang" "$work/ablage"

# A mark that is a symbolic link is no mark.
mkdir -p "$work/verweis"
cp -- "$sample" "$work/verweis/W1_01.inp"
ln -s "$work/gesichert/.wandtafel-lauf" "$work/verweis/.wandtafel-lauf"
refused "Marke als Verweis" "$work/verweis"

# A symbolic link to a directory, and a file, in the run directory's place.
ln -s "$work/Projekte" "$work/link"
refused "symbolischer Verweis" "$work/link"
printf 'x\n' >"$work/datei"
refused "Datei" "$work/datei"

# Made anew: a run's own directory with its outputs, a missing one and an
# empty one.
made_by_run "$work/eigen"
printf 'bild\n' >"$work/eigen/projekt/W1_01_Vorschau.png"
made_by_run "$work/eigen"
[ ! -e "$work/eigen/projekt/W1_01_Vorschau.png" ] || fail "eigenes Laufverzeichnis: nicht neu angelegt"
cmp -s "$sample" "$work/eigen/projekt/W1_01.inp" || fail "eigenes Laufverzeichnis: Beispiel nicht kopiert"
made_by_run "$work/neu/tief"
[ -f "$work/neu/tief/.wandtafel-lauf" ] || fail "neues Laufverzeichnis: ohne Marke"
mkdir -p "$work/leer"
made_by_run "$work/leer"
[ -f "$work/leer/projekt/W1_01.inp" ] || fail "leeres Verzeichnis: nicht benutzt"

[ "$failures" -eq 0 ] || exit 1
echo "Laufverzeichnis: alle Fälle bestanden."
