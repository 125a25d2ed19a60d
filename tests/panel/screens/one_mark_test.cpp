// One focus mark on the screen, in the sheet that takes the next key: while
// a dialog is open over the main sheet (or the store sheet over the free
// material dialog), the sheets under it show no mark of their own; when it
// closes, the mark comes back where the focus of the sheet under it is.
// The screen is 1024 x 768, the layout the real-window rows click on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/files.h"
#include "kit/screen.h"
#include "main_screen_fixture.h"
#include "panel/screens/main_sheet.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"

namespace {

// What the screen showed while a sheet had the keys, by the sheet's depth
// and title.
struct Seen {
    int looks = 0;
    int most = 0;           // the most marks at one look
    int with_one = 0;       // looks with exactly one mark
    int outside = 0;        // marks seen outside the sheet
    int first = -1;         // marks at the first look
    int last = -1;          // marks at the last look
};
std::map<std::string, Seen> Seen_By_Sheet;

// After every event of a sheet's loop: the marks counted, and those outside
// the sheet that has the keys.
void Look() {
    const Sheet* top = Top_Sheet();
    if (!top) return;
    Seen& s = Seen_By_Sheet[std::to_string(Top_Sheet_Index()) + " " + top->title];
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Sheet_Rect(*top, &x1, &y1, &x2, &y2);
    const std::vector<Kit_Box> marks = Kit_Focus_Marks();
    ++s.looks;
    s.most = std::max(s.most, static_cast<int>(marks.size()));
    s.with_one += marks.size() == 1;
    if (s.looks == 1) s.first = static_cast<int>(marks.size());
    s.last = static_cast<int>(marks.size());
    for (const Kit_Box& b : marks)
        if (b.x1 < x1 || b.y1 < y1 || b.x2 > x2 || b.y2 > y2) ++s.outside;
}

class One_Mark : public panel_test::Main_Screen {
protected:
    One_Mark() { screen_size_ = "1024x768"; }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Main_Screen::TearDown();
    }
};

// A look: the pointer moved where no control is (the event lets the sheet's
// loop call the recorder).
const std::string LOOK = "move 500 20\nwait 20\nmove 501 20\nwait 20\n";

TEST_F(One_Mark, WhileADialogHasTheKeysOnlyItShowsAMarkAndTheMainSheetsMarkComesBackAfter) {
    // Coordinates at 1024 x 768: tab 2 at 88 28, on it the fastener button
    // 75 430, "Freies Mat." 60 306 and then "Parameter" 76 338; in the free
    // material dialog the store button 396 661; the icons "Anhang" and
    // "Druckeinstellungen" at 1024 - 346 + 43 (id - 1) + 19; in the print
    // settings the remarks line 440 186. In each sheet a look as it opens,
    // Tab, a look, and Esc (twice: a field the Tab opened takes the first).
    const std::string tab = "key Tab\nwait 20\n" + LOOK;
    const std::string esc = "key Escape\nwait 20\nkey Escape\nwait 20\n" + LOOK;
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> sheets;  // depth and title of each dialog
    } cases[] = {
        {"Verbindungsmittel", "click 88 28\nwait 50\n" + LOOK + "click 75 430\nwait 50\n" + LOOK + tab + esc,
         {"1 Verbindungsmittel"}},
        {"freies Material und Speicher",
         "click 88 28\nwait 50\nclick 60 306\nwait 50\n" + LOOK + "click 76 338\nwait 50\n" + LOOK + tab +
             "click 396 661\nwait 50\n" + LOOK + tab + esc + tab + esc,
         {"1 Freies Material", "2 Holzwerkstoff speichern und laden"}},
        {"Druckeinstellungen und Vorbemerkungen",
         LOOK + panel_test::Click_Icon(MAIN_ICON_PRINT_SETTINGS) + LOOK + tab + "click 440 186\nwait 50\n" + LOOK +
             tab + esc + esc,
         {"1 Druckeinstellungen", "2 Vorbemerkungen"}},
        {"nationaler Anhang", LOOK + panel_test::Click_Icon(MAIN_ICON_ANNEX) + LOOK + tab + esc,
         {"1 Nationale Anwendungsdokumente"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Main_Tab = 1;
        Seen_By_Sheet.clear();
        Define_Call_Allways_Function(Look);
        Activate_Call_Allways_Function(1);
        Wt_Events_Reset();
        msStCu(501, 21);
        ASSERT_TRUE(Kit_Script("wait 20\n" + c.script));
        Kit_Stderr_Of([] { Main_Prop_Sheet(); });
        Activate_Call_Allways_Function(0);
        std::string all;
        for (const auto& [name, s] : Seen_By_Sheet)
            all += name + ": " + std::to_string(s.looks) + " Blicke, höchstens " + std::to_string(s.most) +
                   " Markierungen, " + std::to_string(s.with_one) + " mit einer, " + std::to_string(s.outside) +
                   " außerhalb, zuerst " + std::to_string(s.first) + ", zuletzt " + std::to_string(s.last) + "\n";
        for (const auto& [name, s] : Seen_By_Sheet) {
            EXPECT_LE(s.most, 1) << name << "\n" << all;
            EXPECT_EQ(s.outside, 0) << name << "\n" << all;
        }
        for (const std::string& sheet : c.sheets) {
            ASSERT_TRUE(Seen_By_Sheet.count(sheet)) << sheet << "\n" << all;
            EXPECT_GT(Seen_By_Sheet[sheet].with_one, 0) << sheet << "\n" << all;
        }
        // Back on the main sheet: its marks as before the dialog (one where
        // a click on the tab gave it the focus, none after a click on an
        // icon, which takes no focus).
        EXPECT_EQ(Seen_By_Sheet["0 "].last, Seen_By_Sheet["0 "].first) << all;
    }
}

}  // namespace
