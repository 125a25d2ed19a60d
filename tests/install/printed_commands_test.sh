#!/usr/bin/env bash
# Commands the project prints for a user, run as printed by such a user:
#   - scripts/run.sh, started by a user who may not write the clone's build
#     tree, prints a clone of one's own; that user's clone and run go as
#     printed, and a run directory of another user that the run then finds
#     (root's /tmp/wandtafel-beispiel) is refused naming its owner with a
#     command for another directory, which goes as printed too (up to the
#     build, which a cmake of the test's stands for);
#   - the README's command that puts the desktop entry of an installation
#     into another directory into the menu, on a new account without
#     ~/.local/share/applications.
#
#     printed_commands_test.sh SOURCE_DIR BUILD_DIR
#
# Runs as root: makes a user with useradd (removed at the end) and a /tmp of
# its own in a mount namespace; skipped (77) where it cannot.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
build="$(readlink -f -- "$2")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
need_root_with "als neuer Benutzer zu arbeiten" setpriv useradd unshare
need_readable_for_others "$source_dir/scripts"
base="$(mktemp -d /var/tmp/befehle.XXXXXX)"
chmod 755 "$base"
user="wtbef$$"
useradd -m -d "$base/heim" -s /bin/bash "$user" || { echo "FEHLER: useradd $user" >&2; rm -rf -- "$base"; exit 1; }
trap 'userdel "$user" 2>/dev/null; rm -rf -- "$base"' EXIT
home="$base/heim"
uid="$(id -u "$user")"
gid="$(id -g "$user")"
# A command line as the user types it into bash.
as_user() {
  (cd "$home" && setpriv --reuid="$uid" --regid="$gid" --clear-groups \
    env -i HOME="$home" USER="$user" LOGNAME="$user" PATH="$1:/usr/local/bin:/usr/bin:/bin" bash -c "$2")
}
mkdir -p "$base/stub"
printf '#!/bin/sh\necho "cmake gerufen" >&2\nexit 99\n' >"$base/stub/cmake"
chmod 755 "$base/stub" "$base/stub/cmake"

# --- The menu entry of an installation in a directory of one's own.
prefix="$home/programme/wandtafel"
as_user "" "cmake --install '$build' --prefix '$prefix'" >"$base/install.log" 2>&1 ||
  fail "Installation als $user: $(tail -5 "$base/install.log")"
printed="$(sed -n "$(grep -n 'the entry to the menu:' "$source_dir/README.md" | cut -d: -f1),+4p" "$source_dir/README.md" | sed -n 's/^    //p')"
[ -n "$printed" ] || fail "die README nennt keinen Befehl für das Menü"
[ ! -e "$home/.local/share/applications" ] || fail "das neue Konto hat schon ~/.local/share/applications"
out="$(as_user "" "${printed//DIR/$prefix}" 2>&1)" || fail "der Befehl der README für das Menü: $out"
[ -f "$home/.local/share/applications/wandtafel.desktop" ] ||
  fail "der Befehl der README legt den Eintrag nicht ins Menü: $(ls -la "$home/.local/share" 2>&1)"

# --- The run command's advice, in a /tmp of its own holding root's run
# directory.
# A clone below /tmp itself is held aside first and mounted again at its
# own path in the new /tmp: the test works wherever the clone lies.
mkdir -p "$base/halt"
script='
set -u
hold=""
case "$SOURCE/" in
/tmp/*) hold="$HOLD"; mount --rbind "$SOURCE" "$hold" || exit 89 ;;
esac
mount -t tmpfs -o mode=1777 none /tmp || exit 90
if [ -n "$hold" ]; then
  mkdir -p "$SOURCE" && mount --rbind "$hold" "$SOURCE" || exit 89
fi
mkdir /tmp/wandtafel-beispiel && printf "wandtafel-lauf 2\n" >/tmp/wandtafel-beispiel/.wandtafel-lauf
as() { (cd "$HOME_DIR" && setpriv --reuid="$U" --regid="$G" --clear-groups env -i HOME="$HOME_DIR" PATH="$STUB:/usr/local/bin:/usr/bin:/bin" bash -c "$1"); }
first="$(as "bash $(printf %q "$SOURCE/scripts/run.sh")" 2>&1)"
printf "%s\n" "== erster" "$first" "== "
clone="$(sed -n "s/^    \(git clone .*\)$/\1/p" <<<"$first")"
[ -n "$clone" ] || exit 91
second="$(as "$clone" 2>&1)"
printf "%s\n" "== zweiter" "$second" "== " "status $?"
again="$(sed -n "s/^    \(WT_RUN_DIR=.*\)$/\1/p" <<<"$second" | head -n 1)"
[ -n "$again" ] || exit 92
third="$(as "$again" 2>&1)"
printf "%s\n" "== dritter" "$third" "== "
[ -f /tmp/wandtafel-beispiel/.wandtafel-lauf ] && [ "$(ls -A /tmp/wandtafel-beispiel)" = .wandtafel-lauf ] || exit 93
exit 0
'
out="$(HOME_DIR="$home" U="$uid" G="$gid" STUB="$base/stub" SOURCE="$source_dir" HOLD="$base/halt" unshare -m bash -c "$script" 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "Rat von run.sh an einen anderen Benutzer: Status $status: $out"
second="$(sed -n '/^== zweiter$/,/^== $/p' <<<"$out")"
third="$(sed -n '/^== dritter$/,/^== $/p' <<<"$out")"
grep -q "dubious\|fatal:" <<<"$second" && fail "git lehnt den gedruckten Klon ab: $second"
grep -qF "Das Laufverzeichnis /tmp/wandtafel-beispiel gehört dem Benutzer »root«, nicht »$user«" <<<"$second" ||
  fail "der Lauf im eigenen Klon nennt nicht den Eigentümer von /tmp/wandtafel-beispiel: $second"
[ -f "$home/wandtafel/scripts/run.sh" ] || fail "der gedruckte Klon ist nicht angelegt"
grep -q "cmake gerufen" <<<"$third" || fail "der gedruckte Lauf mit WT_RUN_DIR kommt nicht bis zum Bau: $third"
[ -f "$home/wandtafel-beispiel/.wandtafel-lauf" ] || fail "der gedruckte Lauf legt ~/wandtafel-beispiel nicht an: $third"

[ "$failures" -eq 0 ] || exit 1
echo "Gedruckte Befehle als anderer Benutzer: bestanden."
