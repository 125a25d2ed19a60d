// Every character a text field takes, through every kind of text the
// program keeps: typed into the field (what the field keeps or refuses at
// the key, and says), then saved by the real writers and read back into a
// fresh record by the real readers (the project file's one-line texts and
// remarks, the free material's record in the data-set store, the store's
// names). What comes back is what was typed; a character a file cannot hold
// is refused at the key with a note, never changed on reopening.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "kit/files.h"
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

namespace {

// Every byte a text field takes from the keyboard: the printable bytes of
// the code page, 0x20 to 0xFF without 0x7F, and ¶ (0x14) and § (0x15).
std::vector<unsigned char> Typable_Bytes() {
    std::vector<unsigned char> bytes = {0x14, 0x15};
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F) bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

std::string Hex(unsigned char b) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

// The script line that types the byte as its key: the key code for the
// printable bytes, the character for ¶ and §.
std::string Key_Line(unsigned char b) {
    if (b < 0x20) return "type " + cp437::To_Utf8(std::string(1, static_cast<char>(b))) + "\n";
    return "key " + std::to_string(b) + "\n";
}

// The one-line texts of the project file: a load case's remark and a free
// material's name. Blanks are the byte 0xFE there, so ■ alone cannot be
// kept; ² (0xFD) and ⁿ (0xFC) are signs like any other.
bool Line_Keeps(unsigned char b) { return b != 0xFE; }
// The remarks: blanks are '~' there.
bool Remarks_Keep(unsigned char b) { return b != '~'; }

class Typed_Bytes : public panel_test::Main_Screen {};

// A remark typed on the load page: every byte the file keeps is taken, ■ is
// refused with a note naming it.
TEST_F(Typed_Bytes, LoadRemarkFieldTakesWhatTheFileKeepsAndRefusesTheRest) {
    const std::vector<unsigned char> bytes = Typable_Bytes();
    Panel_Data.input_mode = 1;
    // In runs of 28 between 'x' and 'y' (the field holds 30).
    for (std::size_t from = 0; from < bytes.size(); from += 28) {
        const std::size_t to = std::min(bytes.size(), from + 28);
        std::string script = panel_test::Page_At("click", 700, 122 - 4) + "wait 50\nkey x\n";
        std::string kept = "x";
        bool refused = false;
        for (std::size_t i = from; i < to; ++i) {
            script += Key_Line(bytes[i]);
            if (Line_Keeps(bytes[i])) kept += static_cast<char>(bytes[i]);
            else refused = true;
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
        EXPECT_EQ(std::string(Panel_Data.load_cases[1].remark), kept) << Hex(bytes[from]) << ".." << Hex(bytes[to - 1]);
        const std::string note = "Das Zeichen "_cp + std::string(1, '\xFE') + " kann hier nicht gespeichert werden"_cp;
        EXPECT_EQ(said.find(cp437::To_Utf8(note)) != std::string::npos, refused) << said;
    }
}

// Each byte in a text of each kind, written by the real writers and read
// back into a fresh record: kept, but for the one byte each file codes
// blanks with (which the fields refuse at the key).
TEST_F(Typed_Bytes, EveryByteOfEveryTextKindComesBackFromTheFiles) {
    Set_CurOb_Programstring("WANDTAFEL");
    const std::string store = std::string(std::getenv("ZOZU")) + "/WANDTAFEL.PSC";
    for (unsigned char b : Typable_Bytes()) {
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
                         panel_test::Page_At("click", 700, 122 - 4) + "wait 50\ntype Decke 2,5 kN/m²\nkey Enter\n");
    const std::string typed = "Decke 2,5 kN/m"_cp + std::string(1, '\xFD');
    ASSERT_EQ(std::string(Panel_Data.load_cases[1].remark), typed);
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    Set_Panel_Defaults(Panel_Data);
    Read_Data_File(Test_Run());
    EXPECT_EQ(std::string(Panel_Data.load_cases[1].remark), typed);
    Set_Panel_Defaults(Panel_Data);
}

}  // namespace
