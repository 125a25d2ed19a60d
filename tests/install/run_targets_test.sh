#!/usr/bin/env bash
# scripts/run.sh builds only some targets of build/ (not the test
# programs), and the README has the user install from build/ after it
# (cmake --install build): every file the installation takes from the
# build tree that the build makes must be made by those targets, or the
# installation after the run command alone fails for a missing file.
#
#     run_targets_test.sh SOURCE_DIR BUILD_DIR
#
# Reads the targets from run.sh's run_targets line and the installed files
# from the build tree's install scripts; asks ninja which of them the build
# makes and what the targets need. Skipped (77) without ninja or a Ninja
# build tree.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
build="$(readlink -f -- "$2")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
if ! command -v ninja >/dev/null || [ ! -f "$build/build.ninja" ]; then
  echo "ÜBERSPRUNGEN: braucht ninja und einen Bau mit Ninja in $build" >&2
  exit 77
fi
line="$(grep -m 1 '^run_targets=(' "$source_dir/scripts/run.sh")"
[[ "$line" =~ ^run_targets=\(([^\)]+)\)$ ]] || { echo "FEHLER: scripts/run.sh nennt keine Ziele (run_targets=(...))" >&2; exit 1; }
read -r -a targets <<<"${BASH_REMATCH[1]}"

# A path of the build as ninja names it (relative to the build tree).
rel() { printf '%s\n' "${1#"$build"/}"; }
# What the targets need, all the way down, and what they stand for.
declare -A needed=()
while IFS= read -r node; do needed["$(rel "$node")"]=1; done < <(ninja -C "$build" -t inputs "${targets[@]}")
for t in "${targets[@]}"; do
  query="$(ninja -C "$build" -t query "$t" 2>&1)" || fail "scripts/run.sh nennt das Ziel $t, das der Bau nicht kennt"
  # The lines below "input: RULE" are the target's own inputs.
  while IFS= read -r node; do needed["$(rel "$node")"]=1; done < <(sed -n '/^  input:/,/^  outputs:/{/^    /s/^ *|\{0,2\} *//p}' <<<"$query")
done

# The files the installation copies from the build tree.
mapfile -t installed < <(find "$build" -name cmake_install.cmake -exec grep -ho "\"$build/[^\"\$]*\"" {} + |
  tr -d '"' | grep -v '/cmake_install\.cmake$\|/install_manifest[^/]*$' | sort -u)
[ "${#installed[@]}" -ge 3 ] || fail "nur ${#installed[@]} Dateien der Installation aus $build gefunden: ${installed[*]}"
made=0
for f in "${installed[@]}"; do
  node="$(rel "$f")"
  # Made by the build: ninja names a rule that writes it.
  ninja -C "$build" -t query "$node" 2>/dev/null | grep -q '^  input: ' || continue
  made=$((made + 1))
  [ -n "${needed["$node"]-}" ] || fail "cmake --install nimmt $node aus dem Bau, aber scripts/run.sh baut es nicht (Ziele: ${targets[*]})"
done
[ "$made" -ge 2 ] || fail "nur $made vom Bau gemachte Dateien der Installation erkannt (das Programm und die Handbuchseiten fehlen?)"

[ "$failures" -eq 0 ] || exit 1
echo "Ziele von scripts/run.sh: alles, was die Installation aus dem Bau nimmt ($made Dateien), wird gebaut."
