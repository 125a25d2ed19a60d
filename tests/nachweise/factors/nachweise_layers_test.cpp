// The checks' libraries stack one way, in the order cmake/layers.txt gives
// the libraries of the layer nachweise: the factors (with the shared
// records), the factor-table sheet, actions, checks with generation, the
// assistant on top. A file of a library, and a test of it, includes only
// its own library and those below; no source lies outside the libraries'
// folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of the layer's libraries below nachweise/, bottom to top, as
// the build's table of cmake/layers.txt lists them (written by the one
// reader of that file at configure time: "<library> <layer> core|screen
// <folder>" a line; the stack's interface library, built in nachweise/
// itself, is left out).
std::vector<std::string> Sub_Libraries() {
    std::vector<std::string> subs;
    std::ifstream in(WT_LAYERS_TABLE);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string library, layer, kind, folder;
        if (!(words >> library >> layer >> kind >> folder) || layer != "nachweise") continue;
        if (folder.rfind("nachweise/", 0) == 0) subs.push_back(folder.substr(10));
    }
    return subs;
}

// The rank of a path below nachweise/ ("factors/screens/x.h"): the index of
// the longest library folder it lies in, -1 for none.
int Rank(const std::vector<std::string>& subs, const std::string& path) {
    int rank = -1;
    std::size_t best = 0;
    for (std::size_t i = 0; i < subs.size(); ++i)
        if (path.rfind(subs[i] + "/", 0) == 0 && subs[i].size() > best) {
            rank = static_cast<int>(i);
            best = subs[i].size();
        }
    return rank;
}

bool Is_Code(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

// Every include of the file into a sub-library above rank, as
// "file: include". An include is placed as the compiler places it: beside
// the file first, then from the tree's top or tests/, whatever its quotes or
// its "..".
void Collect_Upward(const std::vector<std::string>& subs, const fs::path& file, const std::string& root, int rank,
                    std::vector<std::string>* out) {
    static const std::regex include_line(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    const fs::path top = fs::weakly_canonical(fs::path(root));
    std::ifstream in(file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string named = m[1].str();
        for (const fs::path& base : {file.parent_path(), fs::path(root), fs::path(root) / "tests"}) {
            const fs::path placed = fs::weakly_canonical(base / named);
            if (!fs::exists(placed)) continue;
            const std::string rel = fs::relative(placed, top).generic_string();
            for (const std::string prefix : {"nachweise/", "tests/nachweise/"}) {
                if (rel.compare(0, prefix.size(), prefix) != 0) continue;
                const int r = Rank(subs, rel.substr(prefix.size()));
                if (r < 0 || r > rank) out->push_back(fs::relative(file, root).string() + ": " + line);
            }
            break;
        }
    }
}

TEST(NachweiseLayers, LayersFileNamesTheSubLibraries) {
    // Every folder below nachweise/ with sources is a library's folder; the
    // factors lie lowest (every other library builds on their records).
    const std::string root = WT_SOURCE_DIR;
    const std::vector<std::string> subs = Sub_Libraries();
    ASSERT_GE(subs.size(), 2u) << WT_LAYERS_TABLE << " names no libraries of the layer nachweise";
    EXPECT_EQ(subs.front(), "factors");
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(root) / "nachweise")) {
        if (e.is_directory()) {
            EXPECT_GE(Rank(subs, e.path().filename().string() + "/x.h"), 0)
                << e.path() << " is no library's folder in cmake/layers.txt";
        }
    }
}

TEST(NachweiseLayers, NoIncludeRunsUpward) {
    const std::string root = WT_SOURCE_DIR;
    const std::vector<std::string> subs = Sub_Libraries();
    ASSERT_GE(subs.size(), 2u) << WT_LAYERS_TABLE << " names no libraries of the layer nachweise";
    std::vector<std::string> upward;
    for (const char* base : {"nachweise", "tests/nachweise"}) {
        for (std::size_t i = 0; i < subs.size(); ++i) {
            const fs::path dir = fs::path(root) / base / subs[i];
            if (std::string(base) == "tests/nachweise" && !fs::is_directory(dir)) continue;
            ASSERT_TRUE(fs::is_directory(dir)) << dir;
            // Subfolders (factors/checks_records) belong to their library,
            // unless they are a library's folder of their own.
            for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
                if (!e.is_regular_file() || !Is_Code(e.path())) continue;
                const std::string rel = fs::relative(e.path(), fs::path(root) / base).generic_string();
                if (Rank(subs, rel) != static_cast<int>(i)) continue;
                Collect_Upward(subs, e.path(), root, static_cast<int>(i), &upward);
            }
        }
    }
    std::string list;
    for (const std::string& u : upward) list += u + "\n";
    EXPECT_TRUE(upward.empty()) << "includes into a higher checks library:\n" << list;
}

TEST(NachweiseLayers, EverySourceLiesInASubLibrary) {
    const std::string root = WT_SOURCE_DIR;
    for (const char* base : {"nachweise", "tests/nachweise"})
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(root) / base))
            EXPECT_FALSE(e.is_regular_file() && Is_Code(e.path())) << e.path();
}

}  // namespace
