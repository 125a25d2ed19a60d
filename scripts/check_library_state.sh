#!/usr/bin/env bash
# Checks that a static library keeps its state to its files: every writable
# object of the archive with an outside name (a global symbol of class D or
# B in a section of writable data: .data, .data.rel*, .bss, .tdata, .tbss,
# each with its -fdata-sections suffixes; .data.rel.ro is read-only once the
# program runs) is declared in a header of the library, on a line that
# holds "extern" and the object's name (for a C++ name its last part, as
# "Faces_Mutex" of "olipdf::Faces_Mutex"). An object that no header declares
# is used by its own file alone and belongs in it as "static"; one that
# several files share is named in the library's header.
#
# Weak and unique definitions (nm's V and u: a header's inline variables,
# templates' statics, the compiler's own DW.ref.* words) stand in every
# object that uses them and are a header's by their nature; local symbols
# (b, d: static objects) are the file's own. AddressSanitizer's markers
# __odr_asan.* are its own.
#
#   check_library_state.sh LIBRARY ARCHIVE [HEADER...]
#       the check of one library (exit 0 when it holds, 1 with one line per
#       object no header declares: library, object, file)
#   check_library_state.sh --self-test CXX AR
#       the check on scratch archives built from planted sources
#
# Without nm (or, for the self-test, without the compiler or ar) it cannot
# look and exits with 77, the test's skip status, saying why.
set -euo pipefail

if ! command -v nm > /dev/null; then
  echo "nm fehlt (binutils): die Objekte des Archivs können nicht gelesen werden" >&2
  exit 77
fi

# Prints "member<TAB>section<TAB>symbol" for each writable object of the
# archive with an outside name (symbols mangled).
writable_objects() {
  nm --defined-only -f sysv "$1" |
    awk -F'|' '/^Symbols from / { m = $0; sub(/^.*\[/, "", m); sub(/\].*$/, "", m); next }
               NF >= 7 {
                 name = $1; gsub(/^ +| +$/, "", name); cls = $3; gsub(/ /, "", cls)
                 sec = $7; gsub(/ /, "", sec)
                 if ((cls == "D" || cls == "B") && sec ~ /^\.(data|bss|tdata|tbss)([.]|$)/ &&
                     sec !~ /^\.data\.rel\.ro([.]|$)/ && name !~ /^__odr_asan/)
                   print m "\t" sec "\t" name
               }'
}

# The check of one library; its result as the exit status.
check_library() {
  local library=$1 archive=$2
  shift 2
  local headers=("$@")
  if [ ! -f "$archive" ]; then
    echo "FEHLER: $library: $archive ist kein Archiv" >&2
    return 1
  fi
  local listing
  listing=$(writable_objects "$archive") || {
    echo "FEHLER: $library: nm kann $archive nicht lesen" >&2
    return 1
  }
  local count=0 undeclared=0 member section symbol name short
  while IFS=$'\t' read -r member section symbol; do
    [ -n "$symbol" ] || continue
    count=$((count + 1))
    name=$(printf '%s\n' "$symbol" | c++filt)
    short=${name##*::}
    if [ "${#headers[@]}" -gt 0 ] &&
       grep -qsE "(^|[^A-Za-z_0-9])extern([^A-Za-z_0-9].*)?[^A-Za-z_0-9]${short}([^A-Za-z_0-9]|$)" "${headers[@]}"; then
      echo "  $name ($section, ${member%.o}): im Kopf erklärt"
    else
      echo "FEHLER: $library: $name (${member%.o}) ist veränderlich und von außen sichtbar, aber kein Kopf der Bibliothek erklärt es (static in seiner Datei, oder extern im Kopf)" >&2
      undeclared=$((undeclared + 1))
    fi
  done <<< "$listing"
  echo "$library: $count veränderliche Objekte mit äußerem Namen, $undeclared ohne Erklärung im Kopf"
  [ "$undeclared" -eq 0 ]
}

# The check on archives built in a scratch directory: a library whose
# shared object its header declares passes; one planted object of each kind
# that no header declares (initialised, zero, thread-local, in a namespace,
# a pointer with a relocation) fails by its name; what is no outside
# writable object (static, const, a function, an object only a comment or
# another header names) is never reported.
self_test() {
  local cxx=$1 ar=$2
  if ! command -v "$cxx" > /dev/null || ! command -v "$ar" > /dev/null; then
    echo "Selbsttest übersprungen: Übersetzer ($cxx) oder ar ($ar) fehlt" >&2
    return 77
  fi
  local tmp failed=0 out status
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp/lib" "$tmp/other"
  cat > "$tmp/lib/shared.h" <<'EOF'
// The count the library's files share (Planted_Count and Planted_Zero are
// the planted file's own).
extern int Shared_Count;
namespace lib {
extern long Shared_Total;
}
int Shared_Function();
EOF
  cat > "$tmp/lib/shared.cpp" <<'EOF'
#include "shared.h"
int Shared_Count = 4;
namespace lib {
long Shared_Total;
}
static int Private_Count = 2;
static int Private_Zero;
const int Constant_Count = 7;
const char* const Constant_Names[] = {"a", "b"};
int Shared_Function() { return Shared_Count + Private_Count + Private_Zero + Constant_Names[0][0]; }
EOF
  cat > "$tmp/other/other.h" <<'EOF'
// Another library's header: a declaration here is none of the library's.
extern int Planted_Elsewhere;
EOF
  cat > "$tmp/lib/planted.cpp" <<'EOF'
int Planted_Count = 3;
int Planted_Zero;
thread_local int Planted_Thread = 1;
namespace lib {
double Planted_In_Namespace = 1.5;
}
const char* Planted_Pointer = "x";
int Planted_Elsewhere = 5;
EOF
  local f
  for f in shared planted; do
    "$cxx" -std=c++20 -c -I "$tmp/lib" "$tmp/lib/$f.cpp" -o "$tmp/lib/$f.cpp.o" || {
      echo "Selbsttest: $f.cpp lässt sich nicht übersetzen" >&2
      return 2
    }
  done
  "$ar" rcs "$tmp/libclean.a" "$tmp/lib/shared.cpp.o"
  "$ar" rcs "$tmp/libplanted.a" "$tmp/lib/shared.cpp.o" "$tmp/lib/planted.cpp.o"

  # A library whose one outside object its header declares passes, and
  # names both shared objects as declared.
  status=0
  out=$(check_library clean "$tmp/libclean.a" "$tmp/lib/shared.h" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "Selbsttest: eine gesunde Bibliothek wurde abgelehnt: $out" >&2
    failed=1
  fi
  for f in Shared_Count lib::Shared_Total; do
    grep -qF "  $f (" <<< "$out" || { echo "Selbsttest: $f fehlt in der Liste: $out" >&2; failed=1; }
  done
  # The same archive without its header: its objects are undeclared.
  status=0
  out=$(check_library clean "$tmp/libclean.a" 2>&1) || status=$?
  if [ "$status" -ne 1 ] || ! grep -qF "FEHLER: clean: Shared_Count (shared.cpp)" <<< "$out"; then
    echo "Selbsttest: ohne Kopf blieb Shared_Count unbemerkt (Status $status): $out" >&2
    failed=1
  fi

  # The planted objects fail, each by its library, name and file; nothing
  # else is reported.
  status=0
  out=$(check_library planted "$tmp/libplanted.a" "$tmp/lib/shared.h" 2>&1) || status=$?
  if [ "$status" -ne 1 ]; then
    echo "Selbsttest: gepflanzte Objekte blieben unbemerkt (Status $status): $out" >&2
    failed=1
  fi
  for f in Planted_Count Planted_Zero Planted_Thread lib::Planted_In_Namespace Planted_Pointer Planted_Elsewhere; do
    grep -qF "FEHLER: planted: $f (planted.cpp)" <<< "$out" ||
      { echo "Selbsttest: $f wurde nicht gemeldet: $out" >&2; failed=1; }
  done
  for f in Private_Count Private_Zero Constant_Count Constant_Names Shared_Function; do
    if grep -qF "$f" <<< "$out"; then
      echo "Selbsttest: $f ist kein veränderliches Objekt mit äußerem Namen, wurde aber genannt: $out" >&2
      failed=1
    fi
  done
  local reported
  reported=$(grep -c '^FEHLER: planted:' <<< "$out" || true)
  if [ "$reported" -ne 6 ]; then
    echo "Selbsttest: 6 Meldungen erwartet, $reported erhalten: $out" >&2
    failed=1
  fi
  # A missing archive is a fault, not a pass.
  status=0
  out=$(check_library none "$tmp/missing.a" "$tmp/lib/shared.h" 2>&1) || status=$?
  if [ "$status" -ne 1 ]; then
    echo "Selbsttest: ein fehlendes Archiv galt als gesund: $out" >&2
    failed=1
  fi
  [ "$failed" -eq 0 ] && echo "Selbsttest bestanden"
  return "$failed"
}

if [ "${1:-}" = "--self-test" ]; then
  if [ $# -ne 3 ]; then
    echo "usage: $0 --self-test CXX AR" >&2
    exit 2
  fi
  status=0
  self_test "$2" "$3" || status=$?
  exit "$status"
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 LIBRARY ARCHIVE [HEADER...] | --self-test CXX AR" >&2
  exit 2
fi
check_library "$@"
