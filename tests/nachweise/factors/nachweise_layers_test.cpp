// The four checks libraries stack one way: factors (with the shared
// records), actions, checks with generation, the assistant on top. A file
// of a library, and a test of it, includes only its own library and those
// below; no source lies outside the four folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top.
const std::vector<std::string> SUB_LIBRARIES = {"factors", "actions", "checks", "assistant"};

int Rank(const std::string& sub) {
    for (std::size_t i = 0; i < SUB_LIBRARIES.size(); ++i)
        if (SUB_LIBRARIES[i] == sub) return static_cast<int>(i);
    return -1;
}

bool Is_Code(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

// Every include of the file into a sub-library above rank, as
// "file: include".
void Collect_Upward(const fs::path& file, const std::string& root, int rank, std::vector<std::string>* out) {
    std::ifstream in(file);
    std::string line;
    const std::string prefixes[] = {"#include \"nachweise/", "#include \"tests/nachweise/"};
    while (std::getline(in, line)) {
        for (const std::string& prefix : prefixes) {
            if (line.compare(0, prefix.size(), prefix) != 0) continue;
            const std::size_t end = line.find('/', prefix.size());
            const std::string sub = end == std::string::npos ? "" : line.substr(prefix.size(), end - prefix.size());
            const int r = Rank(sub);
            if (r < 0 || r > rank)
                out->push_back(fs::relative(file, root).string() + ": " + line);
        }
    }
}

TEST(NachweiseLayers, NoIncludeRunsUpward) {
    const std::string root = WT_SOURCE_DIR;
    std::vector<std::string> upward;
    for (const char* base : {"nachweise", "tests/nachweise"}) {
        for (std::size_t i = 0; i < SUB_LIBRARIES.size(); ++i) {
            const fs::path dir = fs::path(root) / base / SUB_LIBRARIES[i];
            ASSERT_TRUE(fs::is_directory(dir)) << dir;
            // Subfolders (factors/checks_records) belong to their library.
            for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
                if (e.is_regular_file() && Is_Code(e.path()))
                    Collect_Upward(e.path(), root, static_cast<int>(i), &upward);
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
