#!/usr/bin/env bash
# The README's installation into a directory of one's own, "no root
# needed": a user installs from a build tree that root made (as the set-up
# commands do) into a directory of the user's; every file is installed, the
# command ends with status 0 and says that the list of installed files was
# left out, naming the installation's removal by its path, and the
# installed launcher runs.
#
#     install_user_test.sh BUILD_DIR
#
# Runs as root (the build tree is root's) and installs as the user nobody;
# skipped (status 77) otherwise.
set -uo pipefail

build="$(readlink -f -- "$1")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
need_root_with "als anderer Benutzer aus dem Bau von root zu installieren" setpriv
[ "$(stat -c %u "$build")" -eq 0 ] || { echo "FEHLER: $build gehört nicht root" >&2; exit 1; }
home="$(mktemp -d)"
trap 'rm -rf -- "$home"' EXIT
chmod 755 "$home"
chown 65534:65534 "$home"
# Each directory up to the build tree must be readable for the user.
need_readable_for_others "$build"
status=0
(cd / && setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$home" \
  cmake --install "$build" --prefix "$home/wandtafel") >"$home/install.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "cmake --install als Benutzer: Status $status statt 0: $(tail -5 "$home/install.log")"
grep -q "Alle Dateien sind installiert" "$home/install.log" ||
  fail "keine Meldung zur ausgelassenen Liste: $(tail -5 "$home/install.log")"
# Its last line names the removal by its whole path, to be typed from
# anywhere.
grep -qF "Entfernt wird die Installation mit $home/wandtafel/libexec/wandtafel/entfernen." "$home/install.log" ||
  fail "die letzte Zeile nennt nicht den ganzen Pfad der Entfernung: $(tail -1 "$home/install.log")"
[ ! -e "$build/install_manifest.txt" ] || [ "$(stat -c %u "$build/install_manifest.txt")" -eq 0 ] ||
  fail "die Liste im Bau von root gehört jetzt einem anderen"
for f in bin/wandtafel-start libexec/wandtafel/wandtafel share/wandtafel/beispiel/W1_01.inp; do
  [ -e "$home/wandtafel/$f" ] || fail "$f wurde nicht installiert"
done
out="$(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$home" "$home/wandtafel/bin/wandtafel-start" --version 2>&1)" ||
  fail "wandtafel-start --version: $out"
[ "$failures" -eq 0 ] || exit 1
echo "Installation als Benutzer aus dem Bau von root: bestanden."
