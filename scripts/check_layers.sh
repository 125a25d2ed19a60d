#!/usr/bin/env bash
# Checks that the layers of the source tree run one way. The order, lowest
# first:
#   platform support forms annex catalogues connections output nachweise panel
# A file of a layer (or its tests in tests/<layer>) may include headers of its
# own layer and of lower ones only, and a CMakeLists.txt of a layer may name
# in target_link_libraries only libraries of its own layer and lower ones (a
# library belongs to the layer whose name it is or begins with, followed by
# "_": catalogues_screens is a library of catalogues). The libraries of the
# engineering core (CORE_LIBS) link only each other, so that they link
# without the screen (SDL2, FreeType).
#
#   bash scripts/check_layers.sh [ROOT]     check ROOT (default: this tree)
#   bash scripts/check_layers.sh --self-test
#
# Exit status 0 when every include and link runs downward, 1 with one line
# per fault otherwise.
set -uo pipefail

LAYERS=(platform support forms annex catalogues connections output nachweise panel)
CORE_LIBS=(platform_core support_core annex_core catalogues connections)

# True when a library name belongs to the engineering core.
is_core() {
  local lib
  for lib in "${CORE_LIBS[@]}"; do [[ $1 == "$lib" ]] && return 0; done
  return 1
}

# Sets RANK to the rank of a layer or library name (index in LAYERS), or to
# -1 for a name that is no layer (system libraries, GTest, tests/ helpers).
rank_of() {
  local name=$1 i
  RANK=-1
  for i in "${!LAYERS[@]}"; do
    if [[ $name == "${LAYERS[$i]}" || $name == "${LAYERS[$i]}"_* ]]; then
      RANK=$i
      return
    fi
  done
}

# Prints one line per upward include or link below ROOT; returns 1 if any.
check_tree() {
  local root=$1 faults=0 i layer dir file line lineno inc target word
  for i in "${!LAYERS[@]}"; do
    layer=${LAYERS[$i]}
    for dir in "$root/$layer" "$root/tests/$layer"; do
      [[ -d $dir ]] || continue
      # Includes: #include "<layer>/..." of a higher layer.
      while IFS=: read -r file lineno line; do
        [[ $line =~ include[[:space:]]*\"([A-Za-z0-9_]+)/ ]] || continue
        inc=${BASH_REMATCH[1]}
        rank_of "$inc"
        if (( RANK > i )); then
          echo "FEHLER: ${file#"$root"/}:$lineno bindet $inc ein, eine höhere Schicht als $layer: ${line#"${line%%[![:space:]]*}"}"
          faults=1
        fi
      done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' "$dir" \
                 --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.cc' 2>/dev/null)
      # Links: every word of a target_link_libraries call (which may span
      # lines) after the target's own name.
      while IFS= read -r file; do
        while IFS=$'\t' read -r lineno target rest; do
          for word in $rest; do
            rank_of "$word"
            if (( RANK > i )); then
              echo "FEHLER: ${file#"$root"/}:$lineno: $target verlinkt $word, eine höhere Schicht als $layer"
              faults=1
            elif (( RANK >= 0 )) && is_core "$target" && ! is_core "$word"; then
              echo "FEHLER: ${file#"$root"/}:$lineno: $target verlinkt $word; der Rechenkern (${CORE_LIBS[*]}) verlinkt nur seine eigenen Bibliotheken"
              faults=1
            fi
          done
        done < <(sed -E 's/#.*//' "$file" | awk '
          /target_link_libraries[[:space:]]*\(/ { open = 1; start = NR; text = "" }
          open { text = text " " $0
                 if (index($0, ")")) {
                   sub(/.*target_link_libraries[[:space:]]*\(/, "", text); sub(/\).*/, "", text)
                   gsub(/[[:space:]]+/, " ", text); sub(/^ /, "", text)
                   n = split(text, w, " "); rest = ""
                   for (k = 2; k <= n; k++) rest = rest " " w[k]
                   printf "%d\t%s\t%s\n", start, w[1], rest; open = 0 } }')
      done < <(find "$dir" -name CMakeLists.txt 2>/dev/null)
    done
  done
  return $faults
}

# A small tree with one fault of each kind and one that is sound.
self_test() {
  local tmp status=0 out
  tmp=$(mktemp -d) || return 1
  mkdir -p "$tmp"/{platform,forms,catalogues/screens,panel,tests/forms}
  printf '#include "platform/a.h"\n#include <vector>\n' >"$tmp/forms/ok.cpp"
  printf 'add_library(catalogues_screens STATIC x.cpp)\ntarget_link_libraries(catalogues_screens\n  PUBLIC catalogues forms m)\n' \
    >"$tmp/catalogues/screens/CMakeLists.txt"
  printf 'target_link_libraries(panel PUBLIC catalogues_screens)\n' >"$tmp/panel/CMakeLists.txt"
  out=$(check_tree "$tmp") || { echo "Selbsttest: ein gesunder Baum wurde abgelehnt: $out"; status=1; }
  printf '// x\n#include "forms/ok.h"\n  #include "catalogues/beton.h"\n' >"$tmp/forms/bad.h"
  printf '#include "panel/products.h"\n' >"$tmp/tests/forms/bad_test.cpp"
  printf 'target_link_libraries(catalogues PUBLIC annex_core\n  panel) # nachweise\n' >"$tmp/catalogues/CMakeLists.txt"
  mkdir -p "$tmp/support"
  printf 'target_link_libraries(support_core PUBLIC platform_core m)\ntarget_link_libraries(support_core PUBLIC platform)\n' \
    >"$tmp/support/CMakeLists.txt"
  out=$(check_tree "$tmp") && { echo "Selbsttest: Fehler wurden nicht erkannt"; status=1; }
  local expect
  for expect in "forms/bad.h:3 bindet catalogues ein" "tests/forms/bad_test.cpp:1 bindet panel ein" \
                "catalogues/CMakeLists.txt:1: catalogues verlinkt panel, eine" \
                "support/CMakeLists.txt:2: support_core verlinkt platform; der Rechenkern"; do
    grep -qF "$expect" <<<"$out" || { echo "Selbsttest: erwartet \"$expect\" in:"; echo "$out"; status=1; }
  done
  if grep -q nachweise <<<"$out" || [[ $(wc -l <<<"$out") -ne 4 ]]; then
    echo "Selbsttest: falsche Meldungen:"; echo "$out"; status=1
  fi
  rm -rf "$tmp"
  [[ $status -eq 0 ]] && echo "Selbsttest der Schichtprüfung bestanden."
  return $status
}

if [[ ${1:-} == --self-test ]]; then
  self_test
  exit $?
fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if ! check_tree "$root"; then
  echo "Die Schichten laufen in der Reihenfolge ${LAYERS[*]}; eine untere Schicht darf keine obere einbinden oder verlinken." >&2
  exit 1
fi
echo "Schichtprüfung: alle Einbindungen und Verlinkungen laufen abwärts."
