#!/usr/bin/env bash
# Whether the tests and runs left the source tree as it was: no file
# written, changed or removed outside the build trees (build/, build-*/).
#
#     check_source_tree.sh --state    the tree's state on standard output
#     check_source_tree.sh STATEFILE  0 when the tree is in that state
#                                     still, else 1 naming what differs
#     check_source_tree.sh --self-test  the check on a scratch clone: a
#                                     clean tree and one with a build tree
#                                     pass, a file written or changed is
#                                     named
#
# The state is git's view of every path, the ignored ones too (what the
# .gitignore names is still written by something), with a checksum of each
# changed or new file. Without git or outside a clone (a tarball) the check
# says so and ends with 0.
set -euo pipefail
unset CDPATH
cd -P -- "$(dirname -- "$0")/.."

state() {
  local line path
  git status --porcelain=v1 -z --ignored=matching --untracked-files=all | while IFS= read -r -d '' line; do
    path="${line:3}"
    case "$path" in build/* | build-*/* | build | build-*) continue ;; esac
    # A rename's second name follows as its own field.
    case "${line:0:2}" in R* | C*) IFS= read -r -d '' _ || true ;; esac
    if [ -f "$path" ] && [ ! -L "$path" ]; then
      printf '%s %s\n' "${line:0:2}" "$path $(cksum <"$path")"
    else
      printf '%s %s\n' "${line:0:2}" "$path"
    fi
  done
}

if [ "${1:-}" = --self-test ]; then
  self="$(pwd -P)/scripts/check_source_tree.sh"
  scratch="$(mktemp -d)"
  trap 'rm -rf -- "$scratch" "$scratch.state"' EXIT
  failed=0
  expect() {  # expect STATUS TEXT-OR-EMPTY WHAT
    local out status
    out="$(cd "$scratch" && bash scripts/check_source_tree.sh "$scratch.state" 2>&1)" && status=0 || status=$?
    if [ "$status" -ne "$1" ] || { [ -n "$2" ] && [[ "$out" != *"$2"* ]]; }; then
      echo "FEHLER: $3: Ende $status, erwartet $1; Ausgabe: $out" >&2
      failed=1
    fi
  }
  (cd "$scratch" && git init -q && mkdir scripts && cp -- "$self" scripts/ && printf 'a\n' >a.txt &&
    git add -A && git -c user.name=t -c user.email=t@t commit -qm eins) || exit 1
  # A clean tree: its state is empty, and still the same afterwards.
  (cd "$scratch" && bash scripts/check_source_tree.sh --state) >"$scratch.state"
  expect 0 "" "ein sauberer Baum"
  mkdir -p "$scratch/build/x" "$scratch/build-asan" && printf 'o\n' >"$scratch/build/x/o.o"
  expect 0 "" "ein Baum mit Bauverzeichnissen"
  printf 'neu\n' >"$scratch/neu.txt"
  expect 1 "neu.txt" "eine neue Datei"
  rm -f -- "$scratch/neu.txt" && printf 'b\n' >"$scratch/a.txt"
  expect 1 "a.txt" "eine geänderte Datei"
  rm -f -- "$scratch.state"
  [ "$failed" -eq 0 ] && echo "Die Prüfung des Quellbaums unterscheidet richtig."
  exit "$failed"
fi
if ! command -v git >/dev/null || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "übersprungen: $(pwd -P) ist kein Git-Klon; ob die Tests hineingeschrieben haben, ist nicht zu sehen." >&2
  exit 0
fi
if [ "${1:-}" = --state ]; then
  state
  exit 0
fi
# Compared as written, line for line: an empty state is no line at all.
after="$(mktemp)"
trap 'rm -f -- "$after"' EXIT
state >"$after"
if ! diff_out="$(diff -- "$1" "$after")"; then
  echo "FEHLER: Die Tests haben den Quellbaum $(pwd -P) verändert (< vorher, > nachher):" >&2
  printf '%s\n' "$diff_out" >&2
  exit 1
fi
echo "Der Quellbaum ist, wie er vor den Tests war."
