#!/usr/bin/env bash
# Checks that the layers of the source tree run one way. The order, lowest
# first, is the one of cmake/layers.txt (source folders; a folder inside
# another, such as panel/screens, is a layer of its own above it).
# A file of a layer (or its tests in tests/<layer>) may include headers of its
# own layer and of lower ones only, and a CMakeLists.txt of a layer may name
# in target_link_libraries only libraries of its own layer and lower ones (a
# library belongs to the layer whose name it is or begins with, "/" written
# "_", followed by "_": catalogues_screens is a library of catalogues,
# panel_screens one of panel/screens). The libraries of the engineering core
# (CORE_LIBS) link only each other, so that they link without the screen
# (SDL2, FreeType). A source of a core library (the files of platform/,
# support/ and annex/ not named in their folder's WT_<FOLDER>_SCREEN_FILES,
# and catalogues/, connections/ and panel/ without their screens/) includes
# nothing of the screen: no forms/, no */screens/ and no header of the
# platform's screen files.
#
#   bash scripts/check_layers.sh [ROOT]     check ROOT (default: this tree)
#   bash scripts/check_layers.sh --self-test
#
# Exit status 0 when every include and link runs downward, 1 with one line
# per fault otherwise.
set -uo pipefail

CORE_LIBS=(platform_core support_core annex_core catalogues connections)
# Folders whose files are core unless named screen files in their CMakeLists.
SPLIT_FOLDERS=(platform support annex)
# Folders that are core as a whole, without their screens/ folder.
CORE_FOLDERS=(catalogues connections panel)

# Sets LAYERS from ROOT/cmake/layers.txt; 1 when the file has none.
read_layers() {
  local file=$1/cmake/layers.txt line
  LAYERS=()
  [[ -f $file ]] || { echo "FEHLER: $file fehlt"; return 1; }
  while IFS= read -r line || [[ -n $line ]]; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [[ -n $line ]] && LAYERS+=("$line")
  done <"$file"
  (( ${#LAYERS[@]} > 0 )) || { echo "FEHLER: $file nennt keine Schicht"; return 1; }
}

# True when a library name belongs to the engineering core.
is_core() {
  local lib
  for lib in "${CORE_LIBS[@]}"; do [[ $1 == "$lib" ]] && return 0; done
  return 1
}

# Sets RANK to the rank of a library name (index in LAYERS of the longest
# layer it belongs to), or to -1 for a name that is no layer's (system
# libraries, GTest, tests/ helpers).
rank_of() {
  local name=$1 i lib best=0
  RANK=-1
  for i in "${!LAYERS[@]}"; do
    lib=${LAYERS[$i]//\//_}
    if [[ $name == "$lib" || $name == "$lib"_* ]] && (( ${#lib} > best )); then
      RANK=$i
      best=${#lib}
    fi
  done
}

# Sets RANK to the rank of the layer a path (relative to the tree, such as
# "panel/screens/main_sheet.h") lies in: the longest layer folder it begins
# with; -1 for none.
rank_of_path() {
  local path=$1 i best=0
  RANK=-1
  for i in "${!LAYERS[@]}"; do
    if [[ $path == "${LAYERS[$i]}"/* ]] && (( ${#LAYERS[$i]} > best )); then
      RANK=$i
      best=${#LAYERS[$i]}
    fi
  done
}

# Prints the names of a folder's WT_<FOLDER>_SCREEN_FILES (one a line).
screen_files() {
  local cmake=$1/CMakeLists.txt
  [[ -f $cmake ]] || return 0
  sed -E 's/#.*//' "$cmake" | awk '
    /set[[:space:]]*\([[:space:]]*WT_[A-Z]+_SCREEN_FILES/ { open = 1; text = "" }
    open { text = text " " $0
           if (index($0, ")")) { sub(/.*_SCREEN_FILES/, "", text); sub(/\).*/, "", text)
                                 n = split(text, w, " "); for (k = 1; k <= n; k++) print w[k]; open = 0 } }'
}

# Prints one line per include of the screen in a core library's source below
# ROOT; returns 1 if any.
check_core_includes() {
  local root=$1 faults=0 folder name file lineno line inc base
  local -A screen=() platform_screen=()
  for folder in "${SPLIT_FOLDERS[@]}"; do
    while read -r name; do
      [[ -n $name ]] && screen["$folder/$name"]=1
      [[ $folder == platform && -n $name ]] && platform_screen["$name"]=1
    done < <(screen_files "$root/$folder")
  done
  local files=()
  for folder in "${SPLIT_FOLDERS[@]}" "${CORE_FOLDERS[@]}"; do
    [[ -d $root/$folder ]] || continue
    while IFS= read -r file; do
      name=${file#"$root"/}
      [[ $name == */screens/* || $name == */tools/* ]] && continue
      base=${name%.*}
      base="${name%%/*}/${base##*/}"
      [[ -n ${screen[$base]:-} ]] && continue
      files+=("$file")
    done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
  done
  (( ${#files[@]} )) || return 0
  while IFS=: read -r file lineno line; do
    [[ $line =~ include[[:space:]]*\"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    base=${inc##*/}
    base=${base%.*}
    if [[ $inc == forms/* || $inc == */screens/* || ( $inc == platform/* && -n ${platform_screen[$base]:-} ) ]]; then
      echo "FEHLER: ${file#"$root"/}:$lineno: eine Datei des Kerns bindet $inc ein, einen Teil des Bildschirms"
      faults=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" /dev/null)
  return $faults
}

# Prints one line per upward include or link below ROOT; returns 1 if any.
check_tree() {
  local root=$1 faults=0 i layer dir file line lineno inc target word rel own
  read_layers "$root" || return 1
  for i in "${!LAYERS[@]}"; do
    layer=${LAYERS[$i]}
    for dir in "$root/$layer" "$root/tests/$layer"; do
      [[ -d $dir ]] || continue
      # Includes: #include "<layer>/..." of a higher layer. A file in a
      # folder that is a higher layer of its own is checked there.
      while IFS=: read -r file lineno line; do
        rel=${file#"$root"/}
        rank_of_path "${rel#tests/}"
        own=$RANK
        (( own == i )) || continue
        [[ $line =~ include[[:space:]]*\"([A-Za-z0-9_/]+)/ ]] || continue
        inc=${BASH_REMATCH[1]}
        rank_of_path "$inc/"
        if (( RANK > i )); then
          echo "FEHLER: ${file#"$root"/}:$lineno bindet ${LAYERS[$RANK]} ein, eine höhere Schicht als $layer: ${line#"${line%%[![:space:]]*}"}"
          faults=1
        fi
      done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' "$dir" \
                 --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.cc' 2>/dev/null)
      # Links: every word of a target_link_libraries call (which may span
      # lines) after the target's own name.
      while IFS= read -r file; do
        rel=${file#"$root"/}
        rank_of_path "${rel#tests/}"
        (( RANK == i )) || continue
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
  check_core_includes "$root" || faults=1
  return $faults
}

# A small tree with one fault of each kind and one that is sound.
self_test() {
  local tmp status=0 out
  tmp=$(mktemp -d) || return 1
  mkdir -p "$tmp"/{cmake,platform,forms,catalogues/screens,panel/screens,tests/forms}
  printf '# lowest first\nplatform\nsupport\nforms\nannex\ncatalogues\nconnections\noutput\nnachweise\npanel\npanel/screens\n' \
    >"$tmp/cmake/layers.txt"
  printf '#include "platform/a.h"\n#include <vector>\n' >"$tmp/forms/ok.cpp"
  # The platform's screen files are named; a screen file may include another.
  printf 'set(WT_PLATFORM_SCREEN_FILES pixel\n    events)\n' >"$tmp/platform/CMakeLists.txt"
  printf '#include "platform/pixel.h"\n' >"$tmp/platform/events.cpp"
  printf '#include "platform/cp437.h"\n' >"$tmp/platform/message.cpp"
  # The panel's screens above its core.
  printf '#include "panel/analysis.h"\n#include "forms/areas/area.h"\n' >"$tmp/panel/screens/page.cpp"
  printf 'target_link_libraries(panel_screens PUBLIC panel forms)\n' >"$tmp/panel/screens/CMakeLists.txt"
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
  # The core includes the screen: a platform core file the pixel screen, a
  # catalogue the form toolkit, the panel's core its screens (also upward),
  # and the core links the panel's screens.
  printf '#include "platform/cp437.h"\n#include "platform/pixel.h"\n' >"$tmp/platform/curob.cpp"
  printf '#include "forms/areas/area.h"\n' >"$tmp/catalogues/vmkat.cpp"
  printf '#include "panel/paneldata.h"\n#include "panel/screens/page.h"\n' >"$tmp/panel/analysis.cpp"
  printf 'target_link_libraries(panel PUBLIC catalogues_screens panel_screens)\n' >"$tmp/panel/CMakeLists.txt"
  out=$(check_tree "$tmp") && { echo "Selbsttest: Fehler wurden nicht erkannt"; status=1; }
  local expect
  for expect in "forms/bad.h:3 bindet catalogues ein" "tests/forms/bad_test.cpp:1 bindet panel ein" \
                "catalogues/CMakeLists.txt:1: catalogues verlinkt panel, eine" \
                "support/CMakeLists.txt:2: support_core verlinkt platform; der Rechenkern" \
                "platform/curob.cpp:2: eine Datei des Kerns bindet platform/pixel.h ein" \
                "catalogues/vmkat.cpp:1: eine Datei des Kerns bindet forms/areas/area.h ein" \
                "panel/analysis.cpp:2 bindet panel/screens ein, eine höhere Schicht als panel" \
                "panel/analysis.cpp:2: eine Datei des Kerns bindet panel/screens/page.h ein" \
                "panel/CMakeLists.txt:1: panel verlinkt panel_screens, eine"; do
    grep -qF "$expect" <<<"$out" || { echo "Selbsttest: erwartet \"$expect\" in:"; echo "$out"; status=1; }
  done
  if grep -q nachweise <<<"$out" || [[ $(wc -l <<<"$out") -ne 9 ]]; then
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
