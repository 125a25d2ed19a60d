# shellcheck shell=bash
# The run directory of scripts/run.sh (sourced by it). A run makes the
# directory itself and lists in its mark every entry it makes: directories,
# files with their checksum and size, symbolic links with their target. The
# next run removes those entries, by name and only while they are as made,
# and nothing at all when anything else lies there, one of them was
# changed, a program works in the directory, or an entry cannot be read or
# removed. It moves the directory aside first and checks it there once more
# before it removes anything, so that nothing can slip in unchecked, and it
# removes each entry from inside the directory that holds it, once that is
# found to be the very directory it checked (a directory swapped for a
# symbolic link meanwhile stops it, the link never followed).
#
#     run_dir_resolve DIR
#         DIR as the user means it, physically, on standard output: "~" and
#         "~/..." below HOME, a relative path below the current directory,
#         symbolic links and ".." of the parents resolved (the last name
#         itself stays as it is, a symbolic link too).
#
#     prepare_run_dir DIR REPOSITORY
#         DIR (physical, see run_dir_resolve) missing: made (with its
#         parents, which are never removed) and marked. DIR a run directory: its entries removed and made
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

# The command that starts a run, as the refusals suggest it with another
# directory (run.sh sets it to its own path).
RUN_DIR_COMMAND="${RUN_DIR_COMMAND:-bash scripts/run.sh}"

run_dir_refuse() {
  printf '%s\n' "$@" >&2
  printf '%s\n' "scripts/run.sh entfernt nur, was es selbst angelegt hat, und nur solange es unverändert ist." \
    "Bitte mit WT_RUN_DIR ein anderes Verzeichnis nennen, das es noch nicht gibt, oder das Verzeichnis selbst räumen, z. B.:" \
    "    WT_RUN_DIR=~/wandtafel-beispiel $RUN_DIR_COMMAND" >&2
  return 1
}

run_dir_resolve() {
  local dir="$1" home base parent
  case "$dir" in
    "~") dir="${HOME:-~}" ;;
    "~/"*) [ -z "${HOME:-}" ] || dir="$HOME/${dir#"~/"}" ;;
  esac
  case "$dir" in /*) ;; *) dir="$(pwd -P)/$dir" ;; esac
  while [ "$dir" != / ] && [ "${dir%/}" != "$dir" ]; do dir="${dir%/}"; done
  base="${dir##*/}"
  parent="${dir%/*}"
  if [ "$base" = . ] || [ "$base" = .. ] || [ -z "$base" ]; then
    realpath -m -- "$dir"
  else
    parent="$(realpath -m -- "${parent:-/}")" || return 1
    printf '%s\n' "${parent%/}/$base"
  fi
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
# run_dir_sum_files), RUN_DIR_FILE_ID ("MAJOR:MINOR:INODE"), RUN_DIR_NODE
# ("DEVICE:INODE" as stat -c %d:%i gives it); RUN_DIR_ROOT_NODE the same of
# DIR itself.
run_dir_scan() {
  local dir="$1" type path target dev ino
  RUN_DIR_PATH=() RUN_DIR_TYPE=() RUN_DIR_LINE=() RUN_DIR_FILE_ID=() RUN_DIR_NODE=()
  RUN_DIR_ROOT_NODE="$(stat -c %d:%i -- "$dir" 2>/dev/null)"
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
    RUN_DIR_NODE+=("$dev:$ino")
  done < <(find -P "$1" -mindepth 1 -printf '%y\0%P\0%l\0%D\0%i\0' 2>/dev/null)
}

# The mark lines of the scanned files the mark lists (the others cannot be
# the run's, whatever they hold), from one cksum; 1 when that fails (a file
# could not be read after all).
run_dir_sum_files() {
  local dir="$1" i line lines
  local -a at=() files=()
  for i in "${!RUN_DIR_PATH[@]}"; do
    [ "${RUN_DIR_TYPE[i]}" = f ] && [ -n "${RUN_DIR_MADE["${RUN_DIR_PATH[i]}"]-}" ] || continue
    at+=("$i")
    files+=("${RUN_DIR_PATH[i]}")
  done
  [ "${#files[@]}" -gt 0 ] || return 0
  lines="$(run_dir_file_lines "$dir" "${files[@]}" -- "${files[@]}" 2>/dev/null)" || return 1
  i=0
  while IFS= read -r line; do
    RUN_DIR_LINE[${at[i]}]="$line"
    i=$((i + 1))
  done <<<"$lines"
}

# The first entry below DIR (or DIR itself) the run could not read or
# clear, with the reason, in RUN_DIR_BLOCKED; 0 when there is one. Every
# directory must be readable, searchable and writable (its entries are
# listed, checked and removed), every file the mark lists readable (its
# checksum). DIR's own parent must be writable too: the directory is moved
# aside there before it is cleared.
run_dir_blocked() {
  local dir="$1" i path parent
  RUN_DIR_BLOCKED=""
  parent="$(dirname -- "$dir")"
  if [ ! -w "$parent" ] || [ ! -x "$parent" ]; then
    RUN_DIR_BLOCKED="Das Verzeichnis $parent, in dem das Laufverzeichnis liegt, darf der Benutzer »$(id -un)« nicht ändern (es gehört »$(stat -c %U -- "$parent" 2>/dev/null)«, Rechte $(stat -c %A -- "$parent" 2>/dev/null))."
    return 0
  fi
  if [ ! -r "$dir" ] || [ ! -w "$dir" ] || [ ! -x "$dir" ]; then
    RUN_DIR_BLOCKED="Das Laufverzeichnis $dir lässt sich nicht lesen oder nicht ändern (Rechte $(stat -c %A -- "$dir" 2>/dev/null))."
    return 0
  fi
  for i in "${!RUN_DIR_PATH[@]}"; do
    path="${RUN_DIR_PATH[i]}"
    case "${RUN_DIR_TYPE[i]}" in
      d)
        if [ ! -r "$dir/$path" ] || [ ! -w "$dir/$path" ] || [ ! -x "$dir/$path" ]; then
          RUN_DIR_BLOCKED="Im Laufverzeichnis $dir lässt sich $dir/$path nicht lesen oder nicht ändern (Rechte $(stat -c %A -- "$dir/$path" 2>/dev/null))."
          return 0
        fi
        ;;
      f)
        if [ -n "${RUN_DIR_MADE["$path"]-}" ] && [ ! -r "$dir/$path" ]; then
          RUN_DIR_BLOCKED="Im Laufverzeichnis $dir lässt sich $dir/$path nicht lesen (Rechte $(stat -c %A -- "$dir/$path" 2>/dev/null))."
          return 0
        fi
        ;;
    esac
  done
  return 1
}

# A lock file's record, read as the program reads it (complete lines only;
# a line without its end was cut off): RUN_DIR_LOCK_PID (0 none),
# RUN_DIR_LOCK_HOST ("" none) and the record as a German phrase in
# RUN_DIR_LOCK_WHO.
# RUN_DIR_LOCK_PLAIN is 1 when the record is empty, or holds nothing but
# complete "pid", "user" and "host" lines, as the program writes it.
run_dir_read_lock() {
  local file="$1" line key value user=""
  RUN_DIR_LOCK_PID=0
  RUN_DIR_LOCK_HOST=""
  RUN_DIR_LOCK_PLAIN=1
  [ -r "$file" ] && [ "$(head -c 1025 -- "$file" 2>/dev/null | wc -c)" -le 1024 ] || RUN_DIR_LOCK_PLAIN=0
  if [ -s "$file" ] && [ "$(tail -c 1 -- "$file" 2>/dev/null | od -An -c | tr -d ' ')" != '\n' ]; then
    RUN_DIR_LOCK_PLAIN=0
  fi
  while IFS= read -r line; do
    line="${line%$'\r'}"
    key="${line%% *}"
    value="${line#* }"
    if [ "$key" = "$line" ] || [ -z "$value" ]; then
      RUN_DIR_LOCK_PLAIN=0
      continue
    fi
    case "$key" in
      pid)
        if [[ "$value" =~ ^[0-9]{1,9}$ ]] && [ "$((10#$value))" -gt 0 ]; then
          RUN_DIR_LOCK_PID="$((10#$value))"
        else
          RUN_DIR_LOCK_PLAIN=0
        fi
        ;;
      user) user="$value" ;;
      host) RUN_DIR_LOCK_HOST="$value" ;;
      *) RUN_DIR_LOCK_PLAIN=0 ;;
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

# A process of this system that works below DIR: its working directory, or
# a file it holds open, lies there. 0 with a German line in RUN_DIR_USE when
# there is one the user may see (all, for root); this script and the
# shells it was started from (they wait for it) do not count.
run_dir_process_inside() {
  local dir="$1" link target pid line
  local -A mine=()
  pid=$$
  while [ -n "$pid" ] && [ "$pid" -gt 1 ] && [ -z "${mine["$pid"]-}" ]; do
    mine["$pid"]=1
    line="$(grep -m 1 '^PPid:' "/proc/$pid/status" 2>/dev/null)"
    pid="${line//[!0-9]/}"
  done
  mine["${BASHPID:-$$}"]=1
  # DIR as a pattern of find's -lname, its own * ? [ \ meant literally.
  local pattern="${dir//\\/\\\\}"
  pattern="${pattern//\*/\\*}" pattern="${pattern//\?/\\?}" pattern="${pattern//\[/\\[}"
  while IFS= read -r -d '' link && IFS= read -r -d '' target; do
    [ "$target" = "$dir" ] || [ "${target#"$dir"/}" != "$target" ] || continue
    pid="${link#/proc/}"
    pid="${pid%%/*}"
    [ -z "${mine["$pid"]-}" ] || continue
    [ -d "/proc/$pid" ] || continue
    line="$(cat -- "/proc/$pid/comm" 2>/dev/null)"
    case "$link" in
      */cwd) RUN_DIR_USE="Der Prozess $pid (${line:-?}) arbeitet im Laufverzeichnis: sein Arbeitsverzeichnis ist $target." ;;
      *) RUN_DIR_USE="Der Prozess $pid (${line:-?}) hat im Laufverzeichnis $target offen." ;;
    esac
    return 0
  done < <(find -P /proc/[0-9]*/cwd /proc/[0-9]*/fd -maxdepth 1 -type l \( -lname "$pattern" -o -lname "$pattern/*" \) \
             -printf '%p\0%l\0' 2>/dev/null)
  return 1
}

# Whether a program works in the scanned directory DIR: 0 with a German
# line in RUN_DIR_USE when a file below it carries a lock of the system, a
# lock file (*.lock) names a process that lives on this host, or one of
# another host or of none that can be read (whether that one still runs
# cannot be seen from here), or a process works below it
# (run_dir_process_inside); else 1. The lock of a project file the run
# made, left by a process of this host that ended (or empty), goes into
# RUN_DIR_STALE_LOCK; every other lock file is a file of the user's.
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
    case "$path" in projekt/*.inp.lock) ;; *) continue ;; esac
    [[ "${RUN_DIR_MADE["${path%.lock}"]-}" == "f "* ]] || continue
    if [ "$RUN_DIR_LOCK_PLAIN" = 1 ] && { [ ! -s "$dir/$path" ] ||
      { [ "$RUN_DIR_LOCK_PID" -gt 0 ] && [ "$RUN_DIR_LOCK_HOST" = "$here" ]; }; }; then
      RUN_DIR_STALE_LOCK["$path"]=1
    fi
  done
  run_dir_process_inside "$dir"
}

# Which scanned entries are the run's as it made them: RUN_DIR_OWN (1 or
# 0 for each). The mark is the run's too, and so is the lock file the
# program left beside the run's project file (run_dir_in_use).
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
    elif [ -n "${RUN_DIR_STALE_LOCK["$path"]-}" ]; then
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
  local dir="$1" found owner
  declare -gA RUN_DIR_MADE=() RUN_DIR_STALE_LOCK=() RUN_DIR_LOCKED=()
  declare -ga RUN_DIR_PATH=() RUN_DIR_TYPE=() RUN_DIR_LINE=() RUN_DIR_FILE_ID=() RUN_DIR_NODE=() RUN_DIR_OWN=()
  declare -g RUN_DIR_ROOT_NODE=""
  if [ -L "$dir" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir ist ein symbolischer Verweis; es wird nicht benutzt und nicht gelöscht."
    return 1
  fi
  [ -e "$dir" ] || return 0
  if [ ! -d "$dir" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir ist kein Verzeichnis; es wird nicht benutzt und nicht gelöscht."
    return 1
  fi
  owner="$(stat -c %U -- "$dir" 2>/dev/null || echo "?")"
  if [ "$(stat -c %u -- "$dir" 2>/dev/null)" != "$(id -u)" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir gehört dem Benutzer »$owner«, nicht »$(id -un)«; es wird nicht benutzt und nicht gelöscht."
    return 1
  fi
  if [ ! -r "$dir" ] || [ ! -x "$dir" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir lässt sich nicht lesen (Rechte $(stat -c %A -- "$dir" 2>/dev/null)); es wird nicht gelöscht."
    return 1
  fi
  if [ -L "$dir/$RUN_DIR_MARK" ] || [ ! -f "$dir/$RUN_DIR_MARK" ]; then
    run_dir_refuse "Das Laufverzeichnis $dir gibt es schon, und kein früherer Lauf hat es angelegt (es trägt nicht dessen Marke $RUN_DIR_MARK); es wird nicht benutzt und nicht gelöscht."
    return 1
  fi
  if [ ! -r "$dir/$RUN_DIR_MARK" ]; then
    run_dir_refuse "Die Marke $dir/$RUN_DIR_MARK lässt sich nicht lesen; das Verzeichnis wird nicht gelöscht."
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
  if run_dir_blocked "$dir"; then
    run_dir_refuse "$RUN_DIR_BLOCKED" "Es wird nichts entfernt."
    return 1
  fi
  if ! run_dir_sum_files "$dir"; then
    run_dir_refuse "Im Laufverzeichnis $dir lässt sich eine der verzeichneten Dateien nicht lesen; es wird nichts entfernt."
    return 1
  fi
  run_dir_classify
  if found="$(run_dir_foreign "$dir")"; then
    run_dir_refuse "Im Laufverzeichnis $dir liegt, was nicht vom Lauf stammt oder seit ihm geändert wurde:" "$found" \
      "Das Verzeichnis wird nicht gelöscht."
    return 1
  fi
  return 0
}

# Whether the entry I of the checked directory is still as the check found
# it, looked at by its NAME in the working directory (the directory that
# holds it): a file with the same checksum and size, a link with the same
# target, the lock file still the stale lock it was.
run_dir_unchanged() {
  local i="$1" name="$2" path="${RUN_DIR_PATH[$1]}" now
  case "${RUN_DIR_TYPE[i]}" in
    d) [ -d "$name" ] && [ ! -L "$name" ] ;;
    l) [ -L "$name" ] && [ "l $path"$'\t'"$(readlink -- "$name")" = "${RUN_DIR_LINE[i]}" ] ;;
    f)
      [ -f "$name" ] && [ ! -L "$name" ] || return 1
      if [ -n "${RUN_DIR_STALE_LOCK["$path"]-}" ]; then
        run_dir_read_lock "$name"
        [ "$RUN_DIR_LOCK_PLAIN" = 1 ] && { [ ! -s "$name" ] ||
          { [ "$RUN_DIR_LOCK_HOST" = "$(uname -n)" ] && ! kill -0 "$RUN_DIR_LOCK_PID" 2>/dev/null &&
            [ ! -d "/proc/$RUN_DIR_LOCK_PID" ]; }; }
        return
      fi
      [ "$path" = "$RUN_DIR_MARK" ] && return 0
      now="$(run_dir_file_lines . "$path" -- "$name" 2>/dev/null)" && [ "$now" = "${RUN_DIR_LINE[i]}" ]
      ;;
    *) return 1 ;;
  esac
}

# Called by run_dir_clear before it looks at each entry (DIR the directory
# being cleared, PATH the entry below it): does nothing. A test defines it
# anew to change the directory at that point.
run_dir_clearing() { :; }

# Removes the entries of the checked directory DIR that the check found
# the run's, the deepest first, each only when it is still as checked:
# files and links by name, directories only when empty, the mark last.
# Each entry is looked at and removed by its name inside the directory
# that holds it, entered first and found to be the very directory the
# check scanned there (its device and inode): a directory on the way that
# was swapped for a symbolic link, or for another directory, since the
# check leads elsewhere, and nothing there is touched. 1 with a German
# message naming the entry when one stays; what was not removed yet stays
# as it is. Runs in a subshell of its own (it changes the working
# directory).
run_dir_clear() (
  local dir="$1" shown="$2" i path parent
  local -A node=([.]="$RUN_DIR_ROOT_NODE")
  for i in "${!RUN_DIR_PATH[@]}"; do
    [ "${RUN_DIR_TYPE[i]}" != d ] || node["${RUN_DIR_PATH[i]}"]="${RUN_DIR_NODE[i]}"
  done
  # Into DIR's directory PARENT ("." DIR itself), when it is the one
  # scanned; the subshell stays there for the next entry of the same
  # directory.
  local inside=""
  run_dir_enter() {
    [ "$1" != "$inside" ] || return 0
    inside=""
    [ -n "${node["$1"]-}" ] && cd -P -- "$dir/$1" 2>/dev/null &&
      [ "$(stat -c %d:%i -- . 2>/dev/null)" = "${node["$1"]}" ] && inside="$1"
  }
  for ((i = ${#RUN_DIR_PATH[@]} - 1; i >= 0; i--)); do
    path="${RUN_DIR_PATH[i]}"
    [ "${RUN_DIR_OWN[i]}" = 1 ] && [ "$path" != "$RUN_DIR_MARK" ] || continue
    run_dir_clearing "$dir" "$path"
    parent=.
    [ "${path%/*}" = "$path" ] || parent="${path%/*}"
    if ! run_dir_enter "$parent" || ! run_dir_unchanged "$i" "${path##*/}"; then
      run_dir_refuse "Im Laufverzeichnis $shown wurde $shown/$path während des Räumens geändert; es bleibt, wie alles noch nicht Entfernte."
      return 1
    fi
    case "${RUN_DIR_TYPE[i]}" in
      d) rmdir -- "${path##*/}" 2>/dev/null ;;
      *) rm -f -- "${path##*/}" 2>/dev/null ;;
    esac || {
      if [ "${RUN_DIR_TYPE[i]}" = d ] && [ -n "$(ls -A -- "${path##*/}" 2>/dev/null)" ]; then
        run_dir_refuse "Im Laufverzeichnis $shown ist in $shown/$path während des Räumens etwas hinzugekommen; es bleibt, wie alles noch nicht Entfernte."
      else
        run_dir_refuse "Im Laufverzeichnis $shown lässt sich $shown/$path nicht entfernen; es bleibt, wie alles noch nicht Entfernte."
      fi
      return 1
    }
  done
  if ! run_dir_enter .; then
    run_dir_refuse "Das Laufverzeichnis $shown wurde während des Räumens geändert; es bleibt, wie alles noch nicht Entfernte."
    return 1
  fi
  # DIR itself by its name in its parent, when that name still is DIR.
  rm -f -- "$RUN_DIR_MARK" 2>/dev/null && cd -P -- "$(dirname -- "$dir")" 2>/dev/null &&
    [ "$(stat -c %d:%i -- "${dir##*/}" 2>/dev/null)" = "$RUN_DIR_ROOT_NODE" ] && rmdir -- "${dir##*/}" 2>/dev/null || {
    run_dir_refuse "Im Laufverzeichnis $shown ist während des Räumens etwas hinzugekommen; es bleibt stehen."
    return 1
  }
)

# Puts the directory moved aside (ASIDE) back to DIR; else says where it is.
run_dir_put_back() {
  local aside="$1" dir="$2"
  if [ -d "$aside" ] && [ ! -L "$aside" ] && [ ! -e "$dir" ] && [ ! -L "$dir" ] &&
    mv -T -n -- "$aside" "$dir" 2>/dev/null && [ ! -e "$aside" ]; then
    return 0
  fi
  printf '%s\n' "Das Laufverzeichnis liegt jetzt unter $aside (an seiner Stelle $dir ist inzwischen etwas anderes)." >&2
}

prepare_run_dir() {
  local dir="$1" repo="$2" path f
  local -a annex=()
  run_dir_check "$dir" || return 1
  if [ -d "$dir" ]; then
    # Aside first: from here nobody reaches the directory by its name, and
    # what works in it still is seen by the second check.
    local aside message
    aside="$(mktemp -d -- "$(dirname -- "$dir")/.${dir##*/}.raeumen.XXXXXX" 2>/dev/null)" &&
      mv -T -- "$dir" "$aside" 2>/dev/null || {
      [ -z "$aside" ] || rmdir -- "$aside" 2>/dev/null
      run_dir_refuse "Das Laufverzeichnis $dir lässt sich nicht beiseite legen; es wird nichts entfernt."
      return 1
    }
    if ! message="$({ run_dir_check "$aside" && run_dir_clear "$aside" "$dir"; } 2>&1)"; then
      printf '%s\n' "${message//"$aside"/"$dir"}" >&2
      run_dir_put_back "$aside" "$dir"
      return 1
    fi
    if ! mkdir -- "$dir" 2>/dev/null; then
      run_dir_refuse "Das Laufverzeichnis $dir ist während des Räumens neu entstanden; es wird nicht benutzt."
      return 1
    fi
  else
    local parent
    parent="$(dirname -- "$dir")"
    if ! mkdir -p -- "$parent" 2>/dev/null || ! mkdir -- "$dir" 2>/dev/null; then
      run_dir_refuse "Das Laufverzeichnis $dir lässt sich nicht anlegen (fehlende Rechte in $parent?)."
      return 1
    fi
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
  cp -n -- "$repo/data/sample/W1_01.inp" "$repo/data/sample/W1_01.txt" "$dir/projekt/" || return 1
}
