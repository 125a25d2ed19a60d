#!/usr/bin/env bash
# The commit-order check (commit_order_test.sh) on repositories made here:
# a commit of its parent's second, or of an earlier one, fails; a commit a
# second later passes; a merge is held to both parents; where the sources
# carry no history to compare with, the check skips and says why.
#
#     commit_order_self_test.sh SOURCE_DIR
#
# Ends with 0 when every case holds; each failed case is printed.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
check="$source_dir/tests/install/commit_order_test.sh"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
make_work_dir
if ! command -v git >/dev/null || ! command -v tar >/dev/null; then
  echo "ÜBERSPRUNGEN: git oder tar fehlt (apt-get install git tar); die Prüfung der Reihenfolge wurde nicht geprüft" >&2
  exit 77
fi
export GIT_AUTHOR_NAME=Test GIT_AUTHOR_EMAIL=test@example.org GIT_COMMITTER_NAME=Test GIT_COMMITTER_EMAIL=test@example.org
export GIT_CONFIG_NOSYSTEM=1 HOME="$work"
# No repository around the scratch directory counts (a TMPDIR inside a clone).
export GIT_CEILING_DIRECTORIES="$work"

# commit DIR COMMITTER_TIME [AUTHOR_TIME] -m ...: an empty commit at those
# times (seconds since 1970; the version takes the committer's).
commit() {
  local dir="$1" ctime="$2" atime="$2"
  shift 2
  if [[ "${1:-}" =~ ^[0-9]+$ ]]; then atime="$1"; shift; fi
  GIT_AUTHOR_DATE="@$atime +0000" GIT_COMMITTER_DATE="@$ctime +0100" git -C "$dir" commit -q --allow-empty "$@"
}
# expect LABEL STATUS DIR: the check on DIR ends with STATUS.
expect() {
  local out status
  out="$(bash "$check" "$2" 2>&1)"
  status=$?
  [ "$status" -eq "$3" ] || fail "$1: Status $status statt $3: $out"
  case "$3" in
    1) grep -q "nicht später als sein Elternteil" <<<"$out" || fail "$1: ohne die Meldung: $out" ;;
    77) grep -q "^ÜBERSPRUNGEN: .*; die Reihenfolge" <<<"$out" || fail "$1: übersprungen ohne Grund: $out" ;;
  esac
}

repo="$work/repo"
git init -q -b main "$repo"
# The real commit file, as a clone carries it (git has not written it).
mkdir -p "$repo/cmake"
cp -- "$source_dir/cmake/SourceCommit.txt" "$repo/cmake/"
cp -- "$source_dir/.gitattributes" "$repo/"
git -C "$repo" add -A
t=1797206700
commit "$repo" "$t" -m erster
expect "erster Commit" "$repo" 0
commit "$repo" $((t + 1)) -m "eine Sekunde später"
expect "eine Sekunde später" "$repo" 0
commit "$repo" $((t + 1)) -m "in der Sekunde des Elternteils"
expect "in der Sekunde des Elternteils" "$repo" 1
# The author's time is not the version's: a later author time does not help.
commit "$repo" $((t + 1)) $((t + 5)) --amend -m "Autor später, Committer in derselben Sekunde"
expect "Autor später, Committer in derselben Sekunde" "$repo" 1
commit "$repo" $((t - 60)) --amend -m "vor dem Elternteil (Uhr zurückgestellt)"
expect "vor dem Elternteil" "$repo" 1
commit "$repo" $((t + 2)) --amend -m "zwei Sekunden nach dem Elternteil"
expect "nachgebessert" "$repo" 0

# A merge: later than its first parent but of its second parent's second.
git -C "$repo" switch -q -c zweig
commit "$repo" $((t + 10)) -m "auf dem Zweig"
git -C "$repo" switch -q main
commit "$repo" $((t + 3)) -m "auf main"
GIT_COMMITTER_DATE="@$((t + 10)) +0000" GIT_AUTHOR_DATE="@$((t + 10)) +0000" \
  git -C "$repo" merge -q --no-ff -m "Zusammenführung in der Sekunde des Zweigs" zweig
expect "Zusammenführung in der Sekunde des zweiten Elternteils" "$repo" 1
git -C "$repo" reset -q --hard HEAD~1
GIT_COMMITTER_DATE="@$((t + 11)) +0000" GIT_AUTHOR_DATE="@$((t + 11)) +0000" \
  git -C "$repo" merge -q --no-ff -m "Zusammenführung eine Sekunde später" zweig
expect "Zusammenführung eine Sekunde später" "$repo" 0

# A same-second commit seen from a clone, also from a shallow one that
# still holds the parent; a shallow clone without the parent skips.
commit "$repo" $((t + 11)) -m "wieder in der Sekunde des Elternteils"
git clone -q "file://$repo" "$work/voll"
expect "voller Klon" "$work/voll" 1
git clone -q --depth 2 "file://$repo" "$work/flach2"
expect "flacher Klon mit dem Elternteil" "$work/flach2" 1
git clone -q --depth 1 "file://$repo" "$work/flach1"
expect "flacher Klon ohne den Elternteil" "$work/flach1" 77

# Sources without history: a tarball of git archive, alone and put into a
# packager's repository; a copy of the files; a tarball unpacked inside
# another repository.
mkdir -p "$work/archiv"
git -C "$repo" archive --format=tar HEAD | tar -xf - -C "$work/archiv"
expect "Archiv von git archive" "$work/archiv" 77
cp -r -- "$work/archiv" "$work/paketbauer"
git -C "$work/paketbauer" init -q
git -C "$work/paketbauer" add -A
commit "$work/paketbauer" "$t" -m "Import des Archivs"
expect "Archiv im Repository eines Paketbauers" "$work/paketbauer" 77
mkdir -p "$work/kopie"
(cd "$repo" && tar --exclude=.git -cf - .) | tar -xf - -C "$work/kopie"
expect "Kopie ohne git" "$work/kopie" 77
mkdir -p "$repo/vendor/quellen"
(cd "$work/kopie" && tar -cf - .) | tar -xf - -C "$repo/vendor/quellen"
expect "Kopie in einem fremden Repository" "$repo/vendor/quellen" 77

[ "$failures" -eq 0 ] || exit 1
echo "Reihenfolge der Commits: alle Fälle bestanden."
