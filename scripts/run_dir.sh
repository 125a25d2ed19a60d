# shellcheck shell=bash
# The run directory of scripts/run.sh (sourced by it). A run makes the
# directory itself and lists in its mark every entry it makes: directories,
# files with their checksum and size, symbolic links with their target. The
# next run removes those entries, by name and only while they are as made,
# and nothing at all when anything else lies there, one of them was
# changed, or a program works in the directory.
#
#     prepare_run_dir DIR REPOSITORY
#         DIR missing: made (with its parents, which are never removed)
#         and marked. DIR a run directory: its entries removed and made
#         anew. Anything else (a directory the run did not make, empty
#         too; a file; a symbolic link; a run directory holding something
#         of the user's or in use) is left as it is: a German message on
#         standard error names the directory and what was found, and the
#         function returns 1. On success it returns 0 with the sample
#         copied and every entry listed in the mark.
#     run_dir_check DIR
#         The decision alone: 0 when DIR may be made afresh, else the
#         message and 1; nothing is changed.
#     run_dir_record DIR PATH...
#         Adds files the run made below DIR (paths relative to DIR) to the
#         mark, as they are now.

# Name of the mark and its first line. The mark's other lines are one entry
# each, the path relative to the run directory:
#     d PATH                directory
#     f CKSUM SIZE PATH     file (cksum of its bytes)
#     l PATH<TAB>TARGET     symbolic link
# and comment lines beginning with "#". An entry is listed before it is
# made: one listed but missing is passed over, one made but cut short does
# not match and is named instead of removed.
readonly RUN_DIR_MARK=.wandtafel-lauf
readonly RUN_DIR_MARK_FORM="wandtafel-lauf 2"

# At most this many entries are named in a refusal.
readonly RUN_DIR_NAMED_MAX=12

run_dir_refuse() {
  printf '%s\n' "$@" >&2
  printf '%s\n' "scripts/run.sh entfernt nur, was es selbst angelegt hat, und nur solange es unverändert ist." \
    "Bitte mit WT_RUN_DIR ein anderes Verzeichnis nennen, das es noch nicht gibt, oder das Verzeichnis selbst räumen." >&2
  return 1
}

# The "f" lines of files, from one cksum over them: BASE the directory the
# paths are relative to, LABEL... the paths the lines get (one per file, in
# the same order), after a "--" the files. 1 when one cannot be read.
run_dir_file_lines() {
  local base="$1" sums line i=0
  shift
  local -a labels=()
  while [ "$1" != "--" ]; do labels+=("$1"); shift; done
  shift
  [ "$#" -gt 0 ] || return 0
  sums="$(cd -P -- "$base" && cksum -- "$@")" || return 1
  while IFS= read -r line; do
    [[ "$line" =~ ^([0-9]+)\ ([0-9]+)\ . ]] || return 1
    printf 'f %s %s %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${labels[i]}"
    i=$((i + 1))
  done <<<"$sums"
  [ "$i" -eq "${#labels[@]}" ]
}

run_dir_record() {
  local dir="$1" lines
  shift
  lines="$(run_dir_file_lines "$dir" "$@" -- "$@")" || {
    printf '%s\n' "scripts/run.sh: Dateien in $dir lassen sich nicht verzeichnen: $*" >&2
    return 1
  }
  [ -z "$lines" ] || printf '%s\n' "$lines" >>"$dir/$RUN_DIR_MARK"
}

# The run's entries of DIR's mark into the associative array RUN_DIR_MADE
# (path -> mark line); 1 when the mark is not one of this form.
run_dir_read_mark() {
  local dir="$1" line path first=1
  RUN_DIR_MADE=()
  while IFS= read -r line || [ -n "$line" ]; do
    if [ "$first" = 1 ]; then
      [ "$line" = "$RUN_DIR_MARK_FORM" ] || return 1
      first=0
      continue
    fi
    case "$line" in
      "#"*) continue ;;
      "d "?*) path="${line#d }" ;;
      "l "?*$'\t'?*) path="${line#l }" path="${path%%$'\t'*}" ;;
      "f "*)
        [[ "$line" =~ ^f\ [0-9]+\ [0-9]+\ (.+)$ ]] || return 1
        path="${BASH_REMATCH[1]}"
        ;;
      *) return 1 ;;
    esac
    RUN_DIR_MADE["$path"]="$line"
  done <"$dir/$RUN_DIR_MARK"
  [ "$first" = 0 ]
}

# Every entry below DIR, in the order find gives it (a directory before
# what it holds): RUN_DIR_PATH (relative), RUN_DIR_TYPE (find's %y),
# RUN_DIR_LINE (its mark line as it is now; for a file only after
# run_dir_sum_files), RUN_DIR_FILE_ID ("MAJOR:MINOR:INODE").
run_dir_scan() {
  local dir="$1" type path target dev ino
  RUN_DIR_PATH=() RUN_DIR_TYPE=() RUN_DIR_LINE=() RUN_DIR_FILE_ID=()
  while IFS= read -r -d '' type && IFS= read -r -d '' path && IFS= read -r -d '' target &&
    IFS= read -r -d '' dev && IFS= read -r -d '' ino; do
    RUN_DIR_PATH+=("$path")
    RUN_DIR_TYPE+=("$type")
    case "$type" in
      d) RUN_DIR_LINE+=("d $path") ;;
      l) RUN_DIR_LINE+=("l $path"$'\t'"$target") ;;
      *) RUN_DIR_LINE+=("") ;;
    esac
    RUN_DIR_FILE_ID+=("$(((dev >> 8 & 0xfff) | (dev >> 32 & ~0xfff))):$(((dev & 0xff) | (dev >> 12 & ~0xff))):$ino")
  done < <(find -P "$1" -mindepth 1 -printf '%y\0%P\0%l\0%D\0%i\0' 2>/dev/null)
}

# The mark lines of the scanned files the mark lists (the others cannot be
# the run's, whatever they hold), from one cksum.
run_dir_sum_files() {
  local dir="$1" i line
  local -a at=() files=()
  for i in "${!RUN_DIR_PATH[@]}"; do
    [ "${RUN_DIR_TYPE[i]}" = f ] && [ -n "${RUN_DIR_MADE["${RUN_DIR_PATH[i]}"]-}" ] || continue
    at+=("$i")
    files+=("${RUN_DIR_PATH[i]}")
  done
  [ "${#files[@]}" -gt 0 ] || return 0
  i=0
  while IFS= read -r line; do
    RUN_DIR_LINE[${at[i]}]="$line"
    i=$((i + 1))
  done < <(run_dir_file_lines "$dir" "${files[@]}" -- "${files[@]}" 2>/dev/null)
}

# A lock file's record, read as the program reads it (complete lines only;
# a line without its end was cut off): RUN_DIR_LOCK_PID (0 none),
# RUN_DIR_LOCK_HOST ("" none) and the record as a German phrase in
# RUN_DIR_LOCK_WHO.
run_dir_read_lock() {
  local file="$1" line key value user=""
  RUN_DIR_LOCK_PID=0
  RUN_DIR_LOCK_HOST=""
  while IFS= read -r line; do
    line="${line%$'\r'}"
    key="${line%% *}"
    value="${line#* }"
    [ "$key" != "$line" ] && [ -n "$value" ] || continue
    case "$key" in
      pid) [[ "$value" =~ ^[0-9]{1,9}$ ]] && [ "$((10#$value))" -gt 0 ] && RUN_DIR_LOCK_PID="$((10#$value))" ;;
      user) user="$value" ;;
      host) RUN_DIR_LOCK_HOST="$value" ;;
    esac
  done < <(head -c 1024 -- "$file" 2>/dev/null)
  RUN_DIR_LOCK_WHO=""
  if [ "$RUN_DIR_LOCK_PID" -gt 0 ]; then
    RUN_DIR_LOCK_WHO="Prozess $RUN_DIR_LOCK_PID"
    [ -z "$user" ] || RUN_DIR_LOCK_WHO+=" von $user"
    if [ -n "$RUN_DIR_LOCK_HOST" ]; then
      RUN_DIR_LOCK_WHO+=" auf dem Rechner $RUN_DIR_LOCK_HOST"
    else
      RUN_DIR_LOCK_WHO+="; die Sperrdatei nennt keinen lesbaren Rechner"
    fi
  fi
}

# The files the system holds a lock on (fcntl, flock or open file
# description locks) into the associative array RUN_DIR_LOCKED, keyed
# "MAJOR:MINOR:INODE".
run_dir_locked_files() {
  local n a b c d e rest
  RUN_DIR_LOCKED=()
  [ -r /proc/locks ] || return 0
  while read -r n a b c d e rest; do
    # A waiting lock's line has "->" after its number.
    if [ "$a" = "->" ]; then
      read -r a b c d e rest <<<"$b $c $d $e $rest"
    fi
    [[ "$e" =~ ^([0-9a-f]+):([0-9a-f]+):([0-9]+)$ ]] || continue
    RUN_DIR_LOCKED["$((16#${BASH_REMATCH[1]})):$((16#${BASH_REMATCH[2]})):${BASH_REMATCH[3]}"]=1
  done </proc/locks
}

# Whether a program works in the scanned directory DIR: 0 with a German
# line in RUN_DIR_USE when a file below it carries a lock of the system,
# or a lock file (*.lock) names a process that lives on this host, or one
# of another host or of none that can be read (whether that one still runs
# cannot be seen from here); else 1. The other lock files (of a process of
# this host that ended, or naming none) go into RUN_DIR_STALE_LOCK.
run_dir_in_use() {
  local dir="$1" i path here
  RUN_DIR_STALE_LOCK=()
  RUN_DIR_USE=""
  here="$(uname -n)"
  run_dir_locked_files
  for i in "${!RUN_DIR_PATH[@]}"; do
    path="${RUN_DIR_PATH[i]}"
    if [ -n "${RUN_DIR_LOCKED["${RUN_DIR_FILE_ID[i]}"]-}" ]; then
      run_dir_read_lock "$dir/$path"
      RUN_DIR_USE="Die Datei $dir/$path ist gesperrt${RUN_DIR_LOCK_WHO:+ ($RUN_DIR_LOCK_WHO)}: ein Programm arbeitet im Laufverzeichnis."
      return 0
    fi
    [ "${RUN_DIR_TYPE[i]}" = f ] || continue
    case "$path" in *.lock) ;; *) continue ;; esac
    run_dir_read_lock "$dir/$path"
    if [ "$RUN_DIR_LOCK_PID" -gt 0 ]; then
      if [ "$RUN_DIR_LOCK_HOST" != "$here" ]; then
        RUN_DIR_USE="Die Sperrdatei $dir/$path nennt ein Programm, das auf einem anderen Rechner laufen kann ($RUN_DIR_LOCK_WHO)."
        return 0
      fi
      if kill -0 "$RUN_DIR_LOCK_PID" 2>/dev/null || [ -d "/proc/$RUN_DIR_LOCK_PID" ]; then
        RUN_DIR_USE="Die Sperrdatei $dir/$path nennt ein laufendes Programm ($RUN_DIR_LOCK_WHO): es arbeitet im Laufverzeichnis."
        return 0
      fi
    fi
    RUN_DIR_STALE_LOCK["$path"]=1
  done
  return 1
}

# Which scanned entries are the run's as it made them: RUN_DIR_OWN (1 or
# 0 for each). The mark is the run's too, and so is the lock file a program
# left beside a file of the run (not in use).
run_dir_classify() {
  local i path
  RUN_DIR_OWN=()
  for i in "${!RUN_DIR_PATH[@]}"; do
    path="${RUN_DIR_PATH[i]}"
    RUN_DIR_OWN[i]=0
    if [ "$path" = "$RUN_DIR_MARK" ] && [ "${RUN_DIR_TYPE[i]}" = f ]; then
      RUN_DIR_OWN[i]=1
    elif [ -n "${RUN_DIR_LINE[i]}" ] && [ "${RUN_DIR_MADE["$path"]-}" = "${RUN_DIR_LINE[i]}" ]; then
      RUN_DIR_OWN[i]=1
    elif [ -n "${RUN_DIR_STALE_LOCK["$path"]-}" ] && [ -n "${RUN_DIR_MADE["${path%.lock}"]-}" ]; then
      RUN_DIR_OWN[i]=1
    fi
  done
}

# The classified entries of DIR that are not the run's, one a line, at most
# RUN_DIR_NAMED_MAX and a line with the number of the others; nothing below
# a directory named is named again. 0 when there is none.
run_dir_foreign() {
  local dir="$1" i path named=0 more=0 top=""
  for i in "${!RUN_DIR_PATH[@]}"; do
    path="${RUN_DIR_PATH[i]}"
    [ "${RUN_DIR_OWN[i]}" = 0 ] || continue
    if [ -n "$top" ] && [ "${path#"$top"/}" != "$path" ]; then continue; fi
    [ "${RUN_DIR_TYPE[i]}" != d ] || top="$path"
    if [ "$named" -lt "$RUN_DIR_NAMED_MAX" ]; then
      if [ -n "${RUN_DIR_MADE["$path"]-}" ]; then
        printf '  %s (seit dem Lauf geändert)\n' "$dir/$path"
      else
        printf '  %s\n' "$dir/$path"
      fi
      named=$((named + 1))
    else
      more=$((more + 1))
    fi
  done
  [ "$more" -eq 0 ] || printf '  %s\n' "und $more weitere"
  [ "$named" -gt 0 ]
}

run_dir_check() {
  local dir="$1" found
  declare -gA RUN_DIR_MADE=() RUN_DIR_STALE_LOCK=() RUN_DIR_LOCKED=()
  declare -ga RUN_DIR_PATH=() RUN_DIR_TYPE=() RUN_DIR_LINE=() RUN_DIR_FILE_ID=() RUN_DIR_OWN=()
  if [ -L "$dir" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir ist ein symbolischer Verweis; es wird nicht benutzt und nicht gelöscht."
    return 1
  fi
  [ -e "$dir" ] || return 0
  if [ ! -d "$dir" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir ist kein Verzeichnis; es wird nicht benutzt und nicht gelöscht."
    return 1
  fi
  if [ -L "$dir/$RUN_DIR_MARK" ] || [ ! -f "$dir/$RUN_DIR_MARK" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir gibt es schon, und kein früherer Lauf hat es angelegt (es trägt nicht dessen Marke $RUN_DIR_MARK); es wird nicht benutzt und nicht gelöscht."
    return 1
  fi
  if ! run_dir_read_mark "$dir"; then
    run_dir_refuse "Die Marke $dir/$RUN_DIR_MARK verzeichnet nicht, was der Lauf angelegt hat (von einem älteren scripts/run.sh oder beschädigt); das Verzeichnis wird nicht gelöscht."
    return 1
  fi
  run_dir_scan "$dir"
  if run_dir_in_use "$dir"; then
    run_dir_refuse "$RUN_DIR_USE" "Das Laufverzeichnis $dir wird nicht gelöscht; erst dort sichern und das Programm beenden."
    return 1
  fi
  run_dir_sum_files "$dir"
  run_dir_classify
  if found="$(run_dir_foreign "$dir")"; then
    run_dir_refuse "Im Laufverzeichnis $dir liegt, was nicht vom Lauf stammt oder seit ihm geändert wurde:" "$found" \
      "Das Verzeichnis wird nicht gelöscht."
    return 1
  fi
  return 0
}

# Removes the entries of the checked run directory DIR that the check
# found the run's, the deepest first: files and links by name, directories
# only when empty. 1 with a message when anything stays. The mark stays,
# to be written anew.
run_dir_clear() {
  local dir="$1" i path
  for ((i = ${#RUN_DIR_PATH[@]} - 1; i >= 0; i--)); do
    path="${RUN_DIR_PATH[i]}"
    [ "${RUN_DIR_OWN[i]}" = 1 ] && [ "$path" != "$RUN_DIR_MARK" ] || continue
    case "${RUN_DIR_TYPE[i]}" in
      d) rmdir -- "$dir/$path" ;;
      *) rm -f -- "$dir/$path" ;;
    esac || {
      run_dir_refuse "Im Laufverzeichnis $dir lässt sich $path nicht entfernen (während des Räumens hinzugekommen?); der Rest bleibt stehen."
      return 1
    }
  done
}

prepare_run_dir() {
  local dir="$1" repo="$2" path f
  local -a annex=()
  run_dir_check "$dir" || return 1
  if [ -d "$dir" ]; then
    run_dir_clear "$dir" || return 1
  else
    mkdir -p -- "$(dirname -- "$dir")" && mkdir -- "$dir" || return 1
  fi
  while IFS= read -r -d '' path; do annex+=("$path"); done < <(cd -P -- "$repo/data" && find -P NAD -print0)
  # The list first, then the entries.
  {
    printf '%s\n%s\n' "$RUN_DIR_MARK_FORM" \
      "# Angelegt von scripts/run.sh; ein späterer Lauf entfernt nur die hier verzeichneten Einträge, solange sie unverändert sind."
    for path in exec exec/Q7-Vndrl data temp zozu zozu/NADS projekt; do printf 'd %s\n' "$path"; done
    printf 'l %s\t%s\n' exec/Q7-Vndrl/DATA "$repo/data"
    for f in "$repo"/data/bitmaps/*.bmp; do printf 'l %s\t%s\n' "exec/${f##*/}" "$f"; done
    for path in "${annex[@]}"; do
      [ ! -d "$repo/data/$path" ] || printf 'd data/%s\n' "$path"
    done
    local -a labels=() files=()
    for path in "${annex[@]}"; do
      [ -d "$repo/data/$path" ] || { labels+=("data/$path"); files+=("data/$path"); }
    done
    labels+=(projekt/W1_01.inp projekt/W1_01.txt)
    files+=(data/sample/W1_01.inp data/sample/W1_01.txt)
    run_dir_file_lines "$repo" "${labels[@]}" -- "${files[@]}"
  } >"$dir/$RUN_DIR_MARK" || return 1
  for path in exec exec/Q7-Vndrl data temp zozu zozu/NADS projekt; do mkdir -- "$dir/$path" || return 1; done
  ln -s -- "$repo/data" "$dir/exec/Q7-Vndrl/DATA" || return 1
  ln -s -- "$repo"/data/bitmaps/*.bmp "$dir/exec/" || return 1
  # Links in the annexes are copied as the files they name, as listed.
  cp -R -L -- "$repo/data/NAD" "$dir/data/NAD" || return 1
  cp -- "$repo/data/sample/W1_01.inp" "$repo/data/sample/W1_01.txt" "$dir/projekt/" || return 1
}
