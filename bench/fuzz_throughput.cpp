// Throughput of the fuzz drivers: inputs per CPU-second of each driver over
// its corpus on one core (goal: at least 84, i.e. 100 000 inputs in 20
// minutes). Each driver is fed its corpus files in turn, first as they are,
// then as seeded mutations of them (the mutations of the replay in the
// suite), until it has spent a second of CPU time and read every file once;
// only the driver's own calls are timed. The scratch installation is made
// once per process before, as the libFuzzer programs make it in their
// initialisation. Every input is cut to the longest input of a fuzzing run
// (4096 bytes, libFuzzer's -max_len of the README's command, which cuts the
// whole-file seeds when it loads them; WT_FUZZ_MAX_LEN sets another, 0
// none).
//   bench_fuzz_throughput [driver ...]   (all drivers when none is named)
// WT_FUZZ_CORPUS names another directory of corpora (one directory per
// driver, as tests/fuzz/corpus), e.g. one that libFuzzer has grown.
#include "bench/bench_report.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_drivers.h"

namespace {

namespace fs = std::filesystem;

constexpr double GOAL = 84.0;
constexpr double BUDGET_SECONDS = 1.0;
constexpr std::size_t MAX_LEN = 4096;

// The longest input of a fuzzing run (0: no limit).
std::size_t Max_Len() {
    const char* text = std::getenv("WT_FUZZ_MAX_LEN");
    if (!text || !*text) return MAX_LEN;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return end && *end == '\0' ? static_cast<std::size_t>(value) : MAX_LEN;
}

double Cpu_Seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

std::string Read_All(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[8192];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
        std::fclose(file);
    }
    return text;
}

std::vector<std::string> Corpus(const char* name) {
    const char* other = std::getenv("WT_FUZZ_CORPUS");
    const fs::path root = other && *other ? fs::path(other) : fs::path(WT_SOURCE_DIR) / "tests/fuzz/corpus";
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root / name, ignored))
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> seeds;
    for (const std::string& path : paths) seeds.push_back(Read_All(path));
    return seeds;
}

bool Wanted(const char* name, int argc, char** argv) {
    if (argc < 2) return true;
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], name) == 0) return true;
    return false;
}

int Run(int argc, char** argv) {
    Fuzz_Environment();
    const std::size_t max_len = Max_Len();
    int failed = 0;
    for (int d = 0; d < FUZZ_DRIVER_COUNT; ++d) {
        const Fuzz_Driver& driver = FUZZ_DRIVERS[d];
        if (!Wanted(driver.name, argc, argv)) continue;
        std::vector<std::string> seeds = Corpus(driver.name);
        for (std::string& seed : seeds)
            if (max_len > 0 && seed.size() > max_len) seed.resize(max_len);
        if (seeds.empty()) {
            std::printf("%s: kein Korpus\n", driver.name);
            failed = 1;
            continue;
        }
        std::mt19937 random(4711u + static_cast<unsigned>(d));
        // The readers tell of every damage on standard error: not here.
        std::fflush(stderr);
        const int saved = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 2);
            close(null);
        }
        double spent = 0.0;
        long inputs = 0;
        for (std::size_t k = 0; spent < BUDGET_SECONDS || k < seeds.size(); ++k) {
            const std::string& seed = seeds[k % seeds.size()];
            std::string input = k < seeds.size() ? seed : Fuzz_Mutated(seed, random);
            if (max_len > 0 && input.size() > max_len) input.resize(max_len);
            const double start = Cpu_Seconds();
            driver.run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            spent += Cpu_Seconds() - start;
            ++inputs;
        }
        std::fflush(stderr);
        if (saved >= 0) {
            dup2(saved, 2);
            close(saved);
        }
        const double rate = spent > 0 ? static_cast<double>(inputs) / spent : 0.0;
        char what[128];
        std::snprintf(what, sizeof what, "%s (%zu Dateien, %ld Eingaben bis %zu Bytes)", driver.name, seeds.size(),
                      inputs, max_len);
        const std::string label = std::string("Fuzz-Treiber ") + driver.name;
        std::printf("%s\n", what);
        Bench_Figure(label.c_str(), rate, "Eingaben/CPU-s", GOAL, BENCH_AT_LEAST);
        std::fflush(stdout);
        if (rate < GOAL) failed = 1;
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
