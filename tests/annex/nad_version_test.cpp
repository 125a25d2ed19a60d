// The VERSION file of a program directory: first line, patches of later
// lines, missing files and garbled contents.
#include "annex/nad_version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "kit/environment.h"
#include "kit/files.h"

namespace {

namespace fs = std::filesystem;

// A temporary EXEC directory with a program directory "Prog".
class Version_Files : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root_ / "Prog"); }
    void Write(const std::string& name, const std::string& bytes) const {
        Kit_Write_File((root_ / "Prog" / name).string(), bytes);
    }

    const Kit_Env_Dir exec_{"EXEC"};
    const fs::path root_ = exec_.Path();
};

struct Version_Case {
    const char* name;
    std::string content;
    const char* expected;
};

TEST_F(Version_Files, FirstLineWithPatches) {
    const std::string long_line = std::string(280, 'a') + "<zz";
    const Version_Case cases[] = {
        {"later line patches the last two characters", "Version 2.31\nBuild\nUpdate <47\n",
         "Version 2.47"},
        {"each '<' patches in turn", "Version 2.31\n<47 <52\n", "Version 2.52"},
        {"CR LF line ends", "Version 2.31\r\nUpdate <47\r\n", "Version 2.47"},
        {"no line end keeps the last character", "Version 2.31", "Version 2.31"},
        {"a '<' at the line end changes nothing", "Version 2.31\nx <4\n", "Version 2.31"},
        {"a text shorter than two characters stays", "V\n<47\n", "V"},
        {"an empty first line", "\n<47\n", ""},
        {"an empty file", "", ""},
        {"the first line keeps 255 characters", long_line + "\n",
         nullptr},  // checked below
        {"the rest of an overlong first line patches nothing", long_line + "\nx\n", nullptr},
    };
    for (const Version_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("VERSION", c.content);
        const char* text = Read_Version_File("Prog");
        ASSERT_NE(text, nullptr);
        if (c.expected) EXPECT_STREQ(text, c.expected);
        else EXPECT_EQ(std::string(text), std::string(255, 'a'));
    }
}

TEST_F(Version_Files, LineEndsBlankLinesAndTheCutAtTheLimit) {
    const struct {
        const char* name;
        std::string content;
        std::string expected;
    } cases[] = {
        {"blank lines patch nothing", "Version 2.31\n\n\r\n\nx <47", "Version 2.47"},
        {"a lone CR is part of the line", "Version 2.31\n<4\r7\n", "Version 2.4\r"},
        {"a CR at the end of the file is a line end", "Version 2.31\r", "Version 2.31"},
        {"a zero byte ends the text", std::string("Ver\0sion\n", 9), "Ver"},
        {"a CR LF after 254 bytes is the line end", std::string(254, 'a') + "\r\n<47\n",
         std::string(252, 'a') + "47"},
        {"a CR as 256th byte is cut off", std::string(255, 'a') + "\r\n", std::string(255, 'a')},
        {"a CR as 255th byte inside a longer line is dropped", std::string(254, 'a') + "\rbcd\n",
         std::string(254, 'a')},
        {"a patch behind the cut of a later line is lost", "Version 2.31\n" + std::string(260, 'x') + "<47\n",
         "Version 2.31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("VERSION", c.content);
        const char* text = Read_Version_File("Prog");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.expected);
    }
}

TEST_F(Version_Files, NamesFoundWithoutCaseAndMissingFiles) {
    Write("version", "Version 1.0\n");
    const char* text = Read_Version_File("PROG");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Version 1.0");
    EXPECT_EQ(Read_Version_File("Anders"), nullptr);
    EXPECT_EQ(Read_Version_File(nullptr), nullptr);
    unsetenv("EXEC");
    EXPECT_EQ(Read_Version_File("Prog"), nullptr);
    setenv("EXEC", "", 1);
    EXPECT_EQ(Read_Version_File("Prog"), nullptr);
}

TEST_F(Version_Files, GarbledAndTruncatedContentsAreReadSafely) {
    std::mt19937 random(21);
    const std::string good = "Version 2.31\nBuild 17\nUpdate <47\n";
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        if (round < static_cast<int>(good.size())) {
            bytes = good.substr(0, static_cast<std::size_t>(round));
        } else {
            std::size_t n = random() % 700;
            for (std::size_t i = 0; i < n; ++i) {
                int pick = static_cast<int>(random() % 8);
                bytes += pick == 0 ? '<' : pick == 1 ? '\n' : pick == 2 ? '\r'
                         : pick == 3 ? '\0' : static_cast<char>(random() % 256);
            }
        }
        Write("VERSION", bytes);
        const char* text = Read_Version_File("Prog");
        ASSERT_NE(text, nullptr);
        EXPECT_LE(std::string(text).size(), 255u);
    }
}

}  // namespace
