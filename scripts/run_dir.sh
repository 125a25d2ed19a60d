# shellcheck shell=bash
# The run directory of scripts/run.sh (sourced by it): made afresh for each
# run, but only where the directory is one that an earlier run made itself,
# recognised by its mark file, and where nothing in it is the user's own.
#
#     prepare_run_dir DIR REPOSITORY
#
# DIR missing or empty: it is made (with its parents). DIR with the mark:
# removed and made anew, unless its project directory holds a project file
# that is not the copy the run made (the user worked and saved in it, or
# made another component there), a conflict copy of a panel, or its desk
# directory holds a file (the user's annexes and stored data). Anything
# else (a directory of the user's, a file, a symbolic link) is left as it
# is. Whatever is left, the function prints a German message naming the
# directory and why, and returns 1; on success it returns 0 with the
# mark written and the sample copied.

# Name of the mark; it also records the fingerprints (cksum) of the project
# files the run copied, one "cksum size name" a line after its first line.
readonly RUN_DIR_MARK=.wandtafel-lauf

run_dir_refuse() {
  printf '%s\n' "$@" >&2
  printf '%s\n' "scripts/run.sh löscht nur ein Verzeichnis, das es selbst angelegt hat und in dem nichts Eigenes liegt." \
    "Bitte mit WT_RUN_DIR ein anderes (neues oder leeres) Verzeichnis nennen oder das Verzeichnis selbst räumen." >&2
  return 1
}

# Whether the mark's fingerprints still match: 0 when every project file
# of DIR/projekt is a copy the run made, unchanged; else the first other
# one's name on standard output and 1.
run_dir_own_files_only() {
  local dir="$1" f name sum
  for f in "$dir"/projekt/* "$dir"/projekt/.[!.]*; do
    [ -e "$f" ] || [ -L "$f" ] || continue
    name="${f##*/}"
    case "$name" in
      *.inp | *.INP)
        sum="$(cksum <"$f" 2>/dev/null)" || { printf '%s\n' "$f"; return 1; }
        if ! grep -Fqx -- "$sum $name" "$dir/$RUN_DIR_MARK"; then
          printf '%s\n' "$f"
          return 1
        fi
        ;;
      *.konflikt | *.inp.* | *.INP.*)
        # A panel kept beside a refused save, a copy of a project file; the
        # lock of a program that ended is removed by it.
        case "$name" in *.inp.lock) continue ;; esac
        printf '%s\n' "$f"
        return 1
        ;;
    esac
  done
  if [ -d "$dir/zozu" ] && [ -n "$(find "$dir/zozu" ! -type d -print -quit 2>/dev/null)" ]; then
    printf '%s\n' "$(find "$dir/zozu" ! -type d -print -quit)"
    return 1
  fi
  return 0
}

prepare_run_dir() {
  local dir="$1" repo="$2" other f
  if [ -L "$dir" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir ist ein symbolischer Verweis; es wird nicht gelöscht."
    return 1
  fi
  if [ -e "$dir" ] && [ ! -d "$dir" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir ist kein Verzeichnis; es wird nicht gelöscht."
    return 1
  fi
  if [ -d "$dir" ] && [ -n "$(ls -A -- "$dir")" ]; then
    if [ -L "$dir/$RUN_DIR_MARK" ] || [ ! -f "$dir/$RUN_DIR_MARK" ]; then
      run_dir_refuse "Das Laufverzeichnis $dir ist nicht leer und trägt nicht die Marke $RUN_DIR_MARK eines früheren Laufs; es wird nicht gelöscht."
      return 1
    fi
    if ! other="$(run_dir_own_files_only "$dir")"; then
      run_dir_refuse "Im Laufverzeichnis $dir liegt $other, das nicht vom Lauf stammt (eine eigene oder geänderte Projektdatei); das Verzeichnis wird nicht gelöscht."
      return 1
    fi
    rm -rf -- "$dir"
  fi
  mkdir -p -- "$dir/exec/Q7-Vndrl" "$dir/data" "$dir/temp" "$dir/zozu/NADS" "$dir/projekt"
  # The mark first: a run stopped while copying leaves a directory the next
  # run may remove.
  printf '%s\n' "Angelegt von scripts/run.sh; der nächste Lauf löscht dieses Verzeichnis." >"$dir/$RUN_DIR_MARK"
  ln -s "$repo/data" "$dir/exec/Q7-Vndrl/DATA"
  ln -s "$repo"/data/bitmaps/*.bmp "$dir/exec/"
  cp -r "$repo/data/NAD" "$dir/data/NAD"
  for f in W1_01.inp W1_01.txt; do
    cp "$repo/data/sample/$f" "$dir/projekt/"
    printf '%s %s\n' "$(cksum <"$dir/projekt/$f")" "$f" >>"$dir/$RUN_DIR_MARK"
  done
}
