// The display options sheet run headless: cancel and the close button give
// back the rule selection, OK sets it from the chosen entry or to every
// rule, entries greyed while every rule is chosen, and the sheet's height.
#include "annex/nad_edit_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "annex/nad_apprules.h"
#include "annex_current_fixture.h"
#include "kit/files.h"
#include "nad_edit_fixture.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/curob.h"

namespace {

using namespace annex_edit_test;
using annex_test::In_Fresh_Process;

// DATA with the annex pictures; EXEC with one rule file per entry:
// "A/APP0042.DEF" and so on.
struct Rule_Tree {
    annex_test::Annex_Directories dirs;
    void Add(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dirs.exec.File(path)).parent_path());
        Kit_Write_File(dirs.exec.File(path), text);
    }
};

// Where the sheet's items are on a 1024 x 768 screen with n entries.
struct Sheet_Places {
    int x1, y1, x2, y2;
    explicit Sheet_Places(int entries) { NAD_Display_Options_Frame(entries, &x1, &y1, &x2, &y2); }
    std::string Radio(int y) const { return Click(x1 + 10 + 30 - 10, y1 + 39 + y - 4); }
    std::string All() const { return Radio(20); }
    std::string Optimised() const { return Radio(38); }
    std::string Entry(int i) const { return Click(x1 + 10 + 50 - 10, y1 + 39 + 58 + 18 * i - 4); }
    std::string Cancel() const { return Click(x1 + 10 + 250, y2 - 28 + 10); }
    std::string Ok() const { return Click(x1 + 10 + 272, y2 - 28 + 11); }
};

struct Selection_Copy {
    int optimised, entry, number, mask, show_all;
    explicit Selection_Copy(const NAD_Rule_Selection_Record& r)
        : optimised(r.optimised), entry(r.entry_index), number(r.application_number), mask(r.part_mask),
          show_all(r.show_all) {}
    bool operator==(const Selection_Copy&) const = default;
};

TEST(Nad_Display_Options, CancelAndCloseRestoreOkSetsTheChoice) {
    In_Fresh_Process([] {
        Rule_Tree tree;
        tree.Add("A/APP0042.DEF", "#NAME " + cp437::From_Utf8("«Wand»") + "\n#NADS -1\n0 0 1101 0 0 11 0 0 0 0\n");
        tree.Add("B/APP0032.DEF", "#NADS 4\n#SERVICE " + cp437::From_Utf8("«Decke»") + "\n");
        Set_CurOb_Application_Number(42);
        NAD_Scan_Application_Rules();
        Start_Screen();
        NAD_Rule_Selection_Record* rules = NAD_Get_Rule_Selection();
        EXPECT_EQ(NAD_Get_Application_Number(), 42);
        const Selection_Copy before(*rules);
        EXPECT_EQ(before.optimised, 1);
        EXPECT_EQ(before.entry, 0);
        const Sheet_Places at(2);

        // Another entry chosen, then cancelled; then every rule chosen and
        // the window closed (the script ends).
        Script("wait 60\n" + at.Entry(1) + at.Cancel());
        EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
        EXPECT_TRUE(Selection_Copy(*rules) == before);
        Script("wait 60\n" + at.All() + at.Entry(1));
        EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
        EXPECT_TRUE(Selection_Copy(*rules) == before);

        // The second entry with OK: its mask and number are in force.
        Script("wait 60\n" + at.Entry(1) + at.Ok());
        EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
        EXPECT_EQ(rules->optimised, 1);
        EXPECT_EQ(rules->entry_index, 1);
        EXPECT_EQ(rules->part_mask, 4);
        EXPECT_EQ(rules->application_number, 32);
        EXPECT_EQ(rules->show_all, 0);
        EXPECT_EQ(NAD_Rules_Apply(), 0);

        // Every rule: the entries are greyed, a click on one changes nothing.
        Script("wait 60\n" + at.All() + at.Entry(0) + at.Ok());
        EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
        EXPECT_EQ(rules->optimised, 0);
        EXPECT_EQ(rules->entry_index, 1);
        EXPECT_EQ(rules->part_mask, NAD_ALL_PARTS_MASK);
        EXPECT_EQ(rules->application_number, 0);
        EXPECT_EQ(rules->show_all, 1);
        EXPECT_EQ(NAD_Rules_Apply(), 1);

        // Optimised again for the first entry.
        Script("wait 60\n" + at.Optimised() + at.Entry(0) + at.Ok());
        EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
        EXPECT_EQ(rules->entry_index, 0);
        EXPECT_EQ(rules->part_mask, 36);
        EXPECT_EQ(rules->application_number, 42);
        EXPECT_EQ(NAD_Rule_Row_Visible(2, 2), 0);
    });
}

TEST(Nad_Display_Options, WithoutEntriesOkGivesEveryRule) {
    In_Fresh_Process([] {
        Rule_Tree tree;
        Set_CurOb_Application_Number(42);
        NAD_Scan_Application_Rules();
        Start_Screen();
        NAD_Rule_Selection_Record* rules = NAD_Get_Rule_Selection();
        EXPECT_EQ(NAD_Get_Application_Number(), 0);
        // Whatever was set before, only the two choices are offered.
        rules->optimised = 1;
        const Sheet_Places at(0);
        EXPECT_EQ(at.y2 - at.y1 + 1, 130);
        Script("wait 60\n" + at.Optimised() + at.Ok());
        EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
        EXPECT_EQ(rules->optimised, 0);
        EXPECT_EQ(rules->show_all, 1);
        EXPECT_EQ(rules->part_mask, 623);
        EXPECT_EQ(rules->application_number, 0);
        // The strip holds the rows of both buttons (four frames of 20).
        Wt_Bitmap strip{};
        ASSERT_EQ(Wt_Read_Bmp("NAD/Buttons.bmp", &strip), WT_BMP_OK);
        EXPECT_GE(strip.height, 102);
        EXPECT_GE(strip.width, 80);
    });
}

// Forty entries on a screen 800 pixels high: the sheet takes the whole
// height, its buttons stay at its foot and an entry far down is chosen.
TEST(Nad_Display_Options, FortyEntriesOnAScreen800High) {
    In_Fresh_Process([] {
        Rule_Tree tree;
        for (int i = 0; i < 40; ++i) {
            char dir[8];
            std::snprintf(dir, sizeof dir, "D%02d", i);
            tree.Add(std::string(dir) + "/APP" + std::to_string(100 + i) + ".DEF", "#NADS 4\n");
        }
        Set_CurOb_Application_Number(0);
        NAD_Scan_Application_Rules();
        Start_Screen("1024x800");
        ASSERT_EQ(NAD_Get_App_Rule_Count(), 40);
        const Sheet_Places at(40);
        EXPECT_EQ(at.y1, 0);
        EXPECT_EQ(at.y2, 799);
        Script("wait 60\n" + at.Optimised() + at.Entry(30) + at.Ok());
        EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
        NAD_Rule_Selection_Record* rules = NAD_Get_Rule_Selection();
        EXPECT_EQ(rules->optimised, 1);
        EXPECT_EQ(rules->entry_index, 30);
        EXPECT_EQ(rules->application_number, 130);
        EXPECT_EQ(rules->part_mask, 4);
    });
}

TEST(Nad_Display_Options, HeightBySheetEntriesAndScreen) {
    In_Fresh_Process([] {
        Start_Screen("1024x800");
        struct Case {
            int entries, height;
        } cases[] = {{0, 130}, {1, 148}, {33, 724}, {34, 800}, {40, 800}};
        for (const Case& c : cases) {
            int x1, y1, x2, y2;
            NAD_Display_Options_Frame(c.entries, &x1, &y1, &x2, &y2);
            EXPECT_EQ(y2 - y1 + 1, c.height) << c.entries;
            EXPECT_EQ(x2 - x1 + 1, 320);
            EXPECT_GE(y1, 0);
            EXPECT_LE(y2, 799);
        }
    });
}

}  // namespace
