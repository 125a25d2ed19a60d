#!/usr/bin/env bash
# The installed manual pages as a user reads them (man, rendered by groff):
# installed into a home of its own (~/.local, a blank and a hyphen in the
# home's name), each page names that installation's paths, and its copy
# example works as printed; the German pages lie where German pages go
# (share/man/de/man1) and man finds them there, the short English page of
# the launcher in man1 in any other locale; no word is broken by English
# hyphenation rules at any width, and the footer shows the whole version.
#
#     manual_pages_test.sh BUILD_DIR SOURCE_DIR
#
# Ends with 0 when every check holds; each failed check is printed;
# skipped (77) without man.
set -uo pipefail

build="$(readlink -f -- "$1")"
source_dir="$(readlink -f -- "$2")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
command -v man >/dev/null || { echo "ÜBERSPRUNGEN: man (man-db) ist nicht installiert" >&2; exit 77; }
make_work_dir

home="$work/Max Muster-Frei"
prefix="$home/.local"
mkdir -p "$home"
HOME="$home" XDG_DATA_HOME="" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { echo "FEHLER: cmake --install --prefix $prefix: $(tail -5 "$work/install.log")" >&2; exit 1; }
version="$("$prefix/bin/wandtafel-start" --version | sed -n 's/^wandtafel-start (Wandtafel) //p')"
[ -n "$version" ] || fail "wandtafel-start --version nennt keine Version"

german="$prefix/share/man/de/man1"
english="$prefix/share/man/man1"
# render PAGE WIDTH: the page as man shows it in a terminal of WIDTH
# columns; groff's complaints on standard error go into $work/groff.log.
render() {
  MANWIDTH="$2" LANG=C.UTF-8 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING="" man -l -- "$1" 2>"$work/groff.log"
}

# Where the pages are: German ones in man/de, in man1 only the launcher's
# English page; man finds the German page in a German locale (and with
# -L de in any: what a German locale asks for), the English one in the C
# locale.
for page in wandtafel-start wandtafel; do
  [ -s "$german/$page.1.gz" ] || fail "die deutsche Handbuchseite $page(1) fehlt in share/man/de/man1"
done
[ "$(cd "$english" 2>/dev/null && ls)" = "wandtafel-start.1.gz" ] ||
  fail "in share/man/man1 liegt nicht allein die englische Seite von wandtafel-start: $(ls "$english" 2>&1)"
found="$(MANPATH="$prefix/share/man" LANG=C LC_ALL=C LANGUAGE= man -L de -w wandtafel-start 2>&1)"
[ "$found" = "$german/wandtafel-start.1.gz" ] || fail "man -L de findet »$found«"
found="$(MANPATH="$prefix/share/man" LANG=C LC_ALL=C LANGUAGE= man -w wandtafel-start 2>&1)"
[ "$found" = "$english/wandtafel-start.1.gz" ] || fail "man im Gebietsschema C findet »$found«"
render "$english/wandtafel-start.1.gz" 80 | grep -qF "man -L de wandtafel-start" ||
  fail "die englische Seite sagt nicht, wie die deutsche zu lesen ist"

for page in "$german/wandtafel-start.1.gz" "$german/wandtafel.1.gz" "$english/wandtafel-start.1.gz"; do
  label="${page#"$prefix"/}"
  [ -s "$page" ] || continue
  text="$(render "$page" 80)"
  [ ! -s "$work/groff.log" ] || fail "$label: groff meldet: $(head -3 "$work/groff.log")"
  # This installation's paths, never those of another.
  grep -qF -- "/usr/" <<<"$text" && fail "$label nennt /usr: $(grep -F -- /usr/ <<<"$text" | head -3)"
  case "$page" in
    */wandtafel.1.gz)
      grep -qF -- "$prefix/libexec/wandtafel/wandtafel" <<<"$text" || fail "$label nennt das Programm nicht mit seinem Pfad" ;;
    *)
      grep -qF -- "$prefix/share/wandtafel/beispiel" <<<"$text" || fail "$label nennt das Beispiel nicht mit seinem Pfad"
      # The copy example as printed, typed by the user of that home.
      copy="$(sed -n 's/^ *\(cp -r .* ~\/Projekte\/Beispiel\)$/\1/p' <<<"$text")"
      if [ -z "$copy" ]; then
        fail "$label: kein Befehl, der das Beispiel kopiert"
      else
        rm -rf -- "$home/Projekte"
        status=0
        (cd "$home" && HOME="$home" bash -ec "mkdir -p ~/Projekte; $copy") >"$work/copy.log" 2>&1 || status=$?
        [ "$status" -eq 0 ] && cmp -s -- "$source_dir/data/sample/W1_01.inp" "$home/Projekte/Beispiel/W1_01.inp" ||
          fail "$label: »$copy« kopiert das Beispiel nicht (Status $status): $(cat "$work/copy.log")"
      fi ;;
  esac
  # The whole version in the footer (its last line).
  footer="$(grep . <<<"$text" | tail -1)"
  grep -qF -- "Wandtafel $version" <<<"$footer" || fail "$label: die Fußzeile zeigt nicht die ganze Version $version: »$footer«"
  # At any width a line ends with a hyphen only where the text has one:
  # the part before it stands in the page's source followed by a hyphen.
  source_page="$source_dir/packaging/$(basename -- "$page" .gz).in"
  [ "$page" != "$english/wandtafel-start.1.gz" ] || source_page="$source_dir/packaging/en/wandtafel-start.1.in"
  for width in $(seq 40 3 100); do
    while IFS= read -r part; do
      grep -qE -- "(^|[^[:alpha:]])$part(-|\\\\-)" "$source_page" ||
        fail "$label bei $width Spalten: »$part-« am Zeilenende, ein Wort nach fremden Trennregeln getrennt"
    done < <(render "$page" "$width" | LC_ALL=C.UTF-8 sed -n 's/.*[^[:alpha:]]\([[:alpha:]]\+\)\(-\|‐\)$/\1/p' | sort -u)
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "Handbuchseiten der Installation in $prefix: eigene Pfade, deutsche Seiten in man/de, ganze Version, keine fremde Trennung."
