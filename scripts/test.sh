#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer tree and runs
# every test in both; between them the tests that run threads under
# ThreadSanitizer.
set -euo pipefail
# Physically, never through CDPATH: the repository the script was found in.
unset CDPATH
cd -P -- "$(dirname -- "$0")/.."
bash scripts/deps.sh
# No test writes into the source tree: its state now, compared at the end.
tree_state="$(mktemp)"
trap 'rm -f -- "$tree_state"' EXIT
bash scripts/check_source_tree.sh --state >"$tree_state"
bash scripts/check_layers.sh --self-test
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy WT_PRESENTER=headless
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# The layers, also in every header the compiler read for the build.
bash scripts/check_layers.sh --build build
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWT_SANITIZE=ON
cmake --build build-asan -j "$jobs"
# A German locale (decimal comma) for the tests that prove numbers in files
# stay in the C form whatever the process locale is. Those tests skip without
# it, so a locale that cannot be made ends the run here. localedef exits
# with 1 when it only warns.
mkdir -p build/locale
if [ ! -f build/locale/de_DE.UTF-8/LC_NUMERIC ]; then
  localedef -i de_DE -f UTF-8 build/locale/de_DE.UTF-8 || [ $? -eq 1 ]
fi
export LOCPATH="$(pwd -P)/build/locale"
if [ "$(LC_ALL=de_DE.UTF-8 locale decimal_point 2>/dev/null)" != "," ]; then
  echo "FEHLER: Das Locale de_DE.UTF-8 lässt sich nicht erzeugen (scripts/deps.sh installiert die Pakete dafür)." >&2
  exit 1
fi
echo "== Tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300
echo "== Tests der Vorschau und des PDF unter ThreadSanitizer"
# The tests whose code runs threads (the viewer and its PDF worker, the
# renderer's fonts, page memory and plot reader, the preview of the main
# sheet and the program's own start) in a tree of their own built with
# ThreadSanitizer: only those programs are built. A report ends the test it
# comes from; they are written to files (the tests catch standard error)
# and shown when a test failed. Only races inside the system libraries
# named in the suppressions file are let through; their locks stay seen.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWT_SANITIZE=thread
cmake --build build-tsan -j "$jobs" --target wandtafel test_output test_output_screens test_panel_screens
tsan_reports="$(pwd -P)/build-tsan/tsan-reports"
rm -rf "$tsan_reports"
mkdir -p "$tsan_reports"
tsan_tests='^(OliSeams|Writer_Threads|List_Writer_Thread|OliView|Viewer|ViewerPages|PlotPage|OliPdf[A-Za-z_]*|Stepwise[A-Za-z]*|PageStarts|OliPicture|Main_Sheet|Program|Startup)\.|OutputListViewer'
# ThreadSanitizer needs the address layout it knows; where the kernel
# randomises more of it than that, the tests run without the randomising.
norandom=()
if setarch "$(uname -m)" -R true 2> /dev/null; then norandom=(setarch "$(uname -m)" -R); fi
if ! TSAN_OPTIONS="halt_on_error=1 log_path=$tsan_reports/bericht suppressions=$(pwd -P)/scripts/tsan.supp" \
  "${norandom[@]}" ctest --test-dir build-tsan -j "$jobs" -R "$tsan_tests" --output-on-failure --timeout 600; then
  cat "$tsan_reports"/* 2>/dev/null || true
  exit 1
fi
if ls "$tsan_reports"/* > /dev/null 2>&1; then
  echo "FEHLER: ThreadSanitizer hat gemeldet:" >&2
  cat "$tsan_reports"/*
  exit 1
fi
echo "== Tests unter AddressSanitizer und UBSan"
# Leaks are reported; only those of the system libraries named in the
# suppressions file are let through.
ASAN_OPTIONS=detect_leaks=1 \
LSAN_OPTIONS="suppressions=$(pwd -P)/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
echo "== Der Quellbaum nach den Tests"
bash scripts/check_source_tree.sh "$tree_state"
