// Message log: output switch, modes, hint-channel store, box lines with
// style codes and markup, console fallback, literal percent signs, and the
// support libraries' memory message routed through the log.
#include "forms/msglog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/widget.h"
#include "kit/files.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/presenter.h"
#include "support/datbak.h"
#include "support/datver.h"
#include "support/urto.h"

namespace {

struct Text_Item {
    int x, y, font, style, colour;
    std::string text;
};

std::vector<Text_Item> Texts(int area) {
    std::vector<Text_Item> out;
    Area* a = Area_Get(area);
    for (Area_Item* i = a ? a->first : nullptr; i; i = i->next)
        if (i->kind == AREA_TEXT) out.push_back({i->x, i->y, i->font, i->x2, i->value, i->text});
    return out;
}

class MsgLog : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Msg_Output_On();
        Msg_Set_Console_Fallback(0);
        Msg_Set_Output_Mode(MSG_MODE_NONE);
        Msg_Reset_Channels();
        Area_Delete_All();
        Widget_Select_Area(-1);
    }
    // Everything the call writes to standard output.
    template <class F>
    static std::string Stdout_Of(F f) {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }
    template <class F>
    static std::string Kit_Stderr_Of(F f) {
        testing::internal::CaptureStderr();
        f();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(MsgLog, OutputOffLogsStoresAndAllocatesNothing) {
    ASSERT_EQ(Msg_Open_Channel(), 0);
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);
    ASSERT_EQ(Msg_Log("%s", "vorher"), 1);
    Msg_Output_Off();
    EXPECT_EQ(Msg_Output_Is_On(), 0);
    int blocks = Alloc_Get_Count();
    for (int mode : {0, 1, 2, 4}) {
        Msg_Set_Output_Mode(mode);
        std::string out = Stdout_Of([] {
            EXPECT_EQ(Msg_Log("%s", "Text"), 0);
            EXPECT_EQ(Msg_Log_In_Mode(1, "%s", "Text"), 0);
            EXPECT_EQ(Msg_Log_To_Channel("%s", "Text"), 0);
            EXPECT_EQ(Msg_Error("%s", "Text"), 0);
            EXPECT_EQ(Msg_Warning("%s", "Text"), 0);
            EXPECT_EQ(Msg_Hint("%s", "Text"), 0);
            EXPECT_EQ(Msg_Hint_In_Mode(1, "%s", "Text"), 0);
            Msg_Error_In_Mode(1, "%s", "Text");
            Msg_Warning_In_Mode(-1, "%s", "Text");
        });
        EXPECT_EQ(out, "") << "mode " << mode;
    }
    EXPECT_EQ(Msg_Get_Channel_Line_Count(0), 1);
    EXPECT_EQ(Alloc_Get_Count(), blocks);
    // An empty or missing format logs nothing either.
    Msg_Output_On();
    Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
    const char* empty = "";
    std::string out = Stdout_Of([&] {
        EXPECT_EQ(Msg_Log(empty), 0);
        EXPECT_EQ(Msg_Log(nullptr), 0);
        EXPECT_EQ(Msg_Log_In_Mode(1, empty), 0);
    });
    EXPECT_EQ(out, "");
}

TEST_F(MsgLog, ConsoleWritesTextWithoutStyleCodesAndANewline) {
    Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
    struct Case {
        int (*log)();
        const char* expected;
    };
    const Case cases[] = {
        {[] { return Msg_Error("Wert %d zu klein", 5); }, "FEHLER: Wert 5 zu klein!\n"},
        {[] { return Msg_Warning("%s", "Rippe fehlt"); }, "WARNUNG: Rippe fehlt!\n"},
        {[] { return Msg_Hint("%s", "Beplankung einseitig"); }, "HINWEIS: Beplankung einseitig.\n"},
        {[] { return Msg_Error("%s", ""); }, "FEHLER: !\n"},
        {[] { return Msg_Log("%s", "^b^2^xText"); }, "Text\n"},
        {[] { return Msg_Log("%s", "mit Zeilenende\n"); }, "mit Zeilenende\n\n"},
        {[] { return Msg_Log("%s", "^"); }, "\n"},
        {[] { return Msg_Log("%s", "Gr\x94\xe1" "e"); }, "Größe\n"},
    };
    for (const Case& c : cases) {
        int result = 0;
        std::string out = Stdout_Of([&] { result = c.log(); });
        EXPECT_EQ(out, c.expected);
        EXPECT_NE(result, 0);
    }
    // The _In_Mode formatters with a negative mode log in the current one.
    EXPECT_EQ(Stdout_Of([] { Msg_Error_In_Mode(-1, "%s", "a"); }), "FEHLER: a!\n");
    EXPECT_EQ(Stdout_Of([] { Msg_Warning_In_Mode(-5, "%s", "b"); }), "WARNUNG: b!\n");
    EXPECT_EQ(Stdout_Of([] { Msg_Hint_In_Mode(-1, "%s", "c"); }), "HINWEIS: c.\n");
}

TEST_F(MsgLog, OverlongTextsAreCutNotOverrun) {
    Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
    std::string long_text(2000, 'x');
    std::string out = Stdout_Of([&] { Msg_Log("%s", long_text.c_str()); });
    EXPECT_EQ(out, std::string(MSG_TEXT_MAX, 'x') + "\n");
    // The composed form is cut to 500 as well: the end sign falls away.
    out = Stdout_Of([&] { Msg_Error("%s", long_text.c_str()); });
    EXPECT_EQ(out, "FEHLER: " + std::string(MSG_TEXT_MAX - 10, 'x') + "\n");

    ASSERT_EQ(Msg_Open_Channel(), 0);
    Msg_Log_To_Channel("%s", long_text.c_str());
    ASSERT_EQ(Msg_Get_Channel_Line_Count(0), 1);
    EXPECT_EQ(std::string(Msg_Get_Channel_Line(0, 0)), std::string(MSG_CHANNEL_LINE_MAX, 'x') + "\n");
    // The same over-long text again is a repeat of the stored line.
    Msg_Log_To_Channel("%s", long_text.c_str());
    EXPECT_EQ(Msg_Get_Channel_Line_Count(0), 1);
}

TEST_F(MsgLog, PercentSignsInTextsStayLiteralInEveryMode) {
    const char* text = "100 %s %d %n %% voll";
    ASSERT_EQ(Msg_Open_Channel(), 0);
    int area = Area_Create(0, 0, 400, 300, 0, 0);
    ASSERT_GE(area, 0);
    Widget_Select_Area(area);

    Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Stdout_Of([&] { Msg_Log("%s", text); }), std::string(text) + "\n");
    EXPECT_EQ(Stdout_Of([&] { Msg_Log_In_Mode(1, "%s", text); }), std::string(text) + "\n");
    EXPECT_EQ(Stdout_Of([&] { Msg_Error("%s", text); }), "FEHLER: " + std::string(text) + "!\n");
    EXPECT_EQ(Stdout_Of([&] { Msg_Hint_In_Mode(1, "%s", text); }),
              "HINWEIS: " + std::string(text) + ".\n");
    Msg_Set_Output_Mode(MSG_MODE_PRINT);
    EXPECT_EQ(Kit_Stderr_Of([&] { Msg_Warning_In_Mode(0, "%s", text); }),
              "WARNUNG: " + std::string(text) + "!\n");

    Msg_Set_Output_Mode(MSG_MODE_NONE);
    Msg_Log_To_Channel("%s", text);
    Msg_Error_In_Mode(2, "%s", text);
    ASSERT_EQ(Msg_Get_Channel_Line_Count(0), 2);
    EXPECT_EQ(std::string(Msg_Get_Channel_Line(0, 0)), std::string(text) + "\n");
    EXPECT_EQ(std::string(Msg_Get_Channel_Line(0, 1)), "^bFEHLER: " + std::string(text) + "!\n");

    Msg_Set_Output_Mode(MSG_MODE_BOX);
    Msg_Log("%s", text);
    auto items = Texts(area);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, text);
}

TEST_F(MsgLog, ChannelDropsRepeatsLongerThanTwoCharacters) {
    // Current channel free: the text is lost.
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);
    EXPECT_EQ(Msg_Get_Current_Channel(), 0);
    Msg_Log("%s", "verloren");
    EXPECT_EQ(Msg_Get_Channel_Line_Count(0), 0);

    ASSERT_EQ(Msg_Open_Channel(), 0);
    struct Step {
        const char* text;
        int count_after;
    };
    const Step steps[] = {
        {"Wert zu klein: 5", 1},
        {"Wert zu klein", 1},      // beginning of a stored line: a repeat
        {"Wert zu klein: 5", 1},   // the same line again
        {"Wert zu klein: 50", 2},  // longer than any stored line
        {"ab", 3},
        {"ab", 4},                 // two characters are never tested
        {"^bWert", 5},             // style codes are part of the stored text
        {"^bWert", 5},
    };
    for (const Step& s : steps) {
        Msg_Log("%s", s.text);
        EXPECT_EQ(Msg_Get_Channel_Line_Count(0), s.count_after) << s.text;
    }
    EXPECT_STREQ(Msg_Get_Channel_Line(0, 0), "Wert zu klein: 5\n");
    EXPECT_STREQ(Msg_Get_Channel_Line(0, 3), "ab\n");
    EXPECT_STREQ(Msg_Get_Channel_Line(0, 4), "^bWert\n");
    EXPECT_EQ(Msg_Get_Line_Count(), 5);
}

TEST_F(MsgLog, ChannelGrowsByTenAndKeepsEveryLine) {
    ASSERT_EQ(Msg_Open_Channel(), 0);
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);
    Msg_Channel* ch = Msg_Get_Channel(0);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->capacity, 0);
    for (int i = 1; i <= 21; ++i) {
        Msg_Log("Zeile %d", i);
        int expected = i <= 10 ? 10 : i <= 20 ? 20 : 30;
        EXPECT_EQ(ch->capacity, expected) << "after line " << i;
    }
    ASSERT_EQ(Msg_Get_Channel_Line_Count(0), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(std::string(Msg_Get_Channel_Line(0, i)), "Zeile " + std::to_string(i + 1) + "\n");
    EXPECT_EQ(Msg_Get_Channel_Line(0, 21), nullptr);
}

TEST_F(MsgLog, ChannelStoreOpensSelectsAndClosesByNumber) {
    for (int c = 0; c < MSG_CHANNEL_COUNT; ++c) EXPECT_EQ(Msg_Open_Channel(), c);
    EXPECT_EQ(Msg_Open_Channel(), -1);
    EXPECT_EQ(Msg_Get_Current_Channel(), 9);
    Msg_Close_Channel(3);
    EXPECT_EQ(Msg_Select_Channel(3), 1);
    EXPECT_EQ(Msg_Get_Current_Channel(), 9);
    EXPECT_EQ(Msg_Select_Channel(10), 2);
    EXPECT_EQ(Msg_Select_Channel(-1), 2);
    EXPECT_EQ(Msg_Open_Channel(), 3);
    EXPECT_EQ(Msg_Get_Current_Channel(), 3);

    // Lines go to the current channel only; closing forgets them and the title.
    Msg_Log_To_Channel("%s", "in drei");
    EXPECT_EQ(Msg_Select_Channel(5), 0);
    Msg_Log_To_Channel("%s", "in fuenf");
    EXPECT_EQ(Msg_Get_Channel_Line_Count(3), 1);
    EXPECT_EQ(Msg_Get_Channel_Line_Count(5), 1);
    std::strcpy(Msg_Get_Channel(5)->title, "Hinweise");
    Msg_Close_Channel(5);
    EXPECT_EQ(Msg_Get_Channel_Line_Count(5), 0);
    EXPECT_EQ(Msg_Get_Channel(5)->title[0], '\0');
    EXPECT_EQ(Msg_Get_Channel(5)->lines, nullptr);
    EXPECT_EQ(Msg_Get_Channel_Line_Count(42), 0);
    EXPECT_EQ(Msg_Get_Channel(10), nullptr);
    Msg_Close_Channel(-1);  // ignored
}

TEST_F(MsgLog, LogInModeRestoresTheModeAndTheBoxPosition) {
    Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
    std::string out = Stdout_Of([] { EXPECT_NE(Msg_Log_In_Mode(MSG_MODE_NONE, "%s", "weg"), 0); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(Msg_Get_Output_Mode(), MSG_MODE_CONSOLE);

    ASSERT_EQ(Msg_Open_Channel(), 0);
    Msg_Log_To_Channel("%s", "Hinweis");
    EXPECT_EQ(Msg_Get_Channel_Line_Count(0), 1);
    EXPECT_EQ(Msg_Get_Output_Mode(), MSG_MODE_CONSOLE);

    // Setting mode 4, also on the way back, starts the box at 15, 20.
    Msg_Set_Output_Mode(MSG_MODE_BOX);
    Msg_Set_Box_Position(100, 200);
    Msg_Log_In_Mode(MSG_MODE_NONE, "%s", "x");
    int x = 0, y = 0;
    Msg_Get_Box_Position(&x, &y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(Msg_Get_Output_Mode(), MSG_MODE_BOX);
}

TEST_F(MsgLog, ModeZeroGoesToThePrintFunctionWithoutStyleCodes) {
    Msg_Set_Output_Mode(MSG_MODE_PRINT);
    EXPECT_EQ(Kit_Stderr_Of([] { Msg_Error("%s", "Datei fehlt"); }), "FEHLER: Datei fehlt!\n");
    Msg_Set_Output_Mode(17);  // any other value behaves as 0
    std::string err;
    std::string out = Stdout_Of([&] { err = Kit_Stderr_Of([] { Msg_Log("%s", "^pText"); }); });
    EXPECT_EQ(err, "Text\n");
    EXPECT_EQ(out, "");
}

TEST_F(MsgLog, ConsoleFallbackSwitchesToModeOneForGood) {
    Msg_Set_Console_Fallback(1);
    for (int mode : {MSG_MODE_BOX, MSG_MODE_PRINT}) {
        Msg_Set_Output_Mode(mode);
        std::string err;
        std::string out = Stdout_Of([&] { err = Kit_Stderr_Of([] { Msg_Hint("%s", "Konsole"); }); });
        EXPECT_EQ(out, "HINWEIS: Konsole.\n");
        EXPECT_EQ(err, "");
        EXPECT_EQ(Msg_Get_Output_Mode(), MSG_MODE_CONSOLE);
        Msg_Set_Console_Fallback(0);
        out = Stdout_Of([] { Msg_Log("%s", "danach"); });
        EXPECT_EQ(out, "danach\n");
        Msg_Set_Console_Fallback(1);
    }
    // Modes 2 and 3 are left alone.
    ASSERT_EQ(Msg_Open_Channel(), 0);
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);
    EXPECT_EQ(Stdout_Of([] { Msg_Log("%s", "Kanal"); }), "");
    EXPECT_EQ(Msg_Get_Output_Mode(), MSG_MODE_CHANNEL);
    EXPECT_EQ(Msg_Get_Channel_Line_Count(0), 1);
}

TEST_F(MsgLog, BoxLinesReadStyleCodesAndStepDown) {
    int area = Area_Create(0, 0, 500, 400, 0, 0);
    ASSERT_GE(area, 0);
    Widget_Select_Area(area);
    Msg_Set_Output_Mode(MSG_MODE_BOX);
    struct Line {
        const char* text;
        int font;   // font code of the item
        int style;  // 1 bold
        int y;      // baseline
    };
    const Line lines[] = {
        {"^b^2fett und halb", FONT_STANDARD, 1, 20},
        {"normal\n", FONT_STANDARD, 0, 28},
        {"^pSchrift null", 0, 0, 44},
        {"^q^bunbekannt", FONT_STANDARD, 1, 60},
        {"zuletzt", FONT_STANDARD, 0, 76},
    };
    for (const Line& l : lines) Msg_Log("%s", l.text);
    auto items = Texts(area);
    ASSERT_EQ(items.size(), 5u);
    const char* shown[] = {"fett und halb", "normal", "Schrift null", "unbekannt", "zuletzt"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i].text, shown[i]);
        EXPECT_EQ(items[i].x, 15);
        EXPECT_EQ(items[i].y, lines[i].y) << shown[i];
        EXPECT_EQ(items[i].font, lines[i].font) << shown[i];
        EXPECT_EQ(items[i].style, lines[i].style) << shown[i];
    }
    int x = 0, y = 0;
    Msg_Get_Box_Position(&x, &y);
    EXPECT_EQ(y, 92);
}

TEST_F(MsgLog, MarkupLineDrawsColourAndShadedRuns) {
    int area = Area_Create(0, 0, 500, 400, 0, 0);
    ASSERT_GE(area, 0);
    Widget_Select_Area(area);
    int black = Widget_Get_Color();
    Msg_Draw_Markup_Line(10, 30, "A\xCE" "C12 rot\xCE" "cB");
    auto items = Texts(area);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "A");
    EXPECT_EQ(items[0].colour, black);
    EXPECT_EQ(items[1].text, "rot");
    EXPECT_EQ(items[1].colour, 12);
    EXPECT_EQ(items[1].x, 10 + Measure_Label("A", Widget_Get_Font()));
    EXPECT_EQ(items[2].text, "B");
    EXPECT_EQ(items[2].colour, black);
    EXPECT_EQ(items[2].x, items[1].x + Measure_Label("rot", Widget_Get_Font()));
    EXPECT_EQ(Widget_Get_Color(), black);

    // A shaded run; an unknown code is skipped; with fewer than two characters
    // after the closing byte, or without one, nothing follows the run.
    Area_Clear(area);
    Msg_Draw_Markup_Line(0, 50, "x\xCE" "bfett\xCE" "ry\xCE" "iindex\xCE" "rz\xCE" "kohne Ende");
    items = Texts(area);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].text, "fett");
    EXPECT_EQ(items[1].style, 2);
    EXPECT_EQ(items[2].text, "y");
    EXPECT_EQ(items[3].text, "z");

    Area_Clear(area);
    Msg_Draw_Markup_Line(0, 50, "a\xCE" "C3 b\xCE" "r");
    Msg_Draw_Markup_Line(0, 70, "\xCE");
    Msg_Draw_Markup_Line(0, 90, "c\xCE" "C");
    items = Texts(area);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "a");
    EXPECT_EQ(items[1].text, "b");
    EXPECT_EQ(items[2].text, "c");
}

TEST_F(MsgLog, MemoryMessageIsAMessageBoxWhateverTheLogDoes) {
    // The allocation layer shows its message in the host's box (echoed to
    // standard error headless) before the program ends; the log's mode, its
    // channels and its switch have no part in it.
    const std::string box = "^==  ==\nSpeicher nicht ausreichend!\n$";
    EXPECT_EXIT(
        {
            Msg_Set_Output_Mode(MSG_MODE_PRINT);
            Alloc_Exit_If_Null(nullptr);
        },
        ::testing::ExitedWithCode(0), box);
    EXPECT_EXIT(
        {
            Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
            Alloc_Exit_If_Null(nullptr);
        },
        ::testing::ExitedWithCode(0), box);
    EXPECT_EXIT(
        {
            Msg_Open_Channel();
            Msg_Set_Output_Mode(MSG_MODE_CHANNEL);
            Alloc_Exit_If_Null(nullptr);
        },
        ::testing::ExitedWithCode(0), box);
    EXPECT_EXIT(
        {
            Msg_Output_Off();
            Alloc_Exit_If_Null(nullptr);
        },
        ::testing::ExitedWithCode(0), box);
    // Without the host's boxes (a core run) the same lines on standard error.
    EXPECT_EXIT(
        {
            Kit_Reset_Host_Services();
            Alloc_Exit_If_Null(nullptr);
        },
        ::testing::ExitedWithCode(0), box);
    // The session-abort message is a message box as well.
    EXPECT_EXIT(
        {
            Msg_Set_Output_Mode(MSG_MODE_NONE);
            Abort_Out_Of_Memory();
        },
        ::testing::ExitedWithCode(0), "Die Sitzung mu\xC3\x9F leider abgebrochen werden");
}

int Unreadable_Backup(FILE*) { return 1; }
int Write_Nothing(FILE*) { return 0; }

TEST_F(MsgLog, DataFileMessagesGoToTheMessagePrinterWhateverTheLogDoes) {
    ASSERT_EQ(Msg_Open_Channel(), 0);
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);

    // A data file newer than the program: told through the message printer
    // (standard error), whatever the log's mode, which stays, and with the
    // log switched off as well: the user learns why nothing was read.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(" 1.300000  # Datenversionsnummer\n", f);
    std::rewind(f);
    std::string err = Kit_Stderr_Of([&] { EXPECT_EQ(Vdat_Begin_Read(f, 1.2), 2); });
    EXPECT_EQ(err, "Alte Programmversion -> kann Daten nicht lesen!\n");
    EXPECT_EQ(Msg_Get_Output_Mode(), MSG_MODE_CHANNEL);
    EXPECT_EQ(Msg_Get_Channel_Line_Count(0), 0);
    Msg_Output_Off();
    std::rewind(f);
    err = Kit_Stderr_Of([&] { EXPECT_EQ(Vdat_Begin_Read(f, 1.2), 2); });
    EXPECT_EQ(err, "Alte Programmversion -> kann Daten nicht lesen!\n");
    Msg_Output_On();
    std::fclose(f);

    // An unreadable temporary backup: the error line, not stored in the
    // channel the log fills.
    const Kit_Scratch scratch("msglog");
    const std::string dir = scratch.path() + "/";
    ASSERT_EQ(Backup_Register(Unreadable_Backup, Write_Nothing, dir.c_str(), "POS01",
                              (dir + "POS01.inp").c_str(), (dir + "POS01.oli").c_str()),
              0);
    scratch.Write("POS01.bak", "kaputt");
    scratch.Write("POS01.cmp", "alt");
    Wt_Load_Event_Script_Text("answer yes\n", "antwort");
    err = Kit_Stderr_Of([] { EXPECT_EQ(Backup_Recover_At_Start(), 1); });
    Wt_Load_Event_Script_Text("", "leer");
    EXPECT_NE(err.find("FEHLER: Datensatz der tempor\xC3\xA4ren Sicherung nicht lesbar!\n"), std::string::npos) << err;
    EXPECT_EQ(Msg_Get_Channel_Line_Count(0), 0);
}

}  // namespace
