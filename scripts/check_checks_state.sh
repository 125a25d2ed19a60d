#!/usr/bin/env bash
# Checks how the checks library (nachweise/checks) keeps its state:
#
# - Its archive defines at most MOST_OBJECTS external mutable objects: the
#   global symbols of its writable data (.data, .bss and .data.rel.local;
#   references and constants live in read-only sections and do not count).
#   nm lists them with their sections.
# - Every second name of a record's field that a header of the library
#   declares (a line "extern <type>& <name>" or "extern <type> (&<name>)[n]")
#   stands in the table of the checks library's records in
#   docs/source-tour.md, and the table names no such name that no header
#   declares any more.
#
#   check_checks_state.sh SOURCE_DIR ARCHIVE   the check (exit 0 when it holds)
#
# It prints both counts. Without nm it cannot count and exits with 77 (the
# test's skip status).
set -euo pipefail

MOST_OBJECTS=10

if [ $# -ne 2 ]; then
  echo "usage: $0 SOURCE_DIR ARCHIVE" >&2
  exit 2
fi
src=$1
archive=$2
headers=("$src"/nachweise/checks/*.h)
tour="$src/docs/source-tour.md"

if ! command -v nm > /dev/null; then
  echo "nm fehlt (binutils): die Objekte des Archivs können nicht gezählt werden" >&2
  exit 77
fi
if [ ! -f "$archive" ]; then
  echo "$archive: kein Archiv" >&2
  exit 1
fi

failed=0

# ---- External mutable objects -------------------------------------------------
# nm's System V form: name | value | class | type | size | line | section.
# AddressSanitizer adds a marker __odr_asan.NAME for every global; those
# are its own, not the library's.
mapfile -t objects < <(nm --defined-only -f sysv "$archive" 2> /dev/null |
  awk -F'|' '{ gsub(/ /, "", $1); gsub(/ /, "", $3); gsub(/ /, "", $7) }
             ($3 == "D" || $3 == "B") && ($7 == ".data" || $7 == ".bss" || $7 == ".data.rel.local") &&
             $1 !~ /^__odr_asan/ { print $1 }' |
  sort -u)
echo "external mutable objects: ${#objects[@]} (at most $MOST_OBJECTS)"
for o in "${objects[@]}"; do echo "  $o"; done
if [ "${#objects[@]}" -gt "$MOST_OBJECTS" ]; then
  echo "FEHLER: mehr als $MOST_OBJECTS veränderliche Objekte mit äußerem Namen in $archive" >&2
  failed=1
fi

# ---- Second names of record fields ----------------------------------------------
mapfile -t names < <(sed -nE 's/^extern [^;()]*& *([A-Za-z_][A-Za-z_0-9]*);.*/\1/p;
                              s/^extern [^;(]*\(& *([A-Za-z_][A-Za-z_0-9]*)\)\[[^]]*\];.*/\1/p' "${headers[@]}" |
  sort -u)
echo "second names of record fields: ${#names[@]}"
# The table's rows: "| `record` (`file`...) | `name`, `name`, ... | `reset` |";
# its middle column holds the names.
mapfile -t listed < <(awk '/^### The checks library.s records/ { on = 1; next }
                           on && /^### / { on = 0 }
                           on && /^\| `/ { print }' "$tour" |
  awk -F'|' '{ print $3 }' | grep -oE '`[A-Za-z_][A-Za-z_0-9]*`' | tr -d '`' | sort -u)
if [ "${#listed[@]}" -eq 0 ]; then
  echo "FEHLER: $tour hat keine Tabelle der Datensätze der Nachweisbibliothek" >&2
  failed=1
fi
missing=$(comm -23 <(printf '%s\n' "${names[@]}") <(printf '%s\n' "${listed[@]}"))
if [ -n "$missing" ]; then
  echo "FEHLER: zweite Namen ohne Zeile in der Tabelle von $tour:" >&2
  printf '  %s\n' $missing >&2
  failed=1
fi
# Names the table lists that no header declares (the records themselves
# and "the record itself" are no second names).
stale=$(comm -13 <(printf '%s\n' "${names[@]}") <(printf '%s\n' "${listed[@]}") |
  grep -vE '_Data$' || true)
if [ -n "$stale" ]; then
  echo "FEHLER: die Tabelle von $tour nennt Namen, die kein Kopf mehr erklärt:" >&2
  printf '  %s\n' $stale >&2
  failed=1
fi
exit $failed
