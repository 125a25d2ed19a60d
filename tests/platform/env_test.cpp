// Environment services: the process environment, the path separator and the
// case-insensitive file lookup.
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/cp437.h"
#include "platform/filefind.h"
#include "platform/rwbenv.h"
#include "screen_fixture.h"

namespace {

TEST(Environment, VariablesAreTextOrNull) {
    setenv("WT_TEST_VARIABLE", "C:\\RWB", 1);
    ASSERT_NE(RWBGetEnv("WT_TEST_VARIABLE"), nullptr);
    EXPECT_STREQ(RWBGetEnv("WT_TEST_VARIABLE"), "C:\\RWB");
    unsetenv("WT_TEST_VARIABLE");
    EXPECT_EQ(RWBGetEnv("WT_TEST_VARIABLE"), nullptr);
    EXPECT_EQ(RWBGetEnv(nullptr), nullptr);
    EXPECT_EQ(RWBGetEnv(""), nullptr);
    EXPECT_EQ(RWB_PATH_SEP, '/');
    EXPECT_TRUE(Is_Path_Sep('/'));
    EXPECT_TRUE(Is_Path_Sep('\\'));
    EXPECT_FALSE(Is_Path_Sep(':'));
}

using FileLookup = Screen;

TEST_F(FileLookup, NamesMatchWithoutRegardToCaseAndSeparator) {
    ASSERT_EQ(mkdir((dir + "/Daten").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/Daten/Holz").c_str(), 0755), 0);
    Write_File("Daten/Holz/Kmod.DAT", "x");
    Write_File("Daten/Größe.txt", "x");
    struct Case {
        std::string asked, found;
    } cases[] = {
        {dir + "/Daten/Holz/Kmod.DAT", dir + "/Daten/Holz/Kmod.DAT"},
        {dir + "/daten/HOLZ/kmod.dat", dir + "/Daten/Holz/Kmod.DAT"},
        {dir + "\\DATEN\\holz\\KMOD.dat", dir + "/Daten/Holz/Kmod.DAT"},
        {dir + "/DATEN/" + "GRößE.TXT"_cp, dir + "/Daten/Größe.txt"},
        {dir + "/daten/holz", dir + "/Daten/Holz"},
        {dir + "/daten/holz/fehlt.dat", ""},
        {dir + "/nichts/kmod.dat", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Find_File_Nocase(c.asked.c_str()), c.found) << c.asked;
    EXPECT_EQ(Find_File_Nocase(nullptr), "");
}

}  // namespace
