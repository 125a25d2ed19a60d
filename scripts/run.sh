#!/usr/bin/env bash
# Installs what is missing, builds the program and runs its main job on the
# shipped sample project (component W1, file 1).
#
# Without a display (or with WT_PRESENTER=headless) the program runs a short
# event script: it shows the utilisation tab and writes a picture of it,
# presses "preview" (output list, plot files and their PDF) and ends without
# saving. With a display it opens the window for the user.
#
# The files are kept in WT_RUN_DIR (default /tmp/wandtafel-beispiel; a
# relative path or "~/..." as the shell user means it: below the current
# directory or HOME). The
# directory is made anew for each run: the script removes what it made
# there, each entry by name and only as it made it. A directory it did not
# make, anything else in it (the user's own or changed), or a program at
# work in it stops the script before the build with a message naming what
# was found (scripts/run_dir.sh).
set -euo pipefail
# A relative cd goes where it says, never through the user's CDPATH.
unset CDPATH
# The run directory as the user means it, physically, from the directory
# the script was started in (scripts/run_dir.sh).
source "$(dirname -- "$0")/run_dir.sh"
run_dir="$(run_dir_resolve "${WT_RUN_DIR:-/tmp/wandtafel-beispiel}")"
# Physically: the repository the script was found in, also from a working
# directory reached through a symbolic link.
cd -P -- "$(dirname -- "$0")/.."
repo="$(pwd -P)"

# The build happens in the clone's build/, so only a user who may write
# there runs the script (its owner, normally the one who ran the set-up
# commands). Anyone else is told so before anything is made or built,
# and the script ends with 1.
require_writable_build_tree() {
  local build="$1/build" owner blocked=""
  if [ -e "$build" ] || [ -L "$build" ]; then
    if [ ! -d "$build" ] || [ ! -w "$build" ] || [ ! -x "$build" ]; then
      blocked="$build"
    else
      blocked="$(find "$build" ! -writable -print -quit 2>/dev/null)"
    fi
  elif [ ! -w "$1" ] || [ ! -x "$1" ]; then
    blocked="$1"
  fi
  [ -n "$blocked" ] || return 0
  owner="$(stat -c %U -- "$blocked" 2>/dev/null || echo "?")"
  # Git reads a repository of another user only when told it is safe; the
  # clone is told so for its one reading (git upload-pack), nothing else.
  printf '%s\n' "scripts/run.sh baut das Programm in $build; dort darf der Benutzer »$(id -un)« nicht schreiben ($blocked gehört »$owner«)." \
    "Bitte als »$owner« starten oder in einem eigenen Klon:" \
    "    git clone --no-local --upload-pack=\"git -c safe.directory='*' upload-pack\" $(printf '%q' "$1") ~/wandtafel && bash ~/wandtafel/scripts/run.sh" >&2
  return 1
}
require_writable_build_tree "$repo" || exit 1
RUN_DIR_COMMAND="bash $(printf '%q' "$repo/scripts/run.sh")"

# A run directory that is not the run's stops the script at once; then
# the packages: a user who may not install the missing ones is told which
# and how, before anything is made.
run_dir_check "$run_dir"
bash scripts/deps.sh
# A sample installation as the environment provides it: EXEC with the
# program's private data directory (the repository's data) and the
# environment's pictures, DATA with the shipped annexes, TEMP and the desk
# directory ZOZU; the component is worked on in its own project directory.
# Made before the build.
prepare_run_dir "$run_dir" "$repo"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only what the run and an installation from build/ (cmake --install) take
# from the build: the program and its manual pages; scripts/test.sh builds
# the rest (the test programs, the benches).
run_targets=(wandtafel wandtafel_docs)
cmake --build build -j "$(nproc)" --target "${run_targets[@]}"

export EXEC="$run_dir/exec" DATA="$run_dir/data" TEMP="$run_dir/temp" ZOZU="$run_dir/zozu"

if [ -z "${WT_PRESENTER:-}" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then WT_PRESENTER=window; else WT_PRESENTER=headless; fi
fi
export WT_PRESENTER
if [ "$WT_PRESENTER" = headless ]; then
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" WT_SCREEN="${WT_SCREEN:-1280x1024}"
  # Tab 6 "Ausnutzungen", its picture, then the preview icon and a picture
  # of the viewer; the frame closes at the end of the script, which saves
  # nothing.
  cat > "$run_dir/beispiel.txt" <<SCRIPT
wait 50
move 311 30
wait 100
click 311 30
wait 100
snapshot $run_dir/projekt/W1_01_Ausnutzungen.png
move 1039 27
wait 300
click 1039 27
wait 200
snapshot $run_dir/projekt/W1_01_Vorschau.png
wait 50
SCRIPT
  run_dir_record "$run_dir" beispiel.txt
  export WT_EVENT_SCRIPT="$run_dir/beispiel.txt"
fi

# What the scripted run writes is the run's: listed in the mark, so that
# the next run may remove it as long as nobody changed it. What the user
# writes with the window is the user's.
outputs=(W1_01.oli W1_01.pdf W101.SPF W102.SPF W103.SPF W1_01_Ausnutzungen.png W1_01_Vorschau.png)
status=0
(cd -P -- "$run_dir/projekt" && "$repo/build/panel/wandtafel" W1 0 1 0) || status=$?
if [ "$WT_PRESENTER" = headless ]; then
  written=()
  for f in "${outputs[@]}"; do
    if [ -f "$run_dir/projekt/$f" ] && [ ! -L "$run_dir/projekt/$f" ]; then written+=("projekt/$f"); fi
  done
  run_dir_record "$run_dir" "${written[@]}"
fi
# 1 is the program's normal end.
if [ "$status" -ne 1 ]; then
  echo "wandtafel endete mit Status $status." >&2
  exit 1
fi
if [ "$WT_PRESENTER" = headless ]; then
  for f in "${outputs[@]}"; do
    if [ ! -s "$run_dir/projekt/$f" ]; then
      echo "Der Lauf hat $f nicht geschrieben." >&2
      exit 1
    fi
  done
fi
echo "Projektverzeichnis: $run_dir/projekt"
ls -1 "$run_dir/projekt" | sed 's/^/  /'
