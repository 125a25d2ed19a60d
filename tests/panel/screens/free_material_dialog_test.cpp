// The sheet "Freies Material" run headless with event scripts: the working
// copy and its defaults, OK and cancel, storing, loading, renaming and
// deleting materials through the data-set store behind the copy button,
// and the record's text form (round trip, old version, broken input).
#include "panel/screens/free_material_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "forms/areas/area.h"
#include "kit/files.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/screens/main_sheet.h"
#include "dialog_screen.h"
#include "tests/panel/panel_fixture.h"
#include "platform/bitmap.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/psc_store.h"
#include "tests/panel/test_run.h"

namespace {

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// A material with a distinct value in every field.
Free_Material_Record Sample_Material(const char* name) {
    Free_Material_Record m;
    std::memset(&m, 0, sizeof m);
    std::snprintf(m.name, sizeof m.name, "%s", name);
    m.material_kind = 6;
    m.density = 410;
    for (int j = 0; j < 4; ++j) {
        m.e_mean[j] = 4000 + 100 * j;
        m.g_mean[j] = 50 + j;
        m.f_m_k[j] = 18.5 + j;
        m.f_t_k[j] = 9.25 + j;
        m.f_c_k[j] = 15.75 + j;
        m.f_v_k[j] = 1.125 + j / 3.0;
    }
    for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 5; ++d) m.k_mod[c][d] = 0.2 + 0.05 * c + 0.1 * d;
    m.k_def[0] = 0.8;
    m.k_def[1] = 1.0;
    m.k_def[2] = 2.5;
    m.gamma_m = 1.3;
    m.embedding_formula = 1;
    m.embedding_coeffs[0] = 0.11;
    m.embedding_coeffs[1] = -0.3;
    m.embedding_coeffs[2] = 0.6;
    m.embedding_coeffs[3] = 1.0;
    return m;
}

void Expect_Same(const Free_Material_Record& a, const Free_Material_Record& b) {
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.material_kind, b.material_kind);
    EXPECT_EQ(a.embedding_formula, b.embedding_formula);
    auto near = [](double x, double y) { EXPECT_NEAR(x, y, 5e-7); };
    near(a.density, b.density);
    near(a.gamma_m, b.gamma_m);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        near(a.e_mean[j], b.e_mean[j]);
        near(a.g_mean[j], b.g_mean[j]);
        near(a.f_m_k[j], b.f_m_k[j]);
        near(a.f_t_k[j], b.f_t_k[j]);
        near(a.f_c_k[j], b.f_c_k[j]);
        near(a.f_v_k[j], b.f_v_k[j]);
        near(a.embedding_coeffs[j], b.embedding_coeffs[j]);
    }
    for (int c = 0; c < 3; ++c) {
        near(a.k_def[c], b.k_def[c]);
        for (int d = 0; d < 5; ++d) near(a.k_mod[c][d], b.k_mod[c][d]);
    }
}

// The record's text form through a temporary file.
std::string Written(Free_Material_Record m) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Free_Material(f, &m), 1);
    const std::string text = Kit_Stream_Bytes(f);
    std::fclose(f);
    return text;
}

int Read_Text(const std::string& text, Free_Material_Record* m) {
    FILE* f = Kit_Stream_Of(text);
    const int r = Read_Free_Material(f, m);
    std::fclose(f);
    return r;
}

// ---- Text form -------------------------------------------------------------------------

TEST(FreeMaterialTextForm, WritesTheThirteenLinesAndReadsThemBackEqual) {
    Free_Material_Record m = Sample_Material("OSB 3 Ausbau");
    m.f_v_k[0] = 1.0 / 3.0;
    m.embedding_coeffs[1] = -0.0;
    const std::string text = Written(m);
    const std::string head = " 2\n 6  410.000000\n OSB\xFE" "3\xFE" "Ausbau\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find(" 0.333333\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1.300000 \n 1 0.110000 0.000000 0.600000"), std::string::npos) << text;
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 13);
    // The record handed over keeps its blanks.
    EXPECT_STREQ(m.name, "OSB 3 Ausbau");

    Free_Material_Record back;
    std::memset(&back, 0x55, sizeof back);
    ASSERT_EQ(Read_Text(text, &back), 1);
    m.f_v_k[0] = 0.333333;
    m.embedding_coeffs[1] = 0;
    Expect_Same(back, m);
    // The store hands the body over with CR LF line ends.
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::memset(&back, 0, sizeof back);
    ASSERT_EQ(Read_Text(crlf, &back), 1);
    Expect_Same(back, m);
}

TEST(FreeMaterialTextForm, NamesWithLineEndsAndEmptyNames) {
    struct Case {
        const char* name;
        const char* read_back;
    } cases[] = {
        // A name is one line (its field takes no line end): white space of
        // any kind is kept as a blank, and ² and ⁿ (0xFD, 0xFC, once the
        // codes of a line end and a carriage return) come back as themselves.
        {"Zwei\nZeilen\r", "Zwei Zeilen "},
        {"kN/m\xFD \xFC", "kN/m\xFD \xFC"},
        {" Blank davor", " Blank davor"},
        {"", ""},  // written as one blank, so the next line is not taken for it
        {"x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Free_Material_Record m = Sample_Material(c.name), back = Sample_Material("alt");
        back.density = -1;
        ASSERT_EQ(Read_Text(Written(m), &back), 1);
        EXPECT_STREQ(back.name, c.read_back);
        EXPECT_DOUBLE_EQ(back.density, 410);
        EXPECT_DOUBLE_EQ(back.gamma_m, 1.3);
    }
}

TEST(FreeMaterialTextForm, VersionOneKeepsTheFormulaAndNoFileGivesZero) {
    Free_Material_Record m = Sample_Material("Alt");
    std::string text = Written(m);
    text.replace(0, 2, " 1");
    text.erase(text.rfind(" 1 0.11"));  // line 13
    Free_Material_Record back = Sample_Material("vorher");
    back.embedding_formula = 0;
    back.embedding_coeffs[0] = 7;
    ASSERT_EQ(Read_Text(text, &back), 1);
    EXPECT_STREQ(back.name, "Alt");
    EXPECT_EQ(back.embedding_formula, 0);
    EXPECT_DOUBLE_EQ(back.embedding_coeffs[0], 7);

    EXPECT_EQ(Write_Free_Material(nullptr, &m), 0);
    EXPECT_EQ(Read_Free_Material(nullptr, &m), 0);
}

TEST(FreeMaterialTextForm, ABodyNotReadWholeIsAFaultAndLeavesTheRecord) {
    const std::string good = Written(Sample_Material("OSB"));
    // The sample's rows (hand-written from Sample_Material and the writer):
    // line 2 " 6  410.000000", line 4 the first strength row of six values,
    // line 8 the first k_mod row (0.2 0.3 0.4 0.5 0.6), line 12 gamma_M
    // " 1.300000 ", line 13 the formula switch and four coefficients.
    const std::string kmod_row = " 0.200000 0.300000 0.400000 0.500000 0.600000\n";
    ASSERT_NE(good.find(kmod_row), std::string::npos) << good;
    struct Case {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"not a number", " 410.000000", " abc"},
        {"nan", " 410.000000", " nan"},
        {"beyond double", " 410.000000", " 1e999"},
        // 4e100 in 101 digits: once cut to 64 digits and read as 4e63.
        {"a long number", " 410.000000", " 4" + std::string(100, '0')},
        {"a value missing", kmod_row, " 0.200000 0.300000 0.400000 0.500000\n"},
        {"a value surplus", kmod_row, " 0.200000 0.300000 0.400000 0.500000 0.600000 0.7\n"},
        {"a value shifted to the next row", kmod_row + " 0.25", " 0.200000 0.300000 0.400000 0.500000\n 0.600000 0.25"},
        {"a row missing", kmod_row, ""},
        {"a row surplus", kmod_row, kmod_row + kmod_row},
        // k_mod lies between 0.2 and 1.2 in the sheet: 9.6 is outside.
        {"outside the sheet's range", kmod_row, " 9.600000 0.300000 0.400000 0.500000 0.600000\n"},
        {"the switch neither 0 nor 1", " 1 0.11", " 2 0.11"},
        {"no version", " 2\n", ""},
        {"an unknown version", " 2\n", " 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), c.from.size(), c.to);
        Free_Material_Record back = Sample_Material("x");
        back.density = 123;
        back.gamma_m = 1.7;
        const Free_Material_Record before = back;
        EXPECT_EQ(Read_Text(text, &back), 0);
        EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0) << "the record changed";
    }
    // Truncated and garbled bodies: read whole, or refused with the record
    // as it was; never a value that is not finite.
    unsigned seed = 7;
    int whole = 0;
    for (std::size_t cut = 0; cut <= good.size(); ++cut) {
        std::string text = good.substr(0, cut);
        for (char& ch : text) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 17 == 0) ch = static_cast<char>(seed >> 24);
        }
        Free_Material_Record back = Sample_Material("x");
        const Free_Material_Record before = back;
        if (Read_Text(text, &back) == 1) {
            ++whole;
            EXPECT_LT(std::strlen(back.name), sizeof back.name);
            for (double v : back.f_v_k) EXPECT_TRUE(std::isfinite(v));
            EXPECT_TRUE(std::isfinite(back.gamma_m));
        } else {
            EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0) << "cut at " << cut;
        }
    }
    // Only the whole body (its last line end or trailing blank cut at most)
    // can be read whole, and only when garbling spared it.
    EXPECT_LE(whole, 3);
    // A name longer than the record keeps its first 99 bytes.
    std::string text = good;
    text.replace(text.find("OSB"), 3, std::string(300, 'N'));
    Free_Material_Record back = Sample_Material("x");
    ASSERT_EQ(Read_Text(text, &back), 1);
    EXPECT_EQ(std::string(back.name), std::string(99, 'N'));
}

// ---- The sheet ---------------------------------------------------------------------------

class Free_Material_Dialog_Test : public ::testing::Test {
protected:
    panel_test::Project_Directory dir;
    std::string said;
    std::string store;

    static void SetUpTestSuite() {
        panel_test::Start_Dialog_Screen();
    }
    void SetUp() override {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        Set_Panel_Defaults(Panel_Data);
        Set_CurOb_Programstring("WANDTAFEL");
        store = std::string(std::getenv("ZOZU")) + "/WANDTAFEL.PSC";
        unlink(store.c_str());
    }
    void TearDown() override {
        unlink(store.c_str());
        Area_Delete_All();
        Exit_Prop_Sheets();
        Wt_Events_Reset();
    }

    // The sheet on the 1280 x 1024 screen of the main-screen tests: 285, 217
    // .. 994, 806.
    static constexpr int L = 285, T = 217, R = 994, B = 806;
    static int Px(int x) { return L + 10 + x; }
    static int Py(int y) { return T + 42 + y; }
    static std::string Ok() { return Click(R - 40 + 18, B - 29 + 12); }
    static std::string Cancel() { return Click(L + 14 + 18, B - 29 + 12); }
    static std::string Copy() { return Click(L + 221 + 18, B - 29 + 12); }
    static std::string Box(int x, int y) { return Click(Px(x) - 10, Py(y) - 4); }
    static std::string Field(int x, int y, const char* typed) {
        return Click(Px(x) + 10, Py(y) - 4) + "wait 50\ntype " + typed + "\nkey Enter\n";
    }
    // The store sheet, centred: x 408, y 232, bottom 792.
    static constexpr int SX = 408, SY = 232, SB = 792;  // the store sheet
    static constexpr int RX = 425, RY = 442;            // its rename sheet
    static std::string Store_As(const char* name) {
        return Copy() + Click(SX + 40, SY + 55) + Click(SX + 60, SB - 75 + 8) + "type " + name +
               "\nkey Enter\n" + Click(SX + 334 + 30, SB - 43 + 10);
    }
    static std::string Store_Row(int k) { return Click(SX + 23 + 100, SY + 103 + 24 + 31 * k); }
    static std::string Load(int k) {
        return Copy() + Click(SX + 120, SY + 55) + Store_Row(k) + Click(SX + 334 + 30, SB - 43 + 10);
    }

    void Run(const std::string& script, int s) {
        Wt_Events_Reset();
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "test"), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Free_Material_Dialog(&Panel_Data, s), 0);
        said = testing::internal::GetCapturedStderr();
    }
};

TEST_F(Free_Material_Dialog_Test, OpensWithDefaultsThatReachThePanelOnlyOnOk) {
    struct Case {
        const char* name;
        int kind;
        bool ok;
        const char* name_after;
        int kind_after;
    } cases[] = {
        // OK without a change keeps the record: the defaults are only shown
        // (a record of zeros is refused, the script's end cancels).
        {"", 0, true, "", 0},
        {"x", 9, true, "x", 9},
        {"ab", 4, true, "ab", 4},
        {"", 0, false, "", 0},
        {"Gipsfaser", 5, false, "Gipsfaser", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s = 0; s < 2; ++s) {
            Set_Panel_Defaults(Panel_Data);
            Free_Material_Record& r = Panel_Data.free_materials[s];
            std::snprintf(r.name, sizeof r.name, "%s", c.name);
            r.material_kind = c.kind;
            const Free_Material_Record other = Panel_Data.free_materials[1 - s];
            Run(c.ok ? Ok() : Cancel(), s);
            EXPECT_STREQ(r.name, c.name_after);
            EXPECT_EQ(r.material_kind, c.kind_after);
            EXPECT_EQ(std::memcmp(&other, &Panel_Data.free_materials[1 - s], sizeof other), 0);
        }
    }
}

TEST_F(Free_Material_Dialog_Test, OkOnAnUntouchedMaterialOfZerosSaysWhichValueIsMissing) {
    // A new free material holds zeros: E_mean 0 is no material. OK names
    // the first value outside its range and the sheet stays (the cancel
    // after it still finds the sheet); the panel keeps its record.
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        Set_Panel_Defaults(Panel_Data);
        std::memset(&Panel_Data.free_materials[s], 0, sizeof Panel_Data.free_materials[s]);
        const Free_Material_Record before = Panel_Data.free_materials[s];
        Run(Ok() + Cancel(), s);
        EXPECT_NE(said.find("Ungültige Eingabe"), std::string::npos) << said;
        EXPECT_NE(said.find("Beplankung " + std::to_string(s + 1)), std::string::npos) << said;
        EXPECT_NE(said.find("Emean Plattenbeanspruchung parallel: 0 N/mm² ist zu klein"), std::string::npos) << said;
        EXPECT_EQ(std::memcmp(&before, &Panel_Data.free_materials[s], sizeof before), 0);
    }
    // A sound material that was not touched is taken as it is, without a word.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.free_materials[0] = Sample_Material("Sperrholz BFU");
    Run(Ok(), 0);
    EXPECT_EQ(said.find("Ungültige Eingabe"), std::string::npos) << said;
}

TEST_F(Free_Material_Dialog_Test, OpeningLeavesThePointerWhereTheUserPutIt) {
    // The pointer rests on the main sheet's page, left of the sheet; the
    // sheet opens and closes on Esc, and the pointer has not moved.
    Panel_Data.free_materials[0] = Sample_Material("Sperrholz BFU");
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 20\nkey Escape\n", "test"), 0);
    msStCu(100, 700);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Free_Material_Dialog(&Panel_Data, 0), 0);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(M_XPOS, 100);
    EXPECT_EQ(M_YPOS, 700);
}

TEST_F(Free_Material_Dialog_Test, EditsTypeFactorsAndFormulaOnTheCopy) {
    Panel_Data.free_materials[0] = Sample_Material("Sperrholz BFU");
    Panel_Data.free_materials[0].embedding_formula = 0;
    const Free_Material_Record before = Panel_Data.free_materials[0];
    // "Spanplatte", k_mod of class 2 "kurz", gamma_M, the formula switched on
    // and its factor typed (its field is usable at the next drawing).
    const std::string edits = Box(45, 140) + Field(170, 290, "0.77") + Field(110, 425, "1.1") + Box(40, 455) +
                              Field(65, 485, "0.082") + Field(500, 430, "650");
    Run(edits + Cancel(), 0);
    EXPECT_EQ(std::memcmp(&before, &Panel_Data.free_materials[0], sizeof before), 0);
    Run(edits + Ok(), 0);
    const Free_Material_Record& r = Panel_Data.free_materials[0];
    EXPECT_EQ(r.material_kind, 7);
    EXPECT_DOUBLE_EQ(r.k_mod[1][3], 0.77);
    EXPECT_DOUBLE_EQ(r.gamma_m, 1.1);
    EXPECT_EQ(r.embedding_formula, 1);
    EXPECT_DOUBLE_EQ(r.embedding_coeffs[0], 0.082);
    EXPECT_DOUBLE_EQ(r.density, 650);
    // The formula switched off: its fields refuse input but keep their values.
    Run(Box(40, 455) + Ok(), 0);
    EXPECT_EQ(r.embedding_formula, 0);
    Run(Field(65, 485, "9") + Ok(), 0);
    EXPECT_DOUBLE_EQ(r.embedding_coeffs[0], 0.082);
}

// A letter or a digit typed on the material kinds or the formula box (the
// focus there after a click) is dropped: the dialog goes on drawing and the
// next field takes its value. The fourth kind (y 140) is 4 + 3 = 7.
TEST_F(Free_Material_Dialog_Test, KeysAControlDoesNotUseAreDropped) {
    struct Case {
        const char* control;
        std::string press;
        int kind, formula;
    } cases[] = {
        {"kind radio", Box(45, 140), 7, 0},
        {"formula box", Box(40, 455), 4, 1},
    };
    for (const Case& c : cases)
        for (const char* typed : {"x", "7", "Qz5"}) {
            Panel_Data.free_materials[0] = Sample_Material("Sperrholz BFU");
            Panel_Data.free_materials[0].material_kind = 4;
            Panel_Data.free_materials[0].embedding_formula = 0;
            Run(c.press + "type " + typed + "\n" + Field(110, 425, "1.1") + Ok(), 0);
            const Free_Material_Record& r = Panel_Data.free_materials[0];
            EXPECT_EQ(r.material_kind, c.kind) << c.control << " " << typed;
            EXPECT_EQ(r.embedding_formula, c.formula) << c.control << " " << typed;
            EXPECT_DOUBLE_EQ(r.gamma_m, 1.1) << c.control << " " << typed;
        }
}

TEST_F(Free_Material_Dialog_Test, StoredMaterialReloadsEqualAndSurvivesTheProjectFile) {
    const Free_Material_Record osb = Sample_Material("OSB 3 Ausbau 18 mm");
    Panel_Data.free_materials[0] = osb;
    // Stored under a name; the sheet is then cancelled: the panel is as before.
    Run(Store_As("Mein OSB") + Cancel(), 0);
    const std::string file = Kit_Read_File(store);
    EXPECT_NE(file.find("##### HOLZWERKSTOFF\r\n~~~~~ Mein OSB\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find(" OSB\xFE" "3\xFE" "Ausbau\xFE" "18\xFEmm\r\n"), std::string::npos) << file;

    // Loaded into the other sheathing's empty record, then cancelled: nothing.
    std::memset(&Panel_Data.free_materials[1], 0, sizeof(Free_Material_Record));
    Run(Load(0) + Cancel(), 1);
    EXPECT_EQ(Panel_Data.free_materials[1].material_kind, 0);
    // Loaded and confirmed: every field as stored.
    Run(Load(0) + Ok(), 1);
    Expect_Same(Panel_Data.free_materials[1], osb);

    // Both records through the project file.
    Panel_Data.sheathing_ints.sheathing_material[1] = PANEL_FREE_MATERIAL;
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    Set_Panel_Defaults(Panel_Data);
    Read_Data_File(Test_Run());
    Expect_Same(Panel_Data.free_materials[0], osb);
    Expect_Same(Panel_Data.free_materials[1], osb);
}

// A stored material whose figure is out of every bound: the message names
// the store, the line and the reason, each line of it short.
TEST_F(Free_Material_Dialog_Test, ExtremeFiguresOfAStoredMaterialKeepTheMessageShort) {
    std::string body = Written(Sample_Material("OSB"));
    ASSERT_NE(body.find(" 410.000000"), std::string::npos) << body;
    const std::string figures[] = {
        "1e308", "-1e308", "1e-308", "4.9e-324", "2.5e-310", "99999999999999999999", "1e999",
        std::string(400, '9'), "-" + std::string(320, '7'), std::string(300, 'x'), std::string(150, '9'),
    };
    for (const std::string& figure : figures) {
        SCOPED_TRACE(figure.substr(0, 30));
        std::string damaged = body;
        damaged.replace(damaged.find(" 410.000000"), 11, " " + figure);
        std::string crlf;
        for (char c : damaged) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Kit_Write_File(store, "##### HOLZWERKSTOFF\r\n~~~~~ Platte\r\n~~~~~ 5\r\n" + crlf + "\r\n");
        Free_Material_Record back = Sample_Material("x");
        Psc_Set_Caller(
            &back, [](FILE* f, void* r) { return Read_Free_Material(f, static_cast<Free_Material_Record*>(r)); },
            [](FILE* f, void* r) {
                return Write_Free_Material(f, static_cast<Free_Material_Record*>(r));
            });
        testing::internal::CaptureStderr();
        Psc_List("HOLZWERKSTOFF");
        Psc_Select(0);
        const int read = Psc_Read_Record();
        said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, 0);
        ASSERT_NE(said.find(store + ", Zeile 5: "), std::string::npos) << said.substr(0, 300);
        std::istringstream lines(said);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), store.size() + 100) << line.substr(0, 300);
    }
}

TEST_F(Free_Material_Dialog_Test, StoreEntriesAreRenamedAndDeletedFromTheSheet) {
    Panel_Data.free_materials[0] = Sample_Material("Spanplatte P5");
    Run(Store_As("Erste") + Store_As("Zweite") + Cancel(), 0);
    std::string file = Kit_Read_File(store);
    ASSERT_NE(file.find("~~~~~ Erste\r\n"), std::string::npos) << said;
    ASSERT_NE(file.find("~~~~~ Zweite\r\n"), std::string::npos);

    // Edit tab: the first entry renamed (the rename sheet centred),
    // then the second deleted, confirmed with the store sheet's OK.
    const std::string edit_tab = Click(SX + 190, SY + 55);
    const std::string rename = Click(SX + 304 + 30, SB - 43 + 10);
    const std::string field = Click(RX + 15 + 20, RY + 69 + 8);
    const std::string rename_ok = Click(RX + 389 + 15, RY + 112 + 10);
    const std::string remove = Click(SX + 271 + 15, SB - 43 + 10);
    const std::string store_ok = Click(SX + 410 + 15, SB - 43 + 10);
    std::string erase;
    for (int i = 0; i < 8; ++i) erase += "key Backspace\n";
    Run(Copy() + edit_tab + Store_Row(0) + rename + field + "key End\n" + erase + "type Grobspan\nkey Enter\n" +
            rename_ok + Store_Row(1) + remove + store_ok + Ok(),
        0);
    file = Kit_Read_File(store);
    EXPECT_NE(file.find("~~~~~ Grobspan\r\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("~~~~~ Erste"), std::string::npos) << file;
    EXPECT_EQ(file.find("~~~~~ Zweite"), std::string::npos) << file;
    // The renamed entry still loads the material.
    std::memset(&Panel_Data.free_materials[1], 0, sizeof(Free_Material_Record));
    Run(Load(0) + Ok(), 1);
    Expect_Same(Panel_Data.free_materials[1], Sample_Material("Spanplatte P5"));
}

}  // namespace

namespace {
// A name padded with blanks (the default and old files) is shown without
// them: what is typed at its end follows the name and is kept.
TEST_F(Free_Material_Dialog_Test, PaddedNameIsEditedWithoutItsBlanks) {
    Free_Material_Record& r = Panel_Data.free_materials[0];
    r = Sample_Material("OSB 3          ");
    Panel_Data.fastener_codes.sheathing_service_class[0] = 1;
    Run(Click(Px(76) + 10, Py(30) - 4) + "wait 50\nkey End\ntype  neu\nkey Enter\nwait 20\n" + Ok(), 0);
    EXPECT_STREQ(r.name, "OSB 3 neu") << said;
}
}  // namespace

namespace {
// The close handler's part that matters here: the program's close question,
// its back keeping the frame open, Ja and Nein letting it close.
int Ask_As_On_Close() { return Main_Ask_Save() < 0 ? RWB_CLOSE_REFUSE : RWB_CLOSE_ACCEPT; }

// The frame closed with the sheet open and " Test" typed behind the name
// "GKB" (the edit still open): values OK would take are taken as by OK
// without a question of the sheet's own; values OK would refuse (E_mean 0)
// are named in the close question, which says they are dropped; its back
// returns to the sheet with every value as typed, where the user mends the
// value and confirms.
TEST_F(Free_Material_Dialog_Test, AClosedFrameTakesTheValuesOrNamesThemAsDropped) {
    const std::string dropped = "Die Eingaben in \"Freies Material\" sind unvollständig und werden verworfen.";
    const std::string back = "(Schließfeld oder Esc: zurück zu \"Freies Material\")";
    const std::string why = "Emean Plattenbeanspruchung parallel: 0 N/mm² ist zu klein";
    struct Case {
        const char* label;
        double e_mean;       // E_mean parallel of the record before
        std::string script;  // after " Test" was typed
        const char* name;    // the record's name afterwards
        double e_after;      // its E_mean parallel afterwards
        int questions;       // close questions naming the dropped entries
    };
    const Case cases[] = {
        {"vollständig", 4000, "close\n", "GKB Test", 4000, 0},
        {"unvollständig, Ja", 0, "answer yes\nclose\n", "GKB", 0, 1},
        {"unvollständig, Nein", 0, "answer no\nclose\n", "GKB", 0, 1},
        {"unvollständig, zurück", 0, "answer back\nclose\nwait 50\n" + Field(500, 95, "4930") + Ok(), "GKB Test", 4930, 1},
    };
    RWBSetCloseFct(Ask_As_On_Close);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.fastener_codes.sheathing_service_class[0] = 1;
        Free_Material_Record& r = Panel_Data.free_materials[0];
        r = Sample_Material("GKB");
        r.e_mean[0] = c.e_mean;
        Run(Click(Px(76) + 10, Py(30) - 4) + "wait 50\nkey End\ntype  Test\nwait 20\n" + c.script, 0);
        EXPECT_STREQ(r.name, c.name) << said;
        EXPECT_EQ(r.e_mean[0], c.e_after);
        int n = 0;
        for (std::size_t at = said.find(dropped); at != std::string::npos; at = said.find(dropped, at + 1)) ++n;
        EXPECT_EQ(n, c.questions) << said;
        EXPECT_EQ(said.find(back) != std::string::npos, c.questions > 0) << said;
        EXPECT_EQ(said.find(why) != std::string::npos, c.questions > 0) << said;
    }
    RWBSetCloseFct(nullptr);
}
}  // namespace

namespace {
// The material of sheathing 1 while the close question is asked.
int Material_When_Asked = 0;
int Ask_Noting_The_Material() {
    Material_When_Asked = Panel_Data.sheathing_ints.sheathing_material[0];
    return Ask_As_On_Close();
}

// "Freies Mat." chosen and its sheet left without a material that computes
// (a new one of zeros): the sheathing is not left on it. While the close
// question is asked (which may save) the board before it stands in its
// place, the defaults' OSB here where no main sheet noted another, and the
// question says so; back in the sheet the free material is chosen again.
// A cancel puts the board back and the status line says so. A free
// material that computes stays chosen.
TEST_F(Free_Material_Dialog_Test, AnIncompleteNewMaterialGivesWayToTheBoardBefore) {
    const std::string kept = "Beplankung 1 behält ihr bisheriges Material (OSB";
    struct Case {
        const char* label;
        bool sound;          // the panel's free material computes
        std::string script;
        int asked;           // the material while the close question was asked (0: none asked)
        int after;
        bool said;           // the board kept named
    };
    const Case cases[] = {
        {"closed, Ja", false, "answer yes\nclose\n", 4, 4, true},
        {"closed, Nein", false, "answer no\nclose\n", 4, 4, true},
        {"closed, back, then cancelled", false, "answer back\nclose\nwait 50\n" + Cancel(), 4, 4, true},
        {"cancelled", false, Cancel(), 0, 4, true},
        {"sound, cancelled", true, Cancel(), 0, PANEL_FREE_MATERIAL, false},
    };
    RWBSetCloseFct(Ask_Noting_The_Material);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
        Panel_Data.fastener_codes.sheathing_service_class[0] = 1;
        if (c.sound)
            Panel_Data.free_materials[0] = Sample_Material("GKB");
        else
            std::memset(&Panel_Data.free_materials[0], 0, sizeof Panel_Data.free_materials[0]);
        Material_When_Asked = 0;
        Run(c.script, 0);
        EXPECT_EQ(Material_When_Asked, c.asked) << said;
        EXPECT_EQ(Panel_Data.sheathing_ints.sheathing_material[0], c.after) << said;
        EXPECT_EQ(said.find(kept) != std::string::npos, c.said) << said;
    }
    // Back in the sheet the free material is chosen again: a value typed
    // there and OK take it.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    Panel_Data.free_materials[0] = Sample_Material("GKB");
    Panel_Data.free_materials[0].e_mean[0] = 0;
    Run("answer back\nclose\nwait 50\n" + Field(500, 95, "4930") + Ok(), 0);
    EXPECT_EQ(Material_When_Asked, 4) << said;
    EXPECT_EQ(Panel_Data.sheathing_ints.sheathing_material[0], PANEL_FREE_MATERIAL) << said;
    EXPECT_EQ(Panel_Data.free_materials[0].e_mean[0], 4930) << said;
    RWBSetCloseFct(nullptr);
}
}  // namespace

namespace {
// Return in the store sheet's name field stores under the name typed and
// closes the store sheet, as " speichern" does: the free material's sheet
// then takes the next value typed. A name of blanks is refused with the
// store's message and the store sheet stays.
TEST_F(Free_Material_Dialog_Test, ReturnInTheStoreNameFieldStoresAndCloses) {
    const std::string name_field = Copy() + Click(SX + 40, SY + 55) + Click(SX + 60, SB - 75 + 8);
    Panel_Data.free_materials[0] = Sample_Material("OSB 3 Ausbau 18 mm");
    Run(name_field + "type Mein OSB\nkey Enter\nwait 50\n" + Field(110, 425, "1.1") + Ok(), 0);
    EXPECT_NE(Kit_Read_File(store).find("~~~~~ Mein OSB\r\n"), std::string::npos) << said;
    EXPECT_DOUBLE_EQ(Panel_Data.free_materials[0].gamma_m, 1.1) << said;

    unlink(store.c_str());
    Panel_Data.free_materials[0] = Sample_Material("OSB 3 Ausbau 18 mm");
    // Esc then leaves the store sheet, still open, and the free material's
    // sheet takes the value typed next.
    Run(name_field + "type    \nkey Enter\nwait 50\nkey Escape\nwait 50\n" + Field(110, 425, "1.2") + Ok(), 0);
    EXPECT_NE(said.find("Bitte geben Sie einen lesbaren Namen"), std::string::npos) << said;
    EXPECT_EQ(Kit_Read_File(store).find("~~~~~"), std::string::npos) << said;
    EXPECT_DOUBLE_EQ(Panel_Data.free_materials[0].gamma_m, 1.2) << said;
}
}  // namespace
