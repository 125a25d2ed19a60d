// The one report of every benchmark: the bench runs five times as a fresh
// process each (a first run: no warm caches, memos or pages of an earlier
// run), and each figure is printed beside its goal as the least and the
// median of the five, with the load of the machine before and after (a
// figure taken on a busy machine says so). A bench's main hands its body to
// Bench_Main; the body reports each figure with Bench_Figure and prints its
// other lines as before (those of the first run are shown).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// How a figure meets its goal.
enum Bench_Goal_Kind {
    BENCH_AT_MOST = 0,   // the figure is at most the goal (a time)
    BENCH_AT_LEAST = 1,  // the figure is at least the goal (a ratio)
    BENCH_NO_GOAL = 2,   // a figure shown for comparison only
};

namespace bench_report {

inline constexpr int FIRST_RUNS = 5;
inline constexpr const char* CHILD_VARIABLE = "WT_BENCH_FIRST_RUN";
// A figure line of a run: tag, kind, goal, value, unit, what (tab-separated).
inline constexpr const char* TAG = "@bench-figure";

inline bool In_First_Run() { return std::getenv(CHILD_VARIABLE) != nullptr; }

struct Figure {
    std::string what, unit;
    int kind = BENCH_NO_GOAL;
    double goal = 0;
    std::vector<double> values;
};

// "Last 3.52 / 2.90 / 2.10 (1, 5, 15 min) auf 8 Kernen".
inline std::string Load_Line() {
    std::ifstream in("/proc/loadavg");
    double one = -1, five = -1, fifteen = -1;
    in >> one >> five >> fifteen;
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    char text[160];
    if (one < 0)
        std::snprintf(text, sizeof text, "Last der Maschine unbekannt (kein /proc/loadavg), %ld Kerne", cores);
    else
        std::snprintf(text, sizeof text, "Last der Maschine %.2f / %.2f / %.2f (1, 5, 15 min) auf %ld Kernen%s", one,
                      five, fifteen, cores, one > cores ? " - mehr Last als Kerne: Zeiten zu hoch" : "");
    return text;
}

inline std::string Format_Value(double v) {
    char text[48];
    const double a = v < 0 ? -v : v;
    std::snprintf(text, sizeof text, a >= 100 ? "%.1f" : (a >= 1 ? "%.3f" : "%.4f"), v);
    return text;
}

// The line of a figure: its best and median beside the goal.
inline std::string Line(const std::string& what, double best, double median, int runs, const std::string& unit_name,
                        int kind, double goal) {
    const std::string unit = unit_name.empty() ? "" : " " + unit_name;
    std::string line = what;
    if (line.size() < 52) line.resize(52, ' ');
    line += (kind == BENCH_AT_LEAST ? "  bester " : "  min ") + Format_Value(best) + unit + ", Median " +
            Format_Value(median) + unit;
    if (kind != BENCH_NO_GOAL) {
        const bool met = kind == BENCH_AT_MOST ? median <= goal : median >= goal;
        const bool best_met = kind == BENCH_AT_MOST ? best <= goal : best >= goal;
        char text[96];
        std::snprintf(text, sizeof text, "   (Ziel %s %g%s: %s)", kind == BENCH_AT_MOST ? "<=" : ">=", goal,
                      unit.c_str(), met ? "erreicht" : (best_met ? "verfehlt, nur im besten Lauf" : "verfehlt"));
        line += text;
    }
    if (runs != FIRST_RUNS) line += "   (" + std::to_string(runs) + " Läufe)";
    return line;
}

inline std::string Report_Line(const Figure& f) {
    std::vector<double> v = f.values;
    std::sort(v.begin(), v.end());
    const double least = v.empty() ? 0 : v.front();
    const double median = v.empty() ? 0 : v[v.size() / 2];
    // The best figure of a time is its least, of a ratio its largest.
    const double best = f.kind == BENCH_AT_LEAST && !v.empty() ? v.back() : least;
    return Line(f.what, best, median, static_cast<int>(v.size()), f.unit, f.kind, f.goal);
}

// The output of one first run of this program (the same arguments), with
// the variable set to the value in its environment.
inline std::string Run_Once(char** argv, int* status, const char* variable = CHILD_VARIABLE, const char* value = "1") {
    int pipe_ends[2];
    *status = -1;
    if (pipe(pipe_ends) != 0) return "";
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return "";
    if (pid == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        setenv(variable, value, 1);
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    close(pipe_ends[1]);
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    *status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128;
    return out;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A figure line split into its parts; false for another line.
inline bool Parse(const std::string& line, Figure* f, double* value) {
    if (line.rfind(TAG, 0) != 0) return false;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (parts.size() < 6) return false;
    f->kind = std::atoi(parts[1].c_str());
    f->goal = std::strtod(parts[2].c_str(), nullptr);
    *value = std::strtod(parts[3].c_str(), nullptr);
    f->unit = parts[4];
    f->what = parts[5];
    return true;
}

}  // namespace bench_report

// Reports a figure of this run: value in unit, its goal and how the goal is
// met. Outside Bench_Main (or in a bench run by hand with the variable set)
// the line carries the figure for the parent.
inline void Bench_Figure(const char* what, double value, const char* unit, double goal = 0,
                         int kind = BENCH_AT_MOST) {
    if (bench_report::In_First_Run()) {
        std::printf("%s\t%d\t%.17g\t%.17g\t%s\t%s\n", bench_report::TAG, kind, goal, value, unit ? unit : "",
                    what ? what : "");
        return;
    }
    bench_report::Figure f;
    f.what = what ? what : "";
    f.unit = unit ? unit : "";
    f.kind = kind;
    f.goal = goal;
    f.values.push_back(value);
    std::printf("%s\n", bench_report::Report_Line(f).c_str());
}

// Runs body five times as fresh processes and prints the first run's lines
// with every figure as least and median of the five, between the machine's
// load before and after. In a first run it runs the body itself. Returns
// the worst exit code of the runs.
inline int Bench_Main(int argc, char** argv, int (*body)(int argc, char** argv)) {
    using namespace bench_report;
    if (In_First_Run()) return body(argc, argv);
    std::printf("%s\n", Load_Line().c_str());
    std::printf("Jede Zahl: bester und Median von %d ersten Läufen (je ein neuer Prozess)\n", FIRST_RUNS);
    std::fflush(stdout);
    std::vector<std::vector<std::string>> runs;
    int worst = 0;
    for (int r = 0; r < FIRST_RUNS; ++r) {
        int status = 0;
        runs.push_back(Lines(Run_Once(argv, &status)));
        worst = std::max(worst, status);
    }
    // The figures by their place in each run.
    std::vector<Figure> figures;
    for (const auto& run : runs) {
        size_t index = 0;
        for (const std::string& line : run) {
            Figure f;
            double value = 0;
            if (!Parse(line, &f, &value)) continue;
            if (index == figures.size()) figures.push_back(f);
            if (figures[index].what == f.what) figures[index].values.push_back(value);
            ++index;
        }
    }
    size_t index = 0;
    for (const std::string& line : runs.front()) {
        Figure f;
        double value = 0;
        if (Parse(line, &f, &value))
            std::printf("%s\n", Report_Line(figures[index++]).c_str());
        else
            std::printf("%s\n", line.c_str());
    }
    std::printf("%s\n", Load_Line().c_str());
    if (worst != 0) std::printf("Ein Lauf endete mit %d\n", worst);
    return worst;
}

// For a bench whose five first runs are fresh states within one process
// (the bench makes the state anew before each run): the line of a figure
// from its best and median of the five.
inline std::string Bench_Fresh_State_Line(const char* what, double best, double median, const char* unit,
                                          double goal = 0, int kind = BENCH_AT_MOST) {
    return bench_report::Line(what ? what : "", best, median, bench_report::FIRST_RUNS, unit ? unit : "", kind, goal);
}

// The machine's load, for a bench that runs outside Bench_Main.
inline void Bench_Say_Load() { std::printf("%s\n", bench_report::Load_Line().c_str()); }
