#!/usr/bin/env bash
# The desktop entry of an installation into a prefix of one's own (the
# README's home install into ~/.local) starts the installed launcher when a
# desktop opens it, also while the prefix's bin is not on the PATH (as
# ~/.local/bin is not until the next login); installed into /usr/local it
# names the launcher on the PATH.
#
#     desktop_entry_test.sh BUILD_DIR
#
# "gio launch" opens the entry as a desktop does, with a project directory
# dropped onto it; the launcher then runs the program headless on it, whose
# event script writes a picture: the picture is the proof of the start.
# Skipped (77) without gio (apt-get install libglib2.0-bin).
set -uo pipefail

build="$(readlink -f -- "$1")"
if ! command -v gio >/dev/null; then
  echo "ÜBERSPRUNGEN: gio fehlt (apt-get install libglib2.0-bin); der Start des Desktop-Eintrags wurde nicht geprüft" >&2
  exit 77
fi
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
make_work_dir

# A home whose name holds a blank, as a user's may: the entry's Exec line
# must quote the launcher's path (a blank is reserved in an Exec line; the
# path holds none of " ` $ \, so nothing inside the quotes is escaped).
home="$work/Max Muster"
prefix="$home/.local"
mkdir -p "$home"
# A tight umask: the entry is installed 0644 whatever the umask says.
(umask 077 && cmake --install "$build" --prefix "$prefix") >"$work/install.log" 2>&1 ||
  { echo "FEHLER: cmake --install --prefix $prefix: $(tail -5 "$work/install.log")" >&2; exit 1; }
entry="$prefix/share/applications/wandtafel.desktop"
[ -x "$prefix/bin/wandtafel-start" ] || fail "der Starter fehlt in $prefix/bin"
[ -s "$prefix/share/man/de/man1/wandtafel-start.1.gz" ] || fail "die Handbuchseite fehlt in $prefix/share/man/de/man1"
grep -qxF "Exec=\"$prefix/bin/wandtafel-start\" %f" "$entry" ||
  fail "Exec nennt den Starter nicht mit seinem Pfad in Anführungszeichen: $(grep '^Exec=' "$entry")"
grep -qxF "Icon=$prefix/share/icons/hicolor/scalable/apps/wandtafel.svg" "$entry" ||
  fail "Icon nennt das Symbol nicht mit seinem Pfad: $(grep '^Icon=' "$entry")"
[ -s "$prefix/share/icons/hicolor/scalable/apps/wandtafel.svg" ] || fail "das Symbol fehlt"
[ "$(stat -c %a "$entry")" = 644 ] || fail "Desktop-Eintrag mit Modus $(stat -c %a "$entry") statt 644"

# The start as from a desktop: a PATH without the prefix's bin, no display,
# the headless screen with a short event script, a project directory that
# does not exist yet (the launcher creates it).
picture="$work/gestartet.png"
printf 'wait 50\nsnapshot %s\n' "$picture" >"$work/skript.txt"
project="$work/Neues Projekt"
env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work" \
  WT_PRESENTER=headless SDL_VIDEODRIVER=dummy WT_SCREEN=1280x1024 WT_EVENT_SCRIPT="$work/skript.txt" \
  gio launch "$entry" "$project" >"$work/gio.log" 2>&1 ||
  fail "gio launch schlug fehl: $(cat "$work/gio.log")"
# gio starts the launcher and returns; the launcher and the program run on.
for _ in $(seq 1200); do
  [ -s "$picture" ] && break
  sleep 0.1
done
[ -s "$picture" ] || fail "der Desktop-Eintrag hat das Programm nicht gestartet (kein Bild): $(cat "$work/gio.log")"
[ -d "$project" ] || fail "der Starter hat das Projektverzeichnis »$project« nicht angelegt"

# Prefixes with the other characters an Exec line reserves: the entry's
# own step (cmake/InstallDesktopEntry.cmake) on a tree of a stand-in
# launcher that writes its arguments; the desktop must start it with the
# dropped file as its one argument. A prefix with "%" or a line break
# leaves the entry as it is (GLib refuses a doubled "%%" in a path).
source_dir="$(cd -- "$(dirname -- "$0")/../.." && pwd -P)"
while IFS= read -r name; do
  tree="$work/zeichen"
  rm -rf -- "$tree"
  stand_in="$tree/$name/.local"
  mkdir -p "$stand_in/share/applications" "$stand_in/bin"
  cp -- "$source_dir/data/desktop/wandtafel.desktop" "$stand_in/share/applications/"
  printf '#!/bin/sh\nprintf "%%s|" "$@" >"%s/argumente"\n' "$tree" >"$stand_in/bin/wandtafel-start"
  chmod 755 "$stand_in/bin/wandtafel-start"
  cmake -DCMAKE_INSTALL_PREFIX="$stand_in" -DWT_DESKTOP_ENTRY=share/applications/wandtafel.desktop \
    -DWT_DESKTOP_BINDIR=bin -DWT_DESKTOP_ICON=share/icons/wandtafel.svg \
    -P "$source_dir/cmake/InstallDesktopEntry.cmake" >"$tree.log" 2>&1 || fail "»$name«: $(cat "$tree.log")"
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$work" \
    gio launch "$stand_in/share/applications/wandtafel.desktop" "$tree/ein Projekt" >"$tree.gio" 2>&1 ||
    fail "»$name«: gio launch schlug fehl: $(grep '^Exec=' "$stand_in/share/applications/wandtafel.desktop") $(cat "$tree.gio")"
  for _ in $(seq 100); do
    [ -s "$tree/argumente" ] && break
    sleep 0.1
  done
  [ "$(cat "$tree/argumente" 2>/dev/null)" = "$tree/ein Projekt|" ] ||
    fail "»$name«: der Starter bekam »$(cat "$tree/argumente" 2>/dev/null)« statt »$tree/ein Projekt|«"
  # The icon's path is a string of the entry: a backslash is written doubled.
  grep -qxF "Icon=${stand_in//\\/\\\\}/share/icons/wandtafel.svg" "$stand_in/share/applications/wandtafel.desktop" ||
    fail "»$name«: Icon ohne den Pfad: $(grep '^Icon=' "$stand_in/share/applications/wandtafel.desktop")"
done <<'NAMES'
einfach
mit Blank
Anführung"zeichen
Dollar$HOME
Back`tick`
Apo'stroph
Rück\strich
Semi;kolon#Raute&und<>|*?()~
NAMES
for name in 'Pro%zent' $'Zeilen\numbruch'; do
  tree="$work/zeichen"
  rm -rf -- "$tree"
  mkdir -p "$tree/$name/share/applications"
  cp -- "$source_dir/data/desktop/wandtafel.desktop" "$tree/$name/share/applications/"
  cmake -DCMAKE_INSTALL_PREFIX="$tree/$name" -DWT_DESKTOP_ENTRY=share/applications/wandtafel.desktop \
    -DWT_DESKTOP_BINDIR=bin -DWT_DESKTOP_ICON=share/icons/wandtafel.svg \
    -P "$source_dir/cmake/InstallDesktopEntry.cmake" >"$tree.log" 2>&1 || fail "»$name«: $(cat "$tree.log")"
  cmp -s -- "$source_dir/data/desktop/wandtafel.desktop" "$tree/$name/share/applications/wandtafel.desktop" ||
    fail "»$name«: der Eintrag wurde geändert"
  grep -q "Hinweis: der Desktop-Eintrag kann den Pfad" "$tree.log" || fail "»$name«: ohne Hinweis: $(cat "$tree.log")"
done

# Into /usr/local (below a DESTDIR): the launcher's bin is on every PATH
# and the entry names it alone, as the package's does.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >"$work/install-local.log" 2>&1 ||
  fail "cmake --install --prefix /usr/local: $(tail -5 "$work/install-local.log")"
for key in "Exec=wandtafel-start %f" "Icon=wandtafel"; do
  grep -qxF "$key" "$work/root/usr/local/share/applications/wandtafel.desktop" ||
    fail "in /usr/local ohne $key"
done

[ "$failures" -eq 0 ] || exit 1
echo "Desktop-Eintrag: gestartet aus $prefix."
