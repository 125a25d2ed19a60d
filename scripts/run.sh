#!/usr/bin/env bash
# Installs what is missing, builds the program and runs its main job on the
# shipped sample project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ ! -x build/panel/wandtafel ]; then
  echo "Das Programm ist noch nicht gebaut: die Bibliotheken stehen, der Hauptlauf folgt."
  exit 0
fi

# A sample installation as the environment provides it: EXEC with the
# program's private data directory (the repository's data), DATA with the
# shipped annexes, TEMP and the desk directory ZOZU; the component is worked
# on in its own project directory.
repo="$(pwd)"
env_root="$(mktemp -d /tmp/wandtafel_run_XXXXXX)"
trap 'rm -rf "$env_root"' EXIT
mkdir -p "$env_root/exec/Q7-Vndrl" "$env_root/data" "$env_root/temp" "$env_root/zozu/NADS" "$env_root/projekt"
ln -s "$repo/data" "$env_root/exec/Q7-Vndrl/DATA"
# The environment's own pictures (icon bar, buttons) lie in EXEC.
for picture in "$repo"/data/bitmaps/*.bmp; do ln -s "$picture" "$env_root/exec/"; done
cp -r "$repo/data/NAD" "$env_root/data/NAD"
printf 'EG Achse 4\n' > "$env_root/projekt/W1_01.txt"
export EXEC="$env_root/exec" DATA="$env_root/data" TEMP="$env_root/temp" ZOZU="$env_root/zozu"
export WT_PRESENTER="${WT_PRESENTER:-headless}" SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
status=0
(cd "$env_root/projekt" && "$repo/build/panel/wandtafel" W1 0 1 0) || status=$?
# 1 is the program's normal end.
if [ "$status" -ne 1 ]; then
  echo "wandtafel endete mit Status $status." >&2
  exit 1
fi
