// Every character a text field takes, through every kind of text the
// program keeps: typed into the field (what the field keeps or refuses at
// the key, and says), then saved by the real writers and read back into a
// fresh record by the real readers (the project file's one-line texts and
// remarks, the free material's record in the data-set store, the store's
// names). What comes back is what was typed; a character a file cannot hold
// is refused at the key with a note, never changed on reopening.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/comment_sheet.h"
#include "kit/screen.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "output/olimarkup.h"
#include "page_screen.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/page_loads.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "support/psc_store.h"
#include "support/urto.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"
#include "main_screen_fixture.h"

namespace {

// Every byte a text field takes from the keyboard: the printable bytes of
// the code page, 0x20 to 0xFF without 0x7F, and ¶ (0x14) and § (0x15).
std::string Hex(unsigned char b) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

// The script line that types the byte as its key: the key code for the
// printable bytes, the character for ¶ and §.

// The one-line texts of the project file: a load case's remark and a free
// material's name. Blanks are the byte 0xFE there, so ■ alone cannot be
// kept; ² (0xFD) and ⁿ (0xFC) are signs like any other.
bool Line_Keeps(unsigned char b) { return b != 0xFE; }
// The remarks: blanks are '~' there.
bool Remarks_Keep(unsigned char b) { return b != '~'; }
// The output list prints both kinds of text, and there the byte 0xCE (╬)
// and the next byte are markup: a "╬b" typed would print nothing of itself
// and set the rest in bold. The fields take neither ╬ nor what their file
// cannot keep.
bool Line_Field_Takes(unsigned char b) { return Line_Keeps(b) && b != 0xCE; }
bool Remarks_Field_Takes(unsigned char b) { return Remarks_Keep(b) && b != 0xCE; }

// The text as the list prints it: its markup spans read as the list's
// readers read them; "" when any part of it is markup (an attribute, a tab,
// a mark or an object) rather than the text itself.
std::string Printed(const std::string& text) {
    std::string printed;
    for (const Oli_Span& span : Oli_Parse_Markup(text.c_str())) {
        if (span.kind == OLI_SPAN_BREAK) {
            printed += '\n';
            continue;
        }
        if (span.kind != OLI_SPAN_TEXT || span.attributes != 0) return "";
        printed += span.text;
    }
    return printed;
}

// The note an editor shows for a byte it refuses, as standard error has it.
std::string Refusal_Note(unsigned char b) {
    return cp437::To_Utf8("Das Zeichen "_cp + std::string(1, static_cast<char>(b)) +
                          " kann hier nicht gespeichert werden"_cp);
}

class Typed_Bytes : public panel_test::Main_Screen {};

// A remark typed on the load page: every byte the file keeps and the list
// prints as itself is taken, ■ and ╬ are refused with a note naming them.
TEST_F(Typed_Bytes, LoadRemarkFieldTakesWhatTheFileKeepsAndRefusesTheRest) {
    const std::vector<unsigned char> bytes = Kit_Typable_Bytes();
    Panel_Data.input_mode = 1;
    // In runs of 28 between 'x' and 'y' (the field holds 30).
    for (std::size_t from = 0; from < bytes.size(); from += 28) {
        const std::size_t to = std::min(bytes.size(), from + 28);
        std::string script = panel_test::Page_At("click", 735, 122 - 4) + "wait 50\nkey x\n";
        std::string kept = "x";
        std::vector<unsigned char> refused;
        for (std::size_t i = from; i < to; ++i) {
            script += Kit_Key_Line(bytes[i]);
            if (Line_Field_Takes(bytes[i])) kept += static_cast<char>(bytes[i]);
            else refused.push_back(bytes[i]);
        }
        script += "key y\nkey Enter\n";
        kept += 'y';
        // Each run on a fresh screen (the script's end closed the last one).
        TearDown();
        SetUp();
        Panel_Data.input_mode = 1;
        testing::internal::CaptureStderr();
        panel_test::Run_Page([](int area) { Draw_Characteristic_Loads_Page(area); }, script);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string remark = Panel_Data.load_cases[1].remark;
        EXPECT_EQ(remark, kept) << Hex(bytes[from]) << ".." << Hex(bytes[to - 1]);
        EXPECT_EQ(Printed(remark), remark) << "the list prints the remark otherwise, " << Hex(bytes[from]) << ".."
                                           << Hex(bytes[to - 1]);
        for (unsigned char b : refused) EXPECT_NE(said.find(Refusal_Note(b)), std::string::npos) << Hex(b) << said;
        if (refused.empty()) {
            EXPECT_EQ(said.find("kann hier nicht gespeichert werden"), std::string::npos) << said;
        }
    }
}

// The remarks typed in their editor ("Vorbemerkungen"): the same, with '~'
// and ╬ refused.
TEST_F(Typed_Bytes, RemarksEditorTakesWhatTheFileKeepsAndRefusesTheRest) {
    const std::vector<unsigned char> bytes = Kit_Typable_Bytes();
    std::string script = "wait 50\nkey x\n";
    // Typed at the caret, which the sheet puts before the text's last line
    // end.
    std::string kept = "Altx";
    std::vector<unsigned char> refused;
    for (unsigned char b : bytes) {
        script += Kit_Key_Line(b);
        if (Remarks_Field_Takes(b)) kept += static_cast<char>(b);
        else refused.push_back(b);
    }
    script += "key y\n";
    kept += "y\n";
    // The script's end closes the sheet, which takes the text as confirmed.
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "remarks"), 0);
    Comment_Sheet_Refuse_Next(PROJECT_REMARKS_UNKEPT);
    char* given = Mem_Strdup(__FILE__, __LINE__, "test", "Alt\n");
    testing::internal::CaptureStderr();
    char* remarks = Comment_Edit_Sheet(given, "Vorbemerkungen");
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(remarks, nullptr);
    const std::string text = remarks;
    Mem_Free(__FILE__, __LINE__, "test", remarks);
    EXPECT_EQ(text, kept);
    EXPECT_EQ(Printed(text), text) << "the list prints the remarks otherwise";
    for (unsigned char b : refused) EXPECT_NE(said.find(Refusal_Note(b)), std::string::npos) << Hex(b);
}

// Each byte in a text of each kind, written by the real writers and read
// back into a fresh record: kept, but for the one byte each file codes
// blanks with (which the fields refuse at the key).
TEST_F(Typed_Bytes, EveryByteOfEveryTextKindComesBackFromTheFiles) {
    Set_CurOb_Programstring("WANDTAFEL");
    const std::string store = std::string(std::getenv("ZOZU")) + "/WANDTAFEL.PSC";
    for (unsigned char b : Kit_Typable_Bytes()) {
        const std::string typed = std::string("x") + static_cast<char>(b) + "y";
        // The project file: a load remark, a free material's name, the
        // remarks (with a line end after the byte).
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.header.sheathing2_like_1 = 0;
        Panel_Data.sheathing_ints.sheathing_material[1] = PANEL_FREE_MATERIAL;
        std::snprintf(Panel_Data.load_cases[2].remark, PANEL_REMARK_SIZE, "%s", typed.c_str());
        std::snprintf(Panel_Data.free_materials[1].name, sizeof Panel_Data.free_materials[1].name, "%s",
                      typed.c_str());
        const std::string remarks = typed + "\nz";
        Panel_Data.remarks = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "remarks", remarks.size() + 1, 1));
        std::memcpy(Panel_Data.remarks, remarks.c_str(), remarks.size());
        ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); }), "");
        Set_Panel_Defaults(Panel_Data);
        EXPECT_EQ(Kit_Stderr_Of([] { Read_Data_File(Test_Run()); }), "") << Hex(b);
        const std::string blank_for_b = std::string("x y");
        EXPECT_EQ(std::string(Panel_Data.load_cases[2].remark), Line_Keeps(b) ? typed : blank_for_b)
            << "load remark, byte " << Hex(b);
        EXPECT_EQ(std::string(Panel_Data.free_materials[1].name), Line_Keeps(b) ? typed : blank_for_b)
            << "free material name, byte " << Hex(b);
        ASSERT_NE(Panel_Data.remarks, nullptr) << Hex(b);
        EXPECT_EQ(std::string(Panel_Data.remarks), Remarks_Keep(b) ? remarks : "x y\nz")
            << "remarks, byte " << Hex(b);

        // The store: the material's record stored under a name holding the
        // byte, listed and loaded into a fresh record.
        unlink(store.c_str());
        Free_Material_Record stored{};
        std::snprintf(stored.name, sizeof stored.name, "%s", typed.c_str());
        stored.material_kind = 6;
        stored.density = 410;
        for (int j = 0; j < 4; ++j) {
            stored.e_mean[j] = 4000;
            stored.g_mean[j] = 50;
            stored.f_m_k[j] = 18.5;
            stored.f_t_k[j] = 9.25;
            stored.f_c_k[j] = 15.75;
            stored.f_v_k[j] = 1.125;
        }
        for (int c = 0; c < 3; ++c)
            for (int d = 0; d < 5; ++d) stored.k_mod[c][d] = 0.2 + 0.05 * c + 0.1 * d;
        for (double& k : stored.k_def) k = 1.0;
        stored.gamma_m = 1.3;
        stored.embedding_formula = 1;
        for (double& e : stored.embedding_coeffs) e = 0.1;
        Psc_Set_Caller(&stored, [](FILE* f, void* r) { return Read_Free_Material(f, static_cast<Free_Material_Record*>(r)); },
                       [](FILE* f, void* r) { return Write_Free_Material(f, static_cast<Free_Material_Record*>(r)); });
        Psc_List("HOLZWERKSTOFF");
        ASSERT_EQ(Psc_Rewrite_File("HOLZWERKSTOFF", typed.c_str()), 0) << Hex(b);
        Free_Material_Record loaded{};
        Psc_Set_Caller(&loaded, [](FILE* f, void* r) { return Read_Free_Material(f, static_cast<Free_Material_Record*>(r)); },
                       [](FILE* f, void* r) { return Write_Free_Material(f, static_cast<Free_Material_Record*>(r)); });
        ASSERT_EQ(Psc_List("HOLZWERKSTOFF"), 1) << Hex(b);
        EXPECT_EQ(std::string(Psc_Entry(0)->name), typed) << "store name, byte " << Hex(b);
        Psc_Select(0);
        EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Psc_Read_Record(), 1); }), "") << Hex(b);
        EXPECT_EQ(std::string(loaded.name), Line_Keeps(b) ? typed : blank_for_b)
            << "stored material name, byte " << Hex(b);
    }
    unlink(store.c_str());
    Set_Panel_Defaults(Panel_Data);
}

// "kN/m²" as engineers type it: through the field, the file and back.
TEST_F(Typed_Bytes, SquareMetresSurviveSaveAndReopen) {
    Panel_Data.input_mode = 1;
    panel_test::Run_Page([](int area) { Draw_Characteristic_Loads_Page(area); },
                         panel_test::Page_At("click", 735, 122 - 4) + "wait 50\ntype Decke 2,5 kN/m²\nkey Enter\n");
    const std::string typed = "Decke 2,5 kN/m"_cp + std::string(1, '\xFD');
    ASSERT_EQ(std::string(Panel_Data.load_cases[1].remark), typed);
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    Set_Panel_Defaults(Panel_Data);
    Read_Data_File(Test_Run());
    EXPECT_EQ(std::string(Panel_Data.load_cases[1].remark), typed);
    Set_Panel_Defaults(Panel_Data);
}

// ---- The program itself, saved by one process and read by the next ----

// A sample installation and the sample project; the program run headless
// at 1024 x 768 on an event script, a fresh process each run.
class Typed_Bytes_Program : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(root_ + "/exec/Q7-Vndrl");
        fs::create_directory_symlink(std::string(WT_SOURCE_DIR) + "/data", root_ + "/exec/Q7-Vndrl/DATA");
        for (const auto& e : fs::directory_iterator(std::string(WT_SOURCE_DIR) + "/data/bitmaps"))
            if (e.path().extension() == ".bmp") fs::create_symlink(e.path(), root_ + "/exec/" + e.path().filename().string());
        fs::create_directories(root_ + "/projekt");
        for (const char* f : {"W1_01.inp", "W1_01.txt"})
            fs::copy_file(std::string(WT_SOURCE_DIR) + "/data/sample/" + f, root_ + "/projekt/" + f);
    }
    // Runs the program on the script; its exit status.
    int Run(const std::string& script) {
        Kit_Write_File(root_ + "/script.txt", script);
        const std::vector<std::string> environment = {
            "EXEC=" + root_ + "/exec", "DATA=" + installation_.Data(), "TEMP=" + root_ + "/temp",
            "ZOZU=" + root_ + "/zozu", "WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1024x768",
            "WT_EVENT_SCRIPT=" + root_ + "/script.txt"};
        return panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, root_ + "/projekt",
                                       environment, root_ + "/stderr.txt");
    }
    const Kit_Installation installation_;
    const std::string root_ = installation_.Root();
};

// The inside of the remark field of LF 2 on tab 5 at 1024 x 768 (its box
// 721, 162 .. 978, 184), as the pixels of a snapshot.
std::vector<std::uint32_t> Remark_Field(const std::string& png) {
    const panel_test::Picture shot(png);
    std::vector<std::uint32_t> inside;
    for (int y = 165; y < 182; ++y)
        for (int x = 724; x < 974; ++x) inside.push_back(static_cast<std::uint32_t>(shot.At(x, y)));
    return inside;
}

// "Decke 2,5 kN/m²" typed into a load remark and a free material named
// "Platte m²ⁿ", saved by Ctrl+S: the next process shows the remark in its
// field as it stood typed, and its list prints both as typed (CP437: ²
// 0xFD, ⁿ 0xFC). Before, the next process read ² as a line end and ⁿ as a
// carriage return: the remark printed as "Decke 2,5 kN/m".
TEST_F(Typed_Bytes_Program, SquaredAndSuperscriptNComeBackInTheNextProcess) {
    // Tab 5 (256, 28), the remark of LF 2 (744, 173); tab 2 (88, 28),
    // "Freies Mat." of sheathing 1 (60, 306), "Parameter" (77, 338): the
    // sheet opens on the name, marked; two Tabs to the first k_mod, every
    // value 1 (19 k_mod, k_def and gamma_M, past the check box the 22 of E,
    // G and the strengths), the density 650, four Tabs to OK.
    std::string script = "wait 50\nclick 256 28\nwait 100\nclick 744 173\nwait 50\nkey Ctrl+A\n"
                         "type Decke 2,5 kN/m\xC2\xB2\nkey Enter\nwait 50\nsnapshot " +
                         root_ + "/typed.png\nclick 88 28\nwait 100\nclick 60 306\nwait 100\nclick 77 338\n"
                                 "wait 200\ntype Platte m\xC2\xB2\xE2\x81\xBF\nkey Tab\nkey Tab\n";
    for (int i = 0; i < 19; ++i) script += "type 1\nkey Tab\n";
    script += "key Tab\n";
    for (int i = 0; i < 22; ++i) script += "type 1\nkey Tab\n";
    script += "type 650\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Space\nwait 200\nkey Ctrl+S\nwait 100\n";
    ASSERT_EQ(Run(script), 1) << Kit_Read_File(root_ + "/stderr.txt");
    const std::string saved = Kit_Read_File(root_ + "/projekt/W1_01.inp");
    ASSERT_NE(saved.find("\n Decke\xFE" "2,5\xFEkN/m\xFD"), std::string::npos) << "the remark was not saved";
    ASSERT_NE(saved.find("\n Platte\xFEm\xFD\xFC\n"), std::string::npos) << "the name was not saved";

    // The next process: tab 5 shown, then "Vorschau" (783, 27) writes the
    // list; the script's end closes the program once the set is written.
    ASSERT_EQ(Run("wait 50\nclick 256 28\nwait 100\nsnapshot " + root_ +
                  "/reopened.png\nmove 783 27\nwait 300\nclick 783 27\nwait 200\n"),
              1)
        << Kit_Read_File(root_ + "/stderr.txt");
    const std::vector<std::uint32_t> typed = Remark_Field(root_ + "/typed.png");
    ASSERT_FALSE(typed.empty());
    EXPECT_GT(std::count(typed.begin(), typed.end(), 0u), 50) << "no text in the remark's field";
    EXPECT_TRUE(typed == Remark_Field(root_ + "/reopened.png")) << "the remark's field differs after reopening";
    const std::string list = Kit_Read_File(root_ + "/projekt/W1_01.oli");
    ASSERT_NE(list.find("Zusammenfassung"), std::string::npos);
    EXPECT_NE(list.find("Decke 2,5 kN/m\xFD"), std::string::npos) << "the remark in the table of the loads";
    EXPECT_NE(list.find("Platte m\xFD\xFC"), std::string::npos) << "the free material's name";
}

}  // namespace
