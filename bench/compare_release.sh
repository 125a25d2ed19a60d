#!/bin/bash
# The analysis and main-job benches of this build beside those of an
# earlier release, in one run: each bench runs as a fresh process (one
# first run, as the user waits for it), the two programs alternated, old
# then new, on one processor, pair after pair; per figure both medians and
# the median of the pairs' ratios (new / old) with the goal line: at most
# 1.05 times the old release. With busy processes the same pairs are run
# again while they run (memory-streaming loops, as compilers beside the
# program), so that both tables come from the same run.
#
# Usage: bench/compare_release.sh [build directory of this tree]
#   (default: build beside this script's tree)
# Environment:
#   WT_OLD_REV     the old release's commit (default 637b7f1)
#   WT_OLD_BUILD   an existing build directory of that release; without it
#                  the release is taken from git (git archive) into
#                  <build>/release-<rev>/src and built there, outside the
#                  source tree, once (later runs reuse it)
#   WT_BENCH_PAIRS pairs per table (default 5, at most 50)
#   WT_BENCH_BUSY  busy processes for the second table (default 0: none,
#                  only the quiet table; at most twice the processors);
#                  the first shares the benches' processor, the others
#                  take the next processors in turn
#   WT_BENCH_CPU   the processor of the benches (default the last one)
#   WT_BENCH_ONLY  "analyse" or "hauptlauf": only that bench
# Exit status 0 when every goal is met, 1 when one is missed, 2 when the
# benches could not be built or run.
set -u

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build_dir=${1:-$source_dir/build}
old_rev=${WT_OLD_REV:-637b7f1}
pairs=${WT_BENCH_PAIRS:-5}
busy=${WT_BENCH_BUSY:-0}
processors=$(nproc)
cpu=${WT_BENCH_CPU:-$((processors - 1))}
only=${WT_BENCH_ONLY:-}
goal=1.05

fail() {
    echo "$*" >&2
    exit 2
}

[[ $pairs =~ ^[0-9]+$ && $pairs -ge 1 && $pairs -le 50 ]] || fail "WT_BENCH_PAIRS: 1 bis 50, nicht '$pairs'"
[[ $busy =~ ^[0-9]+$ && $busy -le $((2 * processors)) ]] || fail "WT_BENCH_BUSY: 0 bis $((2 * processors)), nicht '$busy'"
[[ $cpu =~ ^[0-9]+$ && $cpu -lt $processors ]] || fail "WT_BENCH_CPU: 0 bis $((processors - 1)), nicht '$cpu'"
command -v taskset > /dev/null || fail "taskset fehlt (util-linux)"
[[ -d $build_dir ]] || fail "Kein Build-Verzeichnis $build_dir"
build_dir=$(cd "$build_dir" && pwd)

benches=()
case "$only" in
    "") benches=(panel_analysis main_job) ;;
    analyse) benches=(panel_analysis) ;;
    hauptlauf) benches=(main_job) ;;
    *) fail "WT_BENCH_ONLY: analyse oder hauptlauf, nicht '$only'" ;;
esac
# The main job's bench starts the program itself.
targets=("${benches[@]/#/bench_}")
[[ " ${benches[*]} " == *" main_job "* ]] && targets+=(wandtafel)

# The old release: taken as built, or archived and built once.
old_build=${WT_OLD_BUILD:-}
if [[ -z $old_build ]]; then
    full_rev=$(git -C "$source_dir" rev-parse --verify --quiet "$old_rev^{commit}") ||
        fail "Kein Commit $old_rev in $source_dir"
    scratch=$build_dir/release-${full_rev:0:7}
    if [[ ! -f $scratch/src/CMakeLists.txt ]]; then
        rm -rf "$scratch/src"
        mkdir -p "$scratch/src" || fail "Kann $scratch nicht anlegen"
        git -C "$source_dir" archive "$full_rev" | tar -x -C "$scratch/src" || fail "git archive $old_rev misslungen"
    fi
    old_build=$scratch/build
    if [[ ! -f $old_build/build.ninja ]]; then
        launcher=()
        command -v ccache > /dev/null &&
            launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
        cmake -S "$scratch/src" -B "$old_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
            > "$scratch/configure.log" 2>&1 || fail "Konfiguration der alten Fassung misslungen: $scratch/configure.log"
    fi
fi
[[ -f $old_build/build.ninja ]] || fail "Kein Build der alten Fassung in $old_build"
for dir in "$old_build" "$build_dir"; do
    echo "Baue ${targets[*]} in $dir"
    cmake --build "$dir" -j "$(((processors + 1) / 2))" --target "${targets[@]}" > "$dir/compare_release_build.log" 2>&1 ||
        fail "Bau misslungen: $dir/compare_release_build.log"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/compare_release_XXXXXX") || fail "Kein Arbeitsverzeichnis"
busy_pids=()
stop_busy() {
    local pid
    for pid in "${busy_pids[@]}"; do kill "$pid" 2> /dev/null; done
    for pid in "${busy_pids[@]}"; do wait "$pid" 2> /dev/null; done
    busy_pids=()
}
trap 'stop_busy; rm -rf "$work"' EXIT
trap 'exit 2' INT TERM

# Busy processes: each streams 8 MB buffers through memory, pinned.
start_busy() {
    local i
    for ((i = 0; i < busy; i++)); do
        taskset -c $(((cpu + i) % processors)) dd if=/dev/zero of=/dev/null bs=8M 2> /dev/null &
        busy_pids+=($!)
    done
}

# One first run of a bench (release old|new) in a fresh process, on the
# processor; its figure lines keyed "figure<TAB>value<TAB>unit", a sub
# figure (indented) under the name of the figure before it.
run_bench() {
    local release=$1 bench=$2 out=$3 dir
    [[ $release == old ]] && dir=$old_build || dir=$build_dir
    (cd "$work" && WT_BENCH_FIRST_RUN=1 SDL_VIDEODRIVER=dummy WT_PRESENTER=headless \
        taskset -c "$cpu" "$dir/bench/bench_$bench" > "$out.raw" 2> "$out.err") || return 1
    awk -F'\t' '$1 == "@bench-figure" {
        what = $6
        if (what ~ /^ /) { sub(/^ +/, "", what); what = head " / " what } else head = what
        print what "\t" $4 "\t" $5
    }' "$out.raw" > "$out"
    # What the analysis came to (result and largest utilisation), to check
    # that both releases did the same work.
    grep -a '^  Ergebnis' "$out.raw" > "$out.results"
    return 0
}

# The table of one condition (quiet|busy) of one bench: pairs, then the
# report. Sets missed=1 when a goal is missed.
missed=0
measure() {
    local bench=$1 condition=$2 p release
    for ((p = 1; p <= pairs; p++)); do
        for release in old new; do
            run_bench $release "$bench" "$work/$bench.$condition.$p.$release" ||
                fail "bench_$bench ($release) misslungen: $(tail -3 "$work/$bench.$condition.$p.$release.err")"
        done
        if ! cmp -s "$work/$bench.$condition.$p.old.results" "$work/$bench.$condition.$p.new.results"; then
            echo "  Achtung: die Ergebnisse der beiden Fassungen weichen ab:"
            diff "$work/$bench.$condition.$p.old.results" "$work/$bench.$condition.$p.new.results" | sed 's/^/    /'
        fi
    done
    awk -F'\t' -v pairs="$pairs" -v goal="$goal" -v dir="$work" -v stem="$bench.$condition" '
    function median(list, n,   i, j, t, a) {
        n = split(list, a, " ")
        for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    function least(list,   n, i, a, m) { n = split(list, a, " "); m = a[1]; for (i = 2; i <= n; i++) if (a[i] < m) m = a[i]; return m }
    function most(list,   n, i, a, m) { n = split(list, a, " "); m = a[1]; for (i = 2; i <= n; i++) if (a[i] > m) m = a[i]; return m }
    BEGIN {
        for (p = 1; p <= pairs; p++) {
            delete seen
            for (r = 0; r < 2; r++) {
                release = r ? "new" : "old"
                file = dir "/" stem "." p "." release
                while ((getline line < file) > 0) {
                    split(line, f, "\t")
                    key = f[1]
                    if (!(key in order)) { order[key] = ++count; names[count] = key; unit[key] = f[3] }
                    value[key, release] = value[key, release] " " f[2]
                    this[release, key] = f[2]
                }
                close(file)
            }
            for (i = 1; i <= count; i++) {
                key = names[i]
                if ((("old", key) in this) && (("new", key) in this) && this["old", key] > 0)
                    ratio[key] = ratio[key] " " this["new", key] / this["old", key]
            }
            delete this
        }
        missed = 0
        for (i = 1; i <= count; i++) {
            key = names[i]
            old = (key, "old") in value ? sprintf("%.4g %s", median(value[key, "old"]), unit[key]) : "-"
            new = (key, "new") in value ? sprintf("%.4g %s", median(value[key, "new"]), unit[key]) : "-"
            printf "  %s\n      alt %-14s neu %-14s", key, old, new
            if (!(key in ratio)) { print "  (nur in einer Fassung)"; continue }
            m = median(ratio[key])
            # A share in per cent is shown, not held to the goal.
            if (unit[key] == "%") { printf "  neu/alt %.3fx (Paare %.2f-%.2f)\n", m, least(ratio[key]), most(ratio[key]); continue }
            met = m <= goal
            if (!met) missed = 1
            printf "  neu/alt %.3fx (Paare %.2f-%.2f)   (Ziel <= %.2fx: %s)\n", m, least(ratio[key]), most(ratio[key]), goal,
                   met ? "erreicht" : "verfehlt"
        }
        exit missed
    }' || missed=1
}

load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "Alte Fassung $old_rev: $old_build"
echo "Neue Fassung $(git -C "$source_dir" rev-parse --short HEAD 2> /dev/null): $build_dir"
echo "Je $pairs Paare (alt, neu) auf Prozessor $cpu, jeder Lauf ein neuer Prozess; Zahlen: Mediane der Paare"
for bench in "${benches[@]}"; do
    echo
    echo "bench_$bench, ruhig (Last vorher $(load)):"
    measure "$bench" quiet
    if ((busy > 0)); then
        start_busy
        sleep 1
        echo "bench_$bench, mit $busy Prozessen in Dauerschleife (Speicher; Last $(load)):"
        measure "$bench" busy
        stop_busy
    fi
done
echo
echo "Last nachher $(load)"
exit $missed
