// The user's short-key settings: read once per run, at the first
// Area_Create, through the environment's user settings. Each case runs in a
// fresh process, since the settings are process-wide.
#include <cstdio>
#include <cstdlib>

#include "area_screen.h"
#include "forms/areas/area_hover.h"

namespace {

// Exit code 3 when every check held; the failed one is named on stderr.
#define CHECK_OR_EXIT(cond)                                  \
    do {                                                     \
        if (!(cond)) {                                       \
            std::fprintf(stderr, "failed: %s\n", #cond);     \
            std::exit(1);                                    \
        }                                                    \
    } while (0)

void Set_User(const char* name, const char* value) {
    std::string var = std::string("WT_USER_") + name;
    if (value)
        setenv(var.c_str(), value, 1);
    else
        unsetenv(var.c_str());
}

TEST(AreaSettings, ReadOnceAtTheFirstCreate) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_User("UseSheetBreakShortKey", "abc");  // not a number: off
            Set_User("UseSheetOkShortKey", "1");
            Set_User("UseSheetHelpShortKey", " 7x");   // reads as 7
            Set_User("UseSheetJumpShortKey", nullptr);
            Area_Test_Start_Screen();
            Area_Reserve();  // reserving does not read them
            CHECK_OR_EXIT(Area_Any_Short_Key() == 0);
            Area_Create(0, 0, 100, 100, 0, 0);
            CHECK_OR_EXIT(Area_Short_Key_Setting(AREA_KEY_ESC) == 0);
            CHECK_OR_EXIT(Area_Short_Key_Setting(AREA_KEY_ENTER) == 1);
            CHECK_OR_EXIT(Area_Short_Key_Setting(AREA_KEY_F1) == 7);
            CHECK_OR_EXIT(Area_Short_Key_Setting(AREA_KEY_JUMP) == 0);
            CHECK_OR_EXIT(Area_Any_Short_Key() == 1);
            Set_User("UseSheetJumpShortKey", "5");
            Set_User("UseSheetOkShortKey", "0");
            Area_Delete_All();
            Area_Create(0, 0, 100, 100, 0, 0);
            CHECK_OR_EXIT(Area_Short_Key_Setting(AREA_KEY_JUMP) == 0);
            CHECK_OR_EXIT(Area_Short_Key_Setting(AREA_KEY_ENTER) == 1);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(AreaSettings, NoSettingsLeaveEveryKeyOff) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (const char* n : {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                                  "UseSheetJumpShortKey"})
                Set_User(n, nullptr);
            Area_Test_Start_Screen();
            Area_Create(0, 0, 100, 100, 0, 0);
            CHECK_OR_EXIT(Area_Any_Short_Key() == 0);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(AreaSettings, EnterSettingEndsTheHoverTracking) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_User("UseSheetOkShortKey", "1");
            Area_Test_Start_Screen();
            int a = Area_Create(100, 100, 400, 300, 0, 0);
            Wt_Events_Reset();
            CHECK_OR_EXIT(Wt_Load_Event_Script_Text("move 150 150\nkey Enter\nmove 450 150\n", "t") == 0);
            Area_Track_Hover(a);
            CHECK_OR_EXIT(M_XPOS == 150);
            CHECK_OR_EXIT(hitkey() == 13);  // left for the editing loop
            // Another key ends it as well, left for the editing loop, so
            // that what it does is drawn at once.
            Wt_Events_Reset();
            CHECK_OR_EXIT(Wt_Load_Event_Script_Text("move 150 150\nkey x\nmove 450 150\n", "t") == 0);
            Area_Track_Hover(a);
            CHECK_OR_EXIT(M_XPOS == 150);
            CHECK_OR_EXIT(hitkey() == 'x');
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
