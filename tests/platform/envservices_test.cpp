// The current object, the user's settings, the clipboard and the stdio
// hand-over.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/curob.h"
#include "platform/envstdio.h"
#include "platform/rwbclip.h"

namespace {

TEST(CurrentObject, PrivateDirectoryFollowsDataUntilSet) {
    setenv("DATA", "/opt/rwb/data", 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/opt/rwb/data");
    Set_CurOb_Privat_Datapath("/opt/rwb/exec/Q7-Vndrl/DATA");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/opt/rwb/exec/Q7-Vndrl/DATA");
    Set_CurOb_Privat_Datapath(nullptr);
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    unsetenv("DATA");
    Set_RWB_Data_Path("/opt/rwb/exec/Q7-Vndrl/DATA");
    EXPECT_STREQ(RWB_Data_Path(), "/opt/rwb/exec/Q7-Vndrl/DATA");
    Set_RWB_Data_Path("");
    EXPECT_EQ(RWB_Data_Path(), nullptr);
}

TEST(CurrentObject, IdentityIsZeroOrNullUntilSet) {
    EXPECT_EQ(CurOb_Application_Number(), 0);
    EXPECT_EQ(CurOb_Programstring(), nullptr);
    Set_CurOb_Application_Number(114);
    Set_CurOb_Programstring("Q7VANDRL");
    EXPECT_EQ(CurOb_Application_Number(), 114);
    EXPECT_STREQ(CurOb_Programstring(), "Q7VANDRL");
    Set_CurOb_Programstring("");
    Set_CurOb_Application_Number(0);
    EXPECT_EQ(CurOb_Programstring(), nullptr);
}

TEST(UserSettings, SetValuesAreCopiedAndCut) {
    char buffer[21] = "unverändert";
    unsetenv("WT_USER_UseSheetOkShortKey");
    EXPECT_EQ(RWBGetUserString("UseSheetOkShortKey", buffer, 21), 0);
    EXPECT_STREQ(buffer, "unverändert");
    setenv("WT_USER_UseSheetOkShortKey", "1", 1);
    EXPECT_EQ(RWBGetUserString("UseSheetOkShortKey", buffer, 21), 1);
    EXPECT_STREQ(buffer, "1");
    setenv("WT_USER_UseSheetOkShortKey", "123456789012345678901234567890", 1);
    EXPECT_EQ(RWBGetUserString("UseSheetOkShortKey", buffer, 21), 1);
    EXPECT_EQ(std::strlen(buffer), 20u);
    unsetenv("WT_USER_UseSheetOkShortKey");
    EXPECT_EQ(RWBGetUserString(nullptr, buffer, 21), 0);
    EXPECT_EQ(RWBGetUserString("x", buffer, 0), 0);
}

TEST(Clipboard, KeepsTheTextAndCutsToTheBuffer) {
    char buffer[8];
    RWBSetClipboardText(nullptr);
    EXPECT_EQ(RWBGetClipboardText(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    RWBSetClipboardText("Lastfall 12");
    EXPECT_EQ(RWBGetClipboardText(buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Lastfal");
    char big[5000];
    EXPECT_EQ(RWBGetClipboardText(big, sizeof big), 11);
    EXPECT_STREQ(big, "Lastfall 12");
    EXPECT_EQ(RWBGetClipboardText(big, 1), 0);
    EXPECT_EQ(RWBGetClipboardText(nullptr, 10), 0);
}

int Failing_Fprintf(FILE*, const char*, ...) { return -1; }

TEST(StdioTable, WritersReachTheTableInForce) {
    ASSERT_NE(RWB_STDIO_FCT, nullptr);
    EXPECT_EQ(RWB_STDIO_FCT, RWB_Default_Stdio_Table());
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RWB_STDIO_FCT->Fprintf(f, "%s %d", "Zeile", 7), 7);

    RWB_Stdio_Table failing = *RWB_Default_Stdio_Table();
    failing.Fprintf = Failing_Fprintf;
    EXPECT_EQ(RWBSetStdioFctPtr(&failing), 1);
    EXPECT_LT(RWB_STDIO_FCT->Fprintf(f, "%s", "x"), 0);

    // Incomplete tables are refused; the table in force stays.
    RWB_Stdio_Table short_table = failing;
    short_table.Count = 17;
    EXPECT_EQ(RWBSetStdioFctPtr(&short_table), 0);
    RWB_Stdio_Table hole = *RWB_Default_Stdio_Table();
    hole.Fgets = nullptr;
    EXPECT_EQ(RWBSetStdioFctPtr(&hole), 0);
    EXPECT_EQ(RWBSetStdioFctPtr(nullptr), 0);
    EXPECT_EQ(RWB_STDIO_FCT, &failing);

    EXPECT_EQ(RWBSetStdioFctPtr(RWB_Default_Stdio_Table()), 1);
    std::fclose(f);
}

}  // namespace
