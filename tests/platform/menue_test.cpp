// Pop-up menus and the special-character chooser, run with event scripts.
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/menue.h"
#include "screen_fixture.h"

namespace {

using Menus = Screen;

std::vector<int> Ran;
void Record() { Ran.push_back(MENUE_EXEC_DATA); }

std::vector<int> Pixels() {
    std::vector<int> p;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) p.push_back(Wt_Pixel(x, y));
    return p;
}

TEST_F(Menus, ChosenEntriesRunTheirOperationWithTheirData) {
    MENUE_ENTRY sort_entries[] = {
        {"aufsteigend", 1, nullptr, " ", 21, Record},
        {"absteigend", 1, nullptr, " ", 22, Record},
    };
    MENUE sort{2, 11, 1, 0, 1, sort_entries};
    MENUE_ENTRY entries[] = {
        {"Spalte sortieren", 1, &sort, " ", 0, nullptr},
        {"Spalte belegen", 1, nullptr, " ", 7, Record},
        {"gesperrt", 0, nullptr, " ", 8, Record},
    };
    MENUE menu{3, 16, 1, 0, 1, entries};
    std::vector<int> before = Pixels();
    // The menu opens at the pointer (40, 60): entry i spans y 63 + 18 i to
    // 80 + 18 i.
    struct Case {
        std::string script;
        int result;
        std::vector<int> ran;
    } cases[] = {
        {"click 50 90", 1, {7}},
        {"click 50 108", 0, {}},  // not usable: the menu stays, a click outside closes it
        {"key Down\nkey Down\nkey Enter", 1, {7}},
        {"click 50 72\nkey Down\nkey Down\nkey Enter", 1, {22}},
        {"key Esc", 0, {}},
        {"click 300 230", 0, {}},
    };
    for (const Case& c : cases) {
        Ran.clear();
        Wt_Events_Reset();
        msStCu(40, 60);
        std::string script = c.script + "\n";
        if (c.script == "click 50 108") script += "click 300 230\n";
        ASSERT_EQ(Wt_Load_Event_Script_Text(script + "wait 10\n", "test"), 0);
        EXPECT_EQ(Menue_Manager(&menu), c.result) << c.script;
        EXPECT_EQ(Ran, c.ran) << c.script;
        EXPECT_EQ(Pixels(), before) << c.script;
    }
    EXPECT_EQ(Menue_Manager(nullptr), 0);
}

TEST_F(Menus, SpecialCharacterIsTheByteOfTheCellClicked) {
    msStCu(20, 20);
    ASSERT_EQ(Wt_Load_Event_Script_Text("click 30 30\nwait 10\n", "test"), 0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), static_cast<unsigned char>("α"_cp[0]));
    Wt_Events_Reset();
    msStCu(20, 20);
    ASSERT_EQ(Wt_Load_Event_Script_Text("click 56 30\nwait 10\n", "test"), 0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), static_cast<unsigned char>("β"_cp[0]));
    Wt_Events_Reset();
    msStCu(20, 20);
    ASSERT_EQ(Wt_Load_Event_Script_Text("key Esc\nwait 10\n", "test"), 0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
}

}  // namespace
