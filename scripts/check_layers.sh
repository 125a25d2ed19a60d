#!/usr/bin/env bash
# Checks that the layers of the source tree run one way and that the
# engineering core stays free of the screen. Layers, libraries, their order
# and which of them are core come from cmake/layers.txt (its head gives the
# format), read by its one reader, cmake/Layers.cmake (through
# cmake/layers_table.cmake); nothing of it is written or parsed here.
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
# The includes are read twice. From the sources: every #include and
# #import line (a comment before the directive on its line read as the
# blank it is) is placed as the compiler finds it (beside the including file, then from the
# tree's top, then from tests/); a spelling the check cannot place (a
# header of the tree in angle brackets, a path with "." or "..", a header
# found nowhere in the tree, a macro other than FreeType's FT_..._H) is a
# fault of its own, and so is a spelling that differs from its normal form
# (a doubled "/", a "." part, a ".." that leads into another folder), which
# the compiler and the build's records would read as another text than the
# one written. From a build (--build): every header the compiler read
# for each object, as Ninja keeps it (ninja -t deps), whatever its spelling
# and however deep; the rules above then hold for those too.
#
#   bash scripts/check_layers.sh [--build BUILD] [ROOT]
#                                       check ROOT (default: this tree)
#   bash scripts/check_layers.sh --self-test
#
# Exit status 0 when every include and link runs downward, 1 with one line
# per fault otherwise, 2 when the check itself fails (a command of it, an
# error of the script; the message names the line).
set -Eeuo pipefail
shopt -s inherit_errexit
unset CDPATH
FINISHED=0
trap 'echo "FEHLER: die Schichtprüfung selbst scheitert in Zeile $LINENO: $BASH_COMMAND" >&2; FINISHED=1; exit 2' ERR
trap 'status=$?; if (( ! FINISHED )); then echo "FEHLER: die Schichtprüfung ist abgebrochen (Status $status)" >&2; exit 2; fi' EXIT
SCRIPT_DIR=$(cd -P -- "$(dirname -- "$0")" && pwd -P)

# Ends the check as failed in itself (not a fault of the tree): status 2.
fail_internal() {
  echo "FEHLER: Schichtprüfung: $*" >&2
  FINISHED=1
  exit 2
}

# grep that answers "nothing found" with status 0 and an empty output; a
# failing grep (status 2: an unreadable file) fails the check.
grep_or_none() {
  grep "$@" || (( $? == 1 ))
}

# Reads ROOT/cmake/layers.txt through the one reader: LAYERS (lowest first),
# LIBS (lowest first), per library LIB_LAYER, LIB_KIND (core or screen),
# LIB_FOLDER, LIB_INDEX; FOLDERS (the libraries' folders), per folder
# FOLDER_KIND (core, screen, or split for a folder holding both) and
# FOLDER_RANK (the line index of its first library). A missing or malformed
# file prints the reader's message as a fault and leaves LIBS empty.
read_layers() {
  local file=$1/cmake/layers.txt table err status=0 lib layer kind folder l known
  LAYERS=() LIBS=() FOLDERS=()
  unset LIB_LAYER LIB_KIND LIB_FOLDER LIB_INDEX FOLDER_KIND FOLDER_RANK
  declare -gA LIB_LAYER=() LIB_KIND=() LIB_FOLDER=() LIB_INDEX=() FOLDER_KIND=() FOLDER_RANK=()
  err=$(mktemp)
  table=$(cmake -DWT_LAYERS_FILE="$file" -P "$SCRIPT_DIR/../cmake/layers_table.cmake" 2>"$err") || status=$?
  if (( status != 0 )); then
    local message
    message=$(awk '/^CMake Error/ { on = 1; next } /^Call Stack/ { on = 0 }
                   on && NF { sub(/^[[:space:]]+/, ""); printf "%s%s", sep, $0; sep = " " }' "$err")
    rm -f "$err"
    [[ $status -eq 1 && -n $message ]] ||
      fail_internal "cmake -P cmake/layers_table.cmake endet mit Status $status ohne Meldung"
    echo "FEHLER: $message"
    return 0
  fi
  rm -f "$err"
  while read -r lib layer kind folder; do
    [[ -n $lib ]] || continue
    known=0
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
  done <<<"$table"
  (( ${#LIBS[@]} > 0 )) || fail_internal "der Leser von cmake/layers.txt gibt keine Tabelle aus"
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
    return 0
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

# True when a path (relative to the tree) is a file of the screen: it lies
# in a screen library's folder, or a split folder names it as a screen file.
is_screen_path() {
  owner_of_path "$1"
  [[ -n $OWNER ]] || return 1
  case ${FOLDER_KIND[$OWNER]} in
    screen) return 0 ;;
    split) [[ -n ${SCREEN_NAMES["${1%.*}"]:-} ]] ;;
    *) return 1 ;;
  esac
}

# True when a path (relative to the tree) is a source of a core library.
is_core_path() {
  [[ $1 == */tools/* ]] && return 1
  owner_of_path "$1"
  [[ -n $OWNER ]] || return 1
  case ${FOLDER_KIND[$OWNER]} in
    core) return 0 ;;
    split) [[ -z ${SCREEN_NAMES["${1%.*}"]:-} ]] ;;
    *) return 1 ;;
  esac
}

# Sets SCREEN_NAMES: "<folder>/<name>" for every screen file a split folder
# below ROOT names.
read_screen_names() {
  local root=$1 folder name names
  unset SCREEN_NAMES
  declare -gA SCREEN_NAMES=()
  for folder in "${FOLDERS[@]}"; do
    [[ ${FOLDER_KIND[$folder]} == split ]] || continue
    names=$(screen_files "$root/$folder")
    for name in $names; do SCREEN_NAMES["$folder/$name"]=1; done
  done
}

# Sets, once per path (relative to the tree), P_RANK (its layer's rank; a
# file of tests/<layer> counts as one of the layer), P_OWNER (its library's
# folder, likewise), P_SCREEN (1 for a file of the screen) and P_CORE (1 for
# a source of a core library).
unset P_RANK P_OWNER P_SCREEN P_CORE
declare -A P_RANK=() P_OWNER=() P_SCREEN=() P_CORE=()
classify() {
  local path=$1 bare=${1#tests/}
  [[ -z ${P_RANK[$path]+x} ]] || return 0
  rank_of_path "$bare"
  P_RANK[$path]=$RANK
  owner_of_path "$bare"
  P_OWNER[$path]=$OWNER
  P_SCREEN[$path]=0
  P_CORE[$path]=0
  if is_screen_path "$path"; then P_SCREEN[$path]=1; fi
  if is_core_path "$path"; then P_CORE[$path]=1; fi
}

# Prints the faults of one include: FILE (relative to the tree) includes
# HEADER (relative to the tree); WHERE names the place for the message.
check_include() {
  local where=$1 file=$2 header=$3 own own_folder rank folder
  classify "$file"
  classify "$header"
  own=${P_RANK[$file]} own_folder=${P_OWNER[$file]}
  rank=${P_RANK[$header]} folder=${P_OWNER[$header]}
  if (( own >= 0 && rank > own )); then
    echo "FEHLER: $where bindet ${LAYERS[$rank]} ein, eine höhere Schicht als ${LAYERS[$own]}: $header"
  elif (( own >= 0 && rank == own )) && [[ -n $own_folder && -n $folder ]] &&
       (( ${FOLDER_RANK[$folder]} > ${FOLDER_RANK[$own_folder]} )); then
    echo "FEHLER: $where bindet $folder ein, eine höhere Bibliothek der Schicht ${LAYERS[$own]} als $own_folder: $header"
  fi
  if (( ${P_CORE[$file]} && ${P_SCREEN[$header]} )); then
    echo "FEHLER: $where: eine Datei des Kerns bindet $header ein, einen Teil des Bildschirms"
  fi
}

# Sets NORMAL to the normal form of an include's path: no empty part (a
# doubled or a trailing "/"), no "." part, and a ".." only at the front,
# where nothing before it is left to take back. The compiler and the
# build's records read "support//gui.h", "./gui.h" or "panel/../support/gui.h"
# as their normal form; a file must spell it so, or the check of the
# sources, which places the spelling as written, and the build's records
# would speak of different files.
normal_form() {
  local path=$1 part lead="" IFS=/
  local -a parts=() kept=()
  [[ $path == /* ]] && lead=/
  read -ra parts <<<"$path"
  for part in "${parts[@]}"; do
    case $part in
      "" | .) ;;
      ..) if (( ${#kept[@]} )) && [[ ${kept[-1]} != .. ]]; then unset 'kept[-1]'
          elif [[ -z $lead ]]; then kept+=(..); fi ;;
      *) kept+=("$part") ;;
    esac
  done
  NORMAL=$lead${kept[*]}
}

# A comment of one line (/* .. */), which the compiler reads as a blank,
# and what it may stand between: blanks and such comments.
LINE_COMMENT='/\*([^*]|\*+[^*/])*\*+/'
BLANKS="([[:space:]]|$LINE_COMMENT)*"

# Prints the faults of every #include and #import line of the layers'
# files and their tests below ROOT, each placed as the compiler places it;
# comments on the directive's line count as the blanks they are.
check_source_includes() {
  local root=$1 layer dir lines file lineno text rel spelling dir_of found candidate
  local -a dirs=()
  for layer in "${LAYERS[@]}"; do
    for dir in "$root/$layer" "$root/tests/$layer"; do
      [[ -d $dir ]] && dirs+=("$dir")
    done
  done
  (( ${#dirs[@]} )) || return 0
  lines=$(grep_or_none -rnE "^$BLANKS#$BLANKS(include|import)" "${dirs[@]}" \
            --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.cc' \
          | sed -E ":blank; s#$LINE_COMMENT# #; t blank" | sort -u)
  while IFS=: read -r file lineno text; do
    [[ -n $file ]] || continue
    rel=${file#"$root"/}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*(include|import)[[:space:]]*\"([^\"]*)\" ]]; then
      spelling=${BASH_REMATCH[2]}
      normal_form "$spelling"
      if [[ $NORMAL != "$spelling" ]]; then
        echo "FEHLER: $rel:$lineno: die Einbindung \"$spelling\" weicht von ihrer Normalform \"$NORMAL\" ab; so schreiben, wie der Build sie liest"
        continue
      fi
      if [[ $spelling == /* || /$spelling/ == */./* || /$spelling/ == */../* ]]; then
        echo "FEHLER: $rel:$lineno: die Einbindung \"$spelling\" geht über einen Pfad mit . oder .. (oder von /); die Prüfung ordnet sie nicht zu: <Ordner>/<Datei> vom Baum aus schreiben"
        continue
      fi
      # As the compiler looks: beside the file, then the tree's top (the
      # include directory of every target), then tests/ (the test kit's).
      dir_of=${rel%/*}
      [[ $dir_of == "$rel" ]] && dir_of=.
      found=""
      for candidate in "$dir_of/$spelling" "$spelling" "tests/$spelling"; do
        candidate=${candidate#./}
        if [[ -f $root/$candidate ]]; then found=$candidate; break; fi
      done
      if [[ -z $found ]]; then
        echo "FEHLER: $rel:$lineno: die Einbindung \"$spelling\" findet sich im Baum nicht; die Prüfung ordnet sie nicht zu"
        continue
      fi
      check_include "$rel:$lineno" "$rel" "$found"
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*(include|import)[[:space:]]*\<([^\>]*)\> ]]; then
      spelling=${BASH_REMATCH[2]}
      normal_form "$spelling"
      if [[ $NORMAL != "$spelling" ]]; then
        echo "FEHLER: $rel:$lineno: die Einbindung <$spelling> weicht von ihrer Normalform <$NORMAL> ab; so schreiben, wie der Build sie liest"
        continue
      fi
      if [[ -e $root/$spelling || -e $root/tests/$spelling || ( $spelling == */* && -d $root/${spelling%%/*} ) ]]; then
        echo "FEHLER: $rel:$lineno: die Einbindung <$spelling> nennt einen Kopf des Baums in spitzen Klammern; \"$spelling\" schreiben"
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*(include|import)[[:space:]]+FT_[A-Z0-9_]+_H[[:space:]]*(//.*)?$ ]]; then
      :  # FreeType names its headers by macros
    else
      echo "FEHLER: $rel:$lineno: eine Einbindung, die die Prüfung nicht zuordnen kann: ${text#"${text%%[![:space:]]*}"}"
    fi
  done <<<"$lines"
}

# Prints "<source><TAB><header>" (both relative to ROOT) for every header
# below ROOT the compiler read for an object of the Ninja build BUILD whose
# source lies below ROOT, as the build's dependency records keep it.
dependency_pairs() {
  local root=$1 build=$2 records
  records=$(ninja -C "$build" -t deps) || fail_internal "ninja -C $build -t deps scheitert"
  awk -v build="$build" -v root="$root" '
    function norm(p,    n, parts, out, i, k, res) {
      if (substr(p, 1, 1) != "/") p = build "/" p
      n = split(p, parts, "/"); k = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (k > 0) k--; continue }
        out[++k] = parts[i]
      }
      res = ""
      for (i = 1; i <= k; i++) res = res "/" out[i]
      return res
    }
    function inside(p) { return index(p, root "/") == 1 ? substr(p, length(root) + 2) : "" }
    /^[^[:space:]]/ { first = 1; src = ""; next }
    /^[[:space:]]+[^[:space:]]/ {
      sub(/^[[:space:]]+/, ""); p = inside(norm($0))
      if (first) { first = 0; src = p; next }
      if (src != "" && p != "" && !seen[src "\t" p]++) print src "\t" p
    }' <<<"$records"
}

# Prints the faults of every header the objects of the Ninja build BUILD
# read (transitively), and a fault when the build's records name no source
# of ROOT (a build of another tree, or none yet).
check_build_includes() {
  local root=$1 build=$2 pairs src header sources=0 last=""
  [[ -f $build/build.ninja ]] || { echo "FEHLER: $build ist kein Ninja-Build; die Prüfung liest die Abhängigkeiten mit ninja -t deps"; return 0; }
  command -v ninja >/dev/null || { echo "FEHLER: ninja fehlt; die Abhängigkeiten des Builds $build lassen sich nicht lesen"; return 0; }
  pairs=$(dependency_pairs "$root" "$build")
  while IFS=$'\t' read -r src header; do
    [[ -n $src ]] || continue
    [[ $src == "$last" ]] || { sources=$((sources + 1)); last=$src; }
    check_include "$src (gelesen im Build)" "$src" "$header"
  done <<<"$pairs"
  (( sources > 0 )) ||
    echo "FEHLER: die Abhängigkeiten des Builds $build nennen keine Datei von $root (noch nicht gebaut oder ein Build eines anderen Baums?)"
}

# Prints one line per add_library of a layer's CMakeLists.txt below ROOT
# that layers.txt does not name.
check_named_libraries() {
  local root=$1 layer files file found lineno lib
  for layer in "${LAYERS[@]}"; do
    [[ -d $root/$layer ]] || continue
    files=$(find "$root/$layer" -name CMakeLists.txt | sort)
    for file in $files; do
      found=$(sed -E 's/#.*//' "$file" | grep_or_none -noE 'add_library[[:space:]]*\([[:space:]]*[A-Za-z0-9_]+' |
              sed -E 's/add_library[[:space:]]*\([[:space:]]*//')
      while IFS=: read -r lineno lib; do
        [[ -n $lib ]] || continue
        if [[ -z ${LIB_LAYER[$lib]:-} ]]; then
          echo "FEHLER: ${file#"$root"/}:$lineno: die Bibliothek $lib fehlt in cmake/layers.txt"
        fi
      done <<<"$found"
    done
  done
}

# Prints one line per upward link below ROOT: every word of a
# target_link_libraries call (which may span lines) after the target's own
# name.
check_links() {
  local root=$1 i layer dir files file rel calls lineno target rest word
  for i in "${!LAYERS[@]}"; do
    layer=${LAYERS[$i]}
    for dir in "$root/$layer" "$root/tests/$layer"; do
      [[ -d $dir ]] || continue
      files=$(find "$dir" -name CMakeLists.txt)
      for file in $files; do
        rel=${file#"$root"/}
        rank_of_path "${rel#tests/}"
        (( RANK == i )) || continue
        calls=$(sed -E 's/#.*//' "$file" | awk '
          /target_link_libraries[[:space:]]*\(/ { open = 1; start = NR; text = "" }
          open { text = text " " $0
                 if (index($0, ")")) {
                   sub(/.*target_link_libraries[[:space:]]*\(/, "", text); sub(/\).*/, "", text)
                   gsub(/[[:space:]]+/, " ", text); sub(/^ /, "", text)
                   n = split(text, w, " "); rest = ""
                   for (k = 2; k <= n; k++) rest = rest " " w[k]
                   printf "%d\t%s\t%s\n", start, w[1], rest; open = 0 } }')
        while IFS=$'\t' read -r lineno target rest; do
          [[ -n $lineno ]] || continue
          for word in $rest; do
            rank_of "$word"
            if (( RANK > i )); then
              echo "FEHLER: $rel:$lineno: $target verlinkt $word, eine höhere Schicht als $layer"
            elif [[ -n ${LIB_INDEX[$target]:-} && -n ${LIB_INDEX[$word]:-} ]]; then
              if (( ${LIB_INDEX[$word]} >= ${LIB_INDEX[$target]} )); then
                echo "FEHLER: $rel:$lineno: $target verlinkt $word, eine Bibliothek, die in cmake/layers.txt nicht unter ihr steht"
              elif [[ ${LIB_KIND[$target]} == core && ${LIB_KIND[$word]} == screen ]]; then
                echo "FEHLER: $rel:$lineno: $target verlinkt $word; eine Bibliothek des Kerns verlinkt nur Bibliotheken des Kerns"
              fi
            fi
          done
        done <<<"$calls"
      done
    done
  done
}

# Prints one line per fault below ROOT; with BUILD also those the build's
# dependency records show. Status 0 whenever the check ran.
check_tree() {
  local root=$1 build=${2:-}
  read_layers "$root"
  (( ${#LIBS[@]} )) || return 0
  read_screen_names "$root"
  P_RANK=() P_OWNER=() P_SCREEN=() P_CORE=()
  check_source_includes "$root"
  if [[ -n $build ]]; then check_build_includes "$root" "$build"; fi
  check_links "$root"
  check_named_libraries "$root"
}

# Runs the check (this script, in a process of its own) on ROOT with the
# fake ninja of ROOT/bin and the build ROOT/build: sets OUT (its output,
# both streams) and STATUS.
run_check() {
  STATUS=0
  OUT=$(PATH="$1/bin:$PATH" bash "$SCRIPT_DIR/check_layers.sh" --build "$1/build" "$1" 2>&1) || STATUS=$?
}

# A small tree with one fault of each kind and one that is sound; the
# build's dependency records are those of a fake ninja.
self_test() {
  local tmp status=0 expect name
  tmp=$(mktemp -d)
  tmp=$(cd -P -- "$tmp" && pwd -P)
  mkdir -p "$tmp"/{bin,build,cmake,platform,support,forms/areas,catalogues/screens,panel/screens,tests/forms,tests/kit}
  mkdir -p "$tmp"/nachweise/{factors/screens,actions}
  cat >"$tmp/cmake/layers.txt" <<'LAYERS'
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
LAYERS
  # The headers the files below include.
  for name in platform/a.h platform/pixel.h platform/cp437.h support/strtool.h support/comments.h support/gui.h \
              forms/ok.h forms/areas/area.h catalogues/beton.h panel/analysis.h panel/paneldata.h panel/products.h \
              panel/screens/page.h nachweise/factors/fakt_kernel.h nachweise/factors/screens/fakt_lcsheet.h \
              tests/forms/draw_fixture.h tests/kit/state.h; do
    : >"$tmp/$name"
  done
  # The build: a fake ninja prints the dependency records of deps.txt, or
  # fails when asked to.
  : >"$tmp/build/build.ninja"
  printf '#!/bin/sh\n[ -e "%s/ninja_fails" ] && { echo "ninja: kaputt" >&2; exit 3; }\ncat "%s/deps.txt"\n' \
    "$tmp" "$tmp" >"$tmp/bin/ninja"
  chmod +x "$tmp/bin/ninja"
  printf 'forms/CMakeFiles/forms.dir/ok.cpp.o: #deps 3, deps mtime 1 (VALID)\n    ../forms/ok.cpp\n    /usr/include/stdio.h\n    ../forms/../platform/a.h\n\n' \
    >"$tmp/deps.txt"
  printf '#include "platform/a.h"\n#include <vector>\n' >"$tmp/forms/ok.cpp"
  # A test finds its fixtures beside it and the kit's headers in tests/;
  # FreeType's headers are named by macros.
  printf '#include "draw_fixture.h"\n#include "kit/state.h"\n#include <gtest/gtest.h>\n' >"$tmp/tests/forms/ok_test.cpp"
  printf '#include FT_FREETYPE_H\n#include "platform/pixel.h"\n' >"$tmp/platform/rfont.cpp"
  # The platform's and the support's screen files are named; a screen file
  # may include another.
  printf 'set(WT_PLATFORM_SCREEN_FILES pixel\n    events rfont)\nadd_library(platform_core STATIC a.cpp)\n' \
    >"$tmp/platform/CMakeLists.txt"
  printf '#include "platform/pixel.h"\n' >"$tmp/platform/events.cpp"
  printf '#include "platform/cp437.h"\n' >"$tmp/platform/message.cpp"
  printf 'set(WT_SUPPORT_SCREEN_FILES comments gui)\n' >"$tmp/support/CMakeLists.txt"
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
  # A screen header named only inside comments is no include.
  printf '// #include "support/gui.h"\n/* #include "support/gui.h" */ int x;\n' >"$tmp/panel/remarks.cpp"
  run_check "$tmp"
  if (( STATUS != 0 )); then echo "Selbsttest: ein gesunder Baum wurde abgelehnt (Status $STATUS): $OUT"; status=1; fi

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
  # Spellings the compiler takes as well: the screen's header in angle
  # brackets, through "..", beside the file, through a macro; a header
  # found nowhere.
  printf '#include <support/gui.h>\n' >"$tmp/support/util2.cpp"
  printf '#include "../support/gui.h"\n' >"$tmp/platform/curob2.cpp"
  printf '#include "screens/page.h"\n' >"$tmp/panel/calc.cpp"
  printf '#include WT_SCREEN_HEADER\n' >"$tmp/catalogues/macro.cpp"
  printf '#include "missing_fixture.h"\n' >"$tmp/tests/forms/lost_test.cpp"
  # Spellings that differ from their normal form, which the compiler and
  # the build's records read: a doubled "/" (the screen's header in a core
  # file, which the build's records show as support/gui.h), a "." part, a
  # ".." that leads into another folder, and the same in angle brackets.
  printf '// y\n#include "support//gui.h"\n' >"$tmp/panel/slash.cpp"
  printf '#include "./analysis.h"\n' >"$tmp/panel/dot.cpp"
  printf '#include "catalogues/../forms/ok.h"\n' >"$tmp/catalogues/up.cpp"
  printf '#include <gtest//gtest.h>\n' >"$tmp/tests/forms/angle_test.cpp"
  # Directives the compiler takes as well: behind a comment on the same
  # line, and #import (an include that reads the header once).
  printf '/* c */ #include "support/gui.h"\n' >"$tmp/panel/hidden.cpp"
  printf '#import "support/gui.h"\n' >"$tmp/panel/imported.cpp"
  # What the compiler read, however deep and however spelt: a catalogue
  # reads the form toolkit through a header of its own, the platform's
  # core the pixel screen.
  printf '#include "catalogues/deep.h"\n' >"$tmp/catalogues/deep.cpp"
  : >"$tmp/catalogues/deep.h"
  cat >>"$tmp/deps.txt" <<DEPS
catalogues/CMakeFiles/catalogues.dir/deep.cpp.o: #deps 4, deps mtime 1 (VALID)
    ../catalogues/deep.cpp
    ../catalogues/deep.h
    /usr/include/c++/12/vector
    $tmp/catalogues/../forms/areas/area.h

panel/CMakeFiles/panel.dir/slash.cpp.o: #deps 2, deps mtime 1 (VALID)
    ../panel/slash.cpp
    ../support/gui.h

platform/CMakeFiles/platform_core.dir/message.cpp.o: #deps 3, deps mtime 1 (VALID)
    ../platform/message.cpp
    ../platform/cp437.h
    ./../support/../platform/pixel.h
DEPS
  run_check "$tmp"
  (( STATUS == 1 )) || { echo "Selbsttest: Fehler wurden nicht erkannt (Status $STATUS)"; status=1; }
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
                "nachweise/factors/CMakeLists.txt:3: die Bibliothek nachweise_extra fehlt" \
                "support/util2.cpp:1: die Einbindung <support/gui.h> nennt einen Kopf des Baums in spitzen Klammern" \
                "platform/curob2.cpp:1: die Einbindung \"../support/gui.h\" geht über einen Pfad mit . oder .." \
                "panel/calc.cpp:1 bindet panel/screens ein, eine höhere Schicht als panel" \
                "panel/calc.cpp:1: eine Datei des Kerns bindet panel/screens/page.h ein" \
                "catalogues/macro.cpp:1: eine Einbindung, die die Prüfung nicht zuordnen kann: #include WT_SCREEN_HEADER" \
                "tests/forms/lost_test.cpp:1: die Einbindung \"missing_fixture.h\" findet sich im Baum nicht" \
                "catalogues/deep.cpp (gelesen im Build): eine Datei des Kerns bindet forms/areas/area.h ein" \
                "platform/message.cpp (gelesen im Build): eine Datei des Kerns bindet platform/pixel.h ein" \
                "panel/slash.cpp (gelesen im Build): eine Datei des Kerns bindet support/gui.h ein" \
                "panel/hidden.cpp:1: eine Datei des Kerns bindet support/gui.h ein" \
                "panel/imported.cpp:1: eine Datei des Kerns bindet support/gui.h ein"; do
    grep -qF -- "$expect" <<<"$OUT" || { echo "Selbsttest: erwartet \"$expect\" in:"; echo "$OUT"; status=1; }
  done
  if grep -q 'verlinkt nachweise,' <<<"$OUT" || [[ $(grep -c '^FEHLER' <<<"$OUT") -ne 30 ]]; then
    echo "Selbsttest: falsche Meldungen:"; echo "$OUT"; status=1
  fi
  # The spellings off their normal form are refused from the sources, with
  # file and line, with the build and without one.
  local with_build=$OUT
  STATUS=0
  OUT=$(bash "$SCRIPT_DIR/check_layers.sh" "$tmp" 2>&1) || STATUS=$?
  (( STATUS == 1 )) || { echo "Selbsttest: ohne Build wurden Fehler nicht erkannt (Status $STATUS)"; status=1; }
  for expect in "panel/slash.cpp:2: die Einbindung \"support//gui.h\" weicht von ihrer Normalform \"support/gui.h\" ab" \
                "panel/dot.cpp:1: die Einbindung \"./analysis.h\" weicht von ihrer Normalform \"analysis.h\" ab" \
                "catalogues/up.cpp:1: die Einbindung \"catalogues/../forms/ok.h\" weicht von ihrer Normalform \"forms/ok.h\" ab" \
                "tests/forms/angle_test.cpp:1: die Einbindung <gtest//gtest.h> weicht von ihrer Normalform <gtest/gtest.h> ab"; do
    grep -qF -- "$expect" <<<"$OUT" || { echo "Selbsttest: ohne Build erwartet \"$expect\" in:"; echo "$OUT"; status=1; }
    grep -qF -- "$expect" <<<"$with_build" || { echo "Selbsttest: mit Build erwartet \"$expect\" in:"; echo "$with_build"; status=1; }
  done
  if grep -q 'gelesen im Build' <<<"$OUT" || [[ $(grep -c '^FEHLER' <<<"$OUT") -ne 27 ]]; then
    echo "Selbsttest: falsche Meldungen ohne Build:"; echo "$OUT"; status=1
  fi
  # A build whose dependency records cannot be read fails the check as a
  # check, not as a sound tree.
  : >"$tmp/ninja_fails"
  run_check "$tmp"
  if (( STATUS != 2 )) || ! grep -qF "ninja -C $tmp/build -t deps scheitert" <<<"$OUT"; then
    echo "Selbsttest: ein scheiterndes ninja wurde übergangen (Status $STATUS): $OUT"; status=1
  fi
  rm -f "$tmp/ninja_fails"
  # A malformed layers.txt stops the check with the reader's message.
  printf 'platform platform_core kern\n' >"$tmp/cmake/layers.txt"
  run_check "$tmp"
  if (( STATUS != 1 )) || ! grep -qF "cmake/layers.txt, Zeile 1: die Art ist core oder screen, nicht kern" <<<"$OUT"; then
    echo "Selbsttest: keine Meldung zur falschen Zeile (Status $STATUS): $OUT"; status=1
  fi
  rm -rf "$tmp"
  if (( status == 0 )); then echo "Selbsttest der Schichtprüfung bestanden."; fi
  return $status
}

build=""
root=""
while (( $# )); do
  case $1 in
    --self-test)
      status=0
      self_test || status=$?
      FINISHED=1
      exit $status ;;
    --build)
      [[ $# -ge 2 && -d $2 ]] || fail_internal "--build braucht das Verzeichnis eines Builds"
      build=$(cd -P -- "$2" && pwd -P)
      shift 2 ;;
    *)
      [[ -z $root && -d $1 ]] || fail_internal "Aufruf: check_layers.sh [--build BUILD] [WURZEL] | --self-test"
      root=$(cd -P -- "$1" && pwd -P)
      shift ;;
  esac
done
# The tree the script was found in, physically and never through CDPATH.
[[ -n $root ]] || root=$(cd -P -- "$SCRIPT_DIR/.." && pwd -P)
report=$(check_tree "$root" "$build")
if grep -q '^FEHLER' <<<"$report"; then
  echo "$report"
  echo "Eine untere Schicht darf keine obere einbinden oder verlinken, der Kern nicht den Bildschirm (cmake/layers.txt)." >&2
  FINISHED=1
  exit 1
fi
if [[ -n $build ]]; then
  echo "Schichtprüfung: alle Einbindungen und Verlinkungen laufen abwärts (auch alles, was der Build $build gelesen hat)."
else
  echo "Schichtprüfung: alle Einbindungen und Verlinkungen laufen abwärts."
fi
FINISHED=1
