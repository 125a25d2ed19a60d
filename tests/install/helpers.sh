# What the installation's test scripts share; each sources it after its
# arguments are read:
#   source "$(dirname -- "${BASH_SOURCE[0]}")/helpers.sh"
# The failed cases: fail prints one and counts it in $failures, and the
# script ends with [ "$failures" -eq 0 ] || exit 1.
failures=0
fail() {
  printf 'FEHLER: %s\n' "$*" >&2
  failures=$((failures + 1))
}

# make_work_dir: $work, a new directory removed when the script ends (a
# script that sets its own EXIT trap later removes it there too).
make_work_dir() {
  work="$(mktemp -d)"
  trap 'rm -rf -- "$work"' EXIT
}

# need_readable_for_others DIR: skips the test (status 77) unless another
# user may read DIR and enter every directory above it, as the user a test
# works as must.
need_readable_for_others() {
  local dir="$1"
  while [ "$dir" != / ]; do
    [ "$(( 0$(stat -c %a "$dir") & 05 ))" -eq 5 ] || {
      echo "ÜBERSPRUNGEN: $dir ist für andere Benutzer nicht lesbar" >&2
      exit 77
    }
    dir="$(dirname -- "$dir")"
  done
}

# need_root_with PURPOSE TOOL...: skips the test (status 77) unless it runs
# as root with every tool (unshare: one that may make a mount namespace);
# the reason names them: "braucht root, TOOL und TOOL, um PURPOSE".
need_root_with() {
  local purpose="$1" tool missing=0
  shift
  [ "$(id -u)" -eq 0 ] || missing=1
  for tool in "$@"; do
    if [ "$tool" = unshare ]; then
      unshare -m true 2>/dev/null || missing=1
    else
      command -v "$tool" >/dev/null || missing=1
    fi
  done
  [ "$missing" -eq 0 ] && return 0
  local names=(root "$@") text="" i
  for ((i = 0; i < ${#names[@]}; i++)); do
    if [ "$i" -eq 0 ]; then
      text="${names[i]}"
    elif [ "$i" -eq $((${#names[@]} - 1)) ]; then
      text="$text und ${names[i]}"
    else
      text="$text, ${names[i]}"
    fi
  done
  echo "ÜBERSPRUNGEN: braucht $text, um $purpose" >&2
  exit 77
}
