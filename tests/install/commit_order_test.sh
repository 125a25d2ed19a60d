#!/usr/bin/env bash
# The commit a source tree is must be later, by at least a second, than
# each of its parents. The version (cmake/SourceVersion.cmake) is the
# commit's time in seconds, then its name; dpkg and apt order versions by
# that time first, so a commit of its parent's second would be ordered
# against its parent by the two names alone, that is by chance, and might
# install as a downgrade of the older one.
#
#     commit_order_test.sh REPOSITORY
#
# Checks HEAD of REPOSITORY against its parents (their committer times, the
# time the version takes). Ends with 0 when HEAD is later than every parent
# (or has none), 1 when it is not (the message names both commits and their
# times), 77 (skipped, with the reason) where the sources carry no history
# to compare with: no git, no repository whose top is REPOSITORY (a copy or
# a tarball of the files), sources a git archive wrote (their commit is the
# tarball's, not the repository's), or a parent missing from a shallow
# clone.
set -uo pipefail

skip() {
  printf 'ÜBERSPRUNGEN: %s; die Reihenfolge der Versionen wurde nicht geprüft\n' "$*" >&2
  exit 77
}
repo="$(readlink -f -- "$1")" || skip "$1 gibt es nicht"
command -v git >/dev/null || skip "git fehlt (apt-get install git)"

# The written commit file holds for a tarball (as the version takes it): its
# commit is not the surrounding repository's HEAD.
if grep -Eqx '[0-9]+ [0-9a-f]+' "$repo/cmake/SourceCommit.txt" 2>/dev/null; then
  skip "die Quellen kommen aus einem Archiv von git archive, ohne die Geschichte ihres Commits"
fi
top="$(git -C "$repo" rev-parse --show-toplevel 2>/dev/null)" ||
  skip "$repo ist kein git-Repository (eine Kopie der Dateien ohne Geschichte)"
[ "$(readlink -f -- "$top")" = "$repo" ] ||
  skip "$repo ist nicht die Spitze seines git-Repositorys ($top), seine Geschichte ist nicht die der Quellen"

# committer_time COMMIT: the seconds since 1970 of COMMIT's committer line,
# read from the object itself (a shallow clone hides the parents of its
# boundary commits from git log, never from the object).
committer_time() {
  git -C "$repo" cat-file commit "$1" 2>/dev/null | sed -n 's/^committer .* \([0-9][0-9]*\) [-+][0-9]\{4\}$/\1/p' | head -n 1
}
# when SECONDS: the time as a reader sees it, in UTC.
when() {
  date -u -d "@$1" '+%Y-%m-%d %H:%M:%S UTC'
}

head_commit="$(git -C "$repo" rev-parse --verify -q 'HEAD^{commit}')" || skip "$repo hat noch keinen Commit"
head_time="$(committer_time "$head_commit")"
[ -n "$head_time" ] || { echo "FEHLER: die Zeit des Commits $head_commit ist nicht zu lesen" >&2; exit 1; }
parents="$(git -C "$repo" cat-file commit "$head_commit" | sed -n '/^$/q; s/^parent //p')"
if [ -z "$parents" ]; then
  echo "HEAD ${head_commit:0:10} ist der erste Commit, ohne Eltern: nichts zu vergleichen."
  exit 0
fi
failures=0
for parent in $parents; do
  parent_time="$(committer_time "$parent")"
  [ -n "$parent_time" ] ||
    skip "der Elternteil ${parent:0:10} von HEAD fehlt (ein flacher Klon ohne seine Geschichte)"
  if [ "$head_time" -le "$parent_time" ]; then
    printf 'FEHLER: HEAD %s (%s) ist nicht später als sein Elternteil %s (%s).\n' \
      "${head_commit:0:10}" "$(when "$head_time")" "${parent:0:10}" "$(when "$parent_time")" >&2
    failures=$((failures + 1))
  fi
done
if [ "$failures" -gt 0 ]; then
  printf '%s\n' "Die Version ist die Zeit des Commits auf die Sekunde, dann sein Name: in derselben Sekunde" \
    "oder früher ordnet dpkg den Commit nach dem Namen oder unter seinen Elternteil ein, und apt" \
    "installiert seine Pakete als ältere. Jeder Commit und jede Zusammenführung kommt mindestens eine" \
    "Sekunde nach seinen Eltern (vorher »sleep 1«); der letzte Commit bekommt eine spätere Zeit mit" \
    "    sleep 1 && git commit --amend --no-edit" >&2
  exit 1
fi
echo "HEAD ${head_commit:0:10} ($(when "$head_time")) ist später als jeder Elternteil."
