#!/usr/bin/env bash
# The package check of the set-up commands (scripts/deps.sh) for a user
# without root on a machine that lacks packages: one German line naming the
# missing packages and the command an administrator runs, status 1, apt
# never called; the run command then ends before it makes its run
# directory or builds, the test command before it builds. As root the
# missing packages are installed as before.
#
#     deps_test.sh SOURCE_DIR
#
# The machine's package database is not asked: a dpkg-query of the test's
# answers for it (two packages missing), an apt-get of the test's notes its
# calls. Without root the test runs as its own user; as root it runs those
# cases as the user nobody (setpriv), and is skipped (77) without setpriv.
set -uo pipefail

source_dir="$(readlink -f -- "$1")"
source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "ÜBERSPRUNGEN: braucht setpriv, um als anderer Benutzer als root zu prüfen" >&2; exit 77; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
make_work_dir
chmod 755 "$work"

# The stubs: every package installed but those named in $work/fehlt; apt-get
# notes its arguments and fails as apt does without root.
stub="$work/stub"
mkdir -p "$stub"
printf 'tint2\nxdotool\n' >"$work/fehlt"
cat >"$stub/dpkg-query" <<EOF
#!/bin/sh
for p; do :; done
if grep -qx "\$p" "$work/fehlt"; then
  echo "dpkg-query: no packages found matching \$p" >&2
  exit 1
fi
printf 'install ok installed'
EOF
cat >"$stub/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$*" >>"$work/apt/aufrufe"
if [ "\$(id -u)" -ne 0 ]; then
  echo "E: Could not open lock file /var/lib/dpkg/lock-frontend - open (13: Permission denied)" >&2
  exit 100
fi
EOF
printf '#!/bin/sh\necho "cmake gerufen" >&2\nexit 99\n' >"$stub/cmake"
chmod 755 "$stub" "$stub"/*
mkdir -p "$work/apt"
chmod 777 "$work/apt"

# A copy of the scripts in a clone of its own, whose build tree the user
# running them may write.
repo="$work/klon"
mkdir -p "$repo/scripts" "$repo/build"
cp -- "$source_dir"/scripts/{run.sh,run_dir.sh,deps.sh,test.sh} "$repo/scripts/"
ln -s -- "$source_dir/data" "$repo/data"
[ "${#as_user[@]}" -eq 0 ] || chown 65534:65534 "$repo/build" "$work"

# run NAME COMMAND...: as the user without root, with the stubs first on
# the PATH; status in $status, standard output and error in $out.
run() {
  local name="$1"
  shift
  rm -f -- "$work/apt/aufrufe"
  status=0
  out="$(cd "$work" && "${as_user[@]}" env PATH="$stub:$PATH" HOME="$work" "$@" 2>&1)" || status=$?
}
# The one line expected: the packages and the command, German.
expected="Es fehlen die Debian-Pakete tint2 xdotool; installieren darf nur root, ein Administrator ruft dazu auf: apt-get update && apt-get install --no-install-recommends tint2 xdotool"
# The locale's sources are looked at on the machine itself: where they are
# missing, the line names them too.
if [ ! -f /usr/share/i18n/locales/de_DE ] || [ ! -f /usr/share/i18n/charmaps/UTF-8.gz ]; then
  expected="Es fehlen die Debian-Pakete tint2 xdotool (und Dateien des Pakets locales); installieren darf nur root, ein Administrator ruft dazu auf: apt-get update && apt-get install --no-install-recommends tint2 xdotool && apt-get install --reinstall --no-install-recommends locales"
fi
# refused LABEL: the last run ended with 1, said just the expected line,
# and called neither apt-get nor cmake.
refused() {
  [ "$status" -eq 1 ] || fail "$1: Status $status statt 1: $out"
  [ "$out" = "$expected" ] || fail "$1: statt der einen Zeile: $out"
  [ ! -e "$work/apt/aufrufe" ] || fail "$1: apt-get gerufen: $(cat "$work/apt/aufrufe")"
}

run "Paketprüfung" bash "$repo/scripts/deps.sh"
refused "Paketprüfung ohne root"

lauf="$work/lauf"
run "Lauf" env WT_RUN_DIR="$lauf" WT_PRESENTER=headless bash "$repo/scripts/run.sh"
refused "scripts/run.sh ohne root"
[ ! -e "$lauf" ] && [ ! -L "$lauf" ] || fail "scripts/run.sh ohne root: das Laufverzeichnis wurde angelegt"

run "Tests" bash "$repo/scripts/test.sh"
refused "scripts/test.sh ohne root"
[ -z "$(ls -A "$repo/build")" ] || fail "scripts/test.sh ohne root: im Bau wurde etwas angelegt: $(ls -A "$repo/build")"

# Nothing missing: nothing said, nothing called (the locale's sources as
# the machine has them).
: >"$work/fehlt"
if [ -f /usr/share/i18n/locales/de_DE ] && [ -f /usr/share/i18n/charmaps/UTF-8.gz ]; then
  run "alles da" bash "$repo/scripts/deps.sh"
  [ "$status" -eq 0 ] && [ -z "$out" ] || fail "nichts fehlt: Status $status: $out"
  [ ! -e "$work/apt/aufrufe" ] || fail "nichts fehlt: apt-get gerufen: $(cat "$work/apt/aufrufe")"
fi

# As root the missing packages are installed.
if [ "${#as_user[@]}" -gt 0 ]; then
  printf 'tint2\nxdotool\n' >"$work/fehlt"
  as_user=()
  run "als root" bash "$repo/scripts/deps.sh"
  [ "$status" -eq 0 ] || fail "als root: Status $status: $out"
  grep -qx "apt-get install -y --no-install-recommends tint2 xdotool" "$work/apt/aufrufe" 2>/dev/null ||
    fail "als root: nicht installiert: $(cat "$work/apt/aufrufe" 2>&1)"
else
  echo "übersprungen: die Installation als root (der Test läuft ohne root)" >&2
fi

[ "$failures" -eq 0 ] || exit 1
echo "Paketprüfung ohne root: bestanden."
