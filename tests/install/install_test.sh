#!/usr/bin/env bash
# The installation and its launcher: installs the build tree into a
# temporary DESTDIR and works with the installed wandtafel-start as a user
# would, on project directories of their own, headless.
#
#     install_test.sh BUILD_DIR SOURCE_DIR [package]
#
# With "package" it also makes the Debian package with cpack and looks into
# it (the sanitizer tree leaves that out: nobody ships its binary).
# Ends with 0 when every check passed; each failed check is printed.
set -uo pipefail

build="$(readlink -f -- "$1")"
source_dir="$(readlink -f -- "$2")"
package="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
failures=0

fail() {
  printf 'FEHLER: %s\n' "$*" >&2
  failures=$((failures + 1))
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
if find "$root" -name '*.py' | grep -q .; then fail "Generator-Skripte installiert: $(find "$root" -name '*.py')"; fi
[ -x "$root/usr/libexec/wandtafel/wandtafel" ] || fail "das Programm fehlt unter libexec"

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
run_env=(env -u EXEC -u DATA -u TEMP -u ZOZU -u XDG_DATA_HOME -u XDG_CACHE_HOME -u DISPLAY -u WAYLAND_DISPLAY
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
pdf_text "$project/W1_01.pdf" | grep -q "200.0 / 240.0 cm" ||
  fail "neues Bauteil: die Ausgabeliste zeigt nicht die Vorgabe-Tafel 200 x 240 cm"
[ -d "$home/.local/share/wandtafel/NADS" ] || fail "ZOZU nicht unter XDG_DATA_HOME angelegt"
[ -d "$home/.cache/wandtafel" ] || fail "TEMP nicht unter XDG_CACHE_HOME angelegt"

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
if find "$work" -name eingeschleust | grep -q .; then fail "ein Verzeichnisname wurde als Befehl ausgeführt"; fi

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

# ---- Bad calls ------------------------------------------------------------------

# Each refused call: status 2, a German message naming the fault, nothing
# written into the project directory. Fields: expected text, then the
# arguments (separated by |; @E@ an argument given empty; leading fields
# "NAME=value" set that variable first).
project="$work/leer"
mkdir -p "$project"
echo "kein Verzeichnis" >"$work/datei"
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
    args[i]="${args[i]//@E@/}"
  done
  status=0
  "${run_env[@]}" "${extra[@]}" WT_EVENT_SCRIPT="$save_and_preview" "$launcher" "${args[@]}" \
    >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" -eq 2 ] || fail "Aufruf ${args[*]}: Status $status statt 2"
  grep -qF -- "$expected" "$work/stderr" || fail "Aufruf ${args[*]}: Meldung ohne »$expected«: $(cat "$work/stderr")"
  [ -z "$(ls -A -- "$project")" ] || fail "Aufruf ${args[*]}: das Programm lief doch: $(ls -A -- "$project")"
done <<'CASES'
Aufruf: wandtafel-start
Aufruf: wandtafel-start|@P@|W1|1|0
Aufruf: wandtafel-start|@E@
gibt es nicht|@W@/fehlt
gibt es nicht|@W@/datei
weder »/« noch »..«|@P@|a/b
weder »/« noch »..«|@P@|..
weder »/« noch »..«|@P@|W..1
weder »/« noch »..«|@P@|/W1
ist leer|@P@|@E@
länger als 23 Zeichen|@P@|@LONG@
keine Zahl|@P@|W1|x1
keine Zahl|@P@|W1|-1
keine Zahl|@P@|W1|1.5
keine Zahl|@P@|W1| 1
keine Zahl|@P@|W1|12345
keine Zahl|@P@|W1|@E@
EXEC|EXEC=@W@/kein-exec|@P@
DATA|DATA=@W@/kein-data|@P@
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

# cpack makes a package of the same installation, with its dependencies.
if [ "$package" = package ]; then
  if (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg") >"$work/cpack.log" 2>&1; then
    deb="$(find "$work/pkg" -maxdepth 1 -name 'wandtafel_*.deb' | head -1)"
    if [ -z "$deb" ]; then
      fail "cpack schrieb kein Paket wandtafel_*.deb"
    else
      contents="$(dpkg-deb -c "$deb")"
      for f in ./usr/bin/wandtafel-start ./usr/libexec/wandtafel/wandtafel \
        ./usr/share/wandtafel/EXEC/Q7-Vndrl/DATA/Q7_VANDRL.HLP ./usr/share/wandtafel/DATA/NAD/Deutschland.NAD \
        ./usr/share/applications/wandtafel.desktop ./usr/share/icons/hicolor/scalable/apps/wandtafel.svg; do
        grep -qF -- " $f" <<<"$contents" || fail "Paket ohne $f"
      done
      depends="$(dpkg-deb -f "$deb" Depends)"
      for p in fonts-dejavu-core libsdl2 libcairo2; do
        grep -qF -- "$p" <<<"$depends" || fail "Paket hängt nicht von $p ab: $depends"
      done
    fi
  else
    fail "cpack -G DEB schlug fehl: $(tail -5 "$work/cpack.log")"
  fi
fi

if [ "$failures" -ne 0 ]; then
  printf '%d Prüfungen fehlgeschlagen.\n' "$failures" >&2
  exit 1
fi
echo "Installation und Starter: alle Prüfungen bestanden."
