// Project base name, directory, paths by suffix, project files and the
// temporary-file slots.
#include "support/projpath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "kit/environment.h"
#include "kit/files.h"

namespace {

class ProjPath : public testing::Test {
protected:
    void TearDown() override { Proj_Set_Base_Name(nullptr); }
    std::set<std::string> Names() const { return scratch_.Names(); }
    Kit_Scratch scratch_{"projpath_test"};
    const std::string dir_ = scratch_.path();
};

TEST_F(ProjPath, LongBaseNameIsCutAndLongPathsAreNeverUsed) {
    std::string name(300, 'n');
    const Proj_Base_Name* base = Proj_Set_Base_Name(name.c_str());
    EXPECT_EQ(base->length, 260u);
    EXPECT_EQ(std::string(base->name), std::string(260, 'n'));
    EXPECT_EQ(Proj_Get_Base_Name(), base);
    ASSERT_NE(Proj_Path(""), nullptr);
    EXPECT_EQ(std::string(Proj_Path("")), std::string(260, 'n'));
    EXPECT_EQ(std::string(Proj_Path(nullptr)), std::string(260, 'n'));
    EXPECT_EQ(Proj_Path(".inp"), nullptr);
    EXPECT_EQ(Proj_Open_File(".inp", "w"), nullptr);
    EXPECT_EQ(Proj_File_Exists(".inp"), 0);
    EXPECT_EQ(Proj_Remove_File(".inp"), 1);
    EXPECT_EQ(Proj_Copy_File("", ".inp", 0), 0);
    EXPECT_EQ(Proj_Rename_File("", ".inp"), 0);
    EXPECT_EQ(Proj_Remove_Matching("*"), -1);
}

TEST_F(ProjPath, DirectoryOfTheBaseName) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    struct Case { const char* path; std::string dir; } cases[] = {
        {"C:\\proj\\wall", "C:\\proj"},
        {"C:wall", "C:"},
        {"wall", cwd},
        {"/home/planer/projekte/wall", "/home/planer/projekte"},
        {"projekte\\alt/wall", "projekte\\alt"},
        {"/wall", "/"},
        {"", cwd},
    };
    for (const auto& c : cases) {
        Proj_Set_Base_Name(c.path);
        EXPECT_EQ(std::string(Proj_Get_Directory()), c.dir) << c.path;
        EXPECT_STREQ(Proj_Get_Base_Name()->name, c.path);
    }
    Proj_Set_Base_Name(nullptr);
    EXPECT_EQ(Proj_Get_Base_Name()->length, 0u);
    EXPECT_STREQ(Proj_Get_Base_Name()->name, "");
}

TEST_F(ProjPath, MakePathCutsAndTerminates) {
    Proj_Set_Base_Name("wandtafel_01");  // 12 characters
    char dest[32];
    std::memset(dest, 'Z', sizeof dest);
    EXPECT_EQ(Proj_Make_Path(dest, ".inp", 10), nullptr);
    EXPECT_STREQ(dest, "wandtafel");
    EXPECT_EQ(dest[10], 'Z');
    EXPECT_EQ(Proj_Make_Path(dest, ".inp", 17), dest);
    EXPECT_STREQ(dest, "wandtafel_01.inp");
    EXPECT_EQ(Proj_Make_Path(dest, ".inp", 16), nullptr);
    EXPECT_STREQ(dest, "wandtafel_01.in");
    EXPECT_EQ(Proj_Make_Path(dest, nullptr, 32), dest);
    EXPECT_STREQ(dest, "wandtafel_01");
    dest[0] = 'Q';
    EXPECT_EQ(Proj_Make_Path(dest, ".inp", 0), nullptr);
    EXPECT_EQ(dest[0], 'Q');
    EXPECT_EQ(Proj_Make_Path(nullptr, ".inp", 10), nullptr);
}

TEST_F(ProjPath, ProjectFilesBySuffix) {
    std::string base = dir_ + "/wand";
    Proj_Set_Base_Name(base.c_str());
    EXPECT_EQ(std::string(Proj_Get_Directory()), dir_);
    FILE* f = Proj_Open_File(".inp", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("DATEN 57\n", f);
    std::fclose(f);
    EXPECT_EQ(Proj_File_Exists(".inp"), 1);
    EXPECT_EQ(Proj_File_Exists(".bak"), 0);
    EXPECT_EQ(Proj_Copy_File(".inp", ".bak", 0), 1);
    EXPECT_EQ(Kit_Read_File(base + ".bak"), "DATEN 57\n");
    // With the flag an existing target is kept.
    Kit_Write_File(base + ".bak", "ALT\n");
    EXPECT_EQ(Proj_Copy_File(".inp", ".bak", 1), 0);
    EXPECT_EQ(Kit_Read_File(base + ".bak"), "ALT\n");
    EXPECT_EQ(Proj_Copy_File(".inp", ".bak", 0), 1);
    EXPECT_EQ(Kit_Read_File(base + ".bak"), "DATEN 57\n");
    EXPECT_EQ(Proj_Copy_File(".fehlt", ".neu", 0), 0);
    EXPECT_EQ(Proj_File_Exists(".neu"), 0);
    EXPECT_EQ(Proj_Rename_File(".bak", ".old"), 1);
    EXPECT_EQ(Proj_File_Exists(".bak"), 0);
    EXPECT_EQ(Proj_Rename_File(".bak", ".old"), 0);
    EXPECT_EQ(Proj_Remove_File(".old"), 0);
    EXPECT_EQ(Proj_Remove_File(".old"), 1);
    // Nothing but the project file is left beside it.
    EXPECT_EQ(Names(), (std::set<std::string>{"wand.inp"}));
}

TEST_F(ProjPath, RemoveMatchingTakesOnlyMatchingFiles) {
    for (const char* n : {"wand01.SPF", "wand02.SPF", "wand.inp", "andere01.SPF", "wand01.spf", "wand[1].bak",
                          "wand1.bak"})
        Kit_Write_File(dir_ + "/" + n, "x");
    ASSERT_EQ(mkdir((dir_ + "/wand03.SPF").c_str(), 0700), 0);
    Proj_Set_Base_Name((dir_ + "/wand").c_str());
    EXPECT_EQ(Proj_Remove_Matching("??.SPF"), 2);
    EXPECT_EQ(Proj_Remove_Matching("[1].bak"), 1);  // brackets are no wildcards
    EXPECT_EQ(Proj_Remove_Matching("*.xyz"), 0);
    EXPECT_EQ(Names(), (std::set<std::string>{"wand.inp", "andere01.SPF", "wand01.spf", "wand1.bak",
                                                     "wand03.SPF"}));
}

TEST_F(ProjPath, FiveTemporaryFilesCreatedAndOpenedInOneStep) {
    const Kit_Env temp("TEMP", dir_);
    char name[PROJ_MAX_PATH + 1];
    ASSERT_EQ(Temp_Make_Name(name), name);
    EXPECT_EQ(std::string(name).rfind(dir_ + "/RWB", 0), 0u) << name;
    EXPECT_NE(access(name, F_OK), 0);  // the name is free
    EXPECT_EQ(Temp_Make_Name(nullptr), nullptr);

    FILE* files[5];
    for (int i = 0; i < 5; ++i) {
        std::set<std::string> before = Names();
        files[i] = Temp_Open_File("w+");
        ASSERT_NE(files[i], nullptr) << i;
        std::set<std::string> after = Names();
        ASSERT_EQ(after.size(), before.size() + 1);
        std::string created;
        for (const std::string& n : after)
            if (!before.count(n)) created = n;
        EXPECT_EQ(created.rfind("RWB", 0), 0u) << created;
        // The stream is the file that was created, and only its owner may read it.
        struct stat on_disk, opened;
        ASSERT_EQ(stat((dir_ + "/" + created).c_str(), &on_disk), 0);
        ASSERT_EQ(fstat(fileno(files[i]), &opened), 0);
        EXPECT_EQ(on_disk.st_ino, opened.st_ino);
        EXPECT_EQ(on_disk.st_mode & 077, 0u);
    }
    std::set<std::string> five = Names();
    EXPECT_EQ(Temp_Open_File("w+"), nullptr);
    EXPECT_EQ(Names(), five);  // the sixth touches nothing

    std::fputs("Zwischenstand", files[2]);
    std::rewind(files[2]);
    char buf[32] = "";
    ASSERT_NE(std::fgets(buf, sizeof buf, files[2]), nullptr);
    EXPECT_STREQ(buf, "Zwischenstand");
    EXPECT_EQ(Temp_Close_File(files[2]), 1);
    EXPECT_EQ(Names().size(), 4u);
    files[2] = Temp_Open_File("wb");
    EXPECT_NE(files[2], nullptr);

    // A file of no slot is left open.
    FILE* other = std::tmpfile();
    EXPECT_EQ(Temp_Close_File(other), 0);
    EXPECT_GE(std::fputs("noch offen", other), 0);
    std::fclose(other);
    EXPECT_EQ(Temp_Close_File(nullptr), 0);

    for (FILE* f : files) EXPECT_EQ(Temp_Close_File(f), 1);
    EXPECT_TRUE(Names().empty());
}

TEST_F(ProjPath, TemporaryFilesFallBackToTmp) {
    const Kit_Env temp("TEMP", dir_ + "/fehlt");
    FILE* f = Temp_Open_File("w+");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Temp_Close_File(f), 1);
    char name[PROJ_MAX_PATH + 1];
    ASSERT_NE(Temp_Make_Name(name), nullptr);
    EXPECT_EQ(std::string(name).rfind("/tmp/RWB_", 0), 0u) << name;
}

}  // namespace
