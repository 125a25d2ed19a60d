#!/usr/bin/env bash
# The exit statuses the manual pages and the launcher's help name are the
# program's own: those of panel/screens/host_services.h (PANEL_EXIT_*), and
# the entry of the status for no or too small a screen names the smallest
# screen the program takes (PANEL_MIN_SCREEN_X, _Y of
# panel/screens/startup.h).
#
#     manual_status_test.sh SOURCE_DIR
#
# Ends with 0 when the texts agree with the program; each difference is
# printed.
set -euo pipefail

source_dir="$(readlink -f -- "$1")"
headers=("$source_dir/panel/screens/host_services.h" "$source_dir/panel/screens/startup.h")
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"

# constant NAME: the value the header gives the constant NAME. Two names
# of one status count once.
constant() { sed -n "s/^inline constexpr int $1 = \([0-9]*\);.*/\1/p" "${headers[@]}"; }
mapfile -t statuses < <(sed -n 's/^inline constexpr int PANEL_EXIT_[A-Z_]* = \([0-9]*\);.*/\1/p' "${headers[@]}" | sort -nu)
no_screen="$(constant PANEL_EXIT_NO_SCREEN)"
min_x="$(constant PANEL_MIN_SCREEN_X)"
min_y="$(constant PANEL_MIN_SCREEN_Y)"
if [ "${#statuses[@]}" -eq 0 ] || [ -z "$no_screen" ] || [ -z "$min_x" ] || [ -z "$min_y" ]; then
  echo "FEHLER: ${headers[*]} nennen die Rückgabewerte oder die kleinste Bildschirmgröße nicht mehr so" >&2
  exit 1
fi

# page_statuses PAGE: the statuses of the page's RÜCKGABEWERT section, one a
# line (the words after ".TP" and ".B" or ".I").
page_statuses() {
  sed -n '/^\.SH RÜCKGABEWERT/,/^\.SH [^R]/p' "$1" | sed -n '/^\.TP/{n;s/^\.[BI] //p}' | sort -n
}
# entry PAGE STATUS: the text of that status's entry.
entry() {
  sed -n '/^\.SH RÜCKGABEWERT/,/^\.SH [^R]/p' "$1" | sed -n "/^\\.B $2\$/,/^\\.\\(TP\\|PP\\)/p"
}

# The program's page: exactly the program's own statuses in entries (0 and
# 1, the environment's, in the text before them).
program_page="$source_dir/packaging/wandtafel.1.in"
[ "$(page_statuses "$program_page")" = "$(printf '%s\n' "${statuses[@]}")" ] ||
  fail "wandtafel(1) nennt die Rückgabewerte $(page_statuses "$program_page" | tr '\n' ' ')statt ${statuses[*]}"
sed -n '/^\.SH RÜCKGABEWERT/,/^\.TP/p' "$program_page" | tr '\n' ' ' | grep "1 nach dem normalen Ende, 0, wenn" >/dev/null ||
  fail "wandtafel(1) nennt 1 nach dem normalen Ende und 0 nicht"

# The launcher's page: 0, every status of the program it passes on, and
# 128+n for a signal; nothing else.
launcher_page="$source_dir/packaging/wandtafel-start.1.in"
[ "$(page_statuses "$launcher_page")" = "$(printf '%s\n' 0 "${statuses[@]}" 128+n)" ] ||
  fail "wandtafel-start(1) nennt die Rückgabewerte $(page_statuses "$launcher_page" | tr '\n' ' ')statt 0 ${statuses[*]} 128+n"

# The status without a usable screen names the smallest screen on both
# pages and in the launcher's help.
for page in "$program_page" "$launcher_page"; do
  entry "$page" "$no_screen" | tr '\n' ' ' | grep "$min_x \\\\(mu $min_y" >/dev/null ||
    fail "$(basename -- "$page"): der Rückgabewert $no_screen nennt den Bildschirm unter $min_x x $min_y nicht"
done
help="$(sed -n '/^Rückgabewert:/,/^EOF$/p' "$source_dir/scripts/wandtafel-start.in" | tr '\n' ' ')"
for status in "${statuses[@]}"; do
  grep -q "[ ,]$status \(bei\|wenn\)" <<<"$help" || fail "die Hilfe von wandtafel-start nennt den Rückgabewert $status nicht: $help"
done
grep -qF "$min_x x $min_y" <<<"$help" || fail "die Hilfe von wandtafel-start nennt den Bildschirm unter $min_x x $min_y nicht"

# The pages are German, as the program and its help are: no section of
# the English names.
for page in "$program_page" "$launcher_page"; do
  english="$(grep -E '^\.SH (SYNOPSIS|DESCRIPTION|OPTIONS|ENVIRONMENT|SIGNALS|EXIT STATUS|FILES|EXAMPLES|SEE ALSO)' "$page" || true)"
  [ -z "$english" ] || fail "$(basename -- "$page") hat englische Abschnitte: $english"
  grep -q '^\.SH BESCHREIBUNG' "$page" || fail "$(basename -- "$page") hat keinen Abschnitt BESCHREIBUNG"
done
# How a position gets its title: the title file, on the launcher's page
# and in its help.
grep -q 'Titeldatei' "$launcher_page" && grep -q 'BAUTEILKENNUNG _ NR \.txt' "$launcher_page" ||
  fail "wandtafel-start(1) sagt nicht, wie die Position ihren Titel bekommt (die Titeldatei)"
help_text="$(sed -n '/^show_help()/,/^EOF$/p' "$source_dir/scripts/wandtafel-start.in" | sed -n '/<<EOF$/,/^EOF$/p' | sed '1d;$d')"
grep -q 'Titeldatei BAUTEILKENNUNG_NR.txt' <<<"$help_text" ||
  fail "die Hilfe von wandtafel-start sagt nicht, wie die Position ihren Titel bekommt"
# Every line of the help within 80 characters, with the names the launcher
# puts in (the installed sample's path of a user install in a home of 20
# characters).
while IFS= read -r line; do
  line="${line//\$NAME/wandtafel-start}"
  line="${line//\$DEFAULT_PROJECT/Wandtafel}"
  line="${line//\$COMPONENT_MAX/23}"
  line="${line//\$example//home/benutzer-mit-n/.local/share/wandtafel/beispiel}"
  [ "$(LC_ALL=C.UTF-8 awk '{ print length($0) }' <<<"$line")" -le 80 ] ||
    fail "eine Zeile der Hilfe von wandtafel-start ist länger als 80 Zeichen: $line"
done <<<"$help_text"

[ "$failures" -eq 0 ] || exit 1
echo "Rückgabewerte: Handbuchseiten und Hilfe nennen die des Programms."
echo "Handbuchseiten deutsch, Titeldatei genannt, Hilfe in 80 Zeichen."
