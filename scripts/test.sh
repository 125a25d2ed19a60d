#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer tree and runs
# every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy WT_PRESENTER=headless
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWT_SANITIZE=ON
cmake --build build-asan -j "$jobs"
# A German locale (decimal comma) for the tests that prove numbers in files
# stay in the C form whatever the process locale is.
mkdir -p build/locale
if [ ! -d build/locale/de_DE.UTF-8 ]; then
  localedef -i de_DE -f UTF-8 build/locale/de_DE.UTF-8 2>/dev/null || true
fi
export LOCPATH="$PWD/build/locale"
echo "== Tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300
echo "== Tests unter AddressSanitizer und UBSan"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
