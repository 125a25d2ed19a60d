// Hint channels shown: titles, the hint dialog's size and its check line
// (run headless with a short script; the pointer starts on "Weiter"), the
// message box and the question, and the lines handed to the output list's
// remark collector.
#include "forms/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw_screen.h"
#include "forms/msglog.h"
#include "forms/regdlg.h"
#include "forms/widget.h"
#include "platform/cp437.h"
#include "platform/presenter.h"

namespace {

// The remark collector as the output-list writer installs it.
struct Remarks {
    std::vector<std::string> calls;
    std::vector<std::string> texts;
    std::FILE* file = nullptr;
    double spacing = 0;
} remarks;

const Msg_Remark_Writer kRecorder = {
    [](int category) { remarks.calls.push_back("open " + std::to_string(category)); },
    [](int category, const char* text) {
        remarks.calls.push_back("add " + std::to_string(category));
        remarks.texts.emplace_back(text);
    },
    [](std::FILE* file, int category, double spacing) {
        remarks.calls.push_back("write " + std::to_string(category));
        remarks.file = file;
        remarks.spacing = spacing;
        return 0;
    },
};

// Pointer on the default button ("Weiter"): press it.
const char* const kWeiter = "wait 20\npress\nrelease\nwait 20\n";

class Hints : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        for (int c = 0; c < MSG_CHANNEL_COUNT; ++c) Msg_Close_Channel(c);
        Msg_Set_Output_Mode(MSG_MODE_PRINT);
        Msg_Set_Hint_Background(-1);
        Msg_Set_Remark_Writer(nullptr);
        Reg_Mouse_To_Default_On();
        remarks = Remarks{};
    }
    void TearDown() override {
        for (int c = 0; c < MSG_CHANNEL_COUNT; ++c) Msg_Close_Channel(c);
        Msg_Set_Output_Mode(MSG_MODE_PRINT);
        Msg_Set_Remark_Writer(nullptr);
        EXPECT_EQ(Reg_Level_Count(), 0);
        DrawScreen::TearDown();
    }
    // A fresh channel with the lines, current.
    static int Channel(const std::vector<std::string>& lines) {
        const int c = Msg_Open_Channel();
        EXPECT_GE(c, 0);
        for (const auto& l : lines) Msg_Log_To_Channel("%s", l.c_str());
        return c;
    }
    static std::vector<std::uint32_t> Shot(const std::string& path, int* w, int* h) {
        return Read_Png(path, w, h);
    }
};

TEST_F(Hints, TitleIsCutKeptWhenReopenedAndClearedByClosing) {
    EXPECT_EQ(Msg_Set_Channel_Title(10, "x"), 2);
    EXPECT_EQ(Msg_Set_Channel_Title(-1, "x"), 2);
    EXPECT_EQ(Msg_Set_Channel_Title(4, "x"), 1);
    const int c = Channel({});
    const std::string long_title(250, 't');
    EXPECT_EQ(Msg_Set_Channel_Title(c, long_title.c_str()), 0);
    EXPECT_EQ(std::string(Msg_Get_Channel(c)->title), std::string(199, 't'));
    Msg_Close_Channel(c);
    EXPECT_STREQ(Msg_Get_Channel(c)->title, "");
}

TEST_F(Hints, DialogSizeFollowsLinesCheckLineAndWidestLine) {
    std::string wide;
    while (Measure_Label(wide.c_str(), WIDGET_FONT_STANDARD) < 900) wide += "Breite ";
    const std::string widest = "Die Schraube ist zu kurz";
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool confirm;
        int width;  // -1: widest + 40
        int height;
    } cases[] = {
        {"three lines", {"Erste", widest, "Dritte"}, false, -1, 98},
        // A check line (245 wide) keeps the page wide enough for it.
        {"three lines with check line", {"Erste", widest, "Dritte"}, true, 285, 118},
        {"a line of 900 pixels", {wide}, false, 800, 66},
        {"empty channel", {}, false, 40, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int channel = Channel(c.lines);
        Msg_Set_Channel_Title(channel, "Hinweis");
        Script(kWeiter);
        if (c.confirm) EXPECT_EQ(Msg_Confirm_Channel(), 1);
        else EXPECT_EQ(Msg_Show_Channel(channel, MSG_MODE_BOX), 0);  // "Weiter" cancels
        int w = 0, h = 0;
        Msg_Get_Hint_Dialog_Size(&w, &h);
        EXPECT_EQ(w, c.width < 0 ? Measure_Label(widest.c_str(), WIDGET_FONT_STANDARD) + 40 : c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(Msg_Get_Output_Mode(), MSG_MODE_BOX);
        EXPECT_EQ(Msg_Get_Channel_Line_Count(channel), static_cast<int>(c.lines.size()));
        Msg_Close_Channel(channel);
    }
}

// The grey check line stands 25 pixels below the last text line; ticking
// it answers "do not show again" (0), leaving it answers 1.
TEST_F(Hints, CheckLineSwitchesTheHintOffWhenTicked) {
    const int channel = Channel({"HIER", "EINE", "ZEILE"});
    Msg_Set_Channel_Title(channel, "Hinweis");
    const std::string shot = dir + "/hint.png";
    Script(std::string("wait 50\nsnapshot ") + shot + "\n" + kWeiter);
    EXPECT_EQ(Msg_Confirm_Channel(), 1);
    int w = 0, h = 0;
    std::vector<std::uint32_t> px = Shot(shot, &w, &h);
    ASSERT_FALSE(px.empty());
    // The page: the box of the default background.
    int ax1 = w, ay1 = h, ax2 = -1, ay2 = -1;
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; };
    int grey_top = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[static_cast<std::size_t>(y) * w + x] == 0xFFF5DC) {
                ax1 = std::min(ax1, x), ay1 = std::min(ay1, y);
                ax2 = std::max(ax2, x), ay2 = std::max(ay2, y);
            }
    ASSERT_GT(ax2, ax1);
    // Baselines: the lowest black row (capitals only) above the check line,
    // and the lowest grey row with a third of the label's fullest row
    // (descenders have fewer pixels).
    std::vector<int> grey(static_cast<std::size_t>(h), 0);
    int fullest = 0;
    for (int y = ay1; y <= ay2; ++y) {
        for (int x = ax1; x <= ax2; ++x) grey[static_cast<std::size_t>(y)] += at(x, y) == 0x828282;
        if (grey[static_cast<std::size_t>(y)] && grey_top == h) grey_top = y;
        fullest = std::max(fullest, grey[static_cast<std::size_t>(y)]);
    }
    ASSERT_LT(grey_top, h) << "no grey check line";
    int grey_base = -1, black_base = -1;
    for (int y = ay1; y <= ay2; ++y) {
        if (3 * grey[static_cast<std::size_t>(y)] >= fullest) grey_base = y;
        for (int x = ax1; x <= ax2 && y < grey_top; ++x)
            if (at(x, y) == 0x000000) black_base = y;
    }
    EXPECT_EQ(grey_base - black_base, 25);
    // The label of the check box starts 20 to the right of the box; its
    // box is centred on the page of the dialog's width.
    int dw = 0, dh = 0;
    Msg_Get_Hint_Dialog_Size(&dw, &dh);
    const int check_x = ax1 + static_cast<int>(std::lround((dw - 245) / 2.0));
    const int check_y = grey_top + 6;
    // Tick it, then "Weiter".
    Script("wait 20\nclick " + std::to_string(check_x + 30) + " " + std::to_string(check_y) +
           "\nwait 20\n" + "snapshot " + dir + "/ticked.png\n" + "click " + std::to_string(ax1 + dw / 2) +
           " " + std::to_string(ay2 + 40) + "\nwait 20\n");
    EXPECT_EQ(Msg_Confirm_Channel(), 0);
    // The caller's own check line, ticked: 1; left alone: 0.
    Script("wait 20\nclick " + std::to_string(check_x + 30) + " " + std::to_string(check_y) + "\nwait 20\n" +
           "click " + std::to_string(ax1 + dw / 2) + " " + std::to_string(ay2 + 40) + "\nwait 20\n");
    EXPECT_EQ(Msg_Ask_Channel_Option("Werte trotzdem übernehmen"_cp), 1);
    Script(kWeiter);
    EXPECT_EQ(Msg_Ask_Channel_Option("Werte trotzdem übernehmen"_cp), 0);
}

TEST_F(Hints, NothingIsShownForAFreeChannelOrWithTheOutputOff) {
    Script("answer yes\n");
    EXPECT_EQ(Msg_Confirm_Channel(), 1);
    EXPECT_EQ(Msg_Ask_Channel_Option("x"), 0);
    EXPECT_EQ(Msg_Ask_Channel(), 0);
    EXPECT_EQ(Msg_Show_Current_Channel(MSG_MODE_BOX), 0);
    const int channel = Channel({"Zeile"});
    Msg_Output_Off();
    EXPECT_EQ(Msg_Confirm_Channel(), 1);
    EXPECT_EQ(Msg_Ask_Channel(), 0);
    EXPECT_EQ(Msg_Show_Channel(channel, 0), 0);
    Msg_Output_On();
    // Console mode asks nothing.
    Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Msg_Ask_Channel(), 0);
    // The scripted answer is still there: nothing asked for it.
    EXPECT_EQ(Wt_Pop_Scripted_Answer(), 1);
}

TEST_F(Hints, QuestionAndMessageBoxShowTheLinesWithoutStyleCodes) {
    const int channel = Channel({"^bWARNUNG: Achtung!", "^2^pZweite Zeile"});
    Msg_Set_Channel_Symbol(channel, 2);
    struct Case {
        const char* answer;
        int alt;
        int result;
    } cases[] = {{"yes", 0, 1}, {"no", 0, 0}, {"yes", 1, 1}, {"no", 1, 0}};
    for (const Case& c : cases) {
        Script(std::string("answer ") + c.answer + "\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.alt ? Msg_Ask_Channel_Alt() : Msg_Ask_Channel(), c.result);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("WARNUNG: Achtung!"), std::string::npos) << said;
        EXPECT_NE(said.find("Zweite Zeile"), std::string::npos) << said;
        EXPECT_EQ(said.find('^'), std::string::npos) << said;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Msg_Show_Channel(channel, MSG_MODE_PRINT), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Zweite Zeile"), std::string::npos) << said;
    EXPECT_EQ(said.find('^'), std::string::npos) << said;
    // Console: one line each, nothing stored changes.
    testing::internal::CaptureStdout();
    Msg_Show_Channel(channel, MSG_MODE_CONSOLE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNUNG: Achtung!\nZweite Zeile\n");
    EXPECT_STREQ(Msg_Get_Channel_Line(channel, 0), "^bWARNUNG: Achtung!\n");
    EXPECT_EQ(Msg_Show_Hint_Box(10, MSG_MODE_PRINT), 0);
}

// Every line goes to remark category 4, bold, whole and literal, after the
// channel was shown in the message box.
TEST_F(Hints, WritingAChannelHandsEveryLineToRemarkCategory4) {
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    const std::string long_line(480, 'L');
    Channel({"Erste", "100 % ausgelastet", long_line});
    EXPECT_EQ(Msg_Write_Channel(list), -1) << "no writer installed";
    EXPECT_TRUE(remarks.calls.empty());
    Msg_Set_Remark_Writer(&kRecorder);
    Script("wait 10\n");
    Msg_Show_Current_Channel(MSG_MODE_PRINT);
    EXPECT_EQ(Msg_Write_Channel(list), 0);
    const std::vector<std::string> calls = {"open 4", "add 4", "add 4", "add 4", "write 4"};
    EXPECT_EQ(remarks.calls, calls);
    const std::string bold = "╬b"_cp;
    const std::vector<std::string> texts = {bold + "Erste", bold + "100 % ausgelastet", bold + long_line};
    EXPECT_EQ(remarks.texts, texts);
    EXPECT_EQ(remarks.file, list);
    EXPECT_EQ(remarks.spacing, -1.0);
    std::fclose(list);
}

}  // namespace

namespace {

// Before the screen is up the hint dialog cannot be shown: the lines go to
// the message box and the hint counts as not switched off.
TEST(HintsWithoutScreen, DialogFallsBackToTheMessageBox) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (Wt_Presenter_Kind() != WT_PRESENTER_NONE) std::exit(2);
            Msg_Open_Channel();
            Msg_Log_To_Channel("%s", "^bHINWEIS: Ohne Bildschirm.");
            const int answer = Msg_Confirm_Channel();
            std::exit(answer == 1 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "HINWEIS: Ohne Bildschirm");
}

}  // namespace
