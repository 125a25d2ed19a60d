// Message boxes without a window: the transcript on standard error and the
// scripted answers of questions; the calls with an empty record of the
// host's services (a core run) and with a presenter of the host's own; the
// layout of a box on the screen, its long lines wrapped inside it.
#include <string>
#include <vector>

#include "kit/state.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/host.h"
#include "platform/message.h"
#include "platform/msgbox.h"
#include "platform/rfont.h"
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

TEST_F(Messages, WithAnEmptyHostRecordEveryBoxIsEchoedAndTheDefaultAnswers) {
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\nanswer no\nanswer no\nanswer no\nwait 10\n", "test"), 0);
    Kit_Reset_Host_Services();  // a core run: its host fills nothing
    ASSERT_EQ(Host().message_boxes, nullptr);
    for (int default_yes : {1, 0}) {
        int answer = -1;
        EXPECT_EQ(Ask(default_yes, &answer),
                  "== Warnung ==\naktuellen Lastfall löschen?\n \nWenn diesem Lastfall bereits\nLastbilder zugeordnet sind,\n");
        EXPECT_EQ(answer, default_yes) << "no script answers without the host's boxes";
    }
    // A question that may go back takes its default too, never "back".
    for (int default_yes : {1, 0}) {
        Init_Message();
        Set_Message_Title("Sichern");
        Fill_Message("Bearbeitungszustand speichern?");
        int answer = -2;
        const std::string err = Kit_Stderr_Of([&] { answer = Answer_Yes_No_Back(default_yes); });
        EXPECT_EQ(err, "== Sichern ==\nBearbeitungszustand speichern?\n");
        EXPECT_EQ(answer, default_yes);
    }
    Init_Message();
    Fill_Message("Kein Speicher");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Draw_Message(), 1);
    Show_Message();
    Quit_Message();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "==  ==\nKein Speicher\n==  ==\nKein Speicher\n");

    // The script's answers come back with the screen's boxes in the record
    // (the kit's record holds them, as the program's does).
    Kit_Set_Host_Services();
    ASSERT_EQ(Host().message_boxes, Wt_Message_Boxes());
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\nwait 10\n", "test"), 0);
    int answer = -1;
    Ask(1, &answer);
    EXPECT_EQ(answer, 0);
}

TEST_F(Messages, APresenterGetsTheMessageAndTheSymbolItShowedStays) {
    Handed.clear();
    Host_Services services = Kit_Host_Services();
    services.message_boxes = &RECORDER;
    const Kit_Host_Scope scope(services);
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

// Notices drawn while the start-up keeps them (no presenter yet) wait for
// the screen: nothing is said while it is missing, then each box once in
// the order they came, a notice of the caller's own in its turn; a box
// equal to one kept before is one box. With the keeping ended, a box
// without a presenter is echoed at once again.
std::vector<std::string> Notices_Run;
void Note_Notice(const char* argument) { Notices_Run.push_back(argument); }

void Say(const char* title, const char* line) {
    Init_Message();
    Set_Message_Title(title);
    Fill_Message(line);
    Draw_Message();
}

TEST_F(Messages, StartUpNoticesWaitForTheScreenAndEachIsShownOnce) {
    Notices_Run.clear();
    Exit_Grafik_Mode();
    ASSERT_EQ(Wt_Presenter_Kind(), WT_PRESENTER_NONE);
    Wt_Hold_Message_Boxes();
    const std::string before = Kit_Stderr_Of([] {
        Say("Warnung", "Datei fehlt.");
        EXPECT_TRUE(Wt_Hold_Notice(Note_Notice, "Österreich"));
        Say("Warnung", "Datei fehlt.");  // the same notice again
        Say("Warnung", "Zweite Meldung.");
        EXPECT_TRUE(Wt_Hold_Notice(Note_Notice, "Österreich"));
    });
    EXPECT_EQ(before, "") << "nothing is said before the screen is up";
    EXPECT_TRUE(Notices_Run.empty());
    ASSERT_TRUE(Kit_Start_Screen("320x240", KIT_RESTART));
    int shown = 0;
    const std::string after = Kit_Stderr_Of([&] { shown = Wt_Show_Held_Message_Boxes(); });
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(after, "== Warnung ==\nDatei fehlt.\n== Warnung ==\nZweite Meldung.\n");
    EXPECT_EQ(Notices_Run, std::vector<std::string>{"Österreich"});
    // Kept no more: a notice is the caller's to show, a box is echoed.
    Exit_Grafik_Mode();
    EXPECT_FALSE(Wt_Hold_Notice(Note_Notice, "x"));
    EXPECT_EQ(Kit_Stderr_Of([] { Say("Warnung", "sofort"); }), "== Warnung ==\nsofort\n");
    EXPECT_EQ(Wt_Show_Held_Message_Boxes(), 0);
    // Kept and no screen came (a start refused): standard error says it.
    Wt_Hold_Message_Boxes();
    Say("Warnung", "Datei fehlt.");
    EXPECT_EQ(Kit_Stderr_Of([] { Wt_Show_Held_Message_Boxes(); }), "== Warnung ==\nDatei fehlt.\n");
}

TEST_F(Messages, PrinterWritesOneLineInUtf8) {
    testing::internal::CaptureStderr();
    PrintMessage("Assertion Failed: %s\n", "nil_node not red in TreeInsertHelp");
    PrintMessage("%s", "Größe"_cp);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assertion Failed: nil_node not red in TreeInsertHelp\nGröße\n");
    // A text longer than the printer's first buffer of 2048 bytes comes out
    // whole: a path of 3000 characters and the 10 around it.
    const std::string path(3000, 'p');
    const std::string err = Kit_Stderr_Of([&] { PrintMessage("FEHLER: %s!", path.c_str()); });
    EXPECT_EQ(err.size(), 3000u + 10u);
    EXPECT_EQ(err, "FEHLER: " + path + "!\n");
}

// The record of the host's services: a copy made the one in use, and its
// reset back to every member empty.
int Width_Seven(const char*) { return 7; }
TEST(HostRecord, SetCopiesTheRecordAndResetEmptiesEveryMember) {
    Host_Services services;
    services.label_width_standard = Width_Seven;
    Host_Set_Services(services);
    services.label_width_standard = nullptr;  // the caller's copy only
    ASSERT_NE(Host().label_width_standard, nullptr);
    EXPECT_EQ(Host().label_width_standard("x"), 7);
    Host_Reset_Services();
    const Host_Services& now = Host();
    EXPECT_EQ(now.message_boxes, nullptr);
    EXPECT_EQ(now.status_note, nullptr);
    EXPECT_EQ(now.busy, nullptr);
    EXPECT_EQ(now.label_width_standard, nullptr);
    EXPECT_EQ(now.label_width_current, nullptr);
    EXPECT_EQ(now.nearest_colour, nullptr);
    EXPECT_EQ(now.missing_annex, nullptr);
}


// Width of a text in the boxes' font, measured by the font itself.
int Standard_Width(const std::string& text) {
    Pop_RFont(FONT_STANDARD);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!text.empty()) pxQTxX(text.c_str(), -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

std::vector<std::string> Words_Of(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A box on a screen of 1024 x 768 (its room 1004 x 748, 10 pixels kept at
// every edge): a line too long for it wraps at its blanks, each line ends
// where the next word would no longer fit, every line lies inside the box
// with its right margin of 20 pixels, and the box lies inside the screen.
// A word longer than a line (a path) is broken where it reaches the edge;
// more lines than the height holds end in a line that says how many more
// there are (748 - 40 - 50 buttons = 658 pixels, 41 lines of 16: 40 of
// the 60 lines and the notice of the 20 others).
TEST_F(Messages, LongLinesWrapAtWordsInsideABoxThatFitsTheScreen) {
    const int room_x = 1024 - 20, room_y = 768 - 20;
    const std::string range_line =
        "Elastizitätsmodul der Beplankung 1 parallel zur Faserrichtung der Deckfurniere, mittlerer Wert "
        "E0,mean: 100000 N/mm² ist zu groß. Zulässig sind Werte von 1 bis 10000 N/mm²."_cp;
    const std::string path = "/home/planer/" + std::string(160, 'x') + "/W3_02.inp";
    std::vector<std::string> many;
    for (int i = 0; i < 60; ++i) many.push_back("Zeile " + std::to_string(i + 1));
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool words;  // wrapped at blanks (else: one word broken)
    };
    const Case cases[] = {
        {"range", {range_line}, true},
        {"path", {path}, false},
        {"short", {"kurz"}, true},
        {"many", many, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Wt_Message_Layout box =
            Wt_Lay_Out_Message("Ungültige Eingabe"_cp, c.lines, MESSAGE_SYMBOL_WARNING, true, room_x, room_y);
        EXPECT_LE(box.width, room_x);
        EXPECT_LE(box.height, room_y);
        EXPECT_GE(box.width, 260);
        // Inside the box: from the text's left edge to 20 pixels short of
        // the right; below the first baseline the rows to 44 above the
        // bottom, where the buttons are.
        for (std::size_t i = 0; i < box.lines.size(); ++i) {
            EXPECT_LE(box.text_x + Standard_Width(box.lines[i]), box.width - 20) << box.lines[i];
            EXPECT_LE(box.first_baseline + static_cast<int>(i) * box.line_step, box.height - 44) << i;
        }
        if (c.what == std::string("many")) {
            ASSERT_EQ(box.lines.size(), 41u);
            EXPECT_EQ(box.lines[39], "Zeile 40");
            EXPECT_EQ(box.lines[40], "... (20 weitere Zeilen auf der Konsole)");
            continue;
        }
        std::string joined, original;
        for (const std::string& l : c.lines) original += (original.empty() ? "" : " ") + l;
        for (const std::string& l : box.lines) joined += (joined.empty() || !c.words ? "" : " ") + l;
        if (c.words) {
            // The same words in the same order, each whole on one line.
            EXPECT_EQ(Words_Of(joined), Words_Of(original));
            // Broken only where the next word would not fit.
            for (std::size_t i = 0; i + 1 < box.lines.size(); ++i) {
                const std::vector<std::string> next = Words_Of(box.lines[i + 1]);
                ASSERT_FALSE(next.empty());
                EXPECT_GT(box.text_x + Standard_Width(box.lines[i] + " " + next.front()), box.width - 20) << i;
            }
        } else {
            EXPECT_EQ(joined, original);
            EXPECT_GE(box.lines.size(), 2u);
        }
    }
    // A line that fits is drawn as it is.
    const Wt_Message_Layout one = Wt_Lay_Out_Message("Hinweis", {"  eingerückt"_cp}, -1, false, room_x, room_y);
    EXPECT_EQ(one.lines, std::vector<std::string>{"  eingerückt"_cp});
}

}  // namespace
