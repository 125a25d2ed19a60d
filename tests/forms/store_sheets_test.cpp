// The comment sheet and the sheet of the data-set store, run headless with
// event scripts: typing a comment and confirming or cancelling it, and
// storing, loading and deleting records through the store's sheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/comment_sheet.h"
#include "forms/psc_sheet.h"
#include "support/comment_wrap.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "kit/screen.h"
#include "support/psc_store.h"
#include "platform/bitmap.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/host.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/urto.h"

namespace {

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

class StoreSheets : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Kit_Start_Screen("1024x768", KIT_SHEETS | KIT_PICTURES);
    }
    void SetUp() override {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
    }
    static void Script(const std::string& text) { Kit_Script(text, true); }
};

// ---- Comment sheet ---------------------------------------------------------------

// The sheet on a 1024 x 768 screen: 212, 184 .. 811, 583; its area starts
// at 217, 218 and is 590 x 361 pixels.
constexpr int kAreaX = 217, kAreaY = 218, kAreaW = 590;
const std::string kIntoEditor = Click(kAreaX + 100, kAreaY + 100);
const std::string kConfirm = Click(kAreaX + kAreaW - 40 + 18, kAreaY + 15 + 18);
const std::string kCancel = Click(kAreaX + kAreaW - 120 + 18, kAreaY + 15 + 18);

TEST_F(StoreSheets, CommentIsTypedAndConfirmed) {
    Script(kIntoEditor + "type Dach\nkey Enter\ntype Wand\n" + kConfirm);
    testing::internal::CaptureStderr();
    char* text = Comment_Edit_Sheet(nullptr, "Anmerkungen");
    testing::internal::GetCapturedStderr();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Dach\nWand\n");
    // Editing again starts from the text; the old one is released.
    Script(kIntoEditor + "key Ctrl+End\ntype !\n" + kConfirm);
    char* again = Comment_Edit_Sheet(text, "Anmerkungen");
    EXPECT_STREQ(again, "Dach\nWand!\n");
    Mem_Free(__FILE__, __LINE__, "comment", again);
}

// Ctrl+End reaches the end of what was written, with or without a final
// line end (remarks read from a project file have none); the line end the
// sheet adds for its editor is not handed back.
TEST_F(StoreSheets, CtrlEndReachesTheEndOfTheText) {
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Dach\nWand", "Dach\nWand!"},
        {"Dach\nWand\n", "Dach\nWand!\n"},
        {"x", "x!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        char* given = Mem_Strdup(__FILE__, __LINE__, "comment", c.given);
        Script(kIntoEditor + "key Ctrl+End\ntype !\n" + kConfirm);
        testing::internal::CaptureStderr();
        char* result = Comment_Edit_Sheet(given, "Vorbemerkungen");
        testing::internal::GetCapturedStderr();
        ASSERT_NE(result, nullptr);
        EXPECT_STREQ(result, c.expected);
        Mem_Free(__FILE__, __LINE__, "comment", result);
    }
}

TEST_F(StoreSheets, CommentCancelKeepsTheOldText) {
    char* old = Mem_Strdup(__FILE__, __LINE__, "comment", "alt\n");
    for (const std::string& end : {kCancel, std::string("key Esc\n")}) {
        Script(kIntoEditor + "type neu\n" + Click(5, 5) + end);
        EXPECT_EQ(Comment_Edit_Sheet(old, "Anmerkungen"), old);
        EXPECT_STREQ(old, "alt\n");
    }
    Mem_Free(__FILE__, __LINE__, "comment", old);
}

// The frame closing (here: the script's end) while text is typed takes the
// text as the confirm button does, with the editor still open or after a
// click beside it; the close comes after the sheet (and asks, in the
// program, whether to save).
TEST_F(StoreSheets, CommentCloseTakesTheTypedText) {
    for (const std::string& end : {std::string(), Click(5, 5)}) {
        char* old = Mem_Strdup(__FILE__, __LINE__, "comment", "alt\n");
        Script(kIntoEditor + "type neu\n" + end);
        testing::internal::CaptureStderr();
        char* result = Comment_Edit_Sheet(old, "Anmerkungen");
        testing::internal::GetCapturedStderr();
        ASSERT_NE(result, nullptr);
        EXPECT_STREQ(result, "altneu\n");
        Mem_Free(__FILE__, __LINE__, "comment", result);
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
    }
}

TEST_F(StoreSheets, WrappedTextBecomesOneItemPerLine) {
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
    const int area = Area_Create(10, 10, 600, 400, 0, 0);
    int y = 20;
    Comment_Add_Wrapped_Text(area, 5, 100000, &y, "eins\n\ndrei", FONT_STANDARD, BLACK_CI, 14);
    EXPECT_EQ(y, 20 + 3 * 14);
    int texts = 0;
    for (Area_Item* it = Area_Get(area)->first; it; it = it->next)
        if (it->kind == AREA_TEXT) {
            EXPECT_EQ(it->y, texts == 0 ? 20 : 48);
            EXPECT_STREQ(it->text, texts == 0 ? "eins" : "drei");
            ++texts;
        }
    EXPECT_EQ(texts, 2);
    Area_Delete(area);
    Undefine_Prop_Sheet();
}

TEST_F(StoreSheets, WrappedTextInTheStandardFontBreaksAsTheList) {
    // A remark that wraps several times at the list's paragraph width: the
    // sheet's items in the standard font are the lines the list writes, with
    // no host widths installed (the list's own measure).
    const std::string remark =
        "Die Schwelle liegt auf der Bodenplatte; die Anker sitzen nach Angaben des Herstellers "
        "im Abstand von höchstens 1,25 m. Für die Beplankung gilt der Abstand 75 mm der "
        "Klammern, für das Rähm die Größe 60/160."_cp;
    Host_Reset_Services();
    std::string listed;
    for (const char* p = remark.c_str(); *p;) {
        const int n = Comment_Line_Length_Standard(p, 300);
        listed.append(p, static_cast<std::size_t>(n)).append("\n");
        p = Comment_Next_Line(p, n);
    }
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
    const int area = Area_Create(10, 10, 600, 400, 0, 0);
    int y = 0;
    Comment_Add_Wrapped_Text(area, 5, 300, &y, remark.c_str(), FONT_STANDARD, BLACK_CI, 14);
    std::string shown;
    int items = 0;
    for (Area_Item* it = Area_Get(area)->first; it; it = it->next)
        if (it->kind == AREA_TEXT) {
            shown.append(it->text).append("\n");
            EXPECT_EQ(it->y, 14 * items);
            ++items;
        }
    EXPECT_GE(items, 3);
    EXPECT_EQ(shown, listed);
    EXPECT_EQ(y, 14 * items);
    Area_Delete(area);
    Undefine_Prop_Sheet();
}

// ---- Data-set store sheet ----------------------------------------------------------

struct Material {
    std::string text;
};
int Write_Material(FILE* file, void* record) {
    std::fputs(static_cast<Material*>(record)->text.c_str(), file);
    return 1;
}
int Read_Material(FILE* file, void* record) {
    std::string s;
    int c;
    while ((c = std::fgetc(file)) != EOF) s += static_cast<char>(c);
    static_cast<Material*>(record)->text = s;
    return 1;
}

std::string Record(const std::string& kind, const std::string& name, const std::string& body) {
    return "##### " + kind + "\r\n~~~~~ " + name + "\r\n~~~~~ 1600000000\r\n" + body + "\r\n\r\n";
}

// The sheet on a 1024 x 768 screen: x 280, y 104, bottom 664.
constexpr int kX = 280, kY = 104, kB = 664;
const std::string kTabStore = Click(kX + 40, kY + 55);
const std::string kTabLoad = Click(kX + 120, kY + 55);
const std::string kTabEdit = Click(kX + 190, kY + 55);
std::string Row(int k) { return Click(kX + 23 + 100, kY + 103 + 24 + 31 * k); }
const std::string kAction = Click(kX + 334 + 30, kB - 43 + 10);  // save / load
const std::string kDeleteButton = Click(kX + 271 + 15, kB - 43 + 10);
const std::string kOkButton = Click(kX + 410 + 15, kB - 43 + 10);

class StoreSheet : public StoreSheets {
protected:
    void SetUp() override {
        StoreSheets::SetUp();
        Set_CurOb_Programstring("WANDTAFEL");
        Kit_Write_File(store, Record("HOLZWERKSTOFF", "OSB", "1\r\nosb") + Record("LASTSCHEMA", "Dach", "7") +
                                  Record("HOLZWERKSTOFF", "Spanplatte", "1\r\nspan"));
    }
    int Run(const std::string& script) {
        Script(script);
        int result = 0;
        said = Kit_Stderr_Of([&] {
            result = Psc_Store_Sheet("HOLZWERKSTOFF", "Holzwerkstoff", &material, Read_Material, Write_Material);
        });
        return result;
    }
    const Kit_Env_Dir zozu{"ZOZU"};
    const std::string dir = zozu.Path(), store = zozu.File("WANDTAFEL.PSC");
    std::string said;
    Material material;
};

TEST_F(StoreSheet, LoadModeReadsTheChosenRecord) {
    EXPECT_EQ(Run(kTabLoad + Row(1) + kAction), 1) << said;
    EXPECT_EQ(material.text, "1\nspan\n\n");
    // Without a chosen record the load button does nothing; break gives 0.
    material.text.clear();
    EXPECT_EQ(Run(kAction + "key Esc\n"), 0);
    EXPECT_EQ(material.text, "");
}

TEST_F(StoreSheet, StoreModeAppendsANamedRecord) {
    const std::string before = Kit_Read_File(store);
    material.text = "1\nneu\n";
    EXPECT_EQ(Run(kTabStore + Click(kX + 60, kB - 75 + 8) + "type Furnier\nkey Enter\n" + kAction), 0)
        << said;
    const std::string now = Kit_Read_File(store);
    ASSERT_EQ(now.rfind(before, 0), 0u) << now;
    EXPECT_NE(now.find("~~~~~ Furnier\r\n", before.size()), std::string::npos) << now;
    EXPECT_NE(now.find("1\r\nneu\r\n\r\n", before.size()), std::string::npos) << now;
}

TEST_F(StoreSheet, ChosenNameIsOverwrittenAfterTheQuestion) {
    material.text = "1\nneu\n";
    // Choosing an entry copies its name into the field; storing asks.
    EXPECT_EQ(Run(kTabStore + Row(0) + kAction + "answer yes\n"), 0) << said;
    EXPECT_NE(said.find("existiert bereits!"), std::string::npos) << said;
    const std::string now = Kit_Read_File(store);
    const std::string rest = Record("LASTSCHEMA", "Dach", "7") +
                             Record("HOLZWERKSTOFF", "Spanplatte", "1\r\nspan");
    ASSERT_EQ(now.rfind(rest, 0), 0u) << now;
    EXPECT_EQ(now.find("~~~~~ OSB\r\n"), rest.size() + 21) << now;
    EXPECT_NE(now.find("1\r\nneu\r\n\r\n"), std::string::npos);
}

// The name field: a chosen name is typed on behind its end; a name typed
// past the field's 48 characters keeps the first 48, and the field's note
// says so once.
TEST_F(StoreSheet, ChosenNameIsTypedOnAndALongNameIsCutOnlyWithAWord) {
    const auto one_by_one = [](const std::string& text) {
        std::string keys;
        for (char c : text) keys += std::string("type ") + c + "\nwait 2\n";
        return keys;
    };
    const std::string field = Click(kX + 60, kB - 75 + 8) + "wait 20\n";
    struct Case {
        const char* what;
        std::string keys;
        const char* stored;
        int notes;
    } cases[] = {
        {"weitergetippt", Row(0) + field + "key End\n" + one_by_one("-neu"), "~~~~~ OSB-neu\r\n", 0},
        // "Platte-12" five times and "ABC": 48 characters.
        {"zu lang", field + one_by_one("Platte-12Platte-12Platte-12Platte-12Platte-12ABCDEFG"),
         "~~~~~ Platte-12Platte-12Platte-12Platte-12Platte-12ABC\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        material.text = "1\nneu\n";
        EXPECT_EQ(Run(kTabStore + c.keys + "key Enter\n" + kAction), 0) << said;
        EXPECT_NE(Kit_Read_File(store).find(c.stored), std::string::npos) << Kit_Read_File(store);
        std::size_t n = 0;
        for (std::size_t at = said.find("Hinweis: Der Text kann höchstens 48 Zeichen lang sein; weitere Zeichen "
                                        "werden nicht übernommen.");
             at != std::string::npos; at = said.find("Hinweis:", at + 1))
            ++n;
        EXPECT_EQ(n, static_cast<std::size_t>(c.notes)) << said;
        TearDown();
    }
    SetUp();
}

TEST_F(StoreSheet, EditModeDeletesOnlyAfterOk) {
    const std::string before = Kit_Read_File(store);
    // Cancel drops the deletion.
    EXPECT_EQ(Run(kTabEdit + Row(0) + kDeleteButton + "key Esc\n"), 0);
    EXPECT_EQ(Kit_Read_File(store), before);
    EXPECT_EQ(Run(kTabEdit + Row(0) + kDeleteButton + kOkButton), 0);
    EXPECT_EQ(Kit_Read_File(store), Record("LASTSCHEMA", "Dach", "7") +
                                Record("HOLZWERKSTOFF", "Spanplatte", "1\r\nspan"));
}

TEST_F(StoreSheet, RenameKeepsBodyAndTime) {
    // The rename sheet, centred on the screen: 297, 314 .. 726, 453.
    const std::string rename = Click(kX + 304 + 30, kB - 43 + 10);
    const std::string field = Click(297 + 15 + 20, 314 + 69 + 8);
    const std::string ok = Click(297 + 389 + 15, 314 + 112 + 10);
    EXPECT_EQ(Run(kTabEdit + Row(0) + rename + field +
                  "key End\nkey Backspace\nkey Backspace\nkey Backspace\ntype Grobspan\nkey Enter\n" +
                  ok + kOkButton),
              0)
        << said;
    EXPECT_EQ(Kit_Read_File(store), Record("HOLZWERKSTOFF", "Grobspan", "1\r\nosb") +
                                Record("LASTSCHEMA", "Dach", "7") +
                                Record("HOLZWERKSTOFF", "Spanplatte", "1\r\nspan"));
}

// The rename box is for the new name: the keys typed right after the click
// on "umbenennen" go into its field (the old name marked, so that typing
// replaces it), Ctrl+A marks it again, Enter confirms the box and one Esc
// cancels it, without a click on the field. The store's own OK then writes.
TEST_F(StoreSheet, RenameBoxTakesTheKeysAtOnce) {
    const std::string rename = Click(kX + 304 + 30, kB - 43 + 10);
    struct Case {
        const char* keys;
        const char* name;  // the first record's name afterwards
    } cases[] = {
        {"type Grobspan\nkey Enter\n", "Grobspan"},
        {"type Grob\nkey ctrl+a\ntype Fein\nkey Enter\n", "Fein"},
        {"key End\ntype 2\nkey Enter\n", "OSB2"},
        // Esc cancels the box: the store's OK is then not usable (nothing
        // changed) and Esc leaves the store.
        {"type Grobspan\nkey Esc\n", "OSB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Kit_Write_File(store, Record("HOLZWERKSTOFF", "OSB", "1\r\nosb") + Record("LASTSCHEMA", "Dach", "7") +
                                  Record("HOLZWERKSTOFF", "Spanplatte", "1\r\nspan"));
        EXPECT_EQ(Run(kTabEdit + Row(0) + rename + c.keys + kOkButton + "key Esc\n"), 0) << said;
        EXPECT_EQ(Kit_Read_File(store), Record("HOLZWERKSTOFF", c.name, "1\r\nosb") +
                                    Record("LASTSCHEMA", "Dach", "7") +
                                    Record("HOLZWERKSTOFF", "Spanplatte", "1\r\nspan"));
    }
}

// The rename box says "neuer Name für OSB": the old name stands a word's
// space after the label, as the label's own words do. On its picture the
// text row has ink-free gaps of at least 3 pixels only between words
// (letters of one word stand at most 2 pixels apart): three of them,
// before "Name", before "für" and before "OSB". The box is centred on the
// 1024 x 768 screen: x 297, y 314 (512 - 215, 384 - 70); the label is drawn
// from x + 23 on the row y + 60.
TEST_F(StoreSheet, RenameBoxLeavesASpaceBeforeTheOldName) {
    const Kit_Scratch scratch("rename_box");
    const std::string picture = scratch.File("rename.png");
    const std::string rename = Click(kX + 304 + 30, kB - 43 + 10);
    EXPECT_EQ(Run(kTabEdit + Row(0) + rename + "snapshot " + picture + "\nkey Esc\nkey Esc\n"), 0) << said;
    int w = 0, h = 0;
    const std::vector<std::uint32_t> pixels = Kit_Read_Png(picture, &w, &h);
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    const int x1 = 297, y1 = 314;
    auto inked = [&](int x) {
        for (int y = y1 + 45; y <= y1 + 64; ++y)
            if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF) == 0) return true;
        return false;
    };
    int gaps = 0, run = 0, first = -1, last = -1;
    for (int x = x1 + 15; x < x1 + 300; ++x) {
        if (!inked(x)) {
            ++run;
            continue;
        }
        if (first < 0) first = x;
        else if (run >= 3) ++gaps;
        last = x;
        run = 0;
    }
    EXPECT_GE(first, x1 + 23);
    EXPECT_EQ(gaps, 3) << "ink from " << first << " to " << last;
}

}  // namespace

namespace {

// Esc leaves the sheet also while the pointer rests on the list (it was
// ignored there after a row had been chosen); nothing is loaded.
TEST_F(StoreSheet, EscOverTheListLeavesTheSheet) {
    for (const std::string& before : {std::string(), kTabLoad + Row(1), kTabStore + Row(0)}) {
        material.text.clear();
        EXPECT_EQ(Run(before + "key Esc\n" + kTabLoad + Row(1) + kAction), 0) << said;
        EXPECT_EQ(material.text, "");
    }
}

// A store that cannot be named says which part is missing, in a box with a
// title; the store file is left alone.
TEST_F(StoreSheet, StoreWithoutItsNameSaysWhatIsMissing) {
    const std::string before = Kit_Read_File(store);
    struct Case {
        bool zozu, program;
        const char* said;
    } cases[] = {
        {false, true, "die Umgebungsvariable ZOZU"},
        {true, false, "das Programm hat keinen Namen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        if (c.zozu) setenv("ZOZU", dir.c_str(), 1); else unsetenv("ZOZU");
        Set_CurOb_Programstring(c.program ? "WANDTAFEL" : nullptr);
        Psc_List("HOLZWERKSTOFF");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Psc_Rewrite_File("HOLZWERKSTOFF", nullptr), 1);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("== Gespeicherte Datensätze =="), std::string::npos) << told;
        EXPECT_NE(told.find(c.said), std::string::npos) << told;
    }
    setenv("ZOZU", dir.c_str(), 1);
    Set_CurOb_Programstring("WANDTAFEL");
    EXPECT_EQ(Kit_Read_File(store), before);
}

}  // namespace

// The keyboard alone: keys typed before any click go to the end of the
// text, one Esc leaves the sheet (keeping the old text), and one click on
// the close box or a button acts while text is being edited.
TEST_F(StoreSheets, CommentSheetByKeysAndOneClick) {
    struct Case {
        const char* name;
        std::string script;
        const char* expected;  // NULL: the old text comes back
    } cases[] = {
        // Typing goes on where Ctrl+End puts the cursor: behind the last
        // character of the text.
        {"typed without a click", "wait 20\ntype Dach\nwait 10\n" + kConfirm, "altDach"},
        {"one Esc", kIntoEditor + "type neu\nwait 10\nkey Esc\n", nullptr},
        {"one Esc without a click", "wait 20\ntype neu\nwait 10\nkey Esc\n", nullptr},
        // Tab leaves the text for the buttons (round to cancel, then help,
        // confirm), Shift+Tab back; Space presses the button.
        {"Tab to confirm", "type Dach\nkey Tab\nkey Tab\nkey Tab\nkey space\n", "altDach"},
        {"Shift+Tab to confirm", "type Dach\nkey Shift+Tab\nkey space\n", "altDach"},
        {"Tab round to the text", "type Da\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ntype ch\nkey Shift+Tab\nkey space\n",
         "altDach"},
        // Ctrl+A marks the whole text: typing replaces it.
        {"Ctrl+A replaces", "key Ctrl+A\ntype neu\n" + kConfirm, "neu"},
        {"one click on the close box", kIntoEditor + "type neu\nwait 10\n" + Click(803, 192), nullptr},
        {"one click on OK", kIntoEditor + "key Ctrl+End\ntype !\nwait 10\n" + kConfirm, "alt!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char* old = Mem_Strdup(__FILE__, __LINE__, "comment", "alt\n");
        // Nothing after the script's last step: a sheet still open then is
        // closed by the script's end, which the cases must not need.
        Script(c.script);
        testing::internal::CaptureStderr();
        char* result = Comment_Edit_Sheet(old, "Anmerkungen");
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Wt_Frame_Closed(), 0) << "the sheet waited for a second click or key";
        if (!c.expected) {
            EXPECT_EQ(result, old);
            EXPECT_STREQ(old, "alt\n");
        } else {
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(std::string(result).rfind(c.expected, 0), 0u) << result;
        }
        // A new text replaces the old one, which the sheet released.
        Mem_Free(__FILE__, __LINE__, "comment", result ? result : old);
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
    }
}
