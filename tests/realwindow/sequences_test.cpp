// What a user types and clicks in the real window, sent through the X
// server at three speeds (0, 20 and 80 ms between events), each sequence
// in a fresh process on a copy of the sample project; the project file is
// read back where the sequence says. A sequence is a line of steps:
//   click X Y | dclick X Y | tclick X Y   one, two or three clicks
//   key COMBO                             as "Tab", "ctrl+s", "alt+Down"
//   type TEXT                             the characters of TEXT
//   settle                                wait until the program rests
//   check LINE FIELD VALUE                the project file on disk now;
//                                         LINE may be @MARK+N: N lines
//                                         below the line holding MARK
//   finish                                the close box, "Ja" if it asks,
//                                         and the program's end
// Coordinates are those of a window of 1024 x 768.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kit/xsession.h"
#include "realwindow/project_fields.h"

#include <gtest/gtest.h>

namespace {

struct Sequence {
    const char* name;
    const char* steps;
};

// The main sheet at 1024 x 768: the page's first fields, the tabs, the
// icons.
//   Breite 372 71, Höhe 372 93, rib grade list 60 261, rib b 59 290
//   tabs 31 88 144 200 256 311 at y 28; icon "sichern" 912 28
// Tab 5: the permanent line load E_kl 425 172. Tab 2: the fastener
// button 75 430; in its dialog a_v 180 427, OK 891 717.
const Sequence Sequences[] = {
    // Last turn's: a click-started edit ended by Enter keeps the focus, and
    // digits typed then start a key-started edit of the same field.
    {"click_enter_then_keys_enter", "click 372 71; type 211; key Return; type 222; key Return; finish; "
                                    "check 4 8 222.000"},
    // A click-started edit ended by Tab: the next control (Höhe) takes
    // the digits typed next.
    {"click_tab_then_keys", "click 372 71; type 211; key Tab; type 270; key Return; finish; "
                            "check 4 8 211.000; check 4 9 270.000"},
    // The keyboard alone after the first click: Tab and Shift+Tab move the
    // focus, the digits typed right after them start the next field's edit.
    {"keys_tab_forward", "click 372 71; key Return; key Tab; type 270; key Return; finish; check 4 9 270.000"},
    {"keys_tab_back", "click 372 93; key Return; key shift+Tab; type 211; key Return; finish; check 4 8 211.000"},
    // A double and a triple click select the whole value: typing replaces
    // it (4.5 -> 8, not 4.508; 6.0 -> 8, not 6.08).
    {"double_click_replaces", "click 256 28; dclick 425 172; type 8; key Return; finish; "
                              "check @Decke+2 1 8.000000"},
    {"triple_click_replaces", "tclick 59 290; type 8; key Return; finish; check 4 1 8.000"},
    // One Tab order: Tab after a click-started edit goes to the next
    // control and opens no list; Down there changes no grade (C24 is
    // grade 5 on line 3).
    {"tab_opens_no_list", "click 372 93; type 270; key Tab; key Down; key Return; finish; "
                          "check 4 9 270.000; check 3 1 5; check 3 4 5"},
    {"fastener_tab_opens_no_list", "click 88 28; click 75 430; settle; click 180 427; type 50; key Tab; key Down; "
                                   "key Tab; click 891 717; finish; check 7 3 50.000; check 7 1 1; check 7 2 1"},
    // An open edit is taken first by the close box (which then asks), by
    // Ctrl+S, by an icon and by a tab switch.
    {"close_box_takes_open_edit", "click 372 71; type 211; finish; check 4 8 211.000"},
    {"ctrl_s_takes_open_edit", "click 372 71; type 211; key ctrl+s; check 4 8 211.000; finish"},
    {"save_icon_takes_open_edit", "click 372 71; type 211; click 912 28; check 4 8 211.000; finish"},
    {"tab_switch_takes_open_edit", "click 372 71; type 211; click 88 28; finish; check 4 8 211.000"},
    {"ctrl_pgdn_takes_open_edit", "click 372 71; type 211; key ctrl+Next; key ctrl+s; check 4 8 211.000; finish"},
};

struct Run_Case {
    const Sequence* sequence;
    int delay_ms;
};

std::vector<Run_Case> All_Cases() {
    std::vector<Run_Case> cases;
    for (const Sequence& s : Sequences)
        for (int delay : {0, 20, 80}) cases.push_back({&s, delay});
    return cases;
}

// The line named by LINE of a check step in the text: a number, or
// @MARK+N.
int Line_Of(const std::string& text, const std::string& where) {
    if (where.empty() || where[0] != '@') return std::stoi(where);
    const std::size_t plus = where.find('+');
    const std::string mark = where.substr(1, plus - 1);
    const int below = plus == std::string::npos ? 0 : std::stoi(where.substr(plus + 1));
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line.find(mark) != std::string::npos) return n + below;
    return -1;
}

// The close box; the question's default "Ja" when it asks; the end.
void Finish() {
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    if (Xs_Program_Running()) {
        ASSERT_TRUE(Xs_Key("Return")) << Xs_Error();
    }
    EXPECT_EQ(Xs_Wait_Program_End(), 1) << "Das Programm endet nicht wie nach \"Ja\"\n" << Xs_Program_Stderr();
}

void Run_Steps(const std::string& steps) {
    std::istringstream all(steps);
    std::string step;
    while (std::getline(all, step, ';')) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        if (verb.empty()) continue;
        SCOPED_TRACE(step);
        if (verb == "click" || verb == "dclick" || verb == "tclick") {
            int x = 0, y = 0;
            words >> x >> y;
            ASSERT_TRUE(Xs_Click(x, y, verb == "click" ? 1 : verb == "dclick" ? 2 : 3)) << Xs_Error();
        } else if (verb == "key") {
            std::string combo;
            words >> combo;
            ASSERT_TRUE(Xs_Key(combo)) << Xs_Error();
        } else if (verb == "type") {
            std::string text;
            words >> text;
            ASSERT_TRUE(Xs_Type(text)) << Xs_Error();
        } else if (verb == "settle") {
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
        } else if (verb == "check") {
            std::string line, expected;
            int field = 0;
            words >> line >> field >> expected;
            ASSERT_TRUE(Xs_Settle()) << Xs_Error();
            const std::string text = Xs_Read_Project();
            const int n = Line_Of(text, line);
            EXPECT_EQ(Project_Field(text, Project_Place{n, field}), expected);
        } else if (verb == "finish") {
            if (const char* dir = std::getenv("WT_XSESSION_SHOTS")) {
                ASSERT_TRUE(Xs_Settle()) << Xs_Error();
                const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
                std::string name = info->name();
                for (char& ch : name)
                    if (ch == '/') ch = '_';
                Xs_Screenshot(std::string(dir) + "/" + name + ".png");
            }
            ASSERT_NO_FATAL_FAILURE(Finish());
        } else {
            FAIL() << "unbekannter Schritt " << verb;
        }
    }
}

class Sequences_Test : public testing::TestWithParam<Run_Case> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Sequences_Test, TheProjectFileHoldsWhatWasTyped) {
    const Run_Case c = GetParam();
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    Xs_Set_Delay(c.delay_ms);
    Run_Steps(c.sequence->steps);
}

INSTANTIATE_TEST_SUITE_P(Window, Sequences_Test, testing::ValuesIn(All_Cases()),
                         [](const testing::TestParamInfo<Run_Case>& i) {
                             return std::string(i.param.sequence->name) + "_" + std::to_string(i.param.delay_ms) +
                                    "ms";
                         });

}  // namespace
