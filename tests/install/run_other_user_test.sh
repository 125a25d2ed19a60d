#!/usr/bin/env bash
# scripts/run.sh started by a user who may not write the clone's build tree
# (another user than the one who ran the set-up commands): it says in
# German what is needed (the owner, or a clone of one's own) and ends with
# 1 before it makes the run directory, installs or builds anything.
#
#     run_other_user_test.sh SOURCE_DIR
#
# Runs as root and starts the script as the user nobody; skipped (77)
# otherwise, or where nobody cannot read the sources.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
need_root_with "run.sh als anderer Benutzer zu starten" setpriv
need_readable_for_others "$source_dir/scripts"
# The case needs a build tree (or a clone) that nobody may write.
if [ -e "$source_dir/build" ]; then
  [ "$(stat -c %u "$source_dir/build")" -eq 0 ] || { echo "FEHLER: $source_dir/build gehört nicht root" >&2; exit 1; }
fi
make_work_dir
chmod 755 "$work"
chown 65534:65534 "$work"
before="$(ls -la --time-style=+%s "$source_dir" "$source_dir/build" 2>&1)"
status=0
out="$(cd / && setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME="$work" WT_RUN_DIR="$work/lauf" WT_PRESENTER=headless bash "$source_dir/scripts/run.sh" 2>&1)" || status=$?
[ "$status" -eq 1 ] || fail "Status $status statt 1: $out"
grep -qF "dort darf der Benutzer »nobody« nicht schreiben" <<<"$out" || fail "ohne die Meldung, wer nicht schreiben darf: $out"
grep -qF "Bitte als »root« starten oder in einem eigenen Klon:" <<<"$out" || fail "ohne die Meldung, was zu tun ist: $out"
grep -qF "git clone --no-local" <<<"$out" && grep -qF " $source_dir ~/wandtafel && bash ~/wandtafel/scripts/run.sh" <<<"$out" ||
  fail "ohne den Befehl für einen eigenen Klon: $out"
if grep -qi "Permission denied\|Keine Berechtigung" <<<"$out"; then fail "mit Fehlern der Werkzeuge: $out"; fi
[ "$(wc -l <<<"$out")" -le 3 ] || fail "mehr als die drei Zeilen der Meldung: $out"
[ ! -e "$work/lauf" ] || fail "das Laufverzeichnis wurde angelegt"
[ "$(ls -la --time-style=+%s "$source_dir" "$source_dir/build" 2>&1)" = "$before" ] || fail "im Klon wurde etwas geändert"
[ "$failures" -eq 0 ] || exit 1
echo "run.sh als anderer Benutzer: bestanden."
