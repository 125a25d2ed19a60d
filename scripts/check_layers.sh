#!/usr/bin/env bash
# Checks that the layers of the source tree run one way and that the
# engineering core stays free of the screen. Layers, libraries, their order
# and which of them are core are read from cmake/layers.txt (its head gives
# the format); nothing of it is written here.
#
# - A file of a layer (or its tests in tests/<layer>) includes headers of its
#   own layer and of lower ones only, and inside its layer headers of its own
#   library's folder and of lower libraries' folders only.
# - A CMakeLists.txt of a layer names in target_link_libraries only libraries
#   of its own layer and lower ones; a library of layers.txt links only
#   libraries of lower lines; a core library links only core libraries.
# - A source of a core library (the files of a core library's folder; in a
#   folder split by file name those not named in its WT_<FOLDER>_SCREEN_FILES)
#   includes no header of the screen: none of a screen library's folder (the
#   form toolkit, every */screens/, the checks' libraries above the factors)
#   and none a split folder names as a screen file. The programs in a
#   folder's tools/ are no part of its library.
# - Every add_library of a layer's CMakeLists.txt is named in layers.txt.
# A file belongs to the library whose folder is the longest one it lies in.
#
#   bash scripts/check_layers.sh [ROOT]     check ROOT (default: this tree)
#   bash scripts/check_layers.sh --self-test
#
# Exit status 0 when every include and link runs downward, 1 with one line
# per fault otherwise.
set -uo pipefail

# Reads ROOT/cmake/layers.txt: LAYERS (lowest first), LIBS (lowest first),
# per library LIB_LAYER, LIB_KIND (core or screen), LIB_FOLDER, LIB_INDEX;
# FOLDERS (the libraries' folders), per folder FOLDER_KIND (core, screen, or
# split for a folder holding both) and FOLDER_RANK (the line index of its
# first library). Returns 1 with a message for a missing or malformed file.
read_layers() {
  local file=$1/cmake/layers.txt line no=0 layer lib kind folder extra l
  LAYERS=() LIBS=() FOLDERS=()
  unset LIB_LAYER LIB_KIND LIB_FOLDER LIB_INDEX FOLDER_KIND FOLDER_RANK
  declare -gA LIB_LAYER=() LIB_KIND=() LIB_FOLDER=() LIB_INDEX=() FOLDER_KIND=() FOLDER_RANK=()
  [[ -f $file ]] || { echo "FEHLER: $file fehlt"; return 1; }
  while IFS= read -r line || [[ -n $line ]]; do
    no=$((no + 1))
    line=${line%%#*}
    local -a words
    read -r -a words <<<"$line"
    (( ${#words[@]} )) || continue
    layer=${words[0]} lib=${words[1]:-} kind=${words[2]:-} folder=${words[3]:-} extra=${words[4]:-}
    if [[ -z ${kind:-} || -n ${extra:-} || ! $kind =~ ^(core|screen)$ ]]; then
      echo "FEHLER: cmake/layers.txt:$no: erwartet <Schicht> <Bibliothek> core|screen [<Ordner>]: $line"
      return 1
    fi
    if [[ -n ${LIB_LAYER[$lib]:-} ]]; then
      echo "FEHLER: cmake/layers.txt:$no: die Bibliothek $lib steht schon weiter oben"
      return 1
    fi
    folder=${folder:-$layer}
    local known=0
    for l in "${LAYERS[@]}"; do [[ $l == "$layer" ]] && known=1; done
    (( known )) || LAYERS+=("$layer")
    LIB_LAYER[$lib]=$layer LIB_KIND[$lib]=$kind LIB_FOLDER[$lib]=$folder LIB_INDEX[$lib]=${#LIBS[@]}
    LIBS+=("$lib")
    if [[ -z ${FOLDER_KIND[$folder]:-} ]]; then
      FOLDERS+=("$folder")
      FOLDER_KIND[$folder]=$kind
      FOLDER_RANK[$folder]=${LIB_INDEX[$lib]}
    elif [[ ${FOLDER_KIND[$folder]} != "$kind" ]]; then
      FOLDER_KIND[$folder]=split
    fi
  done <"$file"
  (( ${#LIBS[@]} > 0 )) || { echo "FEHLER: $file nennt keine Schicht"; return 1; }
}

# Sets RANK to the rank of a library name: the index in LAYERS of its layer
# in layers.txt; else of the longest layer it is or begins with ("/" written
# "_", followed by "_"); -1 for a name that is no layer's (system libraries,
# GTest, tests/ helpers).
rank_of() {
  local name=$1 i lib best=0
  RANK=-1
  if [[ -n ${LIB_LAYER[$name]:-} ]]; then
    for i in "${!LAYERS[@]}"; do [[ ${LAYERS[$i]} == "${LIB_LAYER[$name]}" ]] && RANK=$i; done
    return
  fi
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

# Sets OWNER to the longest library folder a path (relative to the tree)
# lies in, or to "" for none.
owner_of_path() {
  local path=$1 folder
  OWNER=""
  for folder in "${FOLDERS[@]}"; do
    if [[ $path == "$folder"/* ]] && (( ${#folder} > ${#OWNER} )); then
      OWNER=$folder
    fi
  done
}

# Prints the names of a folder's WT_<FOLDER>_SCREEN_FILES (one a line).
screen_files() {
  local cmake=$1/CMakeLists.txt
  [[ -f $cmake ]] || return 0
  sed -E 's/#.*//' "$cmake" | awk '
    /set[[:space:]]*\([[:space:]]*WT_[A-Z_]+_SCREEN_FILES/ { open = 1; text = "" }
    open { text = text " " $0
           if (index($0, ")")) { sub(/.*_SCREEN_FILES/, "", text); sub(/\).*/, "", text)
                                 n = split(text, w, " "); for (k = 1; k <= n; k++) print w[k]; open = 0 } }'
}

# Sets SCREEN_NAMES: "<folder>/<name>" for every screen file a split folder
# below ROOT names.
read_screen_names() {
  local root=$1 folder name
  unset SCREEN_NAMES
  declare -gA SCREEN_NAMES=()
  for folder in "${FOLDERS[@]}"; do
    [[ ${FOLDER_KIND[$folder]} == split ]] || continue
    while read -r name; do
      [[ -n $name ]] && SCREEN_NAMES["$folder/$name"]=1
    done < <(screen_files "$root/$folder")
  done
}

# True when a path (relative to the tree) is a file of the screen: it lies
# in a screen library's folder, or a split folder names it as a screen file.
is_screen_path() {
  owner_of_path "$1"
  case ${FOLDER_KIND[$OWNER]:-} in
    screen) return 0 ;;
    split) [[ -n ${SCREEN_NAMES["${1%.*}"]:-} ]] ;;
    *) return 1 ;;
  esac
}

# True when a path (relative to the tree) is a source of a core library.
is_core_path() {
  [[ $1 == */tools/* ]] && return 1
  owner_of_path "$1"
  case ${FOLDER_KIND[$OWNER]:-} in
    core) return 0 ;;
    split) [[ -z ${SCREEN_NAMES["${1%.*}"]:-} ]] ;;
    *) return 1 ;;
  esac
}

# Prints one line per include of the screen in a core library's source below
# ROOT; returns 1 if any.
check_core_includes() {
  local root=$1 faults=0 folder file rel lineno line inc
  local files=()
  local -A seen=()
  for folder in "${FOLDERS[@]}"; do
    [[ ${FOLDER_KIND[$folder]} != screen && -d $root/$folder ]] || continue
    while IFS= read -r file; do
      rel=${file#"$root"/}
      [[ -n ${seen[$rel]:-} ]] && continue
      seen[$rel]=1
      is_core_path "$rel" || continue
      files+=("$file")
    done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
  done
  (( ${#files[@]} )) || return 0
  while IFS=: read -r file lineno line; do
    [[ $line =~ include[[:space:]]*\"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    if is_screen_path "$inc"; then
      echo "FEHLER: ${file#"$root"/}:$lineno: eine Datei des Kerns bindet $inc ein, einen Teil des Bildschirms"
      faults=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" /dev/null)
  return $faults
}

# Prints one line per add_library of a layer's CMakeLists.txt below ROOT
# that layers.txt does not name; returns 1 if any.
check_named_libraries() {
  local root=$1 faults=0 layer file lineno lib
  for layer in "${LAYERS[@]}"; do
    [[ -d $root/$layer ]] || continue
    while IFS= read -r file; do
      while IFS=: read -r lineno lib; do
        if [[ -z ${LIB_LAYER[$lib]:-} ]]; then
          echo "FEHLER: ${file#"$root"/}:$lineno: die Bibliothek $lib fehlt in cmake/layers.txt"
          faults=1
        fi
      done < <(sed -E 's/#.*//' "$file" | grep -noE 'add_library[[:space:]]*\([[:space:]]*[A-Za-z0-9_]+' |
               sed -E 's/add_library[[:space:]]*\([[:space:]]*//')
    done < <(find "$root/$layer" -name CMakeLists.txt | sort)
  done
  return $faults
}

# Prints one line per upward include or link below ROOT; returns 1 if any.
check_tree() {
  local root=$1 faults=0 i layer dir file line lineno inc target word rel own own_folder inc_folder
  read_layers "$root" || return 1
  read_screen_names "$root"
  for i in "${!LAYERS[@]}"; do
    layer=${LAYERS[$i]}
    for dir in "$root/$layer" "$root/tests/$layer"; do
      [[ -d $dir ]] || continue
      # Includes: #include "<layer>/..." of a higher layer, or of a higher
      # library's folder of the same layer. A file in a folder that is a
      # higher layer of its own is checked there.
      while IFS=: read -r file lineno line; do
        rel=${file#"$root"/}
        rel=${rel#tests/}
        rank_of_path "$rel"
        own=$RANK
        (( own == i )) || continue
        [[ $line =~ include[[:space:]]*\"([A-Za-z0-9_/.]+)\" ]] || continue
        inc=${BASH_REMATCH[1]}
        inc=${inc#tests/}
        rank_of_path "$inc"
        if (( RANK > i )); then
          echo "FEHLER: ${file#"$root"/}:$lineno bindet ${LAYERS[$RANK]} ein, eine höhere Schicht als $layer: ${line#"${line%%[![:space:]]*}"}"
          faults=1
        elif (( RANK == i )); then
          owner_of_path "$rel"
          own_folder=$OWNER
          owner_of_path "$inc"
          inc_folder=$OWNER
          if [[ -n $own_folder && -n $inc_folder ]] &&
             (( ${FOLDER_RANK[$inc_folder]} > ${FOLDER_RANK[$own_folder]} )); then
            echo "FEHLER: ${file#"$root"/}:$lineno bindet $inc_folder ein, eine höhere Bibliothek der Schicht $layer als $own_folder"
            faults=1
          fi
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
            elif [[ -n ${LIB_INDEX[$target]:-} && -n ${LIB_INDEX[$word]:-} ]]; then
              if (( ${LIB_INDEX[$word]} >= ${LIB_INDEX[$target]} )); then
                echo "FEHLER: ${file#"$root"/}:$lineno: $target verlinkt $word, eine Bibliothek, die in cmake/layers.txt nicht unter ihr steht"
                faults=1
              elif [[ ${LIB_KIND[$target]} == core && ${LIB_KIND[$word]} == screen ]]; then
                echo "FEHLER: ${file#"$root"/}:$lineno: $target verlinkt $word; eine Bibliothek des Kerns verlinkt nur Bibliotheken des Kerns"
                faults=1
              fi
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
  check_named_libraries "$root" || faults=1
  return $faults
}

# A small tree with one fault of each kind and one that is sound.
self_test() {
  local tmp status=0 out
  tmp=$(mktemp -d) || return 1
  mkdir -p "$tmp"/{cmake,platform,support,forms,catalogues/screens,panel/screens,tests/forms}
  mkdir -p "$tmp"/nachweise/{factors/screens,actions}
  cat >"$tmp/cmake/layers.txt" <<'EOF'
# lowest first
platform   platform_core  core
platform   platform       screen
support    support_core   core
support    support        screen
forms      forms          screen
annex      annex_core     core
catalogues catalogues     core
catalogues catalogues_screens screen catalogues/screens
connections connections   core
output     output         core
nachweise  nachweise_factors          core    nachweise/factors
nachweise  nachweise_factors_screens  screen  nachweise/factors/screens
nachweise  nachweise_actions          screen  nachweise/actions
panel      panel          core  # the panel's core
panel/screens panel_screens screen
EOF
  printf '#include "platform/a.h"\n#include <vector>\n' >"$tmp/forms/ok.cpp"
  # The platform's and the support's screen files are named; a screen file
  # may include another.
  printf 'set(WT_PLATFORM_SCREEN_FILES pixel\n    events)\nadd_library(platform_core STATIC a.cpp)\n' \
    >"$tmp/platform/CMakeLists.txt"
  printf '#include "platform/pixel.h"\n' >"$tmp/platform/events.cpp"
  printf '#include "platform/cp437.h"\n' >"$tmp/platform/message.cpp"
  printf 'set(WT_SUPPORT_SCREEN_FILES comments)\n' >"$tmp/support/CMakeLists.txt"
  printf '#include "support/strtool.h"\n#include "platform/pixel.h"\n' >"$tmp/support/comments.cpp"
  printf '#include "support/strtool.h"\n' >"$tmp/support/util.cpp"
  # The panel's screens above its core.
  printf '#include "panel/analysis.h"\n#include "forms/areas/area.h"\n#include "support/comments.h"\n' \
    >"$tmp/panel/screens/page.cpp"
  printf 'target_link_libraries(panel_screens PUBLIC panel forms)\n' >"$tmp/panel/screens/CMakeLists.txt"
  printf 'add_library(catalogues_screens STATIC x.cpp)\ntarget_link_libraries(catalogues_screens\n  PUBLIC catalogues forms m)\n' \
    >"$tmp/catalogues/screens/CMakeLists.txt"
  printf 'target_link_libraries(panel PUBLIC catalogues nachweise_factors)\n' >"$tmp/panel/CMakeLists.txt"
  # The checks' libraries stack in the order of their lines.
  printf '#include "nachweise/factors/fakt_kernel.h"\n#include "forms/areas/area.h"\n' \
    >"$tmp/nachweise/factors/screens/fakt_lcsheet.cpp"
  printf '#include "nachweise/factors/screens/fakt_lcsheet.h"\n' >"$tmp/nachweise/actions/einw_pages.cpp"
  printf 'target_link_libraries(nachweise_actions PUBLIC nachweise_factors_screens forms)\n' \
    >"$tmp/nachweise/actions/CMakeLists.txt"
  out=$(check_tree "$tmp") || { echo "Selbsttest: ein gesunder Baum wurde abgelehnt: $out"; status=1; }
  printf '// x\n#include "forms/ok.h"\n  #include "catalogues/beton.h"\n' >"$tmp/forms/bad.h"
  printf '#include "panel/products.h"\n' >"$tmp/tests/forms/bad_test.cpp"
  printf 'target_link_libraries(catalogues PUBLIC annex_core\n  panel) # nachweise\n' >"$tmp/catalogues/CMakeLists.txt"
  printf 'target_link_libraries(support_core PUBLIC platform_core m)\ntarget_link_libraries(support_core PUBLIC platform)\n' \
    >>"$tmp/support/CMakeLists.txt"
  # The core includes the screen: a platform core file the pixel screen, a
  # catalogue the form toolkit, the panel's core its screens (also upward)
  # and a support screen file, the factors their sheet (also upward in the
  # layer); the core links the panel's screens, the factors the actions (a
  # later line, also a screen), and a library missing in layers.txt.
  printf '#include "platform/cp437.h"\n#include "platform/pixel.h"\n' >"$tmp/platform/curob.cpp"
  printf '#include "forms/areas/area.h"\n' >"$tmp/catalogues/vmkat.cpp"
  printf '#include "panel/paneldata.h"\n#include "panel/screens/page.h"\n#include "support/comments.h"\n' \
    >"$tmp/panel/analysis.cpp"
  printf '#include "nachweise/factors/screens/fakt_lcsheet.h"\n' >"$tmp/nachweise/factors/fakt_tables.cpp"
  printf 'target_link_libraries(panel PUBLIC catalogues_screens panel_screens)\n' >"$tmp/panel/CMakeLists.txt"
  printf 'add_library(nachweise_factors STATIC a.cpp)\ntarget_link_libraries(nachweise_factors PUBLIC nachweise_actions)\nadd_library(nachweise_extra STATIC b.cpp)\n' \
    >"$tmp/nachweise/factors/CMakeLists.txt"
  out=$(check_tree "$tmp") && { echo "Selbsttest: Fehler wurden nicht erkannt"; status=1; }
  local expect
  for expect in "forms/bad.h:3 bindet catalogues ein" "tests/forms/bad_test.cpp:1 bindet panel ein" \
                "catalogues/CMakeLists.txt:1: catalogues verlinkt panel, eine" \
                "support/CMakeLists.txt:3: support_core verlinkt platform; eine Bibliothek des Kerns" \
                "platform/curob.cpp:2: eine Datei des Kerns bindet platform/pixel.h ein" \
                "catalogues/vmkat.cpp:1: eine Datei des Kerns bindet forms/areas/area.h ein" \
                "panel/analysis.cpp:2 bindet panel/screens ein, eine höhere Schicht als panel" \
                "panel/analysis.cpp:2: eine Datei des Kerns bindet panel/screens/page.h ein" \
                "panel/analysis.cpp:3: eine Datei des Kerns bindet support/comments.h ein" \
                "panel/CMakeLists.txt:1: panel verlinkt panel_screens, eine" \
                "panel/CMakeLists.txt:1: panel verlinkt catalogues_screens; eine Bibliothek des Kerns" \
                "nachweise/factors/fakt_tables.cpp:1 bindet nachweise/factors/screens ein, eine höhere Bibliothek" \
                "nachweise/factors/fakt_tables.cpp:1: eine Datei des Kerns bindet nachweise/factors/screens/fakt_lcsheet.h" \
                "nachweise/factors/CMakeLists.txt:2: nachweise_factors verlinkt nachweise_actions, eine Bibliothek, die" \
                "nachweise/factors/CMakeLists.txt:3: die Bibliothek nachweise_extra fehlt"; do
    grep -qF "$expect" <<<"$out" || { echo "Selbsttest: erwartet \"$expect\" in:"; echo "$out"; status=1; }
  done
  if grep -q 'verlinkt nachweise,' <<<"$out" || [[ $(wc -l <<<"$out") -ne 15 ]]; then
    echo "Selbsttest: falsche Meldungen:"; echo "$out"; status=1
  fi
  # A malformed layers.txt stops the check with its line.
  printf 'platform platform_core kern\n' >"$tmp/cmake/layers.txt"
  out=$(check_tree "$tmp") && { echo "Selbsttest: eine falsche Zeile in layers.txt wurde angenommen"; status=1; }
  grep -qF "cmake/layers.txt:1: erwartet" <<<"$out" || { echo "Selbsttest: keine Meldung zur falschen Zeile: $out"; status=1; }
  rm -rf "$tmp"
  [[ $status -eq 0 ]] && echo "Selbsttest der Schichtprüfung bestanden."
  return $status
}

if [[ ${1:-} == --self-test ]]; then
  self_test
  exit $?
fi
# The tree the script was found in, physically and never through CDPATH.
root=${1:-$(unset CDPATH && cd -P -- "$(dirname -- "$0")/.." && pwd -P)}
if ! check_tree "$root"; then
  echo "Die Schichten laufen in der Reihenfolge ${LAYERS[*]}; eine untere Schicht darf keine obere einbinden oder verlinken (cmake/layers.txt)." >&2
  exit 1
fi
echo "Schichtprüfung: alle Einbindungen und Verlinkungen laufen abwärts."
