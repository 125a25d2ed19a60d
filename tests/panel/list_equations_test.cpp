// Every equation an output list prints holds from the figures printed in
// it (the checker of kit/list_check.h): on the shipped sample and every
// reference list of the source tree, on the lists of a matrix of panels
// that covers every pair of input values (load mode with empty rows,
// method, fastener, sheathings, material, service class, seismic action,
// inner ribs, edges, wind direction, print settings), and a wrong figure
// planted in each chapter of a real list is named with its chapter and
// line.
#include <gtest/gtest.h>

#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "kit/files.h"
#include "kit/list_check.h"
#include "output/oliheads.h"
#include "panel/analysis.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

// Faults of today's lists that are known and not yet mended: each is
// named when met and does not fail the test, every other fault does. A
// row that no longer matches anything is reported, so that it can go.
struct Open_Fault {
    const char* name;     // what is wrong with the page
    const char* what;     // part of the checker's message
    const char* text;     // part of the line ("" any)
    const char* chapter;  // part of the chapter's title ("" any)
};
const std::vector<Open_Fault> Open_Faults = {};

// The faults of a report that no row above names; counts the named ones.
struct Named_Fault {
    int count = 0;
    std::string first;  // the first line met, as the checker describes it
};
using Named = std::map<std::string, Named_Fault>;

std::vector<List_Check_Fault> Unknown_Faults(const List_Check_Report& report, Named& named) {
    std::vector<List_Check_Fault> rest;
    for (const List_Check_Fault& f : report.faults) {
        const Open_Fault* hit = nullptr;
        for (const Open_Fault& o : Open_Faults)
            if (f.what.find(o.what) != std::string::npos && f.text.find(o.text) != std::string::npos &&
                f.chapter.find(o.chapter) != std::string::npos) {
                hit = &o;
                break;
            }
        if (!hit) {
            rest.push_back(f);
            continue;
        }
        Named_Fault& n = named[hit->name];
        if (n.count++ == 0) n.first = f.chapter + " | line " + std::to_string(f.line) + " | " + f.what + " | " + f.text;
    }
    return rest;
}
std::string Describe_Faults(const std::vector<List_Check_Fault>& faults) {
    List_Check_Report r;
    r.faults = faults;
    return List_Check_Describe(r);
}
void Print_Named(const Named& named) {
    for (const auto& [name, n] : named)
        std::printf("  open fault, not yet mended (%d times): %s\n    first: %s\n", n.count, name.c_str(), n.first.c_str());
}

class List_Equations : public ::testing::Test {
protected:
    panel_test::Project_Directory directory_;
    const panel_test::German_Numbers numbers_;

    // The sample project read as the program reads it.
    static void Read_Sample() {
        Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
        Read_Data_File(Test_Run());
    }
    // The list of the run's panel as the program writes it ("" when the
    // analysis refuses the panel; its code in *code).
    static std::string List(int* code = nullptr) {
        double total = 0, u[7];
        const int c = Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5],
                                           &u[6]);
        if (code) *code = c;
        if (c != 0) return "";
        FILE* f = std::tmpfile();
        if (!f) return "";
        EXPECT_EQ(Write_Output_Document(Test_Run(), f, total), 0);
        std::string bytes = Kit_Stream_Bytes(f);
        std::fclose(f);
        return bytes;
    }
};

// --- the checker on lines worked by hand ------------------------------

// A list of one chapter holding the lines (UTF-8, the list's markup).
std::string One_Chapter(const std::vector<std::string>& lines) {
    std::string text = "#SHOWPARA\n0x0\n7\n-1\n ╬@2.1. Kapitel\n";
    for (const std::string& l : lines) text += " " + l + "\n";
    return cp437::From_Utf8(text + "#END_OF_TEXT\n0x0\n-1\n");
}

// Each case: lines of one chapter, and the fault expected on the line
// named ("" none). By hand: 14.250 / (2.500 ∙ 6.65) = 0.857; min = 6.65;
// √0.7 = 0.8367; 150 ∙ 1.83³ = 919.3 (1155 is 0.3 ∙ 800 ∙ 1.83^2.6, not
// 150 d³); 2 ∙ 0.7 ∙ 1.2 ∙ 386.1 = 648.6, within the rounding of 386.1
// (648.56 to 648.73) 648.7; 0.142 + 2.764 + 2600/2500 ∙ 14.250 = 17.726.
TEST_F(List_Equations, TheCheckerRebuildsLinesWorkedByHand) {
    struct Case {
        std::vector<std::string> lines;
        int line;           // the line of the fault, counted in the chapter from 1; 0 none
        const char* what;   // part of its message
    };
    const Case cases[] = {
        {{"U = |F╬\\v,d╬r| / (B f╬\\v0d╬r) = 14.250 kN / (2.500 m ∙ 6.65 kN/m) = 0.86"}, 0, ""},
        {{"U = |F╬\\v,d╬r| / (B f╬\\v0d╬r) = 14.250 kN / (2.500 m ∙ 6.65 kN/m) = 0.87"}, 1, "the figures give"},
        {{"f = min(6.65; 25.89; 21.75) = 6.65 N/mm (Verbindungsmittel)"}, 0, ""},
        {{"f = min(6.65; 25.89; 21.75) = 21.75 N/mm"}, 1, "the figures give"},
        {{"k╬\\mod╬r = √(0.700 ∙ 1.000) = 0.837"}, 0, ""},
        {{"k╬\\mod╬r = √(0.700 ∙ 1.000) = 0.845"}, 1, "the figures give"},
        {{"d = 1.83 mm", "M╬\\yk╬r = 919 Nmm = 150 d╬/3╬r"}, 0, ""},
        {{"d = 1.83 mm", "M╬\\yk╬r = 1155 Nmm = 150 d╬/3╬r"}, 2, "the formula with the chapter's values"},
        {{"M╬\\yk╬r = 919 Nmm = 150 d╬/3╬r"}, 1, "no value of d"},
        {{"F╬\\v,Rk╬r = 2 ∙ 0.7 ∙ 1.2 ∙ 386.1 N = 648.7 N je Klammer"}, 0, ""},
        {{"F╬\\v,Rk╬r = 2 ∙ 0.7 ∙ 1.2 ∙ 386.1 N = 648.9 N je Klammer"}, 1, "the figures give"},
        {{"F╬\\Rand╬r = 0.142 kN, A = 2.764 kN, F╬\\v,d╬r = 14.250 kN, H = 2600 mm, B = 2500 mm",
          "ΣF = F╬\\Rand╬r + A + H/B |F╬\\v,d╬r| = 0.142 + 2.764 + 2600/2500 ∙ 14.250 = 17.725 kN"}, 0, ""},
        {{"F╬\\Rand╬r = 0.142 kN, A = 2.764 kN, F╬\\v,d╬r = 14.250 kN, H = 2600 mm, B = 2500 mm",
          "ΣF = F╬\\Rand╬r + A + H/B |F╬\\v,d╬r| = 0.142 + 2.864 + 2600/2500 ∙ 14.250 = 17.825 kN"}, 2,
         "the figures put 2.8635..2.8645 for A"},
        {{"f╬\\c90d╬r = 1.2 k╬\\mod╬r f╬\\c90k╬r / γ╬\\M╬r = 1.3 ∙ 1.000 ∙ 2.50 / 1.30 = 2.50 N/mm╬/2╬r"}, 1,
         "factor 1.2 of the formula is printed as 1.3"},
        {{"E╬\\d╬r = E╬\\0,mean╬r / γ╬\\M╬r = 0 / 0.00 = 0.0 N/mm╬/2╬r"}, 1, "divide by a printed zero"},
        // Two sheathings as springs side by side, summed over the index:
        // (147.2 + 134.1) ∙ 2500² / (10200 ∙ 75) = 2298.2 N/mm, 14250 / 2298.2 = 6.20 mm.
        {{"Beplankung 1: K╬\\u,d╬r = 147.2 N/mm, a╬\\v╬r = 75 mm", "Beplankung 2: K╬\\u,d╬r = 134.1 N/mm, a╬\\v╬r = 75 mm",
          "F = 14250 N, B = 2500 mm, L╬\\1╬r = 10200 mm, L╬\\2╬r = 10200 mm",
          "u╬\\k╬r = F / Σ (K╬\\u,d╬r╬\\i╬r B╬/2╬r / (L╬\\i╬r a╬\\v,i╬r)) = 6.20 mm"}, 0, ""},
        {{"Beplankung 1: K╬\\u,d╬r = 147.2 N/mm, a╬\\v╬r = 75 mm", "Beplankung 2: K╬\\u,d╬r = 134.1 N/mm, a╬\\v╬r = 75 mm",
          "F = 14250 N, B = 2500 mm, L╬\\1╬r = 10200 mm, L╬\\2╬r = 10200 mm",
          "u╬\\k╬r = F / Σ (K╬\\u,d╬r╬\\i╬r B╬/2╬r / (L╬\\i╬r a╬\\v,i╬r)) = 6.90 mm"}, 4, "the formula with the chapter's values"},
        // A symbol put for another figure: f = 2 ∙ 499.0 / 100 = 9.98 N/mm is
        // already per length; k_v1 c_i f = 9.98, while k_v1 c_i f / a_v =
        // 0.0998 stands a hundred times off the figure printed for it.
        {{"k╬\\v1╬r = 1.00, c╬\\i╬r = 1.00", "f = n F / a╬\\v╬r = 2 ∙ 499.0 N / 100 mm = 9.98 N/mm",
          "f╬\\v0d╬r = min(k╬\\v1╬r c╬\\i╬r f; 25.89) = min(9.98; 25.89) = 9.98 N/mm"}, 0, ""},
        {{"k╬\\v1╬r = 1.00, c╬\\i╬r = 1.00", "f = n F / a╬\\v╬r = 2 ∙ 499.0 N / 100 mm = 9.98 N/mm",
          "f╬\\v0d╬r = min(k╬\\v1╬r c╬\\i╬r f / a╬\\v╬r; 25.89) = min(9.98; 25.89) = 9.98 N/mm"}, 3,
         "the part printed as"},
        // A negative figure stated, its amount used: F = -14.250 kN, |F| = 14250 N.
        {{"F╬\\v,d╬r = -14.250 kN", "F = |F╬\\v,d╬r| = 14250 N"}, 0, ""},
        {{"F╬\\v,d╬r = -14.250 kN", "F = |F╬\\v,d╬r| = 12250 N"}, 2, "the formula with the chapter's values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const List_Check_Report r = List_Check_Text(One_Chapter(c.lines));
        if (c.line == 0) {
            EXPECT_TRUE(r.faults.empty()) << List_Check_Describe(r);
            EXPECT_GE(r.equations + r.symbols, 1);
            continue;
        }
        bool found = false;
        for (const List_Check_Fault& f : r.faults)
            found = found || (f.line == 5 + c.line && f.chapter == "2.1. Kapitel" && f.what.find(c.what) != std::string::npos);
        EXPECT_TRUE(found) << List_Check_Describe(r);
    }
}

// Truncated and garbled lists: the checker reads every prefix of a real
// list and lists with bytes changed at random (fixed seed) to the end,
// whatever their markup, brackets and numbers become.
TEST_F(List_Equations, TruncatedAndGarbledListsAreReadToTheEnd) {
    Read_Sample();
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    const std::size_t chapter = list.find("Verbindungsmittel Beplankung 1");
    ASSERT_NE(chapter, std::string::npos);
    // Twenty prefixes cut anywhere in the chapters (a number, a markup code, a bracket).
    const std::size_t step = (list.size() - chapter) / 20 + 1;
    for (std::size_t end = chapter; end < list.size(); end += step) List_Check_Text(list.substr(0, end + end % 7));
    unsigned long long seed = 7;
    const char specials[] = "()|;=,:-+/.0123456789\xCE\\/r\x0A \xFB\xF9";
    for (int round = 0; round < 30; ++round) {
        std::string garbled = list.substr(chapter);
        for (int k = 0; k < 40; ++k) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            const std::size_t at = static_cast<std::size_t>(seed >> 33) % garbled.size();
            garbled[at] = specials[(seed >> 20) % (sizeof specials - 1)];
        }
        const List_Check_Report r = List_Check_Text(garbled);
        EXPECT_GE(r.lines, 0);
    }
    EXPECT_EQ(List_Check_Text("").lines, 0);
    EXPECT_EQ(List_Check_Text("#SHOWPARA\n ╬").faults.size(), 0u);
}

// --- the shipped sample and the reference lists ------------------------

TEST_F(List_Equations, EveryReferenceListOfTheTreeHolds) {
    int lists = 0, equations = 0;
    Named named;
    for (const char* dir : {"/data", "/tests"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(WT_SOURCE_DIR) + dir)) {
            if (entry.path().extension() != ".oli") continue;
            const List_Check_Report r = List_Check_Text(Kit_Read_File(entry.path().string()));
            ++lists;
            equations += r.equations;
            const std::vector<List_Check_Fault> rest = Unknown_Faults(r, named);
            EXPECT_TRUE(rest.empty()) << entry.path() << "\n" << Describe_Faults(rest);
        }
    EXPECT_GE(lists, 1);
    // The sample alone prints some forty equations.
    EXPECT_GE(equations, 40);
    std::printf("reference lists: %d, equations evaluated: %d\n", lists, equations);
    Print_Named(named);
}

TEST_F(List_Equations, TheSampleAsWrittenNowHolds) {
    Read_Sample();
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    const List_Check_Report r = List_Check_Text(list);
    EXPECT_GE(r.equations, 40);
    Named named;
    const std::vector<List_Check_Fault> rest = Unknown_Faults(r, named);
    EXPECT_TRUE(rest.empty()) << Describe_Faults(rest);
    Print_Named(named);
}

// --- a wrong figure in each chapter is found ---------------------------

// Each row replaces one figure of the sample's list by a wrong one (a
// factor or a result), in the chapter named; the checker has to name that
// chapter and the line.
TEST_F(List_Equations, AWrongFigurePlantedInAnyChapterIsNamedWithItsChapterAndLine) {
    struct Plant {
        const char* chapter;  // the chapter's heading, from its number on
        const char* right;    // text in the chapter (markup as written, UTF-8)
        const char* wrong;
    };
    const Plant plants[] = {
        {"2.1. Verbindungsmittel Beplankung 1", "2 ∙ 0.7 ∙ 1.2 ∙ ", "2 ∙ 0.7 ∙ 1.3 ∙ "},
        {"2.1. Verbindungsmittel Beplankung 1", "√(1.000 ∙ 1.000) = 1.000", "√(1.000 ∙ 0.800) = 1.000"},
        {"2.2. Nachweis der Scheibenbeanspruchung", "= 1.000 ∙ 648.7 N / 1.30 = ", "= 1.000 ∙ 648.7 N / 1.40 = "},
        {"2.2. Nachweis der Scheibenbeanspruchung", "min(6.65; 25.89; 21.75) = 6.65", "min(6.65; 25.89; 21.75) = 6.95"},
        {"2.2. Nachweis der Scheibenbeanspruchung", "(2.500 m ∙ 6.65 kN/m) = 0.86", "(2.500 m ∙ 6.65 kN/m) = 0.96"},
        {"2.3. Nachweis der Schwellenpressung", "= 1.2 ∙ 1.000 ∙ 2.50 / 1.30", "= 1.1 ∙ 1.000 ∙ 2.50 / 1.30"},
        {"2.3. Nachweis der Schwellenpressung", "0.3929 ∙ 11.255", "0.3939 ∙ 11.255"},
        {"2.4. Nachweis des Druckgurtes", "= 1.000 ∙ 21.0 / 1.30 = 16.15", "= 1.000 ∙ 24.0 / 1.30 = 16.15"},
        {"2.5. Nachweis der vertikalen Randrippen (außen)", "0.142 + 2.764 + 2600/2500", "0.142 + 2.964 + 2600/2500"},
        {"2.6. Nachweis der vertikalen Rippen (innen)", "= 0.900 ∙ 21.0 / 1.30", "= 0.800 ∙ 21.0 / 1.30"},
        {"2.7. Nachweis der Verformung im Grenzzustand der Tragfähigkeit", "= 1080 / 1.300 = 830.8",
         "= 1080 / 1.200 = 830.8"},
        {"2.7. Nachweis der Verformung im Grenzzustand der Tragfähigkeit", "(1.2 ∙ 1.25 ∙ 1.92)", "(1.4 ∙ 1.25 ∙ 1.92)"},
    };
    Read_Sample();
    const std::string list = cp437::To_Utf8(List());
    ASSERT_FALSE(list.empty());
    Named named;
    const List_Check_Report clean = List_Check_Text(cp437::From_Utf8(list));
    ASSERT_TRUE(Unknown_Faults(clean, named).empty()) << List_Check_Describe(clean);
    for (const Plant& p : plants) {
        SCOPED_TRACE(std::string(p.chapter) + ": " + p.wrong);
        const std::size_t chapter = list.find(std::string("@") + p.chapter);
        ASSERT_NE(chapter, std::string::npos);
        const std::size_t at = list.find(p.right, chapter);
        ASSERT_NE(at, std::string::npos);
        std::string planted = list;
        planted.replace(at, std::strlen(p.right), p.wrong);
        int line = 1;
        for (std::size_t i = 0; i < at; ++i) line += planted[i] == '\n';
        const List_Check_Report r = List_Check_Text(cp437::From_Utf8(planted));
        const List_Check_Fault* named = nullptr;
        for (const List_Check_Fault& f : r.faults)
            if (!named && f.chapter == p.chapter && f.line == line) named = &f;
        EXPECT_TRUE(named) << "line " << line << "\n" << List_Check_Describe(r);
        if (named) std::printf("  planted %-28s %s, line %d: %s\n", p.wrong, p.chapter, line, named->what.c_str());
    }
}

// --- the matrix --------------------------------------------------------

// The values of each input the matrix varies.
enum Factor {
    LOADS,       // characteristic; design values: rows in order, empty first row, empty row between
    METHOD,      // simplified, exact, design values
    FASTENER,    // nail; staple at 0°, at 30°, at 60° to the grain; screw
    SHEATHINGS,  // one, two
    MATERIAL,    // OSB, GKF, GKB, gypsum fibre, particleboard, free material
    SERVICE,     // class 1, 2, 3
    SEISMIC,     // off, on
    RIBS,        // two ribs (no inner), inner ribs as the outer, inner ribs of their own width
    EDGES,       // shear-stiff, not
    WIND,        // from the left, from the right
    PRINT,       // every combination with drawings, anchors and annex table; the governing one only;
                 // the governing one with anchors and annex table; every combination, nothing else
    FACTORS
};
const int Levels[FACTORS] = {4, 3, 5, 2, 6, 3, 2, 3, 2, 2, 4};
const char* const Factor_Names[FACTORS] = {"loads", "method", "fastener", "sheathings", "material", "class",
                                           "seismic", "ribs", "edges", "wind", "print"};
using Row = std::vector<int>;

// A set of rows in which every pair of values of two factors occurs at
// least once: greedy, each row the best of a fixed number of candidates
// from a fixed seed, so the matrix is the same on every run.
std::vector<Row> Pairwise_Rows() {
    std::map<std::pair<int, int>, std::vector<std::vector<bool>>> seen;
    int open = 0;
    for (int a = 0; a < FACTORS; ++a)
        for (int b = a + 1; b < FACTORS; ++b) {
            seen[{a, b}] = std::vector<std::vector<bool>>(Levels[a], std::vector<bool>(Levels[b], false));
            open += Levels[a] * Levels[b];
        }
    unsigned long long seed = 20261216ULL;
    const auto next = [&seed](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seed >> 33) % static_cast<unsigned long long>(n));
    };
    const auto gain = [&](const Row& r) {
        int g = 0;
        for (int a = 0; a < FACTORS; ++a)
            for (int b = a + 1; b < FACTORS; ++b) g += !seen[{a, b}][r[a]][r[b]];
        return g;
    };
    std::vector<Row> rows;
    while (open > 0) {
        Row best;
        int best_gain = -1;
        for (int c = 0; c < 60; ++c) {
            Row r(FACTORS);
            for (int f = 0; f < FACTORS; ++f) r[f] = next(Levels[f]);
            // The first candidate holds the first open pair, so that every row gains.
            if (c == 0) {
                bool done = false;
                for (int a = 0; a < FACTORS && !done; ++a)
                    for (int b = a + 1; b < FACTORS && !done; ++b)
                        for (int x = 0; x < Levels[a] && !done; ++x)
                            for (int y = 0; y < Levels[b] && !done; ++y)
                                if (!seen[{a, b}][x][y]) {
                                    r[a] = x;
                                    r[b] = y;
                                    done = true;
                                }
            }
            const int g = gain(r);
            if (g > best_gain) {
                best_gain = g;
                best = r;
            }
        }
        for (int a = 0; a < FACTORS; ++a)
            for (int b = a + 1; b < FACTORS; ++b)
                if (!seen[{a, b}][best[a]][best[b]]) {
                    seen[{a, b}][best[a]][best[b]] = true;
                    --open;
                }
        rows.push_back(best);
    }
    return rows;
}

std::string Describe(const Row& r) {
    std::string s;
    for (int f = 0; f < FACTORS; ++f) s += std::string(f ? " " : "") + Factor_Names[f] + "=" + std::to_string(r[f]);
    return s;
}

// A free board material: typical values of an OSB/3 board, marked so in
// its name.
void Free_Board(Free_Material_Record& m) {
    std::memset(&m, 0, sizeof m);
    m.material_kind = MAT_SPANPLATTE;
    std::snprintf(m.name, sizeof m.name, "%s", "Platte frei (typische Werte)");
    for (int i = 0; i < 4; ++i) {
        m.e_mean[i] = i < 2 ? 4930 : 3800;
        m.g_mean[i] = 1080;
        m.f_m_k[i] = 16.4;
        m.f_t_k[i] = 9.4;
        m.f_c_k[i] = 15.4;
        m.f_v_k[i] = 6.8;
    }
    m.density = 550;
    const double kmod[3][5] = {{0.4, 0.5, 0.7, 0.9, 1.1}, {0.3, 0.4, 0.55, 0.7, 0.9}, {0.3, 0.4, 0.55, 0.7, 0.9}};
    std::memcpy(m.k_mod, kmod, sizeof kmod);
    m.k_def[0] = 1.5;
    m.k_def[1] = 2.25;
    m.k_def[2] = 2.25;
    m.gamma_m = 1.3;
    // f_h,k = 65 d^-0.7 t^0.1 (the OSB rule of EN 1995-1-1, 8.3.1.3).
    m.embedding_coeffs[0] = 65;
    m.embedding_coeffs[1] = -0.7;
    m.embedding_coeffs[2] = 0.1;
    m.embedding_coeffs[3] = 0;
    m.embedding_formula = 1;
}

// One design-load table: rows with loads, and empty rows where the row
// asks for them (layout 1 first, 2 between).
void Design_Rows(Combination_Table& table, int layout, double f_v, bool seismic, double scale) {
    for (Combination_Group& group : table.groups) {
        group.used = 0;
        std::memset(group.records, 0, sizeof group.records);
    }
    Combination_Group& g = table.groups[0];
    g.used = 1;
    g.duration_class = 3;
    int at = 0;
    const auto row = [&](double e_l, double e_r, double h, double edge, double inner, int is_seismic) {
        Combination_Record& r = g.records[at++];
        r.used = 1;
        r.position = at;
        r.seismic = is_seismic;
        r.e_left = e_l * scale;
        r.e_right = e_r * scale;
        r.f_v = h * scale;
        r.values_a[0] = edge * scale;
        r.values_a[1] = inner * scale;
        for (int& s : r.slots) s = -1;
    };
    if (layout == 1) row(0, 0, 0, 0, 0, 0);
    row(8.0, 6.5, f_v, 1.2, 2.0, 0);
    if (layout == 2) row(0, 0, 0, 0, 0, 0);
    row(-3.0, 5.0, f_v * 0.6, 0.0, 0.5, 0);
    row(10.0, 10.0, 0.0, 0.0, 0.0, 0);
    if (seismic) row(4.0, 4.0, f_v * 1.3, 0.0, 0.0, 1);
}

// The panel of one matrix row, made from the sample.
void Make_Panel(const Row& r) {
    Panel_Record& p = Panel_Data;
    const double wind = r[WIND] == 0 ? 1.0 : -1.0;
    // Sheathings.
    p.header.sheathing2_on = r[SHEATHINGS];
    p.header.sheathing2_like_1 = 0;
    p.header.edges_shear_stiff = r[EDGES] == 0;
    for (int s = 0; s <= r[SHEATHINGS]; ++s) {
        Sheathing_Ints& si = p.sheathing_ints;
        Sheathing_Values& sv = p.sheathing_values;
        Fastener_Codes& fc = p.fastener_codes;
        const int materials[6] = {MAT_OSB, MAT_GIPSKARTON, MAT_GIPSKARTON, MAT_FERMACELL, MAT_SPANPLATTE,
                                  PANEL_FREE_MATERIAL};
        // The second sheathing: OSB under a board, the board under OSB.
        int m = s == 0 ? r[MATERIAL] : (r[MATERIAL] == 0 ? 1 : 0);
        // OSB is not made for service class 3 (the program refuses it):
        // there particleboard takes its place.
        if (m == 0 && r[SERVICE] == 2) m = 4;
        si.sheathing_material[s] = materials[m];
        // OSB 3, GKF, GKB, gypsum fibre 12.5 mm, particleboard P7.
        const int grades[6] = {1, 1, 0, 1, 3, 0};
        si.sheathing_grade[s] = grades[m];
        if (m == 5) Free_Board(p.free_materials[s]);
        sv.sheathing_thickness[s] = (m == 1 || m == 2 || m == 3) ? 12.5 : 15.0;
        si.verification_method[s] = r[METHOD];
        fc.sheathing_service_class[s] = static_cast<unsigned>(r[SERVICE] + 1);
        p.header.free_fastener_params[s] = 1;
        sv.fastener_spacing[s] = r[FASTENER] == 4 ? 100 : 75;
        fc.fastener_rows[s] = 0;
        switch (r[FASTENER]) {
            case 0:  // nail 2.5 x 55
                fc.fastener_kind[s] = VMKAT_NAIL;
                sv.fastener_diameter[s] = 2.5;
                sv.fastener_length[s] = sv.fastener_effective_length[s] = 55;
                sv.fastener_head_diameter[s] = 6;
                break;
            case 4:  // screw 4.0 x 50
                fc.fastener_kind[s] = VMKAT_SCREW_1A;
                sv.fastener_diameter[s] = 4.0;
                sv.fastener_d1[s] = 2.6;
                sv.fastener_length[s] = sv.fastener_effective_length[s] = 50;
                sv.fastener_head_diameter[s] = 8;
                break;
            default: {  // staple 1.83 x 55, crown at 0°, 30° or 60° to the grain
                const double angles[3] = {0, 30, 60};
                fc.fastener_kind[s] = VMKAT_STAPLE;
                sv.fastener_diameter[s] = 1.83;
                sv.fastener_length[s] = sv.fastener_effective_length[s] = 55;
                sv.staple_crown_angle[s] = angles[r[FASTENER] - 1];
                break;
            }
        }
    }
    p.fastener_codes.rib_service_class = static_cast<unsigned>(r[SERVICE] + 1);
    // Ribs: 62.5 cm wide (two ribs), 250 cm with inner ribs as the outer,
    // 312.5 cm with inner ribs of their own width.
    const double widths[3] = {62.5, 250.0, 312.5};
    p.header.panel_width = widths[r[RIBS]];
    if (r[RIBS] == 0) p.header.panel_height = 240;  // at least a quarter of the height wide
    p.header.inner_ribs_like_outer = r[RIBS] != 2;
    p.header.inner_rib_width = r[RIBS] == 2 ? 8.0 : p.header.rib_width;
    // Loads.
    p.input_mode = r[LOADS] == 0;
    if (r[LOADS] == 0) {
        // The serviceability table is entered in both modes: here with its
        // rows in order, an empty first row or an empty row between (by
        // the edges and the wind, so that each layout meets each mode).
        Design_Rows(p.service_table, (r[EDGES] + r[WIND] + r[SERVICE]) % 3, 6.0 * wind, false,
                    r[RIBS] == 0 ? 0.21 : 0.7);
        for (Load_Case_Record& lc : p.load_cases) lc.f_v *= wind;
        Load_Case_Record& six = p.load_cases[5];
        six.active = r[SEISMIC];
        six.type_index = 5;
        six.number = 6;
        six.e_left = six.e_right = 0;
        six.f_v = 7.0 * wind;
    } else {
        const double scale = r[RIBS] == 0 ? 0.3 : 1.0;
        Design_Rows(p.design_table, r[LOADS] - 1, 9.0 * wind, r[SEISMIC], scale);
        Design_Rows(p.service_table, r[LOADS] - 1, 6.0 * wind, false, scale * 0.7);
    }
    // Print settings.
    const int governing = 1 << PRINT_GOVERNING_ONLY;
    const int tables = (1 << PRINT_ANCHORS_SLS) | (1 << PRINT_ANCHORS_ULS) | (1 << PRINT_ANNEX_PARAMETERS);
    const int drawings = (1 << PRINT_PLOT_ELEVATION) | (1 << PRINT_PLOT_LONGITUDINAL) | (1 << PRINT_PLOT_CROSS);
    const int options[4] = {drawings | tables, governing, governing | tables, 0};
    p.print_settings.print_options = options[r[PRINT]];
}

TEST_F(List_Equations, EveryEquationOfEveryListOfThePanelMatrixHolds) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Row> rows = Pairwise_Rows();
    int lists = 0, refused = 0, equations = 0, symbols = 0, faults = 0;
    std::map<int, int> codes;
    Named named;
    for (const Row& r : rows) {
        SCOPED_TRACE(Describe(r));
        Read_Sample();
        Make_Panel(r);
        int code = 0;
        const int at_limit = Oli_Texts_At_Limit();
        const std::string list = List(&code);
        // No text of the list reached the writer's limit (where it would
        // have lost its end).
        EXPECT_EQ(Oli_Texts_At_Limit(), at_limit) << "a text of the list reached the writer's limit: "
                                              << cp437::To_Utf8(Oli_Last_Text_At_Limit());
        if (list.empty()) {
            ADD_FAILURE() << "the analysis refuses the panel: code " << code;
            ++refused;
            ++codes[code];
            continue;
        }
        ++lists;
        const List_Check_Report report = List_Check_Text(list);
        equations += report.equations;
        symbols += report.symbols;
        faults += static_cast<int>(report.faults.size());
        const std::vector<List_Check_Fault> rest = Unknown_Faults(report, named);
        EXPECT_TRUE(rest.empty()) << Describe_Faults(rest);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("panel matrix: %zu panels, %d lists, %d refused by the analysis, %d equations, %d symbols, %d faults, "
                "%.1f s\n",
                rows.size(), lists, refused, equations, symbols, faults, seconds);
    for (const auto& [code, n] : codes) std::printf("  analysis code %d: %d panels\n", code, n);
    Print_Named(named);
    for (const Open_Fault& o : Open_Faults)
        if (!named.count(o.name)) std::printf("  no longer met (the row can go): %s\n", o.name);
    // Every panel of the matrix is one the program designs.
    EXPECT_EQ(refused, 0);
}

// --- inputs beyond the pairs, and figures across chapters ---------------

// The lines (UTF-8, markup as written) of the chapter whose heading holds
// `title`, up to the next heading.
std::vector<std::string> Chapter_Lines(const std::string& list, const std::string& title) {
    std::vector<std::string> lines;
    bool inside = false;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find('\n', at);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(at, end - at);
        at = end + 1;
        if (line.find("╬@") != std::string::npos) {
            const bool named = line.find(title) != std::string::npos;
            if (inside && !named) break;
            inside = named;
            continue;
        }
        if (inside && !line.empty() && line[0] == ' ') lines.push_back(line);
    }
    return lines;
}

// The figure after `key` in the first line holding `key` (and `also`);
// "" when none.
std::string Figure_After(const std::vector<std::string>& lines, const std::string& key, const std::string& also = "") {
    for (const std::string& l : lines) {
        const std::size_t at = l.find(key);
        if (at == std::string::npos || (!also.empty() && l.find(also) == std::string::npos)) continue;
        std::size_t i = at + key.size(), j = i;
        while (j < l.size() && (std::isdigit(static_cast<unsigned char>(l[j])) || l[j] == '.')) ++j;
        return l.substr(i, j - i);
    }
    return "";
}

// What a checking engineer compares across the fastener chapter of
// sheathing 1 and the racking chapter of a list of one combination per
// chapter: the F_v,Rd named governing there is the one the racking
// capacity (and so U) is formed with here, and the gamma_M it is formed
// with is the divisor of the racking chapter's figures; each factor the
// rules line names stands in the product it explains. The faults, in words.
std::vector<std::string> Cross_Chapter_Faults(const std::string& list) {
    std::vector<std::string> faults;
    const std::vector<std::string> fastener = Chapter_Lines(list, "Verbindungsmittel Beplankung 1");
    const std::vector<std::string> racking = Chapter_Lines(list, "Nachweis der Scheibenbeanspruchung");
    if (fastener.empty() || racking.empty()) return {"no fastener or racking chapter"};
    const std::string named = Figure_After(fastener, "╬bF╬\\v,Rd╬r╬b = ");
    std::string used = Figure_After(racking, "F╬\\v,Rd╬r = ", "a╬\\v╬r = ");
    if (used.empty()) used = Figure_After(racking, "F╬\\v,Rd╬r = ", "je Verbindungsmittel, ");
    if (named.empty() || named != used)
        faults.push_back("F_v,Rd named governing " + named + " N, the racking check takes " + used + " N");
    // gamma_M of the governing line against the divisor of the figures.
    for (const std::string& l : fastener) {
        const std::size_t at = l.find("Maßgebend ist Gl.");
        if (at == std::string::npos) continue;
        const std::size_t g = l.find("γ╬\\M", at);
        if (g == std::string::npos) break;  // the design-value method forms no gamma_M of F_v,Rk
        const std::size_t eq = l.find("= ", g);
        const std::string gamma = l.substr(eq + 2, 4);
        const std::string divisor = Figure_After(racking, "N / ", "k╬\\mod╬r F╬\\v,Rk╬r / ");
        if (gamma != divisor) faults.push_back("gamma_M " + gamma + " named governing, the racking check divides by " + divisor);
    }
    // Each factor the rules line names in the product line above it.
    for (std::size_t i = 1; i < fastener.size(); ++i) {
        const std::string& rules = fastener[i];
        if (rules.find("Schenkel") == std::string::npos || rules.find(" = ") != std::string::npos) continue;
        const std::string& product = fastener[i - 1];
        std::size_t at = 0;
        while ((at = rules.find_first_of("0123456789", at)) != std::string::npos) {
            std::size_t j = at;
            while (j < rules.size() && (std::isdigit(static_cast<unsigned char>(rules[j])) || rules[j] == '.')) ++j;
            const std::string factor = rules.substr(at, j - at);
            const std::string word = rules.substr(j, 6);
            const bool named_factor = word == " für " || word.rfind(" Schen", 0) == 0;
            if (named_factor && product.find(" " + factor + " ∙ ") == std::string::npos &&
                product.find("= " + factor + " ∙ ") == std::string::npos)
                faults.push_back("the rules name the factor " + factor + ", the product is " + product);
            at = j;
        }
    }
    return faults;
}

// The panels of inputs the pairs of the matrix do not meet: the sample
// with its fastener in 2 rows, with each method governing, with inner ribs
// of another timber (C16 beside C24), with a seismic combination that
// governs racking, 50 cm wide (narrower than the rib spacing 62.5 cm) and
// entered design loads with F_v,d < 0. Each list holds every equation, the
// figures of its fastener and racking chapters agree, and what each input
// is about stands in it. By hand (staple 1.83 mm, OSB 15 mm, f_h,1,k
// 55.82, C24 f_h,2,k = 0.082 ∙ 350 ∙ 1.83^-0.3 = 23.94):
// - 2 rows, a_v 100: f = 2 ∙ 499.0 / 100 = 9.98 N/mm, and the racking
//   formula takes f itself (k_v1 c_i f = 9.98).
// - design values: M_y,d = 919 / 1.1 = 836 Nmm, f_h,1,d = 55.82 / 1.3 =
//   42.94, f_h,2,d = 18.42, beta 0.429; per leg (8.6 f) without 1.15:
//   √(2 ∙ 0.429/1.429) √(2 ∙ 836 ∙ 42.94 ∙ 1.83) = 280.8 N; 2 ∙ 0.7 ∙ 1.2 ∙
//   280.8 = 471.7 N.
// - C16 inner ribs: f_h,2,k = 0.082 ∙ 310 ∙ 1.83^-0.3 = 21.21; the inner
//   ribs' connection (477.9 N < 499.0 N) governs.
// - seismic: k_mod 1.1, gamma_M,A 1.0: 1.1 ∙ 648.7 / 1.0 = 713.6 N.
// - 50 cm: one field of 0.50 m, A_q = 0.5 ∙ q ∙ 0.50 m.
// - F_v,d = -9 kN (from the right), W 2.5 m, H 2.6 m: the left anchor
//   takes 2.5 (2 ∙ 8 + 6.5) / 6 + 1.2 + 3 ∙ 2.0 / 2 + 9 ∙ 2.6 / 2.5 =
//   9.375 + 1.2 + 3.0 + 9.36 = 22.94 kN, pressed by the force from the right.
TEST_F(List_Equations, ListsOfInputsBeyondThePairsHoldAndAgreeAcrossChapters) {
    struct Variant {
        const char* name;
        void (*make)(Panel_Record& p);
        std::vector<std::string> present;  // texts of the list (UTF-8)
        std::vector<std::string> absent;
    };
    const Variant variants[] = {
        {"2 Reihen",
         [](Panel_Record& p) {
             p.fastener_codes.fastener_rows[0] = 1;
             p.sheathing_values.fastener_spacing[0] = 100;
             p.header.rib_width = p.header.chord_width = p.header.bottom_chord_width = p.header.inner_rib_width = 10;
         },
         {"f = n F╬\\v,Rd╬r / a╬\\v╬r = 2 ∙ 499.0 N / 100 mm = 9.98 N/mm", "min(k╬\\v1╬r c╬\\i╬r f; ",
          "f╬\\v90d╬r = min(f; "},
         {"f / a╬\\v╬r"}},
        {"vereinfacht", [](Panel_Record& p) { p.sheathing_ints.verification_method[0] = 0; }, {}, {}},
        {"genau", [](Panel_Record&) {}, {"Je Schenkel nach Gl. (8.6 f): F╬\\v,Rk,1╬r = 386.1 N"}, {}},
        {"Bemessungswerte", [](Panel_Record& p) { p.sheathing_ints.verification_method[0] = 2; },
         {"M╬\\yk╬r = 150 d╬/3╬r = 150 ∙ 1.83╬/3╬r = 919 Nmm",
          "M╬\\y,d╬r = M╬\\yk╬r / γ╬\\M,s╬r = 919 / 1.10 = 836 Nmm",
          "f╬\\h,1,d╬r = k╬\\mod,1╬r f╬\\h,1,k╬r / γ╬\\M,1╬r = 1.000 ∙ 55.82 / 1.30 = 42.94",
          "mit Bemessungswerten: F╬\\v,Rd,1╬r = 280.8 N", "F╬\\v,Rd╬r = 2 ∙ 0.7 ∙ 1.2 ∙ 280.8 N = 471.7 N je Klammer"},
         {"F╬\\v,Rk╬r╬b = 564.1"}},
        {"Innenrippen C16",
         [](Panel_Record& p) {
             p.header.inner_ribs_like_outer = 0;
             p.header.inner_rib_material = p.header.rib_material;
             p.header.inner_rib_grade = 1;  // C16
             p.header.inner_rib_width = p.header.rib_width;
         },
         {"Maßgebend ist der Anschluss an die Innenrippen",
          "f╬\\h,2,k╬r = 0.082 ρ╬\\k╬r d╬/-0.3╬r = 0.082 ∙ 310 ∙ 1.83╬/-0.3╬r = 21.21 N/mm╬/2╬r"},
         {}},
        {"Innenrippen C16, Bemessungswerte",
         [](Panel_Record& p) {
             p.header.inner_ribs_like_outer = 0;
             p.header.inner_rib_material = p.header.rib_material;
             p.header.inner_rib_grade = 1;
             p.header.inner_rib_width = p.header.rib_width;
             p.sheathing_ints.verification_method[0] = 2;
         },
         {"Maßgebend ist der Anschluss an die Innenrippen"},
         {}},
        {"Erdbeben maßgebend",
         [](Panel_Record& p) {
             Load_Case_Record& six = p.load_cases[5];
             six.active = 1;
             six.type_index = 5;
             six.number = 6;
             six.f_v = 30.0;
         },
         {"F╬\\v,Rd╬r = k╬\\mod╬r F╬\\v,Rk╬r / γ╬\\M,A╬r = 1.100 ∙ 648.7 N / 1.00 = 713.6 N"},
         {"F╬\\v,Rd╬r╬b = 548.9"}},
        // f_h,1,k = 65 ∙ 1.83^-0.7 ∙ 15^0.1 = 55.82 by the record's own formula.
        {"freies Material",
         [](Panel_Record& p) {
             p.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
             p.sheathing_ints.sheathing_grade[0] = 0;
             Free_Board(p.free_materials[0]);
         },
         {"f╬\\h,1,k╬r = 65 d╬/-0.7╬r t╬/0.1╬r = 65 ∙ 1.83╬/-0.7╬r ∙ 15╬/0.1╬r = 55.82 N/mm╬/2╬r (Lochleibungsformel des "
          "freien Materials)"},
         {}},
        {"Bemessungswerte ohne Kombination",
         [](Panel_Record& p) {
             p.sheathing_ints.verification_method[0] = 2;
             p.input_mode = 0;
             for (Combination_Group& g : p.design_table.groups) g.used = 0;
         },
         {"F╬\\v,Rd╬r mit Bemessungswerten ohne Lastkombination nicht bestimmt"},
         {"F╬\\v,Rk╬r╬b = "}},
        {"50 cm breit",
         [](Panel_Record& p) {
             p.header.panel_width = 50;
             p.header.panel_height = 200;
         },
         {"A╬\\q╬r = c q l = 0.5000 ∙ "},
         {"∙ 0.625 m"}},
        {"F_v,d negativ",
         [](Panel_Record& p) {
             p.input_mode = 0;
             Design_Rows(p.design_table, 0, -9.0, false, 1.0);
         },
         {"Anker links: größter Druck F = 22.94 kN (Nr 1, Horizontalkraft von rechts)",
          "F╬\\v,d╬r > 0 von links, < 0 von rechts"},
         {}},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        Read_Sample();
        v.make(Panel_Data);
        int code = 0;
        const std::string list = List(&code);
        ASSERT_FALSE(list.empty()) << "the analysis refuses the panel: code " << code;
        const List_Check_Report report = List_Check_Text(list);
        Named named;
        const std::vector<List_Check_Fault> rest = Unknown_Faults(report, named);
        EXPECT_TRUE(rest.empty()) << Describe_Faults(rest);
        const std::string text = cp437::To_Utf8(list);
        if (Panel_Data.input_mode == 1)
            for (const std::string& f : Cross_Chapter_Faults(text)) ADD_FAILURE() << f;
        for (const std::string& p : v.present) EXPECT_NE(text.find(p), std::string::npos) << p;
        for (const std::string& a : v.absent) EXPECT_EQ(text.find(a), std::string::npos) << a;
        std::printf("  %-34s %d equations, %d symbols\n", v.name, report.equations, report.symbols);
    }
}

// A wrong gamma_M or factor planted where the fastener chapter names it
// without figures is found by comparing it with the figures it stands for.
TEST_F(List_Equations, AWrongFactorOrGammaNamedWithoutFiguresIsFound) {
    Read_Sample();
    const std::string list = cp437::To_Utf8(List());
    ASSERT_FALSE(list.empty());
    ASSERT_TRUE(Cross_Chapter_Faults(list).empty());
    const std::pair<const char*, const char*> plants[] = {
        {"Maßgebend ist Gl. (8.6 f), γ╬\\M╬r = 1.30", "Maßgebend ist Gl. (8.6 f), γ╬\\M╬r = 1.20"},
        {"1.2 für allseitig schubsteif", "1.3 für allseitig schubsteif"},
        {"0.7 für Klammerrücken", "0.8 für Klammerrücken"},
        {"(8.6 f), γ╬\\M╬r = 1.30, ╬bF╬\\v,Rk╬r╬b = 648.7 N, ╬bF╬\\v,Rd╬r╬b = 499.0",
         "(8.6 f), γ╬\\M╬r = 1.30, ╬bF╬\\v,Rk╬r╬b = 648.7 N, ╬bF╬\\v,Rd╬r╬b = 519.0"},
    };
    for (const auto& [right, wrong] : plants) {
        SCOPED_TRACE(wrong);
        const std::size_t at = list.find(right);
        ASSERT_NE(at, std::string::npos);
        std::string planted = list;
        planted.replace(at, std::strlen(right), wrong);
        EXPECT_FALSE(Cross_Chapter_Faults(planted).empty());
    }
}

}  // namespace

namespace {

// The sample with the longest derivations: the fastener in two rows, two
// sheathings (each with its own rows), the design-values method; each with
// every combination printed and with the governing one only.
TEST_F(List_Equations, NoTextOfTheLongestDerivationsReachesTheWritersLimit) {
    struct Case {
        const char* name;
        int rows;        // fastener rows of each sheathing
        int sheathings;  // 1 or 2
        int method;      // verification method of each sheathing
    };
    const Case cases[] = {
        {"zwei Reihen", 2, 1, 1}, {"zwei Beplankungen, zwei Reihen", 2, 2, 1}, {"Bemessungswerte", 1, 1, 2},
        {"zwei Beplankungen, Bemessungswerte", 2, 2, 2},
    };
    for (const Case& c : cases)
        for (const int options : {0, 1 << PRINT_GOVERNING_ONLY}) {
            SCOPED_TRACE(std::string(c.name) + (options ? ", nur maßgebende" : ", alle Kombinationen"));
            Read_Sample();
            Panel_Record& p = Panel_Data;
            p.header.sheathing2_on = c.sheathings - 1;
            p.header.sheathing2_like_1 = 0;
            for (int s = 0; s < c.sheathings; ++s) {
                if (s == 1) {
                    p.sheathing_ints.sheathing_material[1] = p.sheathing_ints.sheathing_material[0];
                    p.sheathing_ints.sheathing_grade[1] = p.sheathing_ints.sheathing_grade[0];
                    p.sheathing_values.sheathing_thickness[1] = p.sheathing_values.sheathing_thickness[0];
                    p.fastener_codes.fastener_kind[1] = p.fastener_codes.fastener_kind[0];
                    p.fastener_codes.sheathing_service_class[1] = p.fastener_codes.sheathing_service_class[0];
                    p.header.free_fastener_params[1] = p.header.free_fastener_params[0];
                    p.sheathing_values.fastener_diameter[1] = p.sheathing_values.fastener_diameter[0];
                    p.sheathing_values.fastener_length[1] = p.sheathing_values.fastener_length[0];
                    p.sheathing_values.fastener_effective_length[1] = p.sheathing_values.fastener_effective_length[0];
                    p.sheathing_values.fastener_spacing[1] = p.sheathing_values.fastener_spacing[0];
                }
                p.fastener_codes.fastener_rows[s] = static_cast<unsigned>(c.rows - 1);
                p.sheathing_ints.verification_method[s] = c.method;
            }
            // Members wide enough for two rows of fasteners.
            p.header.rib_width = p.header.inner_rib_width = p.header.chord_width = p.header.bottom_chord_width = 12.0;
            p.print_settings.print_options = options;
            const int before = Oli_Texts_At_Limit();
            int code = 0;
            const std::string list = List(&code);
            ASSERT_FALSE(list.empty()) << "code " << code;
            EXPECT_EQ(Oli_Texts_At_Limit(), before) << cp437::To_Utf8(Oli_Last_Text_At_Limit());
        }
}

}  // namespace

namespace {

// Inputs beside the matrix, each list checked as the matrix's are (every
// equation holds, no text at the writer's limit): rows without horizontal
// force with the governing combination only (racking and chord govern in
// none) and with every combination; a serviceability table alone (no
// design combination: nothing is checked).
TEST_F(List_Equations, TheListsOfAVoidCheckAndOfAServiceabilityTableAloneHold) {
    for (const int layout : {0, 1, 2}) {
        SCOPED_TRACE(layout);
        Read_Sample();
        Panel_Record& p = Panel_Data;
        p.input_mode = 0;
        if (layout < 2) {
            Design_Rows(p.design_table, 0, 0.0, false, 1.0);
            p.print_settings.print_options = layout == 0 ? 1 << PRINT_GOVERNING_ONLY : 0;
        } else {
            for (Combination_Group& g : p.design_table.groups) g.used = 0;
            Design_Rows(p.service_table, 0, 6.0, false, 0.7);
        }
        const int before = Oli_Texts_At_Limit();
        int code = 0;
        const std::string list = List(&code);
        ASSERT_FALSE(list.empty()) << "code " << code;
        EXPECT_EQ(Oli_Texts_At_Limit(), before) << cp437::To_Utf8(Oli_Last_Text_At_Limit());
        const List_Check_Report r = List_Check_Text(list);
        Named named;
        const std::vector<List_Check_Fault> rest = Unknown_Faults(r, named);
        EXPECT_TRUE(rest.empty()) << Describe_Faults(rest);
        const std::string text = cp437::To_Utf8(list);
        if (layout == 0) {
            EXPECT_NE(text.find("Nachweis entfällt: keine Lastkombination mit Horizontalkraft"), std::string::npos);
        }
        if (layout == 2) {
            EXPECT_NE(text.find("Bitte auf der Karte \"Lasten GZT\" Lastkombinationen eingeben."), std::string::npos);
        }
    }
}

}  // namespace
