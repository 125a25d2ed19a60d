#!/usr/bin/env bash
# The installation and its launcher: installs the build tree into a
# temporary DESTDIR and works with the installed wandtafel-start as a user
# would, on project directories of their own, headless.
#
#     install_test.sh BUILD_DIR SOURCE_DIR [package]
#
# With "package" it also makes the Debian package with cpack, looks into it
# and runs lintian on it when lintian is installed (the sanitizer tree
# leaves that out: nobody ships its binary).
# Ends with 0 when every check passed; each failed check is printed (1);
# with 77 (skipped) when none failed but a part could not run here.
set -uo pipefail

build="$(readlink -f -- "$1")"
source_dir="$(readlink -f -- "$2")"
package="${3:-}"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
make_work_dir
# A part that cannot run here: said at once and again at the end, where the
# test then ends with ctest's skip status (77) instead of passing.
skipped=()
skip() {
  printf 'ÜBERSPRUNGEN: %s\n' "$*" >&2
  skipped+=("$*")
}

# The checks after an install that did not work would only repeat it.
stop() {
  printf 'FEHLER: %s\n' "$*" >&2
  exit 1
}

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  stop "cmake --install schlug fehl: $(tail -5 "$work/install.log")"
launcher="$root/usr/bin/wandtafel-start"
share="$root/usr/share/wandtafel"
[ -x "$launcher" ] || stop "der Starter $launcher fehlt"

# ---- The installed tree ---------------------------------------------------------

# Every catalogue, help and checks file of the private data directory, every
# picture of the environment and every annex file is installed where the
# program looks for it; no generator script comes along.
for f in "$source_dir"/data/*.dat "$source_dir"/data/*.HLP "$source_dir"/data/nachweis.*; do
  [ -s "$share/EXEC/Q7-Vndrl/DATA/$(basename -- "$f")" ] || fail "nicht installiert: $f"
done
for f in "$source_dir"/data/bitmaps/*.bmp "$source_dir"/data/bitmaps/tools/*.bmp; do
  rel="${f#"$source_dir"/data/bitmaps/}"
  [ -s "$share/EXEC/$rel" ] || fail "Bild nicht installiert: $f"
done
for f in "$source_dir"/data/NAD/*.NAD "$source_dir"/data/NAD/*.bmp "$source_dir"/data/NAD/WUSL-Tabs.*; do
  [ -s "$share/DATA/NAD/$(basename -- "$f")" ] || fail "Anhangsdatei nicht installiert: $f"
done
if find "$root" -name '*.py' | grep . >/dev/null; then fail "Generator-Skripte installiert: $(find "$root" -name '*.py')"; fi
[ -x "$root/usr/libexec/wandtafel/wandtafel" ] || fail "das Programm fehlt unter libexec"

# The sample project to copy, the manual pages (compressed, Debian's way)
# and the package's copyright and changelog.
for f in W1_01.inp W1_01.txt; do
  cmp -s -- "$source_dir/data/sample/$f" "$share/beispiel/$f" || fail "Beispielprojekt: $f nicht unter share/wandtafel/beispiel"
done
# Its README.txt says what the sample is: each file it lists as the
# sample's (a line beginning with two blanks and the file's name) lies
# beside it, and it says how to copy and open the sample.
sample_readme="$share/beispiel/README.txt"
listed="$(sed -n 's/^  \(W1_01\.[a-z]*\)  .*/\1/p' "$sample_readme" 2>/dev/null)"
[ -n "$listed" ] || fail "Beispielprojekt: README.txt fehlt oder nennt seine Dateien nicht"
for f in $listed; do
  [ -s "$share/beispiel/$f" ] || fail "Beispielprojekt: README.txt nennt $f, das nicht installiert ist"
done
for text in "Beispielprojekt" "cp -r /usr/share/wandtafel/beispiel ~/Projekte/Beispiel" "wandtafel-start ~/Projekte/Beispiel"; do
  grep -qF -- "$text" "$sample_readme" 2>/dev/null || fail "Beispielprojekt: README.txt ohne »$text«"
done
for page in wandtafel-start wandtafel; do
  gz="$root/usr/share/man/de/man1/$page.1.gz"
  if ! gzip -t -- "$gz" 2>/dev/null; then
    fail "Handbuchseite $page(1) fehlt oder ist nicht mit gzip gepackt"
  else
    zcat -- "$gz" | grep "^\.TH ${page^^} 1 " >/dev/null || fail "Handbuchseite $page(1) ohne Kopfzeile .TH"
  fi
done
zcat -- "$root/usr/share/man/de/man1/wandtafel-start.1.gz" 2>/dev/null | grep "share/wandtafel/beispiel" >/dev/null ||
  fail "die Handbuchseite von wandtafel-start sagt nicht, wo das Beispielprojekt liegt"
grep -q "share/wandtafel/beispiel" "$source_dir/README.md" || fail "das README sagt nicht, wo das Beispielprojekt liegt"
[ -s "$root/usr/share/doc/wandtafel/copyright" ] || fail "die Datei copyright fehlt"
gzip -t -- "$root/usr/share/doc/wandtafel/changelog.gz" 2>/dev/null || fail "changelog.gz fehlt oder ist nicht gepackt"

# The desktop entry starts the installed launcher with the installed icon.
desktop="$root/usr/share/applications/wandtafel.desktop"
if [ ! -s "$desktop" ]; then
  fail "der Desktop-Eintrag fehlt"
else
  [ "$(sed -n 1p "$desktop")" = "[Desktop Entry]" ] || fail "Desktop-Eintrag: erste Zeile ist nicht [Desktop Entry]"
  for key in Type=Application Name=Wandtafel "Exec=wandtafel-start %f" Icon=wandtafel Terminal=false; do
    grep -qxF -- "$key" "$desktop" || fail "Desktop-Eintrag ohne $key"
  done
fi
[ -s "$root/usr/share/icons/hicolor/scalable/apps/wandtafel.svg" ] || fail "das Symbol fehlt"

# ---- Runs of the launcher -------------------------------------------------------

# A clean environment: a home of its own, no variable of the installation.
home="$work/home"
mkdir -p "$home"
run_env=(env -u EXEC -u DATA -u TEMP -u ZOZU -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME
         -u XDG_DOCUMENTS_DIR -u DISPLAY -u WAYLAND_DISPLAY
         HOME="$home" SDL_VIDEODRIVER=dummy WT_PRESENTER=headless WT_SCREEN=1280x1024)

# Icon bar of the main screen at 1280 x 1024: "sichern" at x 1168,
# "Vorschau" at x 1039. The frame closes at the end of the script.
save_and_preview="$work/save_and_preview.txt"
cat >"$save_and_preview" <<'SCRIPT'
wait 100
move 1168 27
wait 500
click 1168 27
wait 500
move 1039 27
wait 500
click 1039 27
wait 500
SCRIPT
preview_only="$work/preview_only.txt"
cat >"$preview_only" <<'SCRIPT'
wait 100
move 1039 27
wait 500
click 1039 27
wait 500
SCRIPT

# run_launcher SCRIPT ARGS...: runs the launcher; its status in $status,
# standard error in $work/stderr.
run_launcher() {
  local script="$1"
  shift
  status=0
  "${run_env[@]}" WT_EVENT_SCRIPT="$script" "$launcher" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
}

# pdf_text FILE: the text of a PDF on standard output.
pdf_text() { pdftotext -layout -- "$1" - 2>/dev/null; }

# A new component in an empty project directory: the default panel, saved,
# its output list and PDF; the user's directories are made.
project="$work/neu"
mkdir -p "$project"
run_launcher "$save_and_preview" "$project"
[ "$status" -eq 0 ] || fail "neues Bauteil: Status $status statt 0: $(cat "$work/stderr")"
for f in W1_01.inp W1_01.oli W1_01.pdf; do
  [ -s "$project/$f" ] || fail "neues Bauteil: $f fehlt im Projektverzeichnis"
done
[ "$(head -c 4 "$project/W1_01.pdf" 2>/dev/null)" = "%PDF" ] || fail "neues Bauteil: W1_01.pdf ist kein PDF"
pdf_text "$project/W1_01.pdf" | grep "200.0 / 240.0 cm" >/dev/null ||
  fail "neues Bauteil: die Ausgabeliste zeigt nicht die Vorgabe-Tafel 200 x 240 cm"
[ -d "$home/.local/share/wandtafel/NADS" ] || fail "ZOZU nicht unter XDG_DATA_HOME angelegt"
[ -d "$home/.cache/wandtafel" ] || fail "TEMP nicht unter XDG_CACHE_HOME angelegt"
# The user's directories and the parents made for them are the user's alone.
for d in .local .local/share .local/share/wandtafel .cache .cache/wandtafel; do
  mode="$(stat -c %a -- "$home/$d" 2>/dev/null)"
  [ "$mode" = 700 ] || fail "~/$d angelegt mit Rechten ${mode:-?} statt 700"
done

# An existing component is read: the sample project (2.50 m x 2.60 m) in a
# directory whose name a shell would take apart; only "Vorschau" is pressed.
project="$work/Projekt mit \"Anführung\" \$(touch eingeschleust) 'und' ;"
mkdir -p "$project"
cp "$source_dir/data/sample/W1_01.inp" "$source_dir/data/sample/W1_01.txt" "$project/"
cp "$project/W1_01.inp" "$work/W1_01.inp.before"
run_launcher "$preview_only" "$project" W1 1
[ "$status" -eq 0 ] || fail "Beispielprojekt: Status $status statt 0: $(cat "$work/stderr")"
text="$(pdf_text "$project/W1_01.pdf")"
grep -q "250.0 / 260.0 cm" <<<"$text" || fail "Beispielprojekt: die Ausgabeliste zeigt nicht die Tafel 250 x 260 cm"
grep -q "Position EG Achse 4, Wandscheibe W1" "$project/W1_01.oli" ||
  fail "Beispielprojekt: der Titel aus W1_01.txt fehlt in der Ausgabeliste"
# Each page of the PDF carries the position and "Seite n von m".
pages="$(grep -c "Seite [0-9]* von [0-9]*[[:space:]]*$" <<<"$text" || true)"
[ "$pages" -ge 2 ] || fail "Beispielprojekt: die Seiten des PDF zeigen kein \"Seite n von m\""
for ((n = 1; n <= pages; n++)); do
  grep -q "Seite $n von $pages[[:space:]]*$" <<<"$text" || fail "Beispielprojekt: \"Seite $n von $pages\" fehlt im PDF"
done
[ "$(grep -c "^[[:space:]]*Position EG Achse 4, Wandscheibe W1[[:space:]]*$" <<<"$text" || true)" -eq "$pages" ] ||
  fail "Beispielprojekt: nicht jede Seite des PDF zeigt die Position im Kopf"
cmp -s "$project/W1_01.inp" "$work/W1_01.inp.before" || fail "Beispielprojekt: die Projektdatei wurde ohne Sichern verändert"
if find "$work" -name eingeschleust | grep . >/dev/null; then fail "ein Verzeichnisname wurde als Befehl ausgeführt"; fi

# Component and file number given, the number with a leading zero (decimal,
# not octal), and ZOZU and TEMP set by the user with blanks in their names:
# kept and created, the XDG directories are not used.
rm -rf -- "$home/.local" "$home/.cache"
project="$work/eigen"
mkdir -p "$project"
zozu="$work/mein Schreibtisch"
temp="$work/meine temp"
# shellcheck disable=SC2016  # the text of a command, never run
component='W2 $(touch x);*'
status=0
"${run_env[@]}" ZOZU="$zozu" TEMP="$temp" WT_EVENT_SCRIPT="$save_and_preview" \
  "$launcher" "$project" "$component" 08 >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" -eq 0 ] || fail "Bauteil W2, Datei 08: Status $status statt 0: $(cat "$work/stderr")"
for f in "${component}_08.inp" "${component}_08.oli" "${component}_08.pdf"; do
  [ -s "$project/$f" ] || fail "Bauteil W2, Datei 08: $f fehlt"
done
[ ! -e "$project/x" ] || fail "eine Bauteilkennung wurde als Befehl ausgeführt"
[ -d "$zozu/NADS" ] || fail "das gesetzte ZOZU wurde nicht benutzt"
[ -d "$temp" ] || fail "das gesetzte TEMP wurde nicht angelegt"
[ ! -e "$home/.local/share/wandtafel" ] || fail "trotz gesetztem ZOZU wurde XDG_DATA_HOME benutzt"
[ ! -e "$home/.cache/wandtafel" ] || fail "trotz gesetztem TEMP wurde XDG_CACHE_HOME benutzt"

# ---- Options ----------------------------------------------------------------------

# --help and -h: the German help on standard output, status 0, no program
# run; --version: the build's one version, the same the program carries.
for option in --help -h; do
  run_launcher "$save_and_preview" "$option"
  [ "$status" -eq 0 ] || fail "$option: Status $status statt 0: $(cat "$work/stderr")"
  for text in "Aufruf: wandtafel-start" "--version" "Beispielprojekt" "$share/beispiel" "Rückgabewert"; do
    grep -qF -- "$text" "$work/stdout" || fail "$option: die Hilfe nennt »$text« nicht"
  done
done
run_launcher "$save_and_preview" --version
[ "$status" -eq 0 ] || fail "--version: Status $status statt 0"
version="$(sed -n 's/^wandtafel-start (Wandtafel) \([0-9]*\.[0-9]*\.[0-9]\{8\}\.[0-9]\{6\}+g[0-9a-f]\{10\}\)$/\1/p' "$work/stdout")"
if [ -z "$version" ]; then
  fail "--version: keine Version der Form »wandtafel-start (Wandtafel) 1.1.20261214.093512+g1a2b3c4d5e«: $(cat "$work/stdout")"
else
  # Major and minor from the tree's file VERSION (day and time are the
  # commit's: tests/install/reproducible_test.sh).
  [ "${version%.*.*}" = "$(grep -Exm1 '[0-9]+\.[0-9]+' "$source_dir/VERSION")" ] ||
    fail "--version: $version passt nicht zu VERSION $(cat "$source_dir/VERSION")"
  # The output list of the first run names the same version.
  grep -qF "Wandtafel Version $version," "$work/neu/W1_01.oli" ||
    fail "die Ausgabeliste nennt nicht die Version $version: $(grep -a "Wandtafel Version" "$work/neu/W1_01.oli")"
  # The package's version as the build set it.
  package_version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
  [ "$version" = "$package_version" ] || fail "--version: $version, die Paketversion des Builds aber ${package_version:-keine}"
fi

# ---- Where the project comes from -------------------------------------------------

# A missing project directory (with its parents) is created and said so.
project="$work/neu/Projekte/Haus-Meier"
run_launcher "$preview_only" "$project" W3 2
[ "$status" -eq 0 ] || fail "fehlendes Verzeichnis: Status $status statt 0: $(cat "$work/stderr")"
[ -s "$project/W3_02.oli" ] || fail "fehlendes Verzeichnis: W3_02.oli nicht geschrieben"
grep -qF "»$project« wurde angelegt" "$work/stderr" || fail "fehlendes Verzeichnis: keine Meldung auf stderr: $(cat "$work/stderr")"

# The installed sample project copied as the README says, opened through
# its project file (as one dropped onto the desktop entry): that component
# and file; renamed W7_03 in a directory given alone: the one component there.
cp -r -- "$share/beispiel" "$work/Beispiel"
mkdir -p "$work/Einzel"
cp -- "$share/beispiel/W1_01.inp" "$work/Einzel/W7_03.inp"
cp -- "$share/beispiel/W1_01.txt" "$work/Einzel/W7_03.txt"
while IFS='|' read -r label argument list; do
  run_launcher "$preview_only" "$argument"
  [ "$status" -eq 0 ] || fail "$label: Status $status statt 0: $(cat "$work/stderr")"
  if [ ! -s "$list" ]; then
    fail "$label: $(basename -- "$list") nicht geschrieben: $(cat "$work/stderr")"
  else
    grep -q "250.0 / 260.0 cm" <<<"$(pdf_text "${list%.oli}.pdf")" || fail "$label: die Liste zeigt nicht die Tafel 250 x 260 cm"
  fi
done <<CASES
Projektdatei|$work/Beispiel/W1_01.inp|$work/Beispiel/W1_01.oli
Verzeichnis mit einem Bauteil|$work/Einzel|$work/Einzel/W7_03.oli
CASES
grep -qF "Bauteil »W7«, Datei 3" "$work/stderr" || fail "Verzeichnis mit einem Bauteil: keine Meldung, welches: $(cat "$work/stderr")"
[ ! -e "$work/Einzel/W1_01.inp" ] && [ ! -e "$work/Einzel/W1_01.oli" ] ||
  fail "Verzeichnis mit einem Bauteil: doch W1 geöffnet"

# A directory of two components given alone: W1, new, and the program says
# so in its window (headless: the box on standard error), with the command
# that opens another on a line of its own; neither component is touched.
mkdir -p "$work/Zwei"
cp -- "$share/beispiel/W1_01.inp" "$work/Zwei/W2_01.inp"
cp -- "$share/beispiel/W1_01.inp" "$work/Zwei/W3_01.inp"
run_launcher "$preview_only" "$work/Zwei"
[ "$status" -eq 0 ] || fail "Verzeichnis mit zwei Bauteilen: Status $status statt 0: $(cat "$work/stderr")"
box="$(sed -n '/^== Hinweis ==$/,/^Projektdateien:/p' "$work/stderr")"
for line in "das Bauteil »W1«, Datei 1: neu und leer (es gibt noch kein W1_01.inp)." \
            "wandtafel-start VERZEICHNIS BAUTEILKENNUNG DATEI-NR" "Projektdateien: W2_01.inp W3_01.inp"; do
  grep -qxF -- "$line" <<<"$box" || fail "Verzeichnis mit zwei Bauteilen: im Fenster fehlt »$line«: $(cat "$work/stderr")"
done
cmp -s -- "$share/beispiel/W1_01.inp" "$work/Zwei/W2_01.inp" && cmp -s -- "$share/beispiel/W1_01.inp" "$work/Zwei/W3_01.inp" ||
  fail "Verzeichnis mit zwei Bauteilen: eine Projektdatei geändert"

# The directory named is the directory used: a relative name is never looked
# up through CDPATH, and "-" is a directory of that name, never OLDPWD. Each
# case runs in a directory of its own; the file must land below it and
# nothing in the decoy directories.
mkdir -p "$work/cdpath/Proj" "$work/oldpwd" "$work/cwd2/Proj"
# A working directory reached through a symbolic link (~/aktuell ->
# srv/2026/Haus): its ".." is srv/2026, as the system and the program see
# it; the decoys Nachbar2 and Nachbar3 beside the link stay untouched.
mkdir -p "$work/srv/2026/Haus" "$work/srv/2026/Nachbar3" "$work/Nachbar2" "$work/Nachbar3"
ln -sfn srv/2026/Haus "$work/aktuell"
while IFS='|' read -r label cwd expected args; do
  mkdir -p "$cwd"
  read -r -a argv <<<"$args"
  status=0
  (cd -- "$cwd" && "${run_env[@]}" CDPATH="$work/cdpath" OLDPWD="$work/oldpwd" WT_EVENT_SCRIPT="$save_and_preview" \
    "$launcher" "${argv[@]}") >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" -eq 0 ] || fail "$label: Status $status statt 0: $(cat "$work/stderr")"
  [ -s "$cwd/$expected" ] || fail "$label: $expected nicht in $cwd gesichert: $(cat "$work/stderr")"
  [ -z "$(find "$work/cdpath/Proj" "$work/oldpwd" "$work/Nachbar2" "$work/Nachbar3" -mindepth 1)" ] ||
    fail "$label: in ein anderes Verzeichnis gesichert: $(ls -AR -- "$work/cdpath" "$work/oldpwd" "$work/Nachbar2" "$work/Nachbar3")"
done <<CASES
CDPATH, Verzeichnis neu|$work/cwd1|Proj/W8_01.inp|Proj W8 1
CDPATH, Verzeichnis vorhanden|$work/cwd2|Proj/W8_01.inp|Proj W8 1
Verzeichnis »-«|$work/cwd3|-/W9_01.inp|- W9 1
Verzeichnis »-« nach --|$work/cwd4|-/W9_01.inp|-- - W9 1
Projektdatei unter CDPATH-Namen|$work/cwd5|Proj/W8_01.inp|Proj/W8_01.inp
Arbeitsverzeichnis ein Verweis, Verzeichnis neu|$work/aktuell|../Nachbar2/W8_01.inp|../Nachbar2 W8 1
Arbeitsverzeichnis ein Verweis, Verzeichnis vorhanden|$work/aktuell|../Nachbar3/W8_01.inp|../Nachbar3 W8 1
Arbeitsverzeichnis ein Verweis, Projektdatei|$work/aktuell|../Nachbar3/W8_01.inp|../Nachbar3/W8_01.inp
CASES

# Without a display (and no WT_PRESENTER) the program would run unseen and
# end at once: the launcher refuses with a message and status 2 and writes
# nothing.
mkdir -p "$work/ohne-bild"
status=0
"${run_env[@]}" env -u WT_PRESENTER "$launcher" "$work/ohne-bild" \
  >"$work/stdout" 2>"$work/stderr" </dev/null || status=$?
[ "$status" -eq 2 ] || fail "ohne Bildschirm: Status $status statt 2"
grep -qF "Kein Bildschirm" "$work/stderr" || fail "ohne Bildschirm: keine Meldung: $(cat "$work/stderr")"
[ -z "$(ls -A -- "$work/ohne-bild")" ] || fail "ohne Bildschirm: das Programm lief doch"

# From the desktop (a display, standard error not a terminal) a refusal is
# shown in the program's message box, too; headless the box is echoed as
# "== title ==" and its lines.
status=0
"${run_env[@]}" DISPLAY=:97 "$launcher" --bogus >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" -eq 2 ] || fail "Ablehnung vom Desktop: Status $status statt 2"
grep -qxF "== Wandtafel kann nicht starten ==" "$work/stderr" ||
  fail "Ablehnung vom Desktop: kein Meldungsfenster: $(cat "$work/stderr")"
[ "$(grep -cF "Unbekannte Option »--bogus«" "$work/stderr")" -eq 2 ] ||
  fail "Ablehnung vom Desktop: das Fenster nennt den Grund nicht: $(cat "$work/stderr")"

# A refusal from the desktop with a display that shows windows: the launcher
# ends at once with 2 while the box waits for its OK in a process of its
# own, a window of the box's size (not a full-screen picture) whose
# standard streams are /dev/null, so that a pipe reading the launcher's
# standard error ends with the launcher. Skipped without Xvfb.
if [ -x /usr/bin/Xvfb ] && command -v xwininfo >/dev/null; then
  : >"$work/xvfb-display"
  /usr/bin/Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/xvfb-display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/xvfb-display" ] && break; sleep 0.1; done
  display=":$(head -n1 "$work/xvfb-display")"
  if [ "$display" = ":" ]; then
    skip "Ablehnung mit Bildschirm: Xvfb antwortet nicht"
  else
    status=0
    said="$("${run_env[@]}" DISPLAY="$display" env -u WT_PRESENTER -u SDL_VIDEODRIVER -u WT_SCREEN \
      timeout 60 "$launcher" --bogus 2>&1 >/dev/null)" || status=$?
    [ "$status" -eq 2 ] || fail "Ablehnung mit Bildschirm: Status $status statt 2 (124: das Startskript wartete)"
    grep -qF "Unbekannte Option »--bogus«" <<<"$said" || fail "Ablehnung mit Bildschirm: keine Meldung: $said"
    box=""
    # The box's process is not waited for by the launcher: on a busy
    # machine (a sanitizer build among many tests) its window may take
    # several seconds to come; up to a minute, as the launcher's own limit.
    for _ in $(seq 600); do
      box="$(xwininfo -root -tree -display "$display" 2>/dev/null | grep -F '"Wandtafel kann nicht starten"' || true)"
      [ -n "$box" ] && break
      sleep 0.1
    done
    if [ -z "$box" ]; then
      fail "Ablehnung mit Bildschirm: kein Meldungsfenster"
    else
      # "0x...  "title": ("..." "...")  WIDTHxHEIGHT+X+Y  +X+Y": a box, not the display.
      size="$(grep -oE '[0-9]+x[0-9]+\+' <<<"$box" | head -n1 | tr -d +)"
      [ "${size%x*}" -lt 1024 ] && [ "${size#*x}" -lt 768 ] ||
        fail "Ablehnung mit Bildschirm: das Meldungsfenster ist $size groß, nicht nur der Kasten"
    fi
    # The box's process (found by its title among the arguments and by this
    # installation's program, ended by its id) holds nothing of the
    # launcher's caller.
    for pid in $(pgrep -f -- "--meldung Wandtafel kann nicht starten" || true); do
      # Only this installation's program.
      case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in "$root"/*) ;; *) continue ;; esac
      [ "$(readlink "/proc/$pid/fd/2")" = /dev/null ] || fail "Ablehnung mit Bildschirm: das Meldungsfenster hält die Standardfehlerausgabe"
      kill "$pid" 2>/dev/null || true
    done
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
else
  skip "Ablehnung mit Bildschirm: Xvfb oder xwininfo fehlt"
fi

# The installed sample is read-only: its project file dropped onto the
# desktop entry is refused with what to do, in a box; the command given
# works. As root every directory is writable: the check runs as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    as_user=(skip)
  fi
fi
if [ "${as_user[0]:-}" = skip ]; then
  skip "schreibgeschütztes Projektverzeichnis: als root ohne setpriv ist jedes Verzeichnis beschreibbar"
else
  ro_home="$work/ro-home"
  mkdir -p "$ro_home"
  chmod 755 "$work" "$root" && chmod 777 "$ro_home"
  # A user's own installation: its sample directory made read-only.
  [ "${#as_user[@]}" -gt 0 ] || chmod a-w "$share/beispiel"
  status=0
  (cd / && "${as_user[@]}" env -u EXEC -u DATA -u TEMP -u ZOZU -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME \
    HOME="$ro_home" DISPLAY=:97 WT_PRESENTER=headless "$launcher" "$share/beispiel/W1_01.inp") \
    >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" -eq 2 ] || fail "schreibgeschütztes Beispiel: Status $status statt 2"
  grep -qxF "== Wandtafel kann nicht starten ==" "$work/stderr" ||
    fail "schreibgeschütztes Beispiel: kein Meldungsfenster: $(cat "$work/stderr")"
  advice="$(sed -n 's/^wandtafel-start: .*dort öffnen: //p' "$work/stderr")"
  chmod u+w "$share/beispiel"
  if [ -z "$advice" ]; then
    fail "schreibgeschütztes Beispiel: keine Anleitung: $(cat "$work/stderr")"
  else
    # The box holds the command whole, on a line of its own.
    grep -qxF -- "$advice" <<<"$(sed -n '/^== Wandtafel kann nicht starten ==$/,$p' "$work/stderr")" ||
      fail "schreibgeschütztes Beispiel: das Meldungsfenster bricht den Befehl um: $(cat "$work/stderr")"
    # The advice as the user would type it (the launcher by its path).
    status=0
    (cd / && "${as_user[@]}" env HOME="$ro_home" WT_PRESENTER=headless SDL_VIDEODRIVER=dummy \
      WT_EVENT_SCRIPT="$save_and_preview" bash -c "PATH=${launcher%/*}:\$PATH; $advice") \
      >"$work/stdout" 2>"$work/stderr" || status=$?
    [ "$status" -eq 0 ] || fail "schreibgeschütztes Beispiel: »$advice« endete mit $status: $(cat "$work/stderr")"
    [ -s "$ro_home/Projekte/Beispiel/W1_01.oli" ] || fail "schreibgeschütztes Beispiel: »$advice« schrieb keine Liste in ~/Projekte/Beispiel (wie die README)"
  fi
fi

# The installation's own directories are no project directory for anyone,
# not even for a user who may write there (root here, or the owner of an
# installation into ~/.local): what a save put there the next installation
# would replace and its removal would take. The sample itself, its project
# file, a link to it from elsewhere and a directory below it that is not
# there yet: each refused with the commands that copy it, nothing made or
# changed inside the installation.
ln -s -- "$share/beispiel" "$work/verweis-auf-beispiel"
sample_before="$(cd "$share" && find . -printf '%y %p %s\n' | sort)"
for target in "$share/beispiel" "$share/beispiel/W1_01.inp" "$work/verweis-auf-beispiel" "$share/beispiel/neu" \
              "$share/EXEC"; do
  run_launcher "$save_and_preview" "$target"
  [ "$status" -eq 2 ] || fail "in der Installation ($target): Status $status statt 2"
  grep -qF "gehört zur Installation" "$work/stderr" ||
    fail "in der Installation ($target): ohne Grund: $(cat "$work/stderr")"
  grep -qF "Bitte das Projekt in ein eigenes Verzeichnis kopieren und dort öffnen: mkdir -p ~/Projekte && cp -r " "$work/stderr" ||
    fail "in der Installation ($target): ohne die Befehle zum Kopieren: $(cat "$work/stderr")"
done
[ "$(cd "$share" && find . -printf '%y %p %s\n' | sort)" = "$sample_before" ] ||
  fail "in der Installation wurde etwas angelegt oder geändert: $(diff <(echo "$sample_before") <(cd "$share" && find . -printf '%y %p %s\n' | sort))"
rm -f -- "$work/verweis-auf-beispiel"

# The sample commands of the help, the manual page and the README work as
# written on a fresh account (no ~/Projekte yet).
sample_commands() {
  case "$1" in
    help) "${run_env[@]}" "$launcher" --help | sed -n '/^Das Beispielprojekt kopieren/,/^$/p' | sed -n 's/^  //p' ;;
    man) zcat -- "$root/usr/share/man/de/man1/wandtafel-start.1.gz" |
      sed -n '/^Das Beispielprojekt in ein eigenes/,/^\.fi/p' | sed -n '/^\.nf/,/^\.fi/p' | sed '/^\./d; s/\\-/-/g' ;;
    README) sed -n '/^panel 2.50 m x 2.60 m with typical loads/,/^The launcher sets/p' "$source_dir/README.md" |
      sed -n 's/^    //p' ;;
  esac
}
for where in help man README; do
  commands="$(sample_commands "$where")"
  if [ -z "$commands" ] || ! grep -q "cp -r" <<<"$commands"; then
    fail "Beispielbefehle ($where): nicht gefunden"
    continue
  fi
  fresh="$work/frisch-$where"
  rm -rf -- "$fresh"
  mkdir -p "$fresh"
  commands="${commands// \/usr\/share\/wandtafel/ $share}"
  status=0
  (cd / && "${run_env[@]}" HOME="$fresh" WT_EVENT_SCRIPT="$preview_only" \
    bash -ec "PATH=${launcher%/*}:\$PATH; $commands") >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" -eq 0 ] || fail "Beispielbefehle ($where) enden mit $status: $commands: $(cat "$work/stderr")"
  [ -s "$fresh/Projekte/Beispiel/W1_01.oli" ] || fail "Beispielbefehle ($where): keine Liste in ~/Projekte/Beispiel"
done

# From the menu (no argument): the default project directory "Wandtafel" in
# the documents directory of the user's user-dirs.dirs, else in the home
# directory; created, and the program works there.
while IFS='|' read -r label dirs expected; do
  rm -rf -- "$home/.config" "$home/Dokumente" "$home/Wandtafel"
  if [ -n "$dirs" ]; then
    mkdir -p "$home/.config"
    printf '# user-dirs\nXDG_DOCUMENTS_DIR="%s"\n' "$dirs" >"$home/.config/user-dirs.dirs"
  fi
  run_launcher "$preview_only"
  [ "$status" -eq 0 ] || fail "Start aus dem Menü ($label): Status $status statt 0: $(cat "$work/stderr")"
  [ -s "$home/$expected/W1_01.oli" ] || fail "Start aus dem Menü ($label): keine Liste in ~/$expected: $(cat "$work/stderr")"
  grep -qF "Standard-Projektverzeichnis »$home/$expected«" "$work/stderr" ||
    fail "Start aus dem Menü ($label): keine Meldung, welches Verzeichnis: $(cat "$work/stderr")"
done <<'CASES'
Dokumente|$HOME/Dokumente|Dokumente/Wandtafel
ohne user-dirs.dirs||Wandtafel
Dokumente gleich HOME|$HOME/|Wandtafel
CASES
rm -rf -- "$home/.config"

# A component with umlauts: its files carry its name as given (UTF-8); 23
# characters of two bytes each are within the limit.
project="$work/umlaute"
mkdir -p "$project"
umlauts23="$(printf 'Ü%.0s' {1..23})"
for component in "Wand-Ü1" "$umlauts23"; do
  run_launcher "$preview_only" "$project" "$component"
  [ "$status" -eq 0 ] || fail "Bauteil $component: Status $status statt 0: $(cat "$work/stderr")"
  [ -s "$project/${component}_01.oli" ] || fail "Bauteil $component: ${component}_01.oli fehlt: $(ls -- "$project")"
done

# ---- Signals ----------------------------------------------------------------------

# A signal to the launcher reaches the program, which ends; the launcher
# ends with 128 + the signal. The launcher is started with INT and QUIT at
# their defaults, as from a terminal.
long_wait="$work/long_wait.txt"
printf 'wait 60000\n' >"$long_wait"
project="$work/signale"
mkdir -p "$project"
# child_of PID: the process whose parent is PID (empty when none).
child_of() {
  local stat line
  local -a fields
  for stat in /proc/[0-9]*/stat; do
    IFS= read -r line 2>/dev/null <"$stat" || continue
    # pid (comm) state ppid ...; the name may hold blanks.
    read -r -a fields <<<"${line##*) }"
    if [ "${fields[1]:-}" = "$1" ]; then
      printf '%s' "${line%% *}"
      return
    fi
  done
}
while read -r signal number; do
  (
    trap - INT QUIT
    exec "${run_env[@]}" WT_EVENT_SCRIPT="$long_wait" "$launcher" "$project" >"$work/stdout" 2>"$work/stderr"
  ) &
  launcher_pid=$!
  program_pid=""
  for ((i = 0; i < 100; i++)); do
    program_pid="$(child_of "$launcher_pid")"
    [ -n "$program_pid" ] && [ "$(cat "/proc/$program_pid/comm" 2>/dev/null)" = wandtafel ] && break
    program_pid=""
    sleep 0.1
  done
  if [ -z "$program_pid" ]; then
    fail "$signal: das Programm startete nicht: $(cat "$work/stderr")"
    kill -KILL "$launcher_pid" 2>/dev/null
    wait "$launcher_pid" 2>/dev/null
    continue
  fi
  sleep 0.5
  kill -s "$signal" "$launcher_pid"
  status=0
  wait "$launcher_pid" || status=$?
  [ "$status" -eq $((128 + number)) ] || fail "$signal: Starter endete mit $status statt $((128 + number))"
  for ((i = 0; i < 50; i++)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    fail "$signal: das Programm läuft ohne seinen Starter weiter"
    kill -KILL "$program_pid"
  fi
done <<'CASES'
TERM 15
INT 2
HUP 1
CASES

# ---- Bad calls ------------------------------------------------------------------

# Each refused call: status 2, a German message naming the fault, nothing
# written into the project directory. Fields: expected text, then the
# arguments (separated by |; @E@ an argument given empty; leading fields
# "NAME=value" set that variable first).
project="$work/leer"
mkdir -p "$project"
echo "kein Verzeichnis" >"$work/datei"
# DATA directories without annex files: empty, and with NAD holding others.
mkdir -p "$work/leer-data" "$work/data-ohne-nad/NAD"
echo "keine Anhangsdatei" >"$work/data-ohne-nad/NAD/LIESMICH.txt"
long_id="W1234567890123456789012x"  # 24 characters, one too many
while IFS= read -r line; do
  [ -n "$line" ] || continue
  IFS='|' read -r -a fields <<<"$line"
  expected="${fields[0]}"
  args=("${fields[@]:1}")
  extra=()
  while [ "${#args[@]}" -gt 0 ] && [[ "${args[0]}" =~ ^[A-Z_]+= ]]; do
    extra+=("${args[0]//@W@/$work}")
    args=("${args[@]:1}")
  done
  for i in "${!args[@]}"; do
    args[i]="${args[i]//@P@/$project}"
    args[i]="${args[i]//@W@/$work}"
    args[i]="${args[i]//@LONG@/$long_id}"
    args[i]="${args[i]//@LONGU@/$(printf 'Ü%.0s' {1..24})}"
    args[i]="${args[i]//@NL@/$'\n'}"
    args[i]="${args[i]//@TAB@/$'\t'}"
    args[i]="${args[i]//@ESC@/$'\e'}"
    args[i]="${args[i]//@E@/}"
  done
  status=0
  "${run_env[@]}" "${extra[@]}" WT_EVENT_SCRIPT="$save_and_preview" "$launcher" "${args[@]}" \
    >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" -eq 2 ] || fail "Aufruf ${args[*]}: Status $status statt 2"
  grep -qF -- "$expected" "$work/stderr" || fail "Aufruf ${args[*]@Q}: Meldung ohne »$expected«: $(cat "$work/stderr")"
  # A name is never echoed with its control characters.
  if grep -q $'[\x01-\x08\x0b-\x1f]' "$work/stderr"; then fail "Aufruf ${args[*]@Q}: Steuerzeichen in der Meldung"; fi
  [ "$(wc -l <"$work/stderr")" -le 3 ] || fail "Aufruf ${args[*]@Q}: Meldung länger als drei Zeilen"
  [ -z "$(ls -A -- "$project")" ] || fail "Aufruf ${args[*]@Q}: das Programm lief doch: $(ls -A -- "$project")"
done <<'CASES'
Aufruf: wandtafel-start|@P@|W1|1|0
Aufruf: wandtafel-start|@E@
Unbekannte Option »--bogus«|--bogus
Unbekannte Option »-x«|-x|@P@
ist kein Verzeichnis|@W@/datei
lässt sich nicht anlegen|@W@/datei/projekt
keine Projektdatei|@W@/W1_0100.inp
keine Projektdatei|@W@/notiz.inp
weder »/« noch »..«|@P@|a/b
weder »/« noch »..«|@P@|..
weder »/« noch »..«|@P@|W..1
weder »/« noch »..«|@P@|/W1
ist leer|@P@|@E@
länger als 23 Zeichen|@P@|@LONG@
keine Steuerzeichen|@P@|W@NL@1
keine Steuerzeichen|@P@|W@TAB@1
keine Steuerzeichen|@P@|W@ESC@[31m
keinen »\«|@P@|W\1
nicht mit »-« oder ».« beginnen|@P@|-W1
nicht mit »-« oder ».« beginnen|@P@|.W1
nicht mit »-« oder ».« beginnen|@P@|.
nicht darstellen|@P@|W€1
länger als 23 Zeichen|@P@|@LONGU@
keine Zahl|@P@|W1|x1
keine Zahl|@P@|W1|-1
keine Zahl|@P@|W1|1.5
keine Zahl|@P@|W1| 1
keine Zahl|@P@|W1|12345
keine Zahl|@P@|W1|@E@
EXEC|EXEC=@W@/kein-exec|@P@
DATA|DATA=@W@/kein-data|@P@
fehlen die Dateien der nationalen Anhänge|DATA=@W@/leer-data|@P@
fehlen die Dateien der nationalen Anhänge|DATA=@W@/data-ohne-nad|@P@
lässt sich nicht anlegen|ZOZU=@W@/datei/zozu|@P@
lässt sich nicht anlegen|TEMP=@W@/datei/temp|@P@
Weder ZOZU noch XDG_DATA_HOME noch HOME|HOME=|@P@
Weder TEMP noch XDG_CACHE_HOME noch HOME|HOME=|ZOZU=@W@/zozu2|@P@
CASES

# A 23-character identifier is still accepted (the limit is not one short).
mkdir -p "$work/lang"
run_launcher "$preview_only" "$work/lang" "${long_id%x}"
[ "$status" -eq 0 ] || fail "Bauteilkennung mit 23 Zeichen: Status $status statt 0: $(cat "$work/stderr")"
[ -s "$work/lang/${long_id%x}_01.oli" ] || fail "Bauteilkennung mit 23 Zeichen: keine Ausgabeliste"

# ---- The Debian package ---------------------------------------------------------

# cpack makes a package of the same installation, with its dependencies; its
# version is the one of --version; lintian finds no error and no warning.
if [ "$package" = package ]; then
  if (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg") >"$work/cpack.log" 2>&1; then
    deb="$(find "$work/pkg" -maxdepth 1 -name 'wandtafel_*.deb' | head -1)"
    data_deb="$(find "$work/pkg" -maxdepth 1 -name 'wandtafel-data_*_all.deb' | head -1)"
    if [ -z "$deb" ] || [ -z "$data_deb" ]; then
      fail "cpack schrieb nicht die Pakete wandtafel_*.deb und wandtafel-data_*_all.deb: $(ls "$work/pkg")"
    else
      # The program's package and the data's (for every architecture), each
      # with what belongs to it and nothing of the other.
      while IFS='|' read -r label package_file files absent; do
        contents="$(dpkg-deb -c "$package_file")"
        for f in $files; do
          grep -qF -- " $f" <<<"$contents" || fail "Paket $label ohne $f"
        done
        grep -qF -- " $absent" <<<"$contents" && fail "Paket $label enthält $absent"
        [ "$(dpkg-deb -f "$package_file" Version)" = "${version:-?}" ] ||
          fail "Paket $label: Version $(dpkg-deb -f "$package_file" Version) ist nicht die von --version (${version:-keine})"
        maintainer="$(dpkg-deb -f "$package_file" Maintainer)"
        [[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[a-z0-9.-]+\.[a-z]+\>$ ]] && [[ "$maintainer" != *localhost* ]] ||
          fail "Paket $label: kein echter Maintainer: $maintainer"
        # The extended description: lines after the synopsis.
        [ "$(dpkg-deb -f "$package_file" Description | wc -l)" -ge 4 ] || fail "Paket $label: keine ausführliche Beschreibung"
        # The changelog's first entry is this version.
        dpkg-deb --fsys-tarfile "$package_file" | tar -xOf - "./usr/share/doc/$label/changelog.gz" | zcat |
          sed -n 1p | grep -F "wandtafel (${version:-?})" >/dev/null || fail "Paket $label: changelog.gz beginnt nicht mit Version ${version:-?}"
      done <<CASES
wandtafel|$deb|./usr/bin/wandtafel-start ./usr/libexec/wandtafel/wandtafel ./usr/share/applications/wandtafel.desktop ./usr/share/icons/hicolor/scalable/apps/wandtafel.svg ./usr/share/man/de/man1/wandtafel-start.1.gz ./usr/share/man/de/man1/wandtafel.1.gz ./usr/share/man/man1/wandtafel-start.1.gz ./usr/share/doc/wandtafel/copyright ./usr/share/doc/wandtafel/changelog.gz|./usr/share/wandtafel/
wandtafel-data|$data_deb|./usr/share/wandtafel/EXEC/Q7-Vndrl/DATA/Q7_VANDRL.HLP ./usr/share/wandtafel/DATA/NAD/Deutschland.NAD ./usr/share/wandtafel/beispiel/W1_01.inp ./usr/share/doc/wandtafel-data/copyright ./usr/share/doc/wandtafel-data/changelog.gz|./usr/libexec/
CASES
      # The removal of an installation by cmake --install and its record stay
      # out of the packages: dpkg removes those.
      for package_file in "$deb" "$data_deb"; do
        if dpkg-deb -c "$package_file" | grep -Eq '/(entfernen|installiert\.txt)$'; then
          fail "Paket $(basename -- "$package_file") enthält libexec/wandtafel/entfernen oder share/wandtafel/installiert.txt"
        fi
      done
      depends="$(dpkg-deb -f "$deb" Depends)"
      for p in "wandtafel-data (= ${version:-?})" fonts-dejavu-core libsdl2 libcairo2; do
        grep -qF -- "$p" <<<"$depends" || fail "Paket hängt nicht von $p ab: $depends"
      done
      [ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] ||
        fail "wandtafel-data: Architecture $(dpkg-deb -f "$data_deb" Architecture) statt all"
      # The data took over files of the former single package: it replaces
      # and breaks the versions before the split, so an upgrade moves them
      # (the first with wandtafel-data was 1.1.696, the split commit's count
      # in a full clone); a later program is never broken by its data, which
      # serves a program of any architecture.
      for field in Replaces Breaks; do
        [ "$(dpkg-deb -f "$data_deb" "$field")" = "wandtafel (<< 1.1.696)" ] ||
          fail "wandtafel-data: $field »$(dpkg-deb -f "$data_deb" "$field")« statt »wandtafel (<< 1.1.696)«"
      done
      [ "$(dpkg-deb -f "$data_deb" Multi-Arch)" = foreign ] ||
        fail "wandtafel-data: Multi-Arch »$(dpkg-deb -f "$data_deb" Multi-Arch)« statt »foreign«"
      # No package script: nothing of a user's files (projects, ZOZU, TEMP)
      # is touched on upgrade or removal.
      for package_file in "$deb" "$data_deb"; do
        scripts="$(dpkg-deb -I "$package_file" | grep -E '^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(pre|post)(inst|rm)' || true)"
        [ -z "$scripts" ] || fail "Paket $(basename -- "$package_file") mit Paketskripten: $scripts"
      done

      # The hardening of a release build, read from the packed program.
      build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
      if [[ ! "$build_type" =~ ^(Release|RelWithDebInfo|MinSizeRel)$ ]]; then
        skip "Härtung des Programms: Build-Typ »$build_type« ist kein Release-Build"
      elif ! command -v readelf >/dev/null; then
        skip "Härtung des Programms: readelf (binutils) fehlt"
      else
        mkdir -p "$work/deb"
        dpkg-deb -x "$deb" "$work/deb"
        program_file="$work/deb/usr/libexec/wandtafel/wandtafel"
        readelf -h "$program_file" | grep "Type:[[:space:]]*DYN" >/dev/null || fail "Härtung: das Programm ist kein PIE"
        readelf -lW "$program_file" | grep GNU_RELRO >/dev/null || fail "Härtung: kein RELRO"
        readelf -dW "$program_file" | grep -Eq "BIND_NOW|FLAGS.*NOW" || fail "Härtung: kein BIND_NOW"
        symbols="$(readelf --dyn-syms -W "$program_file")"
        grep -q "__stack_chk_fail" <<<"$symbols" || fail "Härtung: kein Stack-Schutz"
        grep -Eq "__[a-z]+_chk" <<<"$(grep -v __stack_chk_fail <<<"$symbols")" ||
          fail "Härtung: keine geschützten Funktionen (_FORTIFY_SOURCE)"
      fi

      # Upgrades with dpkg -i of both packages, in either order, from the
      # former single package (which held the data) and from an earlier pair
      # of the split packages (whose data broke every older program); then
      # their removal. Each in a root of its own: dpkg moves the data without
      # a conflict and leaves a user's files alone. Only the data before the
      # program over the single package deconfigures it for a moment (the
      # data breaks it until the program follows): dpkg asks for
      # --auto-deconfigure there, which apt always gives; every other case
      # needs nothing.
      if ! command -v dpkg >/dev/null; then
        skip "Aktualisierung mit dpkg: dpkg fehlt"
      else
        arch="$(dpkg-deb -f "$deb" Architecture)"
        # old_package NAME VERSION ARCH FILE FIELDS: a package of that name
        # and version holding FILE (below /usr), with further control fields.
        old_package() {
          local dir="$work/old-$1-$2"
          mkdir -p "$dir/DEBIAN" "$(dirname -- "$dir/usr/$4")"
          cp -- "$source_dir/data/sample/W1_01.inp" "$dir/usr/$4"
          printf 'Package: %s\nVersion: %s\nArchitecture: %s\nMaintainer: %s\n%bDescription: former package\n former package\n' \
            "$1" "$2" "$3" "$maintainer" "$5" >"$dir/DEBIAN/control"
          dpkg-deb --root-owner-group -b "$dir" "$dir.deb" >/dev/null 2>&1 || fail "Aktualisierung: das Paket $1 $2 ließ sich nicht bauen"
        }
        old_package wandtafel 1.1.609 "$arch" share/wandtafel/beispiel/W1_01.inp ""
        old_package wandtafel 1.1.700 "$arch" libexec/wandtafel/wandtafel "Depends: wandtafel-data (= 1.1.700)\n"
        old_package wandtafel-data 1.1.700 all share/wandtafel/beispiel/W1_01.inp \
          "Breaks: wandtafel (<< 1.1.700)\nReplaces: wandtafel (<< 1.1.700)\n"
        # The first split pair, below the version the data breaks (1.1.696).
        old_package wandtafel 1.1.695 "$arch" libexec/wandtafel/wandtafel "Depends: wandtafel-data (= 1.1.695)\n"
        old_package wandtafel-data 1.1.695 all share/wandtafel/beispiel/W1_01.inp \
          "Breaks: wandtafel (<< 1.1.695)\nReplaces: wandtafel (<< 1.1.695)\n"
        while IFS='|' read -r label before first second options; do
          fake="$work/fake-root"
          rm -rf -- "$fake"
          mkdir -p "$fake/var/lib/dpkg/info" "$fake/var/lib/dpkg/updates" "$fake/home/nutzer/.local/share/wandtafel/NADS"
          : >"$fake/var/lib/dpkg/status"
          echo "eigener Anhang" >"$fake/home/nutzer/.local/share/wandtafel/NADS/NAD_1.NAD"
          dpkg_fake=(dpkg --root="$fake" --force-not-root --force-depends --force-bad-path --log=/dev/null)
          # shellcheck disable=SC2086  # the list of former packages
          "${dpkg_fake[@]}" -i $before >"$work/dpkg.log" 2>&1 || fail "$label: alte Pakete: $(tail -3 "$work/dpkg.log")"
          # shellcheck disable=SC2086  # no option or one
          if "${dpkg_fake[@]}" $options -i "$first" "$second" >"$work/dpkg.log" 2>&1; then
            [ -s "$fake/usr/share/wandtafel/beispiel/W1_01.inp" ] && [ -x "$fake/usr/libexec/wandtafel/wandtafel" ] ||
              fail "$label: Programm oder Beispiel fehlen danach"
            [ "$("${dpkg_fake[@]}" -S /usr/share/wandtafel/beispiel/W1_01.inp 2>/dev/null | cut -d: -f1)" = wandtafel-data ] ||
              fail "$label: das Beispiel gehört nicht wandtafel-data"
            for p in wandtafel wandtafel-data; do
              [ "$("${dpkg_fake[@]}" -s "$p" 2>/dev/null | sed -n 's/^Status: //p')" = "install ok installed" ] ||
                fail "$label: $p ist nicht installiert: $("${dpkg_fake[@]}" -s "$p" 2>&1 | grep Status)"
            done
            "${dpkg_fake[@]}" --purge wandtafel wandtafel-data >"$work/dpkg.log" 2>&1 ||
              fail "$label, Entfernen: $(tail -3 "$work/dpkg.log")"
            [ ! -e "$fake/usr/share/wandtafel" ] && [ ! -e "$fake/usr/libexec/wandtafel" ] ||
              fail "$label, Entfernen: Dateien der Pakete blieben: $(find "$fake/usr" -path '*wandtafel*' | head -5)"
          else
            fail "$label schlug fehl: $(tail -5 "$work/dpkg.log")"
          fi
          [ "$(cat "$fake/home/nutzer/.local/share/wandtafel/NADS/NAD_1.NAD" 2>/dev/null)" = "eigener Anhang" ] ||
            fail "$label: die Datei des Nutzers ist nicht mehr da"
        done <<CASES
vom Einzelpaket, Daten zuerst|$work/old-wandtafel-1.1.609.deb|$data_deb|$deb|--auto-deconfigure
vom Einzelpaket, Programm zuerst|$work/old-wandtafel-1.1.609.deb|$deb|$data_deb|
vom geteilten Paar, Daten zuerst|$work/old-wandtafel-data-1.1.700.deb $work/old-wandtafel-1.1.700.deb|$data_deb|$deb|
vom geteilten Paar, Programm zuerst|$work/old-wandtafel-data-1.1.700.deb $work/old-wandtafel-1.1.700.deb|$deb|$data_deb|
vom ersten geteilten Paar, Daten zuerst|$work/old-wandtafel-data-1.1.695.deb $work/old-wandtafel-1.1.695.deb|$data_deb|$deb|--auto-deconfigure
vom ersten geteilten Paar, Programm zuerst|$work/old-wandtafel-data-1.1.695.deb $work/old-wandtafel-1.1.695.deb|$deb|$data_deb|
CASES
        # What the README says: over a program below 1.1.696 the data named
        # first needs --auto-deconfigure (dpkg refuses without it).
        fake="$work/fake-root"
        rm -rf -- "$fake"
        mkdir -p "$fake/var/lib/dpkg/info" "$fake/var/lib/dpkg/updates"
        : >"$fake/var/lib/dpkg/status"
        dpkg_fake=(dpkg --root="$fake" --force-not-root --force-depends --force-bad-path --log=/dev/null)
        "${dpkg_fake[@]}" -i "$work/old-wandtafel-data-1.1.695.deb" "$work/old-wandtafel-1.1.695.deb" >"$work/dpkg.log" 2>&1
        if "${dpkg_fake[@]}" -i "$data_deb" "$deb" >"$work/dpkg.log" 2>&1; then
          fail "vom ersten geteilten Paar, Daten zuerst: ohne --auto-deconfigure nicht abgelehnt (die README verlangt es)"
        fi
      fi

      # lintian --pedantic: no error, no warning and no pedantic tag
      # (informational tags are allowed).
      if ! command -v lintian >/dev/null; then
        skip "lintian ist nicht installiert (apt-get install lintian); das Paket wurde nicht geprüft"
      else
        lintian --info --pedantic --tag-display-limit 0 "$deb" "$data_deb" >"$work/lintian.log" 2>&1
        tags="$(grep -E '^[EWP]: ' "$work/lintian.log" || true)"
        [ -z "$tags" ] || fail "lintian --pedantic meldet Fehler, Warnungen oder Pedanterien: $tags"
        # Nor a note on the manual pages (German words taken for English
        # misspellings where German pages lie among the English ones), but
        # that the program's page has no command of its own in bin.
        tags="$(grep -E '^I: .*(manual-page|manpage)' "$work/lintian.log" | grep -v ' spare-manual-page ' || true)"
        [ -z "$tags" ] || fail "lintian meldet Hinweise zu den Handbuchseiten: $tags"
        if grep -Eq '^(internal error|Use of uninitialized|.*[Ff]ailed to)' "$work/lintian.log"; then
          fail "lintian lief nicht durch: $(tail -5 "$work/lintian.log")"
        fi
      fi
    fi
  else
    fail "cpack -G DEB schlug fehl: $(tail -5 "$work/cpack.log")"
  fi
fi

if [ "$failures" -ne 0 ]; then
  printf '%d Prüfungen fehlgeschlagen.\n' "$failures" >&2
  exit 1
fi
# A part that could not run: the test is skipped (ctest's skip status), not passed.
if [ "${#skipped[@]}" -gt 0 ]; then
  printf 'ÜBERSPRUNGEN: %s\n' "${skipped[@]}" >&2
  echo "Installation und Starter: alle übrigen Prüfungen bestanden; ${#skipped[@]} Teile übersprungen." >&2
  exit 77
fi
echo "Installation und Starter: alle Prüfungen bestanden."
