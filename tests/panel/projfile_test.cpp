// The project file: byte-identical round trips, the defaults of a panel
// without a file, the versions of older files with their conversions, the
// atomic save, the C number form, CR LF, and damaged files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmdat.h"
#include "kit/files.h"
#include "kit/screen.h"
#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel_fixture.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/tempfile.h"
#include "support/urto.h"
#include "tests/panel/test_run.h"

namespace {


const std::string DAMAGED = "Die Projektdatei ist unvollständig oder fehlerhaft";
const std::string NOT_WRITTEN = "Die Projektdatei kann nicht geschrieben werden";
const std::string BAD_TABLES = "== Fehler ==\nFehler beim Lesen der Lastkombinationen\n";

char* Heap_Text(const char* text) {
    char* copy = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "remarks", std::strlen(text) + 1, 1));
    std::strcpy(copy, text);
    return copy;
}

// A panel with a value in every saved field that survives the file as it
// is (values of at most 2 or 3 decimals, derived values established).
void Fill_Full_Panel() {
    Set_Panel_Defaults(Panel_Data);
    Panel_Header& h = Panel_Data.header;
    h.sheathing2_like_1 = 0;
    h.inner_ribs_like_outer = 0;
    h.edges_shear_stiff = 0;
    h.kept_number = 17;
    h.rib_material = 2;
    h.rib_grade = 7;
    h.chord_material = 3;
    h.chord_grade = 2;
    h.vertical_loads_via_ribs = 1;
    h.chords_braced = 1;
    h.panel_width = 312.5;
    h.panel_height = 275.125;
    h.rib_width = 8;
    h.member_depth = 16;
    h.chord_width = 6;
    h.bottom_chord_width = 10;
    h.overhang_left = 2.5;
    h.overhang_right = 1.25;
    h.spruce_fir_pine = 1;
    h.douglas_fir = 1;
    for (int s = 0; s < 2; ++s) {
        h.fastener_product[s] = 3 + s;
        h.fastener_size[s] = 5 + s;
        h.free_fastener_params[s] = s;
        h.with_washer[s] = 1;
        h.capacity_class[s] = 2;
        h.letter_class[s] = 4 + s;
        h.washer_auto[s] = 1 - s;
        h.washer_kind[s] = 1 + s;
    }
    h.chords_alike = 0;
    h.rib_orientation = 0;
    h.chord_orientation = 0;
    h.inner_rib_material = 1;
    h.bottom_chord_material = 2;
    h.inner_rib_orientation = 0;
    h.bottom_chord_orientation = 0;
    h.inner_rib_grade = 3;
    h.bottom_chord_grade = 4;
    h.half_bearing = 1;
    h.inner_rib_width = 12;

    Sheathing_Ints& si = Panel_Data.sheathing_ints;
    si.sheathing_material[0] = PANEL_FREE_MATERIAL;
    si.sheathing_material[1] = 6;
    si.sheathing_grade[1] = 3;
    si.verification_method[0] = 2;
    si.raise_capacity_a[1] = 1;
    si.raise_capacity_b[0] = 0;
    si.min_thickness_rule[1] = 1;
    si.saturated_timber[0] = 1;
    si.predrilled_small[1] = 1;

    Sheathing_Values& sv = Panel_Data.sheathing_values;
    const double values[12][2] = {{15, 18.5}, {40, 45}, {2.5, 3.125}, {1.75, 2.1}, {6, 7.5}, {50, 60},
                                  {48, 58},   {1, 2},   {3, 1},       {30, 45},    {12, 14}, {700, 800}};
    double* fields[12] = {sv.sheathing_thickness,    sv.fastener_spacing,   sv.fastener_diameter,
                          sv.fastener_d1,            sv.fastener_head_diameter, sv.fastener_length,
                          sv.fastener_effective_length, sv.vertical_joints, sv.horizontal_joints,
                          sv.staple_crown_angle,     sv.washer_diameter,    sv.fastener_tensile_strength};
    for (int i = 0; i < 12; ++i) {
        fields[i][0] = values[i][0];
        fields[i][1] = values[i][1];
    }

    Fastener_Codes& fc = Panel_Data.fastener_codes;
    fc.fastener_kind[0] = 16;
    fc.fastener_kind[1] = 2;
    fc.fastener_rows[1] = 2;
    fc.legacy_length_class[0] = 2;
    fc.predrilled[1] = 1;
    fc.resin_coated[1] = 0;
    fc.stainless_steel[0] = 1;
    fc.rib_service_class = 2;
    fc.sheathing_service_class[1] = 3;
    fc.snow_above_1000m = 1;
    fc.kept_flags[0] = 0;
    fc.imposed_duration_auto = 0;
    fc.imposed_duration_class = 3;
    Panel_Data.gamma_m[5] = 1.15;
    for (int i = 0; i < 8; ++i) Panel_Data.kept_values[i] = 0.5 * i - 1;

    int n = 0;
    for (Combination_Table* table : {&Panel_Data.design_table, &Panel_Data.service_table}) {
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            Combination_Group& group = table->groups[g];
            group.used = g % 2;
            group.duration_class = g;
            group.flag = g % 3 == 0;
            group.kmod_ribs = (55 + 5 * g) / 100.0;
            group.kmod_sheathing1 = (60 + 5 * g) / 100.0;
            group.kmod_sheathing2 = (65 + 5 * g) / 100.0;
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r, ++n) {
                Combination_Record& rec = group.records[r];
                rec.used = (n % 3) != 0;
                rec.seismic = (n % 7) == 0;
                rec.e_left = 0.125 * n;
                rec.e_right = -0.25 * (n + 1);
                rec.f_v = n % 11 - 4.5;
                rec.values_a[0] = n + 0.375;
                rec.values_a[1] = -n - 0.625;
                rec.values_b[0] = 0.5 * (n % 5);
                rec.values_b[1] = 1.0 / 64 * n;
                rec.marker = -1.0;
            }
        }
    }

    Print_Settings& ps = Panel_Data.print_settings;
    ps.kept_print_flags[1] = 0;
    ps.print_options = 0xB5;
    ps.edge_field_line_load_only = 1;
    ps.elevation_width = 10;
    ps.elevation_height = 14.5;
    ps.section_width = 8;
    ps.section_height = 16;
    ps.cross_width = 9.25;
    ps.cross_height = 11;
    Panel_Data.input_mode = 1;
    Panel_Data.self_weight_auto = 1;

    const char* names[2] = {"OSB Platte  neu", "Gipsfaser 12,5 mm"};
    for (int m = 0; m < 2; ++m) {
        Free_Material_Record& f = Panel_Data.free_materials[m];
        f.material_kind = 3 + m;
        std::strcpy(f.name, names[m]);
        f.density = 550 + 100 * m;
        for (int j = 0; j < 4; ++j) {
            f.e_mean[j] = 4000 + 100 * j + m;
            f.g_mean[j] = 100 + 10 * j;
            f.f_m_k[j] = 14.5 + j;
            f.f_t_k[j] = 9.5 + j;
            f.f_c_k[j] = 15.25 + j;
            f.f_v_k[j] = 6.75 + j;
        }
        for (int c = 0; c < 3; ++c)
            for (int d = 0; d < 5; ++d) f.k_mod[c][d] = 0.5 + 0.125 * c + 0.0625 * d;
        f.k_def[0] = 1.5;
        f.k_def[1] = 2.25;
        f.k_def[2] = 3;
        f.gamma_m = m ? 1.3 : 1.2;
        f.embedding_coeffs[0] = 0.082;
        f.embedding_coeffs[1] = -0.3;
        f.embedding_coeffs[2] = 0.6;
        f.embedding_coeffs[3] = 1.25;
        f.embedding_formula = 1;
    }
    const char* remarks[6] = {"Eigengewicht Wand", "", "Nutzlast Kat. A", "Schnee  Zone 2", "Wind", "Erdbeben Zone 1"};
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = Panel_Data.load_cases[k];
        std::memset(lc.remark, 0, sizeof lc.remark);
        std::strcpy(lc.remark, remarks[k]);
        lc.active = k != 5;
        lc.e_left = k + 0.5;
        lc.e_right = 2 * k - 0.25;
        lc.f_c_right = k * 1.5;
        lc.f_c_inner = -(k + 1) * 0.75;
        lc.f_v = 10 - k;
        lc.kept_value = 3 * k;
    }
    Panel_Data.remarks = Heap_Text("Wand W1 im EG\nzweite Zeile  mit zwei Blanks \n\nEnde");
    Apply_Derived_Values(Panel_Data);
}

// The record as a later read gives it back: what the reader sets whatever
// the file holds.
void As_Read_Back(Panel_Record& p) {
    for (Combination_Table* table : {&p.design_table, &p.service_table})
        for (Combination_Group& group : table->groups)
            for (Combination_Record& rec : group.records) {
                for (int k = 2; k < PANEL_VALUE_PAIRS; ++k) rec.values_a[k] = rec.values_b[k] = 0;
                rec.marker = -1.0;
            }
    p.gamma_m[0] = p.gamma_m[1] = p.gamma_m[2] = p.gamma_m[3] = 1.3;
    p.gamma_m[4] = 1.0;
    p.header.annex_mode = 1;
    p.header.vertical_loads_via_ribs = 1;
    const int kinds[9] = {0, 1, 2, 13, 11, 12, 14, 15, 16};
    for (int i = 0; i < 9; ++i) {
        const VmKat_Pin_Table* table = VmKat_Get_Pin_Table(kinds[i]);
        p.catalogue_headers[i] = table ? table->edition : 0;
    }
    // "kurz/sehr kurz" under the national rules with Table NA.1 and its
    // class-5 switch set.
    const NAD_EC5_Params& annex = *NAD_Get_EC5();
    p.load_cases[4].duration_class =
        annex.variant != 0 && annex.use_table_na1 && annex.kmod_short_mean_na1b ? 5 : 3;
    // Factors and load-duration classes are not in the file: the reader gives
    // them for the persistent and transient situation (checked by the
    // combination tests); wind's class follows the annex as above.
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        const Load_Case_Record& read = Panel_Data.load_cases[k];
        Load_Case_Record& lc = p.load_cases[k];
        lc.psi_lead = read.psi_lead;
        lc.psi_acc = read.psi_acc;
        lc.gamma_sup = read.gamma_sup;
        lc.gamma_inf = read.gamma_inf;
        lc.factor_request = read.factor_request;
        if (k != 4) lc.duration_class = read.duration_class;
    }
}

// Compares two records part by part, the remarks by their text.
void Expect_Same_Record(const Panel_Record& expected, const Panel_Record& actual, const char* what) {
    struct Part {
        const char* name;
        std::size_t offset, size;
    };
    const Part parts[] = {
        {"header", offsetof(Panel_Record, header), sizeof(Panel_Header)},
        {"sheathing_ints", offsetof(Panel_Record, sheathing_ints), sizeof(Sheathing_Ints)},
        {"sheathing_values", offsetof(Panel_Record, sheathing_values), sizeof(Sheathing_Values)},
        {"fastener_codes", offsetof(Panel_Record, fastener_codes), sizeof(Fastener_Codes)},
        {"gamma_m", offsetof(Panel_Record, gamma_m), sizeof expected.gamma_m},
        {"design_table", offsetof(Panel_Record, design_table), sizeof(Combination_Table)},
        {"service_table", offsetof(Panel_Record, service_table), sizeof(Combination_Table)},
        {"equilibrium_table", offsetof(Panel_Record, equilibrium_table), sizeof(Combination_Table)},
        {"kept_values", offsetof(Panel_Record, kept_values), sizeof expected.kept_values},
        {"load_cases", offsetof(Panel_Record, load_cases), sizeof expected.load_cases},
        {"print_settings", offsetof(Panel_Record, print_settings), sizeof(Print_Settings)},
        {"input_mode", offsetof(Panel_Record, input_mode), sizeof(int)},
        {"self_weight_auto", offsetof(Panel_Record, self_weight_auto), sizeof(int)},
        {"free_materials", offsetof(Panel_Record, free_materials), sizeof expected.free_materials},
        {"catalogue_headers", offsetof(Panel_Record, catalogue_headers), sizeof expected.catalogue_headers},
    };
    const char* e = reinterpret_cast<const char*>(&expected);
    const char* a = reinterpret_cast<const char*>(&actual);
    for (const Part& part : parts) {
        for (std::size_t i = 0; i < part.size; ++i) {
            if (e[part.offset + i] != a[part.offset + i]) {
                ADD_FAILURE() << what << ": " << part.name << " differs at byte " << i;
                break;
            }
        }
    }
    ASSERT_EQ(expected.remarks == nullptr, actual.remarks == nullptr) << what;
    if (expected.remarks) {
        EXPECT_STREQ(expected.remarks, actual.remarks) << what;
    }
}

class Project_File : public ::testing::Test {
protected:
    panel_test::Project_Directory dir;

    void SetUp() override {
        // Another annex in force before each test, so that a change shows.
        Kit_Stderr_Of([] { NAD_Set_From_Project("EC-Standardparameter"); });
        Forget_Damage();
    }
    void TearDown() override {
        Set_Panel_Defaults(Panel_Data);
        Forget_Damage();
    }
    // As at a start without a damaged read: a save asks nothing.
    static void Forget_Damage() {
        Test_Run().project_file.damaged = 0;
        Test_Run().project_file.damaged_line = 0;
    }

    // Writes the panel; the file's text.
    static std::string Written() {
        std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); });
        EXPECT_EQ(said, "");
        return Kit_Read_File(Test_Run().identity.project_file_path);
    }
    // Reads the text as the project file; what the user was told.
    static std::string Read(const std::string& text) {
        Kit_Write_File(Test_Run().identity.project_file_path, text);
        return Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
    }
};

TEST_F(Project_File, FullPanelWriteReadWriteIsByteIdentical) {
    Fill_Full_Panel();
    static Panel_Record before;
    std::memcpy(static_cast<void*>(&before), &Panel_Data, sizeof before);
    const std::string remarks = Panel_Data.remarks;
    before.remarks = const_cast<char*>(remarks.c_str());  // the reader frees the old text
    const std::string first = Written();
    EXPECT_EQ(first.substr(0, 4), " 57\n");
    // Texts are single words; an empty one is one coded blank.
    EXPECT_NE(first.find(" OSB\xFEPlatte\xFE\xFEneu\n"), std::string::npos);
    EXPECT_NE(first.find("\n \xFE\n   1 1 2 "), std::string::npos);
    const std::string remarks_row = " Wand~W1~im~EG\nzweite~Zeile~~mit~zwei~Blanks~\n\nEnde\n";
    EXPECT_NE(first.find(" " + std::to_string(remarks_row.size() - 2) + remarks_row), std::string::npos);
    EXPECT_NE(first.find("\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n"), std::string::npos);

    EXPECT_EQ(Kit_Stderr_Of([] { Read_Data_File(Test_Run()); }), "");
    EXPECT_EQ(Test_Run().project_file.version, 57);
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    EXPECT_EQ(Vm_Annex_EC5, NAD_Get_EC5());
    As_Read_Back(before);
    Expect_Same_Record(before, Panel_Data, "full panel");
    EXPECT_STREQ(Panel_Data.free_materials[0].name, "OSB Platte  neu");
    EXPECT_STREQ(Panel_Data.load_cases[1].remark, "");
    EXPECT_STREQ(Panel_Data.load_cases[3].remark, "Schnee  Zone 2");

    const std::string second = Written();
    EXPECT_EQ(first, second);
}

TEST_F(Project_File, DefaultPanelRoundTripsFieldByField) {
    Set_Panel_Defaults(Panel_Data);
    Apply_Derived_Values(Panel_Data);
    static Panel_Record expected;
    std::memcpy(static_cast<void*>(&expected), &Panel_Data, sizeof expected);
    const std::string text = Written();
    // The empty free-material names and the 30-blank remarks stay words.
    EXPECT_NE(text.find("\n \xFE\n"), std::string::npos);
    EXPECT_NE(text.find(" " + std::string(30, '\xFE') + "\n"), std::string::npos);
    EXPECT_NE(text.find("\n  0\n\n\nACTIV_NADNAME"), std::string::npos);  // no remarks

    EXPECT_EQ(Kit_Stderr_Of([] { Read_Data_File(Test_Run()); }), "");
    As_Read_Back(expected);
    Expect_Same_Record(expected, Panel_Data, "default panel");
    EXPECT_EQ(Panel_Data.remarks, nullptr);
    EXPECT_EQ(std::string(Panel_Data.load_cases[2].remark), std::string(30, ' '));
}

TEST_F(Project_File, WithoutAFileThePanelHasItsDefaults) {
    EXPECT_EQ(Kit_Stderr_Of([] { Read_Data_File(Test_Run()); }), "");
    EXPECT_EQ(Test_Run().project_file.version, 0);
    EXPECT_EQ(Panel_Data.header.panel_width, 200);
    EXPECT_EQ(Panel_Data.header.rib_spacing, 62.5);  // derived at once
    EXPECT_EQ(Panel_Data.header.rib_count, 4);
    EXPECT_EQ(Panel_Data.header.vertical_loads_via_ribs, 0);
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");  // nothing changed
    // An empty file is a new panel too, and the user is told: a save that
    // stopped short can leave such a file.
    EXPECT_EQ(Test_Run().project_file.empty, 0);
    EXPECT_NE(Read(" \n").find("Die Projektdatei ist leer"), std::string::npos);
    EXPECT_EQ(Test_Run().project_file.empty, 1);
    EXPECT_EQ(Panel_Data.header.panel_height, 240);
    // Saved, the file holds the user's panel.
    EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0);
    EXPECT_EQ(Test_Run().project_file.empty, 0);
}

TEST_F(Project_File, RemarksAndTexts) {
    struct Case {
        const char* name;
        const char* remarks;     // NULL: none
        const char* row;         // as written
        const char* read_back;   // NULL: none
    };
    const Case cases[] = {
        {"none", nullptr, "  0\n\n\nACTIV", nullptr},
        {"empty", "", "  0\n\n\nACTIV", nullptr},
        {"three words", "a b c", " 5 a~b~c\n\n\nACTIV", "a b c"},
        {"typed tilde", "x~y", " 3 x~y\n\n\nACTIV", "x y"},
        {"CR LF in memory", "a\r\nb", " 3 a\nb\n\n\nACTIV", "a\nb"},
        {"line end first", "\nz", " 2 \nz\n\n\nACTIV", "\nz"},
    };
    for (const Case& c : cases) {
        Set_Panel_Defaults(Panel_Data);
        if (c.remarks) Panel_Data.remarks = Heap_Text(c.remarks);
        const std::string text = Written();
        EXPECT_NE(text.find(c.row), std::string::npos) << c.name;
        if (c.remarks) {
            EXPECT_STREQ(Panel_Data.remarks, c.remarks) << "writing changes nothing";
        }
        EXPECT_EQ(Kit_Stderr_Of([] { Read_Data_File(Test_Run()); }), "") << c.name;
        if (c.read_back) {
            EXPECT_STREQ(Panel_Data.remarks, c.read_back) << c.name;
        } else {
            EXPECT_EQ(Panel_Data.remarks, nullptr) << c.name;
        }
    }

    // White space inside names becomes coded blanks; words are cut to their
    // fields and the reading goes on behind them.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.sheathing2_like_1 = 0;
    std::strcpy(Panel_Data.free_materials[1].name, "a\tb");
    std::strcpy(Panel_Data.load_cases[0].remark, "x\ny");
    std::string text = Written();
    EXPECT_NE(text.find(" a\xFE" "b\n"), std::string::npos);
    EXPECT_NE(text.find(" x\xFEy\n"), std::string::npos);
    const std::string long_name(300, 'N');
    const std::string long_remark(50, 'R');
    text.replace(text.find(" a\xFE" "b\n"), 5, " " + long_name + "\n");
    text.replace(text.find(" x\xFEy\n"), 5, " " + long_remark + "\n");
    EXPECT_EQ(Read(text), "");
    EXPECT_EQ(std::string(Panel_Data.free_materials[1].name), long_name.substr(0, 99));
    EXPECT_EQ(std::string(Panel_Data.load_cases[0].remark), long_remark.substr(0, 31));
    EXPECT_EQ(Panel_Data.load_cases[0].active, 1);
    EXPECT_EQ(Panel_Data.load_cases[5].number, 6);
}

TEST_F(Project_File, BadRemarksLengthGivesNoRemarksAndReadingGoesOn) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.remarks = Heap_Text("Hallo Welt");
    Panel_Data.header.chords_braced = 1;
    Panel_Data.fastener_codes.stainless_steel[1] = 1;
    Panel_Data.load_cases[2].f_v = 12.5;
    const std::string text = Written();
    const std::size_t at = text.find(" 10 Hallo~Welt\n");
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* length;
        const char* remarks;  // NULL: none
        bool told;
    };
    const Case cases[] = {
        {"-5", nullptr, true},         {"-2147483648", nullptr, true}, {"99999999", nullptr, true},
        {"2147483647", nullptr, true},
        // Shorter than the text: the rest of the line does not fit.
        {"5", nullptr, true},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        bad.replace(at, 3, std::string(" ") + c.length);
        Forget_Damage();
        const std::string said = Read(bad);
        if (c.remarks) {
            EXPECT_STREQ(Panel_Data.remarks, c.remarks) << c.length;
        } else {
            EXPECT_EQ(Panel_Data.remarks, nullptr) << c.length;
        }
        EXPECT_EQ(said.find(DAMAGED) != std::string::npos, c.told) << c.length;
        // Behind the annex key everything is read.
        EXPECT_EQ(Panel_Data.header.chords_braced, 1) << c.length;
        EXPECT_EQ(Panel_Data.fastener_codes.stainless_steel[1], 1u) << c.length;
        EXPECT_EQ(Panel_Data.load_cases[2].f_v, 12.5) << c.length;
    }
}

// A file of an older version, from the layout table of the reader, with
// distinct values in its fields.
std::string Old_File(int v) {
    std::string t = " " + std::to_string(v) + "\n";
    auto add = [&t](const std::string& s) { t += s; };
    add(v > 12 ? " 1 0 0 0 1 0\n 7 3 2 5 0 4 " : " 1 0 0 1 0 7 3 2 5 0 4 ");
    if (v > 19) add(" 0 1 0 1 1\n ");
    add(" 6 16 8 12 60 1 2 250 260\n");
    add(std::string(v > 14 ? " 0" : "") + " 15 18 6 7 12 3 1 2 2 0 1 0\n");
    add(std::string(" 2 3 40 45 2.5 3.1 6 7 50 60") + (v > 13 ? " 48 58" : "") + "\n");
    add(" 2 2 1 0 0 1.25 1.05\n");
    if (v > 5) add(" 1 2 3 4\n");
    add(" 1 2 3 4 5 6 7 8\n");
    const int groups = v > 5 ? 6 : 2, records = v > 5 ? 40 : 2;
    if (v > 5) add(" 6 40 5\n");
    auto table = [&](double base) {
        for (int g = 0; g < groups; ++g) {
            add(" 1 " + std::to_string(g) + " 0 0.9 0.8 0.7\n");
            for (int r = 0; r < records; ++r) {
                const double e = base + 100 * g + r + 0.5;
                char line[200];
                std::snprintf(line, sizeof line, " 1 0 %.2f %.2f 3 ", e, e + 0.25);
                add(line);
                for (int k = 0; k < 5; ++k) add(" " + std::to_string(k + 1) + " " + std::to_string(k + 11));
                add("\n");
            }
        }
    };
    table(0);
    if (v > 11) {
        table(1000);
    } else {
        for (int r = 0; r < 40; ++r) add(" 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9\n");
    }
    add(" 0 1 9\n 10 11 12 13 14 15\n");
    if (v > 19) {
        add(" 1.1 1.2 30 40 1 0 9 10 0 1\n");
        add(" 1 2 0 1 0 2 3  4 5 1 0 1 1 5\n");
        add(" 0 1 0 1 2\n");
        if (v > 27) add(" 5 a~b~c\n");
        add("\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
    }
    add(" 0\n");
    if (v > 20) add(" 0\n");
    if (v > 21) add(" 0 1 700 800\n");
    if (v > 22) add(" 0\n");
    if (v > 24) add(" 1 0\n");
    if (v > 25) {
        for (int m = 0; m < 2; ++m) {
            add(" 3 550\n Platte\xFEX\n");
            for (int j = 0; j < 4; ++j) add(" 1 2 3 4 5 6\n");
            for (int c = 0; c < 3; ++c) add(" 0.5 0.6 0.7 0.8 0.9\n");
            add(" 1 2 3\n 1.4\n");
            if (v > 26) add(" 2 0.3 0.4 0.5 1\n");
        }
    }
    if (v > 28) add(" 0 1 1 0 1 3 0 96 96 96\n");
    if (v > 49) {
        add(" 1 0 1 95 96 96 96 96 96 96\n");
        add(" 1 2 0 1 96 96 96 96 96 96\n");
        add(" 7 8 95 95 96 96 96 96 96 96\n");
        add(" 9.5\n");
    }
    if (v > 50) {
        for (int k = 0; k < 6; ++k) {
            add(" LF\xFE" + std::to_string(k) + "\n");
            add("   1 " + std::to_string(k) + " " + std::to_string(k + 1) + " 96 96 96 96 96 96\n");
            add("   1.5 2.5 3.5 4.5 5.5 6.5 96 96 96 96 96 96\n");
        }
        add("\n");
    }
    if (v > 54) add(" 1 1 1 1 1 1 1 1 1\n");
    if (v > 55) add(" 1 0 1 2 3 4 5 6 7 8 96\n");
    return t;
}

TEST_F(Project_File, OlderVersionsWithTheirConversions) {
    struct Case {
        int version;
        std::function<void(const Panel_Record&)> check;
    };
    const Case cases[] = {
        {5, [](const Panel_Record& p) {
             // No table counts: two groups of two records.
             EXPECT_EQ(p.design_table.groups[1].records[1].used, 1);
             EXPECT_EQ(p.design_table.groups[1].records[1].e_left, 101.5);
             EXPECT_EQ(p.design_table.groups[1].records[1].e_right, 101.5);  // as e_left
             EXPECT_EQ(p.design_table.groups[0].records[2].used, 0);
             EXPECT_EQ(p.design_table.groups[0].records[2].marker, 0);
             EXPECT_EQ(p.design_table.groups[2].used, 0);
             EXPECT_EQ(p.service_table.groups[0].records[0].used, 0);  // dropped
             EXPECT_EQ(p.sheathing_values.vertical_joints[1], 0);       // no joint line
             EXPECT_EQ(p.print_settings.print_options, 9);
         }},
        {11, [](const Panel_Record& p) {
             EXPECT_EQ(p.design_table.groups[5].records[39].e_left, 539.5);
             EXPECT_EQ(p.service_table.groups[0].records[0].used, 0);
             EXPECT_EQ(p.sheathing_values.horizontal_joints[0], 3);
             EXPECT_EQ(p.print_settings.elevation_width, 10);
         }},
        {12, [](const Panel_Record& p) {
             // Eleven values in row 2: raise_capacity_b keeps its default.
             EXPECT_EQ(p.sheathing_ints.raise_capacity_b[0], 1);
             EXPECT_EQ(p.header.edges_shear_stiff, 0);
             EXPECT_EQ(p.header.kept_number, 3);
             EXPECT_EQ(p.header.chord_grade, 4);
             EXPECT_EQ(p.service_table.groups[0].records[0].e_left, 1000.5);
             EXPECT_EQ(p.service_table.groups[0].records[0].marker, -1);
             EXPECT_EQ(p.service_table.groups[0].records[0].values_a[1], 2);
             EXPECT_EQ(p.service_table.groups[0].records[0].values_b[2], 0);
         }},
        {13, [](const Panel_Record& p) {
             EXPECT_EQ(p.sheathing_ints.raise_capacity_b[0], 0);
             EXPECT_EQ(p.sheathing_values.fastener_effective_length[0], 45);  // default
             EXPECT_EQ(p.sheathing_values.fastener_length[0], 60);            // converted
         }},
        {14, [](const Panel_Record& p) {
             EXPECT_EQ(p.sheathing_values.fastener_effective_length[0], 48);
             // Without the "wie Bpl. 1" field sheathing 2 is sheathing 1.
             EXPECT_EQ(p.header.sheathing2_like_1, 1);
             EXPECT_EQ(p.sheathing_values.sheathing_thickness[1], 15);
         }},
        {19, [](const Panel_Record& p) {
             EXPECT_EQ(p.header.sheathing2_like_1, 0);
             EXPECT_EQ(p.sheathing_values.sheathing_thickness[1], 18);
             // Old fastener codes: 12 keeps its code with d 4 and l 60 (class
             // 2); 3 becomes 16; both are entered by parameters.
             EXPECT_EQ(p.fastener_codes.fastener_kind[0], 12u);
             EXPECT_EQ(p.sheathing_values.fastener_diameter[0], 4.0);
             EXPECT_EQ(p.sheathing_values.fastener_length[0], 60);
             EXPECT_EQ(p.fastener_codes.fastener_kind[1], 16u);
             EXPECT_EQ(p.sheathing_values.fastener_diameter[1], 3.1);
             EXPECT_EQ(p.header.free_fastener_params[0], 1);
             EXPECT_EQ(p.header.free_fastener_params[1], 1);
             // Sheathing 2 takes the options of sheathing 1.
             EXPECT_EQ(p.sheathing_ints.verification_method[1], 1);
             EXPECT_EQ(p.sheathing_ints.raise_capacity_b[1], 0);
             EXPECT_EQ(p.design_table.groups[3].records[7].e_right, 307.5);
             // Rows 13 to 17 absent; the annex key is not looked for.
             EXPECT_EQ(p.sheathing_values.fastener_d1[0], 1.3);
             EXPECT_EQ(p.header.standard_spacing, 1);
             EXPECT_EQ(p.remarks, nullptr);
             EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
             EXPECT_EQ(p.header.annex_mode, 1);
             EXPECT_EQ(p.header.chords_braced, 1);
             // Type indices above 1 moved up by one (version 23 and older).
             EXPECT_EQ(p.header.rib_material, 3);
             EXPECT_EQ(p.header.chord_material, 0);
             EXPECT_EQ(p.sheathing_ints.sheathing_material[0], 7);
             EXPECT_EQ(p.fastener_codes.resin_coated[0], 1u);
         }},
        {20, [](const Panel_Record& p) {
             EXPECT_EQ(p.sheathing_ints.verification_method[1], 0);
             EXPECT_EQ(p.sheathing_ints.raise_capacity_a[1], 1);
             EXPECT_EQ(p.fastener_codes.fastener_kind[0], 12u);
             EXPECT_EQ(p.sheathing_values.fastener_diameter[0], 2.5);
             EXPECT_EQ(p.header.free_fastener_params[1], 1);
             EXPECT_EQ(p.header.letter_class[1], 5);
             EXPECT_EQ(p.sheathing_values.staple_crown_angle[1], 40);
             EXPECT_EQ(p.header.standard_spacing, 0);
             EXPECT_EQ(p.header.washer_kind[1], 2);
             EXPECT_EQ(p.remarks, nullptr);
             EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
             EXPECT_EQ(p.fastener_codes.resin_coated[1], 1u);
         }},
        {22, [](const Panel_Record& p) {
             EXPECT_EQ(p.fastener_codes.resin_coated[0], 0u);
             EXPECT_EQ(p.sheathing_values.fastener_tensile_strength[1], 800);
             EXPECT_EQ(p.header.chords_braced, 1);
         }},
        {23, [](const Panel_Record& p) {
             EXPECT_EQ(p.header.chords_braced, 0);
             EXPECT_EQ(p.header.rib_material, 3);
             EXPECT_EQ(p.fastener_codes.stainless_steel[0], 0u);
         }},
        {25, [](const Panel_Record& p) {
             EXPECT_EQ(p.header.rib_material, 2);
             EXPECT_EQ(p.sheathing_ints.sheathing_material[1], 7);
             EXPECT_EQ(p.fastener_codes.stainless_steel[0], 1u);
             EXPECT_STREQ(p.free_materials[0].name, "");
         }},
        {26, [](const Panel_Record& p) {
             EXPECT_STREQ(p.free_materials[1].name, "Platte X");
             EXPECT_EQ(p.free_materials[1].gamma_m, 1.4);
             EXPECT_EQ(p.free_materials[1].k_mod[2][4], 0.9);
             EXPECT_EQ(p.free_materials[1].embedding_formula, 0);
             EXPECT_EQ(p.free_materials[1].embedding_coeffs[0], 0);
         }},
        {27, [](const Panel_Record& p) {
             EXPECT_EQ(p.free_materials[1].embedding_formula, 1);
             EXPECT_EQ(p.free_materials[1].embedding_coeffs[3], 0.5);
             EXPECT_EQ(p.remarks, nullptr);
         }},
        {28, [](const Panel_Record& p) {
             ASSERT_NE(p.remarks, nullptr);
             EXPECT_STREQ(p.remarks, "a b c");
             EXPECT_EQ(p.input_mode, 0);
             EXPECT_EQ(p.fastener_codes.snow_above_1000m, 0u);
             EXPECT_EQ(p.fastener_codes.imposed_duration_auto, 1u);
             EXPECT_EQ(p.fastener_codes.imposed_duration_class, 2u);
         }},
        {49, [](const Panel_Record& p) {
             EXPECT_EQ(p.input_mode, 1);
             EXPECT_EQ(p.fastener_codes.snow_above_1000m, 1u);
             EXPECT_EQ(p.header.rib_orientation, 0);
             EXPECT_EQ(p.fastener_codes.imposed_duration_auto, 1u);
             EXPECT_EQ(p.fastener_codes.imposed_duration_class, 2u);
             EXPECT_EQ(p.header.half_bearing, 0);
             EXPECT_EQ(p.header.inner_rib_grade, 5);
         }},
        {50, [](const Panel_Record& p) {
             EXPECT_EQ(p.header.half_bearing, 1);
             EXPECT_EQ(p.header.inner_rib_material, 1);
             EXPECT_EQ(p.header.bottom_chord_orientation, 1);
             EXPECT_EQ(p.header.inner_rib_grade, 7);
             EXPECT_EQ(p.header.bottom_chord_grade, 8);
             EXPECT_EQ(p.header.inner_rib_width, 9.5);
             EXPECT_EQ(std::string(p.load_cases[2].remark), std::string(30, ' '));
         }},
        {54, [](const Panel_Record& p) {
             EXPECT_STREQ(p.load_cases[2].remark, "LF 2");
             EXPECT_EQ(p.load_cases[2].number, 3);
             EXPECT_EQ(p.load_cases[5].kept_value, 6.5);
             EXPECT_EQ(p.catalogue_headers[0], 0);
         }},
        {55, [](const Panel_Record& p) {
             EXPECT_EQ(p.catalogue_headers[8], 1);
             EXPECT_EQ(p.print_settings.edge_field_line_load_only, 0);
         }},
        {56, [](const Panel_Record& p) {
             EXPECT_EQ(p.print_settings.edge_field_line_load_only, 1);
             EXPECT_EQ(p.fastener_codes.imposed_duration_auto, 1u);
             EXPECT_EQ(p.fastener_codes.imposed_duration_class, 2u);
         }},
        {57, [](const Panel_Record& p) {
             EXPECT_EQ(p.fastener_codes.imposed_duration_auto, 0u);
             EXPECT_EQ(p.fastener_codes.imposed_duration_class, 3u);
         }},
        {99, [](const Panel_Record& p) {  // newer numbers are read as 57
             EXPECT_EQ(p.print_settings.edge_field_line_load_only, 1);
             EXPECT_EQ(p.fastener_codes.imposed_duration_class, 3u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        Kit_Stderr_Of([] { NAD_Set_From_Project("EC-Standardparameter"); });
        EXPECT_EQ(Read(Old_File(c.version)), "");
        EXPECT_EQ(Test_Run().project_file.version, c.version);
        const Panel_Record& p = Panel_Data;
        // What every version holds.
        EXPECT_EQ(p.sheathing_ints.verification_method[0], 1);
        EXPECT_EQ(p.header.sheathing2_on, 1);
        EXPECT_EQ(p.header.rib_grade, 5);
        EXPECT_EQ(p.header.panel_height, 260);
        EXPECT_EQ(p.header.overhang_right, 2);
        EXPECT_EQ(p.sheathing_values.fastener_head_diameter[0], 6);
        EXPECT_EQ(p.fastener_codes.rib_service_class, 2u);
        EXPECT_EQ(p.gamma_m[0], 1.3);
        EXPECT_EQ(p.gamma_m[5], 1.05);
        EXPECT_EQ(p.kept_values[7], 8);
        EXPECT_EQ(p.design_table.groups[1].kmod_sheathing2, 0.7);
        EXPECT_EQ(p.design_table.groups[1].records[0].values_b[0], 11);
        EXPECT_EQ(p.design_table.groups[1].records[0].values_a[2], 0);
        EXPECT_EQ(p.design_table.groups[1].records[0].marker, -1);
        EXPECT_EQ(p.print_settings.cross_height, 15);
        EXPECT_EQ(p.header.annex_mode, 1);
        EXPECT_EQ(p.header.vertical_loads_via_ribs, 1);
        EXPECT_EQ(Vm_Annex_EC5, NAD_Get_EC5());
        const NAD_EC5_Params& annex = *NAD_Get_EC5();
        EXPECT_EQ(p.load_cases[4].duration_class,
                  annex.variant != 0 && annex.use_table_na1 && annex.kmod_short_mean_na1b ? 5 : 3);
        c.check(p);
    }
}

TEST_F(Project_File, RenumberedFullThreadScrewsOfTheSecondCatalogueEdition) {
    Set_CurOb_Privat_Datapath((std::string(WT_SOURCE_DIR) + "/data").c_str());
    ASSERT_EQ(VmKat_Read_Assy_Vg_S_File(), 1);
    ASSERT_EQ(VmKat_Get_Pin_Table(15)->edition, 2);
    struct Case {
        int stored_edition;
        unsigned int kind;
        int product, size;
        int expected_product, expected_size;
    };
    const Case cases[] = {
        {1, 15, 2, 3, 3, 3},  // countersunk: next product
        {1, 14, 1, 3, 1, 5},  // cylinder head of product 1: size + 2
        {1, 14, 0, 3, 0, 3},
        {1, 16, 1, 3, 1, 3},
        {2, 15, 2, 3, 2, 3},  // already the second edition
    };
    for (const Case& c : cases) {
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.header.sheathing2_like_1 = 0;
        Panel_Data.fastener_codes.fastener_kind[1] = c.kind;
        Panel_Data.header.fastener_product[1] = c.product;
        Panel_Data.header.fastener_size[1] = c.size;
        std::string text = Written();
        // The editions row as an older catalogue left it.
        const std::size_t at = text.rfind("\n 0 0 0 0 0 0 0 2 0\n");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 20, "\n 0 0 0 0 0 0 0 " + std::to_string(c.stored_edition) + " 0\n");
        EXPECT_EQ(Read(text), "");
        EXPECT_EQ(Panel_Data.catalogue_headers[7], c.stored_edition);
        EXPECT_EQ(Panel_Data.header.fastener_product[1], c.expected_product) << c.kind;
        EXPECT_EQ(Panel_Data.header.fastener_size[1], c.expected_size) << c.kind;
        EXPECT_EQ(Panel_Data.header.fastener_product[0], 0);
    }
    VmKat_Forget_Catalogues();
}

TEST_F(Project_File, TableCountsAboveTheirLimitsStopTheReading) {
    Fill_Full_Panel();
    const std::string text = Written();
    const std::size_t at = text.find("\n 6 40 5\n");
    ASSERT_NE(at, std::string::npos);
    const char* counts[] = {" 7 40 5", " 6 41 5", " 6 40 6", " 99999 1 1"};
    for (const char* count : counts) {
        std::string bad = text;
        bad.replace(at + 1, 7, count);
        const std::string said = Read(bad);
        EXPECT_EQ(said, BAD_TABLES) << count;
        // Rows up to 8 are read, everything after keeps its default.
        EXPECT_EQ(Panel_Data.header.panel_width, 312.5) << count;
        EXPECT_EQ(Panel_Data.kept_values[7], 2.5);
        EXPECT_EQ(Panel_Data.design_table.groups[0].used, 0);
        EXPECT_EQ(Panel_Data.design_table.groups[0].records[0].marker, 0);
        EXPECT_EQ(Panel_Data.print_settings.print_options, 1);
        EXPECT_EQ(Panel_Data.remarks, nullptr);
        EXPECT_STREQ(Panel_Data.free_materials[0].name, "");
        EXPECT_EQ(Panel_Data.input_mode, 0);
        EXPECT_EQ(Panel_Data.header.vertical_loads_via_ribs, 0);  // not forced
    }
}

TEST_F(Project_File, TruncatedFileKeepsTheDefaultsForTheRest) {
    Fill_Full_Panel();
    const std::string text = Written();
    // Cut inside the design table (record 3 of group 0), and inside the
    // free materials.
    const std::size_t in_table = text.find("\n 6 40 5\n") + 200;
    std::string said = Read(text.substr(0, in_table));
    EXPECT_NE(said.find(DAMAGED), std::string::npos);
    EXPECT_EQ(Panel_Data.header.panel_width, 312.5);
    EXPECT_EQ(Panel_Data.design_table.groups[0].kmod_ribs, 0.55);
    EXPECT_EQ(Panel_Data.design_table.groups[5].kmod_ribs, 0.8);   // default
    EXPECT_EQ(Panel_Data.design_table.groups[5].records[0].used, 0);
    EXPECT_EQ(Panel_Data.service_table.groups[0].used, 0);
    EXPECT_EQ(Panel_Data.print_settings.print_options, 1);
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_d1[1], 1.3);
    EXPECT_EQ(Panel_Data.remarks, nullptr);

    const std::size_t in_materials = text.find(" 4000.000000");
    ASSERT_NE(in_materials, std::string::npos);
    said = Read(text.substr(0, in_materials + 4));
    EXPECT_NE(said.find(DAMAGED), std::string::npos);
    ASSERT_NE(Panel_Data.remarks, nullptr);                       // before the cut
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_tensile_strength[1], 800);
    EXPECT_STREQ(Panel_Data.free_materials[0].name, "OSB Platte  neu");
    // The row cut after "400" does not fit: none of its values is taken.
    EXPECT_EQ(Panel_Data.free_materials[0].e_mean[0], 0);          // default
    EXPECT_EQ(Panel_Data.free_materials[0].g_mean[0], 0);          // default
    EXPECT_EQ(Panel_Data.free_materials[1].density, 0);
    EXPECT_EQ(Panel_Data.header.inner_rib_width, 10);
    EXPECT_EQ(std::string(Panel_Data.load_cases[0].remark), std::string(30, ' '));
    EXPECT_EQ(Panel_Data.print_settings.edge_field_line_load_only, 0);
}

TEST_F(Project_File, FailedSaveLeavesTheOldFile) {
    Fill_Full_Panel();
    const std::string old_text = Written();
    Panel_Data.header.panel_width = 400;

    // The disk refuses more than a few hundred bytes.
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    struct sigaction ignore {}, old_action {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old_action);
    struct rlimit small = old_limit;
    small.rlim_cur = 500;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int result = 0;
    const std::string said = Kit_Stderr_Of([&result] { result = Write_Data_File(Test_Run(), 1); });
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old_action, nullptr);

    EXPECT_EQ(result, 1);
    EXPECT_NE(said.find(NOT_WRITTEN), std::string::npos) << said;
    // The reason of the write that failed (EFBIG), not one of a later call.
    EXPECT_NE(said.find("Grund: Die Datei wird zu groß"), std::string::npos) << said;
    EXPECT_EQ(Test_Run().project_file.save_failed, 1);
    EXPECT_EQ(said.find("gesichert"), std::string::npos);
    EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), old_text);
    EXPECT_EQ(dir.File_Count(), 1);  // no temporary file left

    // A directory that does not exist: nothing is written, the user is told.
    std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s", "fehlt/W1_03.inp");
    EXPECT_NE(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 1); }).find(NOT_WRITTEN), std::string::npos);
    std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s", "W1_03.inp");

    // A good save replaces the file and confirms on request.
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 1), 0); }),
              "==  ==\nDer aktuelle Datenzustand wurde gesichert.\n");
    EXPECT_NE(Kit_Read_File(Test_Run().identity.project_file_path), old_text);
    EXPECT_EQ(dir.File_Count(), 1);
}

TEST_F(Project_File, NumbersInTheCFormWhateverTheLocale) {
    Fill_Full_Panel();
    const std::string plain = Written();
    panel_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale";
    Fill_Full_Panel();
    EXPECT_EQ(Written(), plain);
    EXPECT_EQ(Kit_Stderr_Of([] { Read_Data_File(Test_Run()); }), "");
    EXPECT_EQ(Panel_Data.header.panel_height, 275.125);
    EXPECT_EQ(Written(), plain);
}

TEST_F(Project_File, NegativeZeroIsWrittenAsZeroAndNonFiniteValuesAsZero) {
    Set_Panel_Defaults(Panel_Data);
    Apply_Derived_Values(Panel_Data);
    const std::string plain = Written();
    Panel_Data.header.overhang_left = -0.0;
    Panel_Data.header.overhang_right = -0.0001;
    Panel_Data.kept_values[3] = -0.0;
    Panel_Data.header.kept_number = -0.4;
    const std::string text = Written();
    EXPECT_EQ(text.find("-0"), std::string::npos);
    EXPECT_EQ(text, plain);
    Panel_Data.kept_values[2] = std::numeric_limits<double>::infinity();
    Panel_Data.load_cases[1].kept_value = std::nan("");
    EXPECT_EQ(Written(), plain);
}

TEST_F(Project_File, CrLfFilesReadAsLfFiles) {
    Fill_Full_Panel();
    const std::string text = Written();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(Read(Kit_With_Crlf(text)), "");
    EXPECT_STREQ(Panel_Data.remarks, "Wand W1 im EG\nzweite Zeile  mit zwei Blanks \n\nEnde");
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    EXPECT_EQ(Written(), text);
}

// Truncated and garbled files: nothing crashes, the user hears of a damage,
// and what could not be read keeps its default.
TEST_F(Project_File, DamagedFilesAreReadSafely) {
    Fill_Full_Panel();
    const std::string text = Written();
    std::vector<std::string> inputs;
    for (std::size_t n = 0; n + 3 <= text.size(); n += 97) inputs.push_back(text.substr(0, n));
    const std::size_t prefixes = inputs.size();
    std::mt19937 random(20240611u);
    const char specials[] = {'\n', '\r', ' ', '-', '.', '~', 'e', '9', '\0', '\xae', '\xaf', '\xfe', 'x'};
    for (int i = 0; i < 250; ++i) {
        std::string copy = text;
        const int changes = 1 + static_cast<int>(random() % 5);
        for (int c = 0; c < changes; ++c) {
            const std::size_t at = random() % copy.size();
            if (random() % 2) copy[at] = specials[random() % sizeof specials];
            else copy[at] = static_cast<char>(random() % 256);
        }
        inputs.push_back(copy);
    }
    // Huge numbers, a huge remarks length and a stray key.
    inputs.push_back(" 57 99999999999999999999 1e999 -1e999 nan inf");
    inputs.push_back(" 57\n" + std::string(100000, '9'));
    inputs.push_back(" 30\n ACTIV_NADNAME\n\xAE");
    inputs.push_back(std::string("\0\0\0", 3));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string said = Read(inputs[i]);
        const Panel_Header& h = Panel_Data.header;
        if (i < prefixes && inputs[i].find_first_not_of(" \n") != std::string::npos) {
            EXPECT_TRUE(said.find(DAMAGED) != std::string::npos || said == BAD_TABLES) << "prefix of " << inputs[i].size();
        }
        // Every input leaves a usable panel.
        EXPECT_LE(Panel_Data.check_list.count, PANEL_CHECKS);
        EXPECT_LT(std::strlen(Panel_Data.free_materials[0].name), sizeof Panel_Data.free_materials[0].name);
        EXPECT_LT(std::strlen(Panel_Data.load_cases[5].remark), sizeof Panel_Data.load_cases[5].remark);
        EXPECT_TRUE(std::isfinite(h.panel_width) && std::isfinite(h.rib_spacing) && std::isfinite(h.rib_count));
    }
    // A prefix keeps the defaults behind its end: the first 300 bytes hold
    // the rows up to the sheathings, nothing of the combination tables.
    Read(text.substr(0, 300));
    EXPECT_EQ(Panel_Data.header.rib_width, 8);
    EXPECT_EQ(Panel_Data.design_table.groups[2].kmod_ribs, 0.8);
    EXPECT_EQ(Panel_Data.load_cases[3].e_left, 0);
    EXPECT_EQ(Panel_Data.remarks, nullptr);
}

// A project file too large: above the reader's limit (16 MB) as above the
// limit of any text file opened (64 MB), the message gives the one reason
// "zu groß" beside the file's name.
TEST_F(Project_File, ATooLargeFileIsSaidSoWhicheverLimitItPassed) {
    for (const off_t megabytes : {39, 68}) {
        SCOPED_TRACE(megabytes);
        const std::string path = Test_Run().identity.project_file_path;
        Kit_Write_File(path, " 57\n");
        ASSERT_EQ(truncate(path.c_str(), megabytes * 1024 * 1024), 0);  // sparse: zeros after the head
        const std::string said = Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
        EXPECT_NE(said.find(DAMAGED), std::string::npos) << said;
        EXPECT_NE(said.find("Die Datei " + path + " ist zu groß"), std::string::npos) << said;
        std::remove(path.c_str());
    }
}

// What the analysis makes of the panel read last: its code, the overall
// utilisation and every check's, as text to compare.
std::string Results() {
    double total = 0.0;
    double u[7] = {0, 0, 0, 0, 0, 0, 0};
    const int code = Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    std::string text = std::to_string(code);
    char number[64];
    std::snprintf(number, sizeof number, " %.9g", total);
    text += number;
    for (double x : u) {
        std::snprintf(number, sizeof number, " %.9g", x);
        text += number;
    }
    for (int i = 0; i < Panel_Data.check_list.count && i < PANEL_CHECKS; ++i) {
        std::snprintf(number, sizeof number, " %.9g", Panel_Data.check_list.utilisations[i]);
        text += std::string(" ") + Panel_Data.check_list.names[i] + number;
    }
    return text;
}

// The sample's tokens in TOKEN_SHARES shares, the share of a token its
// number modulo TOKEN_SHARES: each share a test of its own, so that the
// thousands of readings run side by side and no one test runs long.
constexpr int TOKEN_SHARES = 8;
class Project_File_Tokens : public Project_File, public ::testing::WithParamInterface<int> {};

// Each token of the sample project deleted in turn: the reader either says
// the file is damaged, with a line from the first line of that token's row
// on, or the panel computes exactly as the whole sample does. A number
// missing must never shift the next values into the wrong fields.
TEST_P(Project_File_Tokens, EveryDeletedTokenOfTheSampleIsNoticedOrChangesNothing) {
    const std::size_t share = static_cast<std::size_t>(GetParam());
    // The fastener catalogues of the sample's staples.
    Set_CurOb_Privat_Datapath((std::string(WT_SOURCE_DIR) + "/data").c_str());
    for (int (*read)() : {VmKat_Read_Nagel_File, VmKat_Read_Klammer_File, VmKat_Read_Schraube_File,
                          VmKat_Read_Assy_Vg_Z_File, VmKat_Read_Assy_Vg_S_File, VmKat_Read_Spax_S_Vg_File,
                          VmKat_Read_Spax_T_Tg_File, VmKat_Read_Spax_S_Tg_File, VmKat_Read_Sondernagel_File})
        ASSERT_EQ(read(), 1);
    const std::string sample = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    ASSERT_GT(sample.size(), 1000u);
    ASSERT_EQ(Read(sample), "");
    ASSERT_EQ(Test_Run().project_file.damaged, 0);
    const std::string whole = Results();
    ASSERT_NE(whole.find("Scheibenbeanspruchung"), std::string::npos) << whole;

    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    std::size_t counted = 0, tokens = 0, noticed = 0;
    int line = 1;
    for (std::size_t at = 0; at < sample.size();) {
        if (sample[at] == '\n') ++line;
        if (blank(sample[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < sample.size() && !blank(sample[end])) ++end;
        if (counted++ % TOKEN_SHARES != share) {
            at = end;
            continue;
        }
        ++tokens;
        const std::string cut = sample.substr(0, at) + sample.substr(end);
        const std::string said = Read(cut);
        if (Test_Run().project_file.damaged) {
            ++noticed;
            EXPECT_NE(said.find(DAMAGED) + said.find("Lastkombinationen"), 2 * std::string::npos) << said;
            // The damage is named near the token: its row begins at most
            // one line before it, and a shifted value shows at the latest
            // in the row two lines on (two rows of one value each).
            EXPECT_GE(Test_Run().project_file.damaged_line, line - 1) << "token at line " << line;
            EXPECT_LE(Test_Run().project_file.damaged_line, line + 2) << "token at line " << line;
        } else {
            EXPECT_EQ(Results(), whole) << "token \"" << sample.substr(at, end - at) << "\" of line " << line
                                        << " deleted unnoticed";
        }
        at = end;
    }
    EXPECT_GT(counted, 7000u);
    EXPECT_EQ(tokens, (counted + TOKEN_SHARES - 1 - share) / TOKEN_SHARES);
    EXPECT_EQ(noticed, tokens);  // every token of the version 57 file counts
    VmKat_Forget_Catalogues();
}
INSTANTIATE_TEST_SUITE_P(Shares, Project_File_Tokens, ::testing::Range(0, TOKEN_SHARES));

// Rows that do not fit their count or kind of values: damage named with the
// line where the row begins, and the row's values keep their defaults.
TEST_F(Project_File, RowsOfTheWrongCountOrKindAreDamageNamedWithTheirLine) {
    Fill_Full_Panel();
    const std::string text = Written();
    auto line_of = [&text](const std::string& part) {
        const std::size_t at = text.find(part);
        EXPECT_NE(at, std::string::npos) << part;
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    };
    struct Case {
        const char* name;
        std::string from, to;  // the first occurrence of from is replaced
        int line;              // expected line of the damage
    };
    const std::string counts = "\n 6 40 5\n";
    const Case cases[] = {
        {"integer written as decimal", counts, "\n 6.000 40 5\n", line_of(counts) + 1},
        {"value missing from the counts", counts, "\n 6 40\n", line_of(counts) + 1},
        {"value too many in the counts", counts, "\n 6 40 5 5\n", line_of(counts) + 1},
        {"number glued to a word", counts, "\n 6 40 5x\n", line_of(counts) + 1},
        {"version with decimals", " 57\n", " 57.0\n", 1},
        {"annex key not alone", "\n\nACTIV_NADNAME\n", "\n\n1 ACTIV_NADNAME\n", line_of("\n\nACTIV_NADNAME\n") + 2},
        {"garbage behind the last row", " 0 1 2 3 4 5 6 7 8 96\n", " 0 1 2 3 4 5 6 7 8 96\n 7\n",
         line_of(" 0 1 2 3 4 5 6 7 8 96\n") + 1},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        const std::size_t at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        bad.replace(at, c.from.size(), c.to);
        const std::string said = Read(bad);
        EXPECT_EQ(Test_Run().project_file.damaged, 1) << c.name;
        EXPECT_EQ(Test_Run().project_file.damaged_line, c.line) << c.name;
        EXPECT_NE(said.find("Zeile " + std::to_string(c.line)), std::string::npos) << c.name << ": " << said;
    }

    // A number missing in the sheathing row (spacing of sheathing 1): the
    // row keeps its defaults, not the neighbours' values.
    Forget_Damage();
    Set_Panel_Defaults(Panel_Data);
    const double default_spacing = Panel_Data.sheathing_values.fastener_spacing[1];
    const double default_length = Panel_Data.sheathing_values.fastener_length[1];
    Fill_Full_Panel();
    std::string bad = Written();
    const int row_line = 7;  // row 6, the fastener spacings and sizes
    std::size_t begin = 0;
    for (int l = 1; l < row_line; ++l) begin = bad.find('\n', begin) + 1;
    const std::size_t first = bad.find_first_not_of(' ', begin);
    const std::size_t second = bad.find_first_not_of(' ', bad.find(' ', first));
    const std::size_t third = bad.find_first_not_of(' ', bad.find(' ', second));
    bad.erase(third, bad.find(' ', third) - third);  // the spacing of sheathing 1
    Read(bad);
    EXPECT_EQ(Test_Run().project_file.damaged_line, row_line);
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_spacing[1], default_spacing);
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_length[1], default_length);
    EXPECT_EQ(Panel_Data.header.panel_width, 312.5);  // rows before stay read
}

// The first save after a damaged read asks; on yes the damaged original is
// kept beside the file under a name of its own, never overwriting one kept
// before; on no nothing is written. A sound read saves without asking.
TEST_F(Project_File, FirstSaveAfterADamagedReadAsksAndKeepsTheOriginal) {
    ASSERT_TRUE(Kit_Start_Screen(nullptr));
    Fill_Full_Panel();
    const std::string sound = Written();
    // Line ends of a single CR: nothing behind the version can be read.
    std::string lone_cr = sound;
    std::replace(lone_cr.begin(), lone_cr.end(), '\n', '\r');
    const std::string kept = std::string(Test_Run().identity.project_file_path) + ".beschaedigt";
    const std::string second_kept = kept + "2";

    struct Case {
        const char* name;
        const char* script;  // the answer
        bool saved;
        std::string kept_as;  // "" none
    };
    const Case cases[] = {
        {"answered no", "answer no\n", false, ""},
        {"answered yes", "answer yes\n", true, kept},
        {"default answer", "", false, ""},
        {"yes with an original kept before", "answer yes\n", true, second_kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(lone_cr);
        ASSERT_EQ(Test_Run().project_file.damaged, 1);
        ASSERT_TRUE(Kit_Script(c.script));
        const bool kept_before = std::ifstream(kept).good();
        int result = -1;
        const std::string said = Kit_Stderr_Of([&result] { result = Write_Data_File(Test_Run(), 0); });
        EXPECT_EQ(result, c.saved ? 0 : 1);
        EXPECT_NE(said.find("beschädigt gelesen"), std::string::npos) << said;
        EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path) == lone_cr, !c.saved);
        if (!c.kept_as.empty()) {
            EXPECT_EQ(Kit_Read_File(c.kept_as), lone_cr);
            EXPECT_NE(said.find(c.kept_as), std::string::npos) << said;
            EXPECT_EQ(Test_Run().project_file.damaged, 0);
            // The next save asks nothing and keeps nothing more.
            const std::string again = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); });
            EXPECT_EQ(again, "");
        } else {
            EXPECT_EQ(std::ifstream(second_kept).good(), false);
            EXPECT_EQ(std::ifstream(kept).good(), kept_before);
        }
        if (kept_before) {
            EXPECT_EQ(Kit_Read_File(kept), lone_cr);  // never overwritten
        }
    }
    EXPECT_EQ(dir.File_Count(), 3);  // the file and its two kept originals

    // A sound read saves at once.
    Read(sound);
    ASSERT_EQ(Test_Run().project_file.damaged, 0);
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); }), "");
}

// Keeping the damaged original fails: the message names the name it was to
// be kept under and the reason in German, nothing is written and the exit
// status says that the save failed. Nine originals kept before take every
// name: the tenth is refused the same way, naming the names taken.
int Keep_Fault_Error = 0;
int Fail_Keep_Write(const char* call) { return std::strcmp(call, "write") == 0 ? Keep_Fault_Error : 0; }

TEST_F(Project_File, ADamagedOriginalThatCannotBeKeptIsNamedWithItsReason) {
    ASSERT_TRUE(Kit_Start_Screen(nullptr));
    Fill_Full_Panel();
    std::string lone_cr = Written();
    std::replace(lone_cr.begin(), lone_cr.end(), '\n', '\r');
    const std::string full = dir.Path() + "/" + Test_Run().identity.project_file_path;

    // The disk is full when the original is written under its second name.
    Read(lone_cr);
    ASSERT_EQ(Test_Run().project_file.damaged, 1);
    ASSERT_TRUE(Kit_Script("answer yes\n"));
    Keep_Fault_Error = ENOSPC;
    Wt_Set_Fault_Hook(Fail_Keep_Write);
    Test_Run().project_file.save_failed = 0;
    std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 1); });
    Wt_Set_Fault_Hook(nullptr);
    EXPECT_NE(said.find("kann nicht aufbewahrt werden"), std::string::npos) << said;
    EXPECT_NE(said.find(full + ".beschaedigt\n"), std::string::npos) << said;
    EXPECT_NE(said.find("Grund: Der Datenträger ist voll"), std::string::npos) << said;
    EXPECT_EQ(Test_Run().project_file.save_failed, 1);
    EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), lone_cr);
    EXPECT_EQ(dir.File_Count(), 1);

    // Nine kept before: the tenth.
    for (int n = 1; n <= 9; ++n)
        Kit_Write_File(std::string(Test_Run().identity.project_file_path) + ".beschaedigt" + (n > 1 ? std::to_string(n) : ""),
                       "alt " + std::to_string(n) + "\n");
    Test_Run().project_file.save_failed = 0;
    said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 1); });
    EXPECT_NE(said.find("kann nicht aufbewahrt werden"), std::string::npos) << said;
    EXPECT_NE(said.find(full + ".beschaedigt bis " + full + ".beschaedigt9"), std::string::npos) << said;
    EXPECT_NE(said.find("Alle neun Namen sind von früher aufbewahrten Fassungen belegt"), std::string::npos) << said;
    EXPECT_EQ(said.find("File exists"), std::string::npos) << said;
    EXPECT_EQ(said.find("Jetzt sichern?"), std::string::npos) << said;  // nothing to ask
    EXPECT_EQ(Test_Run().project_file.save_failed, 1);
    EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), lone_cr);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(Kit_Read_File(std::string(Test_Run().identity.project_file_path) + ".beschaedigt" + (n > 1 ? std::to_string(n) : "")),
                  "alt " + std::to_string(n) + "\n");
    EXPECT_EQ(dir.File_Count(), 10);
}

}  // namespace
