// Message boxes without a window: the transcript on standard error and the
// scripted answers of questions; the calls without the screen's boxes and
// with a presenter of their own.
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/msgbox.h"
#include "screen_fixture.h"

namespace {

using Messages = Screen;

std::string Ask(int default_yes, int* answer) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Fill_Message("aktuellen Lastfall löschen?"_cp);
    Fill_Message(" ");
    Fill_Message("Wenn diesem Lastfall bereits");
    Fill_Message("Lastbilder zugeordnet sind,");
    testing::internal::CaptureStderr();
    *answer = Answer_is_Yes(default_yes);
    return testing::internal::GetCapturedStderr();
}

TEST_F(Messages, QuestionsTakeTheScriptedAnswerAndEchoEveryLineInOrder) {
    const std::string transcript =
        "== Warnung ==\naktuellen Lastfall löschen?\n \nWenn diesem Lastfall bereits\nLastbilder zugeordnet sind,\n";
    struct Case {
        std::string script;
        int default_yes;
        int answer;
    } cases[] = {
        {"answer no\nwait 10\n", 1, 0},
        {"answer yes\nwait 10\n", 0, 1},
        {"answer no\nanswer yes\nwait 10\n", 1, 0},
        // Without an answer in the script the default button answers.
        {"wait 10\n", 1, 1},
        {"wait 10\n", 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Wt_Load_Event_Script_Text(c.script, "test"), 0);
        int answer = -1;
        EXPECT_EQ(Ask(c.default_yes, &answer), transcript) << c.script;
        EXPECT_EQ(answer, c.answer) << c.script;
    }
    // Answers are taken one per question, in order.
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\nanswer yes\nwait 10\n", "test"), 0);
    int first = -1, second = -1;
    Ask(1, &first);
    Ask(0, &second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Messages, PlainBoxesAndTheBusyMessageAreEchoed) {
    Init_Message();
    Fill_Message("ABBRUCH");
    Fill_Message("RWB ist nicht korrekt installiert");
    Fill_Message(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "==  ==\nABBRUCH\nRWB ist nicht korrekt installiert\n\n");

    // A new message starts empty.
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("Die Druckliste kann nicht erzeugt werden!");
    testing::internal::CaptureStderr();
    Show_Message();
    Quit_Message();
    Quit_Message();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "== Fehler ==\nDie Druckliste kann nicht erzeugt werden!\n");

    // Before graphics mode boxes are echoed as well.
    Exit_Grafik_Mode();
    Init_Message();
    Fill_Message("vor dem Grafikmodus");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "==  ==\nvor dem Grafikmodus\n");
}

// What a presenter of the test was handed.
struct Seen {
    std::string call, title;
    std::vector<std::string> lines;
    int symbol = 0;
};
std::vector<Seen> Handed;
void Note(const char* call, const Message_Box* box) {
    Seen s{call, box ? box->title : "", {}, box ? box->symbol : 0};
    for (int i = 0; box && i < box->count; ++i) s.lines.emplace_back(box->lines[i]);
    Handed.push_back(s);
}
constexpr Message_Presenter RECORDER = {
    [](Message_Box* box) {
        Note("draw", box);
        box->symbol = MESSAGE_SYMBOL_ERROR;  // the symbol it showed
        return 1;
    },
    [](Message_Box* box, int default_yes) {
        Note("ask", box);
        return default_yes ? 0 : 1;
    },
    [](Message_Box* box) { Note("show", box); },
    []() { Note("quit", nullptr); },
};

TEST_F(Messages, WithoutTheScreensBoxesEveryBoxIsEchoedAndTheDefaultAnswers) {
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\nanswer no\nwait 10\n", "test"), 0);
    Set_Message_Presenter(nullptr);  // a program without the screen
    for (int default_yes : {1, 0}) {
        int answer = -1;
        EXPECT_EQ(Ask(default_yes, &answer),
                  "== Warnung ==\naktuellen Lastfall löschen?\n \nWenn diesem Lastfall bereits\nLastbilder zugeordnet sind,\n");
        EXPECT_EQ(answer, default_yes) << "no script answers without the screen";
    }
    Init_Message();
    Fill_Message("Kein Speicher");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Draw_Message(), 1);
    Show_Message();
    Quit_Message();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "==  ==\nKein Speicher\n==  ==\nKein Speicher\n");

    // The script's answers come back with the screen's boxes.
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\nwait 10\n", "test"), 0);
    int answer = -1;
    Ask(1, &answer);
    EXPECT_EQ(answer, 0);
}

TEST_F(Messages, APresenterGetsTheMessageAndTheSymbolItShowedStays) {
    Handed.clear();
    Set_Message_Presenter(&RECORDER);
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message("erste Zeile");
    Fill_Message(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    Show_Message();
    Quit_Message();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the presenter alone says it";
    Wt_Install_Message_Boxes();
    ASSERT_EQ(Handed.size(), 4u);
    EXPECT_EQ(Handed[0].call, "draw");
    EXPECT_EQ(Handed[0].title, "Hinweis");
    EXPECT_EQ(Handed[0].lines, (std::vector<std::string>{"erste Zeile", ""}));
    EXPECT_EQ(Handed[0].symbol, -1);
    EXPECT_EQ(Handed[1].call, "ask");
    EXPECT_EQ(Handed[1].symbol, MESSAGE_SYMBOL_ERROR) << "the symbol the box showed is kept";
    EXPECT_EQ(Handed[2].call, "show");
    EXPECT_EQ(Handed[2].lines.size(), 2u);
    EXPECT_EQ(Handed[3].call, "quit");
}

TEST_F(Messages, PrinterWritesOneLineInUtf8) {
    testing::internal::CaptureStderr();
    PrintMessage("Assertion Failed: %s\n", "nil_node not red in TreeInsertHelp");
    PrintMessage("%s", "Größe"_cp);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assertion Failed: nil_node not red in TreeInsertHelp\nGröße\n");
}

}  // namespace
