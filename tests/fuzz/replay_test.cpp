// The fuzz drivers in the test suite: every driver replays the files of its
// corpus (real files and the inputs of faults found, kept as regressions)
// and a fixed number of seeded mutations of each. Under the sanitizer build
// an overflow, a wild access or undefined behaviour fails the run; in every
// build a hang fails it through the test's time limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "catalogues/vmdat.h"
#include "kit/files.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "tests/fuzz/fuzz_drivers.h"
#include "panel/screens/screen_run.h"

namespace {

namespace fs = std::filesystem;

// Mutations per corpus file; WT_FUZZ_MUTATIONS sets another count.
int Mutation_Count() {
    const char* given = std::getenv("WT_FUZZ_MUTATIONS");
    const int n = given ? std::atoi(given) : 0;
    return n > 0 ? n : 100;
}

std::vector<std::string> Corpus(const std::string& name) {
    std::vector<std::string> files;
    const fs::path dir = fs::path(WT_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / name;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(dir, ignored))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Standard error goes to nowhere while the drivers run: their readers tell
// the user of every damage.
class Quiet_Stderr {
public:
    Quiet_Stderr() : saved_(dup(2)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 2);
            close(null);
        }
    }
    ~Quiet_Stderr() {
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }
    Quiet_Stderr(const Quiet_Stderr&) = delete;
    Quiet_Stderr& operator=(const Quiet_Stderr&) = delete;

private:
    int saved_;
};

class Fuzz_Replay : public ::testing::TestWithParam<int> {};

TEST_P(Fuzz_Replay, CorpusAndSeededMutations) {
    const Fuzz_Driver& driver = FUZZ_DRIVERS[GetParam()];
    Fuzz_Environment();
    const std::vector<std::string> files = Corpus(driver.name);
    ASSERT_FALSE(files.empty()) << "no corpus for " << driver.name;
    std::mt19937 random(20261213u + static_cast<unsigned>(GetParam()));
    // A corpus of many small seeds (the renderers': one per kind of block)
    // shares the mutations of four files, so the replay stays quick.
    const int mutations = std::max(10, Mutation_Count() * std::min<int>(4, static_cast<int>(files.size())) /
                                           static_cast<int>(files.size()));
    Quiet_Stderr quiet;
    for (const std::string& path : files) {
        const std::string seed = Kit_Read_File(path);
        driver.run(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
        for (int m = 0; m < mutations; ++m) {
            const std::string input = Fuzz_Mutated(seed, random);
            driver.run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        }
    }
}

// A driver reads every input it is given, not only the first: the
// catalogue reader returns at once while its catalogue is loaded, so the
// driver must forget it before each input. A whole catalogue, then half of
// it, then none: each is what the table holds afterwards.
TEST(Fuzz_Drivers, TheCatalogueDriverReadsEveryInput) {
    Fuzz_Environment();
    const Fuzz_Driver* driver = Fuzz_Find_Driver("katalog");
    ASSERT_NE(driver, nullptr);
    const std::string whole = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/katalog/nagel.dat");
    ASSERT_FALSE(whole.empty());
    Quiet_Stderr quiet;
    auto count_after = [driver](const std::string& input) {
        driver->run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        const VmKat_Pin_Table* nails = VmKat_Get_Pin_Table(0);
        return nails ? nails->count : 0;
    };
    const int all = count_after(whole);
    ASSERT_GT(all, 2);
    const int half = count_after(whole.substr(0, whole.size() / 2));
    EXPECT_LT(half, all);
    EXPECT_EQ(count_after(""), 0);
    EXPECT_EQ(count_after(whole), all);
}

// The renderer drivers draw their seeds into files (the list's PDF, the
// plot's PDF and picture): a driver that silently rendered nothing would
// replay without finding anything.
TEST(Fuzz_Drivers, TheRendererDriversDrawTheirSeeds) {
    Fuzz_Environment();
    struct Case {
        const char* driver;
        const char* seed;
        const char* outputs[2];
    };
    const Case cases[] = {
        {"liste_darstellen", "liste_darstellen/showtable.oli", {"fuzz.pdf", nullptr}},
        {"liste_darstellen", "liste_darstellen/grafik_18.oli", {"fuzz.pdf", nullptr}},
        {"plot_darstellen", "plot_darstellen/line.spf", {"fuzz_plot.pdf", "fuzz_plot.png"}},
        {"plot_darstellen", "plot_darstellen/text.spf", {"fuzz_plot.pdf", "fuzz_plot.png"}},
    };
    for (const Case& c : cases) {
        const Fuzz_Driver* driver = Fuzz_Find_Driver(c.driver);
        ASSERT_NE(driver, nullptr) << c.driver;
        const std::string seed = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/" + c.seed);
        ASSERT_FALSE(seed.empty()) << c.seed;
        for (const char* out : c.outputs)
            if (out) std::remove(out);
        driver->run(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
        for (const char* out : c.outputs) {
            if (out) {
                EXPECT_GT(Kit_Read_File(out).size(), 100u) << c.driver << ": " << out;
            }
        }
    }
}

// Reading and drawing have drivers of their own: the project driver reads
// and writes nothing else (no list, no PDF), the list driver writes its
// list to memory only; both read the sample whole.
TEST(Fuzz_Drivers, TheProjectDriversReadWithoutDrawing) {
    Fuzz_Environment();
    const std::string seed = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/projekt/beispiel.inp");
    ASSERT_FALSE(seed.empty());
    for (const char* name : {"projekt", "projekt_liste"}) {
        const Fuzz_Driver* driver = Fuzz_Find_Driver(name);
        ASSERT_NE(driver, nullptr) << name;
        for (const char* out : {"W1_01.oli", "W1_01.pdf", "W101.SPF"}) std::remove(out);
        Quiet_Stderr quiet;
        driver->run(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
        for (const char* out : {"W1_01.oli", "W1_01.pdf", "W101.SPF"}) EXPECT_FALSE(Kit_Exists(out)) << name << ": " << out;
    }
}

// The small project seeds are sound files of the current version: a seed
// read as damaged would lead the fuzzer only into the reader's damage path.
// The one with typed combinations has them in use (its rows as written by
// the seed maker: group of duration class 2, 10 kN racking load, 5 and 3 kN
// vertical loads).
TEST(Fuzz_Drivers, TheSmallProjectSeedsReadWhole) {
    Fuzz_Environment();
    const Fuzz_Driver* driver = Fuzz_Find_Driver("projekt");
    ASSERT_NE(driver, nullptr);
    Quiet_Stderr quiet;
    for (const char* dir : {"projekt", "projekt_liste"}) {
        for (const char* name : {"klein_beispiel.inp", "klein_ohne_tabellen.inp", "klein_kombinationen_gzt.inp"}) {
            const std::string seed =
                Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/" + dir + "/" + name);
            ASSERT_LT(seed.size(), 4000u) << dir << "/" << name;
            driver->run(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
            EXPECT_EQ(Panel_Screens_Run().project_file.damaged, 0) << dir << "/" << name << " line " << Panel_Screens_Run().project_file.damaged_line;
            EXPECT_EQ(Panel_Screens_Run().project_file.version, PROJECT_FILE_VERSION) << dir << "/" << name;
            const bool typed = std::string(name) == "klein_kombinationen_gzt.inp";
            EXPECT_EQ(Panel_Data.input_mode, typed ? 0 : 1) << dir << "/" << name;
            const Combination_Group& group = Panel_Data.design_table.groups[0];
            EXPECT_EQ(group.used, typed ? 1 : 0) << dir << "/" << name;
            if (typed) {
                EXPECT_EQ(group.duration_class, 2);
                EXPECT_EQ(group.records[0].used, 1);
                EXPECT_DOUBLE_EQ(group.records[0].f_v, 10.0);
                EXPECT_DOUBLE_EQ(group.records[0].values_a[0], 5.0);
                EXPECT_DOUBLE_EQ(group.records[0].values_a[1], 3.0);
            }
        }
    }
}

std::string Driver_Name(const ::testing::TestParamInfo<int>& info) { return FUZZ_DRIVERS[info.param].name; }

INSTANTIATE_TEST_SUITE_P(Readers, Fuzz_Replay, ::testing::Range(0, FUZZ_DRIVER_COUNT), Driver_Name);

}  // namespace
