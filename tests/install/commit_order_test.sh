#!/usr/bin/env bash
# Every commit of the line of first parents builds a higher version than
# the one before it, and every form of the sources knows that version. The
# version (cmake/SourceVersion.cmake) is a time in seconds, then the
# commit's name; dpkg and apt order versions by that time first. The time
# is the commit's own, or a second after its first parent's version where
# the commit is not later (a merge in its parent's second, a clock set
# back); cmake/VersionCarry.txt names every such commit with its time, so
# that a shallow clone and a tarball, which know only the commit's own
# time, know those too.
#
#     commit_order_test.sh REPOSITORY
#
# In a full clone it walks the whole first-parent line to HEAD and fails
# (1) where the version a form of the sources knows (the commit's line in
# REPOSITORY's cmake/VersionCarry.txt, else its commit time) is not that
# time: a line missing (the message gives it), a line naming another time
# or no commit of the repository, and HEAD itself not later than its first
# parent's version (its own tree cannot name it). It fails where dpkg does
# not order a version above the one before it, and where HEAD is not later
# than another parent (a merge not later than the branch it brings in).
# In a shallow clone only HEAD against the parents it holds is checked;
# the test then ends with 77 (skipped) and says so, as it does where the
# sources carry no history: no git, no repository whose top is REPOSITORY
# (a copy of the files), sources a git archive wrote (their commit is the
# tarball's, not the repository's).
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

failures=0
fail() {
  printf 'FEHLER: %s\n' "$*" >&2
  failures=$((failures + 1))
}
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

# The fixed lines: "<hash> <seconds>", comments and empty lines between.
carry_file="$repo/cmake/VersionCarry.txt"
declare -A carried=()
if [ -f "$carry_file" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in '' | '#'*) continue ;; esac
    if [[ "$line" =~ ^([0-9a-f]{40})\ ([0-9]+)$ ]]; then
      [ -z "${carried[${BASH_REMATCH[1]}]:-}" ] ||
        fail "cmake/VersionCarry.txt nennt den Commit ${BASH_REMATCH[1]} zweimal"
      carried[${BASH_REMATCH[1]}]="${BASH_REMATCH[2]}"
    else
      fail "cmake/VersionCarry.txt: die Zeile »$line« ist nicht »<Hash, 40 Hex-Ziffern> <Sekunden seit 1970>«"
    fi
  done <"$carry_file"
fi
# known COMMIT TIME: the version time a shallow clone or tarball of COMMIT
# knows: its line, else its commit time TIME.
known() {
  printf '%s\n' "${carried[$1]:-$2}"
}
# first_parent_versions COMMIT: "<hash> <commit time> <version time>" for
# every commit of COMMIT's first-parent line, the first commit first: the
# first at its commit time, each later one at its commit time or, where that
# is not later, a second after the one before.
first_parent_versions() {
  git -C "$repo" log --first-parent --reverse --format='%H %ct' "$1" |
    awk '{ v = (NR == 1 || $2 > v) ? $2 : v + 1; print $1, $2, v }'
}

head_commit="$(git -C "$repo" rev-parse --verify -q 'HEAD^{commit}')" || skip "$repo hat noch keinen Commit"
head_time="$(committer_time "$head_commit")"
[ -n "$head_time" ] || { echo "FEHLER: die Zeit des Commits $head_commit ist nicht zu lesen" >&2; exit 1; }
read -r -a parents <<<"$(git -C "$repo" cat-file commit "$head_commit" | sed -n '/^$/q; s/^parent //p' | tr '\n' ' ')"
head_known="$(known "$head_commit" "$head_time")"
amend_or_line="Noch nicht weitergegeben: »sleep 1 && git commit --amend --no-edit«; sonst gehört in den nächsten Commit"
shallow="$(git -C "$repo" rev-parse --is-shallow-repository)"

if [ "$shallow" = true ]; then
  # HEAD against each parent the clone holds, as far as this tree knows.
  missing=""
  for parent in "${parents[@]}"; do
    parent_time="$(committer_time "$parent")"
    if [ -z "$parent_time" ]; then
      missing="$missing ${parent:0:10}"
      continue
    fi
    parent_known="$(known "$parent" "$parent_time")"
    [ "$head_known" -gt "$parent_known" ] ||
      fail "HEAD ${head_commit:0:10} ($(when "$head_known")) ist nicht später als sein Elternteil ${parent:0:10} (Version $(when "$parent_known")). $amend_or_line die Zeile »$head_commit $((parent_known + 1))« in cmake/VersionCarry.txt (wenigstens)."
  done
  if [ "$failures" -eq 0 ]; then
    [ -z "$missing" ] ||
      skip "der Elternteil$missing von HEAD fehlt (ein flacher Klon ohne seine Geschichte)"
    skip "ein flacher Klon hält die Geschichte nicht ganz; nur HEAD ${head_commit:0:10} ist gegen seine Eltern geprüft, nicht die Versionen aller Commits"
  fi
else
  # The whole line of first parents, each commit's version against what
  # every form of it knows.
  declare -A on_line=()
  mapfile -t line_of_commits < <(first_parent_versions "$head_commit")
  [ "${#line_of_commits[@]}" -gt 0 ] || fail "git nennt die Commits bis HEAD nicht"
  previous="" previous_version=""
  for entry in "${line_of_commits[@]}"; do
    read -r commit time version <<<"$entry"
    on_line[$commit]=1
    have="${carried[$commit]:-$time}"
    if [ "$have" != "$version" ]; then
      if [ -n "${carried[$commit]:-}" ]; then
        fail "cmake/VersionCarry.txt nennt für den Commit $commit die Zeit $have ($(when "$have")), seine Version hat $version ($(when "$version")): die Zeile muss »$commit $version« lauten."
      elif [ "$commit" = "$head_commit" ]; then
        fail "HEAD ${commit:0:10} ($(when "$time")) ist nicht später als sein Elternteil ${previous:0:10} (Version $(when "$previous_version")); seine Version hat $(when "$version"), ein flacher Klon und ein Archiv kennen nur die Zeit des Commits. $amend_or_line die Zeile »$commit $version« in cmake/VersionCarry.txt."
      else
        fail "Commit ${commit:0:10} ($(when "$time")) ist nicht später als sein Elternteil ${previous:0:10} (Version $(when "$previous_version")); in cmake/VersionCarry.txt fehlt die Zeile »$commit $version«."
      fi
    fi
    previous="$commit" previous_version="$version"
  done
  # Lines for commits off the line (of a branch merged in): each against
  # its own first-parent line.
  for commit in "${!carried[@]}"; do
    [ -z "${on_line[$commit]:-}" ] || continue
    if ! git -C "$repo" cat-file -e "$commit^{commit}" 2>/dev/null; then
      fail "cmake/VersionCarry.txt nennt $commit, keinen Commit dieses Repositorys."
      continue
    fi
    version="$(first_parent_versions "$commit" | tail -n 1 | cut -d' ' -f3)"
    [ "${carried[$commit]}" = "$version" ] ||
      fail "cmake/VersionCarry.txt nennt für den Commit $commit die Zeit ${carried[$commit]}, seine Version hat $version: die Zeile muss »$commit $version« lauten."
  done
  # HEAD against its other parents (a merge against the branch it brings
  # in), at their versions.
  for parent in "${parents[@]:1}"; do
    parent_version="$(first_parent_versions "$parent" | tail -n 1 | cut -d' ' -f3)"
    [ "$head_known" -gt "$parent_version" ] ||
      fail "HEAD ${head_commit:0:10} ($(when "$head_known")) ist nicht später als sein Elternteil ${parent:0:10} (Version $(when "$parent_version")). $amend_or_line nichts: die Zusammenführung ist neu zu machen, eine Sekunde später."
  done

  # The versions as dpkg sees them, each above the one before: the forms'
  # knowledge of each commit, formatted as the build does.
  if command -v dpkg >/dev/null; then
    # major.minor of VERSION (the same for every commit compared here).
    major_minor="$(grep -Ex '[0-9]+\.[0-9]+' "$repo/VERSION" 2>/dev/null | head -n 1)"
    [ -n "$major_minor" ] || fail "VERSION: keine Zeile major.minor (z. B. 1.1)"
    mapfile -t day_times < <(for entry in "${line_of_commits[@]}"; do
      read -r commit time version <<<"$entry"
      echo "@${carried[$commit]:-$time}"
    done | date -u -f - '+%Y%m%d.%H%M%S')
    below=""
    for ((i = 0; i < ${#line_of_commits[@]}; ++i)); do
      this="$major_minor.${day_times[i]}+g${line_of_commits[i]:0:10}"
      if [ -n "$below" ] && ! dpkg --compare-versions "$this" gt "$below"; then
        fail "dpkg ordnet die Version $this nicht über die des ersten Elternteils, $below."
      fi
      below="$this"
    done
  else
    dpkg_missing=1
  fi
fi

if [ "$failures" -gt 0 ]; then
  printf '%s\n' "Die Version ist eine Zeit auf die Sekunde, dann der Name des Commits: die Zeit des Commits," \
    "oder, wo er nicht später ist als sein erster Elternteil, eine Sekunde nach dessen Version. Ein" \
    "flacher Klon und ein Archiv kennen nur die Zeit des Commits; jeder Commit, dessen Version eine" \
    "andere Zeit hat, steht darum mit ihr in cmake/VersionCarry.txt. Jeder Commit und jede" \
    "Zusammenführung kommt mindestens eine Sekunde nach seinen Eltern (vorher »sleep 1«)." >&2
  exit 1
fi
[ -z "${dpkg_missing:-}" ] || skip "dpkg fehlt (apt-get install dpkg), die Versionen sind ohne dpkg verglichen"
echo "Alle ${#line_of_commits[@]} Commits bis HEAD ${head_commit:0:10} ($(when "$head_known")) haben eine höhere Version als ihr erster Elternteil; jede Form der Quellen kennt sie."
