#!/usr/bin/env bash
# Whether the tests and runs left the source tree as it was: no file
# written, changed or removed outside the build trees (build/, build-*/).
#
#     check_source_tree.sh --state    the tree's state on standard output
#     check_source_tree.sh STATEFILE  0 when the tree is in that state
#                                     still, else 1 naming what differs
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

if ! command -v git >/dev/null || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "übersprungen: $(pwd -P) ist kein Git-Klon; ob die Tests hineingeschrieben haben, ist nicht zu sehen." >&2
  exit 0
fi
if [ "${1:-}" = --state ]; then
  state
  exit 0
fi
after="$(state)"
if ! diff_out="$(diff -- "$1" - <<<"$after")"; then
  echo "FEHLER: Die Tests haben den Quellbaum $(pwd -P) verändert (< vorher, > nachher):" >&2
  printf '%s\n' "$diff_out" >&2
  exit 1
fi
echo "Der Quellbaum ist, wie er vor den Tests war."
