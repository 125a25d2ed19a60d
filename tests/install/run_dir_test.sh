#!/usr/bin/env bash
# The run directory of scripts/run.sh: a run removes only what it made
# itself, each entry by name and only as it made it. Anything else in the
# directory, a changed entry, a program at work in it, or a directory the
# run did not make stops the script with a German message naming the
# directory and what was found, before it installs or builds anything, and
# every file stays as it was, also through a second run command.
#
#     run_dir_test.sh SOURCE_DIR [PROGRAM]
#
# The refusals run the script itself; the directories it may make or
# remove are made through its helper (the rest of a run builds). Both work
# on a small copy of the repository (the scripts and a few of the data
# files), except one run directory made from the repository itself and,
# with PROGRAM (the built wandtafel), the one the program works in.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
program="${2:-}"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
make_work_dir
sample="$source_dir/data/sample/W1_01.inp"
repo="$work/repo"
mkdir -p "$repo/scripts" "$repo/data/NAD" "$repo/data/bitmaps" "$repo/data/sample"
cp -- "$source_dir/scripts/run.sh" "$source_dir/scripts/run_dir.sh" "$repo/scripts/"
cp -- "$source_dir/data/NAD/Deutschland.NAD" "$source_dir/data/NAD/Standard.NAD" "$repo/data/NAD/"
printf 'BM\n' >"$repo/data/bitmaps/Eins.bmp"
printf 'BM\n' >"$repo/data/bitmaps/Zwei.bmp"
cp -- "$sample" "$source_dir/data/sample/W1_01.txt" "$repo/data/sample/"
# The packages are not this test's matter: the copy's package check finds
# none missing, whatever the machine has.
printf '#!/bin/sh\nexit 0\n' >"$repo/scripts/deps.sh"
here="$(uname -n)"
# A process id no system gives (above the largest pid_max, 4194304).
dead_pid=999999999

# The helper of the script, in a shell of its own; its status.
helper() {
  (source "$source_dir/scripts/run_dir.sh" && "$@")
}

# A directory as a scripted run leaves it: made by the helper (from the
# small repository, or the one given), then the event script and the run's
# outputs, listed as run.sh lists them.
outputs=(W1_01.oli W1_01.pdf W101.SPF W102.SPF W103.SPF W1_01_Ausnutzungen.png W1_01_Vorschau.png)
made_by_run() {
  local dir="$1" from="${2:-$repo}" f
  helper prepare_run_dir "$dir" "$from" >/dev/null 2>&1 || fail "$dir: vom Lauf nicht angelegt"
  local -a made=(beispiel.txt)
  printf 'wait 50\n' >"$dir/beispiel.txt"
  for f in "${outputs[@]}"; do
    printf 'Ausgabe %s\n' "$f" >"$dir/projekt/$f"
    made+=("projekt/$f")
  done
  helper run_dir_record "$dir" "${made[@]}" || fail "$dir: Ausgaben nicht verzeichnet"
}

# Everything below DIR: names, kinds, link targets, sizes, modes and bytes.
tree_of() {
  (cd "$1" 2>/dev/null && find . -printf '%y %m %s %p -> %l\n' | sort &&
    find . -type f -print0 | sort -z | xargs -0 -r sha256sum) 2>/dev/null
  ls -ld -- "$1" 2>/dev/null
}

# Refused: run.sh on DIR ends with 1 before anything is built, its message
# names DIR and each text given, and the tree under DIR is byte for byte as
# before; a second run command the same.
refused() {
  local label="$1" dir="$2" before after out status round text
  shift 2
  before="$(tree_of "$dir")"
  for round in 1 2; do
    out="$("${as_user[@]}" env WT_RUN_DIR="$dir" PATH="$work/nichts:$PATH" bash "$repo/scripts/run.sh" 2>&1)"
    status=$?
    after="$(tree_of "$dir")"
    [ "$status" -eq 1 ] || fail "$label ($round. Lauf): Status $status statt 1: $out"
    grep -Fq -- "$dir" <<<"$out" || fail "$label ($round. Lauf): die Meldung nennt $dir nicht: $out"
    for text in "$@"; do
      grep -Fq -- "$text" <<<"$out" || fail "$label ($round. Lauf): die Meldung nennt »$text« nicht: $out"
    done
    grep -q "cmake gerufen" <<<"$out" && fail "$label ($round. Lauf): gebaut trotz Weigerung"
    [ "$before" = "$after" ] || fail "$label ($round. Lauf): $dir wurde verändert"
  done
}
# Who runs the script: the user running the test (as_user empty), or, for
# the cases of modes root is not bound by, the user nobody.
as_user=()
# A cmake that must never run: the refusal comes before the build.
mkdir -p "$work/nichts"
printf '#!/bin/sh\necho "cmake gerufen" >&2\nexit 99\n' >"$work/nichts/cmake"
chmod +x "$work/nichts/cmake"

# --- What the user keeps in or beside a run's directory, or changed in it.
# One row a case: the name of the case, what the user did (a command run in
# the run directory) and what the refusal names (below the run directory).
cases=(
  "Projekt neben projekt|mkdir Beispiel && cp -- '$sample' Beispiel/W1_01.inp|Beispiel"
  "Projekt in einem Unterverzeichnis|mkdir projekt/Haus2 && cp -- '$sample' projekt/Haus2/W2_01.inp|projekt/Haus2"
  "Notiz im Projektverzeichnis|echo 'Statik prüfen' >projekt/Notiz.txt|projekt/Notiz.txt"
  "unterschriebenes PDF|echo '%PDF signiert' >projekt/W1_01_signiert.pdf|projekt/W1_01_signiert.pdf"
  "eigener Anhang in data/NAD|echo 'NAD eigen' >data/NAD/Eigen.NAD|data/NAD/Eigen.NAD"
  "Projektdatei in anderer Schreibweise|cp -- '$sample' projekt/W2_01.Inp|projekt/W2_01.Inp"
  "geänderte Titeldatei|echo 'EG Achse 4' >projekt/W1_01.txt|projekt/W1_01.txt (seit dem Lauf geändert)"
  "gesicherte Projektdatei|echo 'geaendert' >>projekt/W1_01.inp|projekt/W1_01.inp (seit dem Lauf geändert)"
  "Ausgabe ersetzt|echo 'unterschrieben' >projekt/W1_01.pdf|projekt/W1_01.pdf (seit dem Lauf geändert)"
  "Konfliktkopie|echo Tafel >projekt/W1_01.inp.konflikt|projekt/W1_01.inp.konflikt"
  "Anhang in der Ablage|echo NAD >zozu/NADS/EIGEN.NAD|zozu/NADS/EIGEN.NAD"
  "Verweis umgebogen|rm exec/Q7-Vndrl/DATA && ln -s '$work' exec/Q7-Vndrl/DATA|exec/Q7-Vndrl/DATA (seit dem Lauf geändert)"
  "Verzeichnis des Laufs durch Datei ersetzt|rmdir temp && echo eigen >temp|temp"
  "verwaiste Sperre eines fremden Projekts|printf 'pid $dead_pid\nuser a\nhost $here\n' >projekt/W2_01.inp.lock|projekt/W2_01.inp.lock"
)
n=0
for row in "${cases[@]}"; do
  IFS='|' read -r label action named <<<"$row"
  n=$((n + 1))
  dir="$work/fall$n"
  made_by_run "$dir"
  (cd "$dir" && eval "$action") || fail "$label: nicht vorbereitet"
  refused "$label" "$dir" "$dir/$named" "wird nicht gelöscht"
done

# --- Files named like a lock beside the run's entries are the user's: only
# the project file's own lock, of this host and a process that ended (or
# empty), is the run's. Each row: the name of the case, the file (below the
# run directory) and what it holds (printf format).
lock_cases=(
  "Sperre neben dem Projektverzeichnis|projekt.lock|pid $dead_pid\nuser a\nhost $here\n"
  "Text des Benutzers als Sperre der Titeldatei|projekt/W1_01.txt.lock|EG Achse 4, Wand zur Garage\n"
  "leere Sperre der Titeldatei|projekt/W1_01.txt.lock|"
  "Notiz als Sperre der Projektdatei|projekt/W1_01.inp.lock|Statik bis Freitag\n"
  "Sperre mit unlesbarer Prozessnummer|projekt/W1_01.inp.lock|pid abc\nuser a\nhost $here\n"
  "Sperre ohne Zeilenende|projekt/W1_01.inp.lock|pid $dead_pid\nuser a\nhost $here"
)
for row in "${lock_cases[@]}"; do
  IFS='|' read -r label file content <<<"$row"
  n=$((n + 1))
  dir="$work/fall$n"
  made_by_run "$dir"
  # shellcheck disable=SC2059
  printf "$content" >"$dir/$file"
  refused "$label" "$dir" "$dir/$file" "wird nicht gelöscht"
done

# --- What the run cannot read or change stops it before it removes
# anything, naming the entry: a listed directory unreadable or read-only,
# a listed file unreadable (the other files are not called changed). Root
# reads and writes whatever the modes say: as root the cases run as the
# user nobody, on directories of that user.
modes="$work"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # That user's own place for run directories, and a build tree the user
  # may write (the script asks for it first).
  modes="$work/nobody"
  mkdir -p "$modes" "$repo/build"
  chown 65534:65534 "$modes" "$repo/build"
fi
if [ "$(id -u)" -ne 0 ] || [ "${#as_user[@]}" -gt 0 ]; then
  mode_cases=(
    "Verzeichnis nicht lesbar|data/NAD|000|lässt sich $modes/FALL/data/NAD nicht lesen"
    "Verzeichnis schreibgeschützt|projekt|555|lässt sich $modes/FALL/projekt nicht lesen oder nicht ändern"
    "Datei nicht lesbar|projekt/W1_01.txt|000|lässt sich $modes/FALL/projekt/W1_01.txt nicht lesen"
  )
  for row in "${mode_cases[@]}"; do
    IFS='|' read -r label entry mode text <<<"$row"
    n=$((n + 1))
    dir="$modes/fall$n"
    made_by_run "$dir"
    [ "${#as_user[@]}" -eq 0 ] || chown -R 65534:65534 "$dir"
    chmod "$mode" "$dir/$entry"
    refused "$label" "$dir" "${text//FALL/fall$n}" "Es wird nichts entfernt"
    out="$("${as_user[@]}" env WT_RUN_DIR="$dir" PATH="$work/nichts:$PATH" bash "$repo/scripts/run.sh" 2>&1)"
    grep -q "seit dem Lauf geändert" <<<"$out" && fail "$label: verzeichnete Dateien geändert genannt: $out"
    chmod 755 "$dir/$entry"
  done
  as_user=()
  rmdir "$repo/build" 2>/dev/null
else
  echo "übersprungen: unlesbare und schreibgeschützte Einträge (root ohne setpriv liest und schreibt sie trotzdem)" >&2
fi

# --- The run directory named through "..": the directory itself, resolved
# before anything is looked at; with something of the user's in it refused
# and named by its own path, nothing removed.
made_by_run "$work/punkte"
echo 'Statik prüfen' >"$work/punkte/projekt/Notiz.txt"
before="$(tree_of "$work/punkte")"
out="$(WT_RUN_DIR="$work/punkte/projekt/.." PATH="$work/nichts:$PATH" bash "$repo/scripts/run.sh" 2>&1)"
grep -Fq "$work/punkte/projekt/Notiz.txt" <<<"$out" || fail "Laufverzeichnis über ..: Notiz nicht genannt: $out"
grep -q "rm:\|rmdir:\|cannot\|hinzugekommen" <<<"$out" && fail "Laufverzeichnis über ..: $out"
[ "$before" = "$(tree_of "$work/punkte")" ] || fail "Laufverzeichnis über ..: verändert"

# A relative and a "~" run directory mean what they say to the shell
# user: below the current directory and below HOME, not in the clone.
mkdir -p "$work/hier" "$work/heim"
for row in "lauf|$work/hier/lauf" "~/lauf|$work/heim/lauf" "./a/../lauf2|$work/hier/lauf2"; do
  IFS='|' read -r given meant <<<"$row"
  out="$(cd "$work/hier" && HOME="$work/heim" WT_RUN_DIR="$given" PATH="$work/nichts:$PATH" bash "$repo/scripts/run.sh" 2>&1)"
  [ -f "$meant/.wandtafel-lauf" ] || fail "WT_RUN_DIR=$given: nicht in $meant angelegt: $out"
  [ ! -e "$repo/lauf" ] && [ ! -e "$repo/$given" ] || fail "WT_RUN_DIR=$given: im Klon angelegt"
done

# --- A program at work below the run directory without any lock file
# (its lock deleted by hand): its working directory, or a file it holds
# open there, counts; the directory's name with blanks and pattern
# characters too.
for row in "Arbeitsverzeichnis|cwd" "offene Datei|fd"; do
  IFS='|' read -r label how <<<"$row"
  n=$((n + 1))
  dir="$work/fall $n [*]"
  made_by_run "$dir"
  mkfifo "$work/bereit$n"
  if [ "$how" = cwd ]; then
    (cd "$dir/projekt" && exec sleep 300 3>"$work/bereit$n") &
  else
    (cd / && exec sleep 300 3<"$dir/projekt/W1_01.inp" 4>"$work/bereit$n") &
  fi
  holder=$!
  : <"$work/bereit$n"
  refused "Prozess ohne Sperre: $label" "$dir" "Der Prozess $holder (sleep)" "erst dort sichern"
  kill "$holder"
  wait "$holder" 2>/dev/null
done

# A new directory named as the place of one's projects: once the user's
# projects are there, they are named and kept.
made_by_run "$work/neu/Projekte"
mkdir -p "$work/neu/Projekte/Haus-Meier"
cp -- "$sample" "$work/neu/Projekte/Haus-Meier/W3_02.inp"
refused "Projekte im vom Lauf angelegten Verzeichnis" "$work/neu/Projekte" "$work/neu/Projekte/Haus-Meier"

# More than the refusal names: the first ones and the number of the rest.
made_by_run "$work/viele"
for i in $(seq 1 20); do echo "$i" >"$work/viele/projekt/Notiz$i.txt"; done
refused "zwanzig Notizen" "$work/viele" "und 8 weitere"

# --- Directories the run did not make: never used, never marked.
mkdir -p "$work/Projekte/Haus-Meier"
cp -- "$sample" "$work/Projekte/Haus-Meier/W3_02.inp"
refused "Projektverzeichnis des Benutzers" "$work/Projekte" "nicht dessen Marke"
mkdir -p "$work/leer"
refused "leeres Verzeichnis" "$work/leer" "gibt es schon"
helper prepare_run_dir "$work/leer" "$repo" >/dev/null 2>&1 && fail "leeres Verzeichnis: vom Helfer benutzt"
[ -z "$(ls -A "$work/leer")" ] || fail "leeres Verzeichnis: etwas hineingelegt"
# A mark that is a symbolic link is no mark.
mkdir -p "$work/verweis"
cp -- "$sample" "$work/verweis/W1_01.inp"
ln -s "$work/fall1/.wandtafel-lauf" "$work/verweis/.wandtafel-lauf"
refused "Marke als Verweis" "$work/verweis" "nicht dessen Marke"
# The mark of an earlier form lists nothing made: nothing is removed.
mkdir -p "$work/alt/projekt"
printf 'Angelegt von scripts/run.sh; der nächste Lauf löscht dieses Verzeichnis.\n' >"$work/alt/.wandtafel-lauf"
cp -- "$sample" "$work/alt/projekt/W2_01.inp"
refused "Marke der früheren Form" "$work/alt" "verzeichnet nicht, was der Lauf angelegt hat"
# A mark that lists what lies outside the directory removes nothing there.
made_by_run "$work/aussen"
printf 'draussen\n' >"$work/draussen.txt"
printf 'f %s ../draussen.txt\n' "$(cksum <"$work/draussen.txt")" >>"$work/aussen/.wandtafel-lauf"
helper prepare_run_dir "$work/aussen" "$repo" >/dev/null 2>&1 || fail "Marke mit Pfad nach außen: nicht neu angelegt"
[ -f "$work/draussen.txt" ] || fail "Marke mit Pfad nach außen: Datei außerhalb gelöscht"
# A symbolic link to a directory, and a file, in the run directory's place.
ln -s "$work/Projekte" "$work/link"
refused "symbolischer Verweis" "$work/link" "symbolischer Verweis"
printf 'x\n' >"$work/datei"
refused "Datei" "$work/datei" "kein Verzeichnis"

# --- A program at work in the run directory (its lock file beside the
# project file): the directory is in use and kept.
made_by_run "$work/sperre_lebt"
sleep 300 &
alive=$!
printf 'pid %s\nuser jemand\nhost %s\n' "$alive" "$here" >"$work/sperre_lebt/projekt/W1_01.inp.lock"
refused "Sperre eines laufenden Prozesses" "$work/sperre_lebt" "Prozess $alive von jemand" "erst dort sichern"
kill "$alive"
wait "$alive" 2>/dev/null
made_by_run "$work/sperre_fremd"
printf 'pid 4242\nuser jemand\nhost anderer\n' >"$work/sperre_fremd/projekt/W1_01.inp.lock"
refused "Sperre eines anderen Rechners" "$work/sperre_fremd" "Prozess 4242 von jemand auf dem Rechner anderer"
made_by_run "$work/sperre_unbekannt"
printf 'pid 4242\nuser jemand\nhost anderer' >"$work/sperre_unbekannt/projekt/W1_01.inp.lock"
refused "Sperre ohne lesbaren Rechner" "$work/sperre_unbekannt" "die Sperrdatei nennt keinen lesbaren Rechner"
# The system's lock (fcntl) held, the record naming a process that ended:
# the lock counts. Perl is part of every Debian system; without its Fcntl
# the case says so.
made_by_run "$work/sperre_system"
lock="$work/sperre_system/projekt/W1_01.inp.lock"
printf 'pid %s\nuser jemand\nhost %s\n' "$dead_pid" "$here" >"$lock"
if perl -MFcntl -e 1 2>/dev/null; then
  mkfifo "$work/gesperrt"
  perl -MFcntl -e '
    open(my $f, "+<", $ARGV[0]) or exit 2;
    my $lock = pack("s s x4 q q i x4", F_WRLCK, SEEK_SET, 0, 0, 0);
    fcntl($f, F_SETLK, $lock) or exit 3;
    open(my $ready, ">", $ARGV[1]) or exit 4;
    print $ready "ja\n";
    close($ready);
    sleep 300;' "$lock" "$work/gesperrt" &
  holder=$!
  if [ "$(head -n 1 "$work/gesperrt")" = ja ]; then
    refused "Sperre des Systems gehalten" "$work/sperre_system" "Die Datei $lock ist gesperrt"
  else
    fail "Sperre des Systems: die Sperre ließ sich nicht setzen"
  fi
  kill "$holder"
  wait "$holder" 2>/dev/null
else
  echo "übersprungen: Sperre des Systems gehalten (perl ohne Fcntl)" >&2
fi

# --- Made anew: a run's own directory with its outputs (made from the
# repository itself), with a lock file its program left when it was killed
# (this host, the process gone, the system's lock free), and with an output
# removed by the user; a missing one (its parents made, never marked).
made_by_run "$work/eigen" "$source_dir"
[ -f "$work/eigen/projekt/W1_01_Vorschau.png" ] || fail "eigenes Laufverzeichnis: ohne Ausgaben"
made_by_run "$work/eigen" "$source_dir"
helper prepare_run_dir "$work/eigen" "$source_dir" >/dev/null 2>&1 || fail "eigenes Laufverzeichnis: nicht neu angelegt"
cmp -s "$source_dir/data/NAD/Standard.NAD" "$work/eigen/data/NAD/Standard.NAD" ||
  fail "eigenes Laufverzeichnis: Anhänge nicht kopiert"
[ ! -e "$work/eigen/projekt/W1_01_Vorschau.png" ] || fail "eigenes Laufverzeichnis: Ausgabe nicht entfernt"
cmp -s "$sample" "$work/eigen/projekt/W1_01.inp" || fail "eigenes Laufverzeichnis: Beispiel nicht kopiert"
[ "$(ls -A "$work/eigen/projekt")" = "$(printf 'W1_01.inp\nW1_01.txt')" ] ||
  fail "eigenes Laufverzeichnis: mehr als das Beispiel: $(ls -A "$work/eigen/projekt")"
made_by_run "$work/verwaist"
printf 'pid %s\nuser jemand\nhost %s\n' "$dead_pid" "$here" >"$work/verwaist/projekt/W1_01.inp.lock"
rm -- "$work/verwaist/projekt/W1_01.oli"
helper prepare_run_dir "$work/verwaist" "$repo" || fail "verwaiste Sperre des Laufs: nicht neu angelegt"
[ ! -e "$work/verwaist/projekt/W1_01.inp.lock" ] || fail "verwaiste Sperre des Laufs: nicht entfernt"
made_by_run "$work/neu/tief"
[ -f "$work/neu/tief/.wandtafel-lauf" ] || fail "neues Laufverzeichnis: ohne Marke"
[ ! -e "$work/neu/.wandtafel-lauf" ] || fail "neues Laufverzeichnis: Eltern markiert"

# --- A directory of the run swapped for a symbolic link to a folder of the
# user's while the run clears it, the folder holding copies of the run's
# files byte for byte: nothing in the folder is removed, and the clear
# stops naming the change. Each row: the name of the case, the directory
# swapped (below the directory being cleared; "." that directory itself)
# and where: before the first entry whose path begins so is looked at.
swap_cases=(
  "Projektverzeichnis|projekt|projekt/"
  "Verzeichnis zwei Stufen über den Anhängen|data|data/NAD/"
  "das beiseite gelegte Laufverzeichnis selbst|.|projekt/"
)
for row in "${swap_cases[@]}"; do
  IFS='|' read -r label swapped at <<<"$row"
  n=$((n + 1))
  dir="$work/fall$n"
  made_by_run "$dir"
  mine="$work/benutzer$n"
  cp -a -- "$dir/$swapped" "$mine"
  before="$(tree_of "$mine")"
  out="$(source "$source_dir/scripts/run_dir.sh" &&
    run_dir_clearing() {
      local place="$1"
      [ "$swapped" = . ] || place="$1/$swapped"
      [ "${2#"$at"}" != "$2" ] && [ ! -e "$work/getauscht$n" ] || return 0
      mv -T -- "$place" "$work/getauscht$n" && ln -s -- "$mine" "$place"
    } && prepare_run_dir "$dir" "$repo" 2>&1)"
  status=$?
  [ -e "$work/getauscht$n" ] || fail "$label: nicht ausgetauscht: $out"
  [ "$status" -eq 1 ] || fail "$label: Status $status statt 1: $out"
  [ "$before" = "$(tree_of "$mine")" ] ||
    fail "$label: im Ordner des Benutzers wurde entfernt: $(diff <(echo "$before") <(tree_of "$mine") | head -5)"
  grep -Fq "während des Räumens geändert" <<<"$out" || fail "$label: die Änderung wird nicht genannt: $out"
  [ ! -L "$dir" ] || fail "$label: an der Stelle des Laufverzeichnisses liegt jetzt ein Verweis"
done

# --- The program itself at work in the run directory, as a second run
# command would find it: refused, naming its lock file and its process.
if [ -n "$program" ]; then
  made_by_run "$work/programm" "$source_dir"
  dir="$work/programm"
  printf 'wait 60000\n' >"$work/warten.txt"
  (cd "$dir/projekt" && EXEC="$dir/exec" DATA="$dir/data" TEMP="$dir/temp" ZOZU="$dir/zozu" \
    WT_PRESENTER=headless SDL_VIDEODRIVER=dummy WT_EVENT_SCRIPT="$work/warten.txt" \
    exec "$program" W1 0 1 0 >/dev/null 2>"$work/programm.txt") &
  running=$!
  for _ in $(seq 1 600); do
    grep -qx "pid $running" "$dir/projekt/W1_01.inp.lock" 2>/dev/null && break
    sleep 0.1
  done
  if grep -qx "pid $running" "$dir/projekt/W1_01.inp.lock" 2>/dev/null; then
    refused "laufendes Programm" "$dir" "$dir/projekt/W1_01.inp.lock" "Prozess $running" "erst dort sichern"
  else
    fail "laufendes Programm: keine Sperre nach 60 s: $(cat "$work/programm.txt")"
  fi
  # Killed, it leaves its lock file: the next run takes the directory.
  kill -KILL "$running"
  wait "$running" 2>/dev/null
  helper prepare_run_dir "$dir" "$source_dir" || fail "nach dem Programm: nicht neu angelegt"
fi

# --- A whole scripted run of run.sh in a directory whose name holds blanks
# (the event script names its pictures there): the script of a clone whose
# build is the given program (a cmake that builds nothing), twice, the
# second making the directory anew.
if [ -n "$program" ]; then
  full="$work/voll"
  mkdir -p "$full/scripts" "$full/build/panel" "$work/gebaut"
  cp -- "$source_dir/scripts/run.sh" "$source_dir/scripts/run_dir.sh" "$source_dir/scripts/deps.sh" "$full/scripts/"
  ln -s -- "$source_dir/data" "$full/data"
  ln -s -- "$(readlink -f -- "$program")" "$full/build/panel/wandtafel"
  printf '#!/bin/sh\nexit 0\n' >"$work/gebaut/cmake"
  chmod +x "$work/gebaut/cmake"
  dir="$work/Meine Läufe/W1 Beispiel"
  for round in 1 2; do
    out="$(WT_RUN_DIR="$dir" WT_PRESENTER=headless PATH="$work/gebaut:$PATH" bash "$full/scripts/run.sh" 2>&1)" ||
      fail "Lauf mit Leerzeichen im Namen ($round. Lauf): $out"
    for f in "${outputs[@]}"; do
      [ -s "$dir/projekt/$f" ] || fail "Lauf mit Leerzeichen im Namen ($round. Lauf): $f fehlt: $out"
    done
  done
fi

[ "$failures" -eq 0 ] || exit 1
echo "Laufverzeichnis: alle Fälle bestanden."
