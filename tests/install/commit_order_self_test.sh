#!/usr/bin/env bash
# The commit-order check (commit_order_test.sh) on repositories made here:
# a commit of its parent's second, or of an earlier one, fails; a commit a
# second later passes; a merge is held to both parents, to the second at
# the version of the branch it brings in; commits further back that are not
# later than their first parent's version fail until cmake/VersionCarry.txt
# names each with its version (a second after the parent's), a line with
# another time, a short name or no commit fails; where the sources carry no
# whole history (a shallow clone, a tarball, a copy), the check skips and
# says why.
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
# expect LABEL DIR STATUS [TEXT...]: the check on DIR ends with STATUS, and
# its output holds each TEXT (a failure by default the words for a commit
# not later than its parent, a skip a reason).
expect() {
  local label="$1" dir="$2" want="$3" out status text
  shift 3
  out="$(bash "$check" "$dir" 2>&1)"
  status=$?
  [ "$status" -eq "$want" ] || fail "$label: Status $status statt $want: $out"
  if [ $# -eq 0 ]; then
    case "$want" in
      1) set -- "nicht später als sein Elternteil" ;;
      77) grep -q "^ÜBERSPRUNGEN: .*; die Reihenfolge" <<<"$out" || fail "$label: übersprungen ohne Grund: $out" ;;
    esac
  fi
  for text in "$@"; do
    grep -qF -- "$text" <<<"$out" || fail "$label: ohne »$text«: $out"
  done
}

repo="$work/repo"
git init -q -b main "$repo"
# The real commit file, as a clone carries it (git has not written it).
mkdir -p "$repo/cmake"
cp -- "$source_dir/cmake/SourceCommit.txt" "$repo/cmake/"
cp -- "$source_dir/.gitattributes" "$source_dir/VERSION" "$repo/"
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

# A history with commits not later than their first parent, further back
# than HEAD: two in the second of the one before, one with the clock set
# back 100 s. Their versions are a second after the one before each: u+1,
# u+2, u+3; the commit after them, at u+10, keeps its own time.
u=1797300000
line="$work/linie"
git init -q -b main "$line"
cp -- "$source_dir/VERSION" "$line/"
git -C "$line" add VERSION
commit "$line" "$u" -m A
commit "$line" "$u" -m B
commit "$line" "$u" -m C
commit "$line" $((u - 100)) -m D
commit "$line" $((u + 10)) -m E
hash_of() { git -C "$line" rev-parse "$1"; }
b="$(hash_of HEAD~3)" c="$(hash_of HEAD~2)" d="$(hash_of HEAD~1)"
expect "drei Commits ohne Zeile" "$line" 1 "fehlt die Zeile »$b $((u + 1))«" \
  "fehlt die Zeile »$c $((u + 2))«" "fehlt die Zeile »$d $((u + 3))«"
# carry_commit TIME LINE...: a commit at TIME whose cmake/VersionCarry.txt
# holds the LINEs.
carry_commit() {
  local time="$1"
  shift
  mkdir -p "$line/cmake"
  { echo "# Kommentar"; printf '%s\n' "$@"; } >"$line/cmake/VersionCarry.txt"
  git -C "$line" add cmake/VersionCarry.txt
  commit "$line" "$time" -m "Zeilen"
}
carry_commit $((u + 20)) "$b $((u + 1))" "$c $((u + 2))" "$d $((u + 3))"
expect "die drei Zeilen" "$line" 0
git -C "$line" reset -q --hard HEAD~1
carry_commit $((u + 20)) "$b $((u + 1))" "$c $((u + 1))" "$d $((u + 3))"
expect "eine Zeile mit falscher Zeit" "$line" 1 "die Zeile muss »$c $((u + 2))« lauten"
git -C "$line" reset -q --hard HEAD~1
carry_commit $((u + 20)) "$b $((u + 1))" "$c $((u + 2))" "$d $((u + 3))" "$(printf '%040d' 7) $u"
expect "eine Zeile ohne Commit" "$line" 1 "nennt $(printf '%040d' 7), keinen Commit"
git -C "$line" reset -q --hard HEAD~1
carry_commit $((u + 20)) "$b $((u + 1))" "${c:0:10} $((u + 2))" "$d $((u + 3))"
expect "eine Zeile mit kurzem Namen" "$line" 1 "die Zeile »${c:0:10} $((u + 2))« ist nicht"
git -C "$line" reset -q --hard HEAD~1
carry_commit $((u + 20)) "$b $((u + 1))" "$c $((u + 2))" "$d $((u + 3))"
# HEAD in its parent's second cannot name itself: amend, or the next commit
# gives its line.
commit "$line" $((u + 20)) -m G
g="$(hash_of HEAD)"
expect "HEAD in der Sekunde des Elternteils" "$line" 1 "sleep 1 && git commit --amend --no-edit" "»$g $((u + 21))«"
carry_commit $((u + 30)) "$b $((u + 1))" "$c $((u + 2))" "$d $((u + 3))" "$g $((u + 21))"
expect "die Zeile im nächsten Commit" "$line" 0
# A merge is held to the version of the branch it brings in: the branch's
# second commit is of its parent's second (version u+41), a merge at u+41
# is later than its commit time but not than its version.
git -C "$line" switch -q -c zweig
commit "$line" $((u + 40)) -m S1
commit "$line" $((u + 40)) -m S2
s2="$(hash_of HEAD)"
git -C "$line" switch -q main
GIT_COMMITTER_DATE="@$((u + 41)) +0000" GIT_AUTHOR_DATE="@$((u + 41)) +0000" \
  git -C "$line" merge -q --no-ff -m "Zusammenführung" zweig
expect "Zusammenführung in der Sekunde der Version des Zweigs" "$line" 1 "Elternteil ${s2:0:10} (Version"
git -C "$line" reset -q --hard HEAD~1
GIT_COMMITTER_DATE="@$((u + 42)) +0000" GIT_AUTHOR_DATE="@$((u + 42)) +0000" \
  git -C "$line" merge -q --no-ff -m "Zusammenführung" zweig
expect "Zusammenführung eine Sekunde nach der Version des Zweigs" "$line" 0
# A line for the branch's commit, held to the branch's own line.
carry_commit $((u + 50)) "$b $((u + 1))" "$c $((u + 2))" "$d $((u + 3))" "$g $((u + 21))" "$s2 $((u + 40))"
expect "Zeile eines Zweigs mit falscher Zeit" "$line" 1 "die Zeile muss »$s2 $((u + 41))« lauten"
git -C "$line" reset -q --hard HEAD~1
carry_commit $((u + 50)) "$b $((u + 1))" "$c $((u + 2))" "$d $((u + 3))" "$g $((u + 21))" "$s2 $((u + 41))"
expect "Zeile eines Zweigs" "$line" 0
# A shallow clone cannot check the whole line: it says so.
git clone -q --depth 2 "file://$line" "$work/linie-flach"
expect "flacher Klon einer guten Geschichte" "$work/linie-flach" 77 "nicht die Versionen aller Commits"

[ "$failures" -eq 0 ] || exit 1
echo "Reihenfolge der Commits: alle Fälle bestanden."
