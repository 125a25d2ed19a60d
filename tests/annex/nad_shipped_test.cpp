// Tests of the shipped annex data in data/NAD: the two annex files as the
// generator writes them, their values when loaded, the wind and snow tables
// and the flag strip.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sys/stat.h>
#include <cstring>
#include <string>

#include "annex/nad_ec1.h"
#include "annex/nad_file.h"
#include "annex/tools/nad_shipped.h"
#include "annex_fixture.h"
#include "annex_record_fixture.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "platform/bitmap.h"

namespace {

const std::string Data_Dir = std::string(WT_SOURCE_DIR) + "/data";

// DATA names the repository's data directory for the test.
class Nad_Shipped : public ::testing::Test {
private:
    const Kit_Env data_{"DATA", Data_Dir};
};

std::string Written(void (*build)(NAD_Record*)) {
    static NAD_Record record;
    build(&record);
    return annex_test::Text_Written([](FILE* f) { EXPECT_EQ(NAD_Write_File(f, &record), 0); });
}

TEST_F(Nad_Shipped, FilesAreWhatTheGeneratorWrites) {
    EXPECT_EQ(Kit_Read_File(Data_Dir + "/NAD/Standard.NAD"), Written(nad_shipped::Standard_Record));
    EXPECT_EQ(Kit_Read_File(Data_Dir + "/NAD/Deutschland.NAD"), Written(nad_shipped::German_Record));
}

TEST_F(Nad_Shipped, LoadWithTheirValuesAndWithoutMessages) {
    struct Case {
        const char* file;
        const char* name;
        int flag_index;
        int variant;
        double glulam;
        double lvl;
        int na_switches;
        double k_shape_slope;
        double k_shape_max;
        int k_cr_mode;
        int ec1_mode;
        double alpha_cc;  // EN 1992-1-1 3.1.6(1)P
        double gamma_m1;  // EN 1993-1-1 6.1(1)
    };
    const Case cases[] = {
        {"Standard", "EC-Standardparameter", 19, 0, 1.25, 1.2, 0, 0.15, 2.0, 1, 1, 1.0, 1.0},
        {"Deutschland", "Deutschland", 18, 1, 1.3, 1.3, 1, 0.05, 1.3, 2, 2, 0.85, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        static NAD_Record record;
        std::memset(&record, 0, sizeof record);
        testing::internal::CaptureStdout();
        NAD_Read_EC1_Definitions(&record.ec1);
        NAD_Reset_Record(&record);
        int result = NAD_Load_File(0, c.file, &record);
        std::string console = testing::internal::GetCapturedStdout();
        ASSERT_EQ(result, 1);
        EXPECT_EQ(console, "");
        EXPECT_EQ(record.flag_index, c.flag_index);
        EXPECT_STREQ(record.name, c.name);
        EXPECT_EQ(record.variant, c.variant);
        EXPECT_EQ(record.user_flag, 0);
        const NAD_EC5_Params& t = record.ec5;
        EXPECT_EQ(t.variant, c.variant);
        EXPECT_EQ(t.version, NAD_EC5_VERSION);
        EXPECT_DOUBLE_EQ(t.gamma_m_solid_timber, 1.3);
        EXPECT_DOUBLE_EQ(t.gamma_m_glulam, c.glulam);
        EXPECT_DOUBLE_EQ(t.gamma_m_lvl_plywood_osb, c.lvl);
        for (double fibre : {t.gamma_m_particleboard, t.gamma_m_hard_fibreboard, t.gamma_m_medium_fibreboard,
                             t.gamma_m_mdf, t.gamma_m_soft_fibreboard})
            EXPECT_DOUBLE_EQ(fibre, 1.3);
        EXPECT_DOUBLE_EQ(t.gamma_m_connections, 1.3);
        EXPECT_DOUBLE_EQ(t.gamma_m_punched_plates, 1.25);
        EXPECT_DOUBLE_EQ(t.gamma_m_accidental, 1.0);
        for (int on : {t.use_na20_reduction, t.use_na21_sill_increase, t.use_na816_tension_reduction,
                       t.use_na7_hole_plus_1mm, t.use_table_na1, t.kmod_short_mean_na1b})
            EXPECT_EQ(on, c.na_switches);
        EXPECT_DOUBLE_EQ(t.k_shape_slope, c.k_shape_slope);
        EXPECT_DOUBLE_EQ(t.k_shape_max, c.k_shape_max);
        EXPECT_EQ(t.k_cr_mode, c.k_cr_mode);
        EXPECT_DOUBLE_EQ(t.k_mod[2][0], 0.8);
        EXPECT_DOUBLE_EQ(t.k_def[2], 2.0);
        // Every part carries the variant; EN 1990 at its defaults.
        EXPECT_EQ(record.ec2.variant, c.variant);
        EXPECT_DOUBLE_EQ(record.ec2.alpha_cc, c.alpha_cc);
        EXPECT_DOUBLE_EQ(record.ec3.part1.gamma_m[1], c.gamma_m1);
        EXPECT_EQ(record.ec3.variant, c.variant);
        EXPECT_EQ(record.ec6.variant, c.variant);
        EXPECT_EQ(record.ec9.variant, c.variant);
        NAD_EC0_Params ec0;
        NAD_Init_EC0(&ec0);
        EXPECT_EQ(NAD_Compare_EC0(&record.ec0, &ec0), 0);
        // The wind and snow tables of the annex's block.
        EXPECT_EQ(record.ec1.mode, c.ec1_mode);
        EXPECT_EQ(record.ec1.selector_a, 2);
        EXPECT_EQ(record.ec1.selector_b, 2);
        ASSERT_NE(record.ec1.tables[0], nullptr);
        ASSERT_NE(record.ec1.tables[1], nullptr);
        EXPECT_EQ(record.ec1.tables[0]->loaded, 1);
        EXPECT_DOUBLE_EQ(record.ec1.tables[0]->values[2], 25.0);   // zone 2: v_b,0
        EXPECT_DOUBLE_EQ(record.ec1.tables[1]->values[3 * 2 + 1], 1.91);  // zone 2: b
        NAD_Free_EC1_Tables(&record.ec1);
    }
}

TEST_F(Nad_Shipped, WindAndSnowTablesAreDefined) {
    NAD_EC1_Tables part;
    std::memset(&part, 0, sizeof part);
    testing::internal::CaptureStdout();
    EXPECT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_NE(part.tables[0], nullptr);
    EXPECT_EQ(part.tables[0]->columns, 2);
    EXPECT_EQ(part.tables[0]->rows, 4);
    EXPECT_STREQ(part.tables[0]->title, "Windzonen");
    EXPECT_EQ(part.tables[1]->columns, 3);
    EXPECT_EQ(part.tables[1]->rows, 5);
    NAD_Init_EC1(&part);
    EXPECT_EQ(part.tables[1]->loaded, 1);
    EXPECT_DOUBLE_EQ(part.tables[1]->values[2], 0.65);  // zone 1: s_k,min
    NAD_Free_EC1_Tables(&part);
}

// A word of a line: its line (from 1), where it begins and ends.
struct Word_At {
    int line;
    std::size_t begin, end;
    bool doubled_too;  // doubling it is a fault as well
};

// The words of the rows the reader reads as data: not the free text before
// the first line beginning with first_key, not the free lines after a key
// (title lines: free_after of them), and names (the line after "#NAD")
// only to be deleted, as a doubled name still begins with itself.
std::vector<Word_At> Data_Words(const std::string& text, const char* first_key, int free_after) {
    std::vector<Word_At> words;
    bool header = true;
    int free_lines = 0;
    bool name_line = false;
    int line = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string::npos) stop = text.size();
        const std::string row = text.substr(start, stop - start);
        if (row.rfind(first_key, 0) == 0) header = false;
        const bool free_row = header || free_lines > 0;
        if (free_lines > 0) --free_lines;
        for (std::size_t i = 0; !free_row && i < row.size();) {
            while (i < row.size() && std::isspace(static_cast<unsigned char>(row[i]))) ++i;
            std::size_t j = i;
            while (j < row.size() && !std::isspace(static_cast<unsigned char>(row[j]))) ++j;
            if (j > i) words.push_back({line, start + i, start + j, !name_line});
            i = j;
        }
        name_line = row == "#NAD";
        // A defined table's key is followed by its free lines.
        if (!header && (row.rfind("#TAB", 0) == 0 || (row.rfind("~TAB", 0) == 0 && row != "~TAB99")))
            free_lines = free_after;
        start = stop + 1;
        ++line;
    }
    return words;
}

// Every word of the rows of the wind and snow files, deleted or doubled,
// makes the read fail at its line (or within the next three, where a lost
// keyword shows), and a damaged value file leaves the part as it was.
TEST_F(Nad_Shipped, AMissingOrDoubledWordOfTheWindAndSnowFilesIsNoticed) {
    const std::string definitions = Kit_Read_File(Data_Dir + "/NAD/WUSL-Tabs.def");
    const std::string values = Kit_Read_File(Data_Dir + "/NAD/WUSL-Tabs.val");
    ASSERT_FALSE(definitions.empty());
    ASSERT_FALSE(values.empty());
    Kit_Env_Dir data("DATA");
    ASSERT_EQ(mkdir(data.File("NAD").c_str(), 0755), 0);
    const std::string def_path = data.File("NAD/WUSL-Tabs.def"), val_path = data.File("NAD/WUSL-Tabs.val");
    Kit_Write_File(val_path, values);
    int edits = 0;
    auto expect_fault = [&](const std::string& path, int line, const std::string& what) {
        SCOPED_TRACE(what);
        std::string file, reason;
        int at = -1;
        EXPECT_EQ(NAD_EC1_Damaged(&file, &at, &reason), 1);
        EXPECT_EQ(file, path);
        EXPECT_TRUE(at >= line && at <= line + 3) << "fault at line " << at << ", edit at " << line << ": " << reason;
        ++edits;
    };
    testing::internal::CaptureStdout();  // the definitions' faults go to the console
    for (const Word_At& w : Data_Words(definitions, "#TAB", 2)) {
        const std::string word = definitions.substr(w.begin, w.end - w.begin);
        const std::string edited[] = {definitions.substr(0, w.begin) + definitions.substr(w.end),
                                      definitions.substr(0, w.end) + " " + word + definitions.substr(w.end)};
        for (int e = 0; e < (w.doubled_too ? 2 : 1); ++e) {
            Kit_Write_File(def_path, edited[e]);
            NAD_EC1_Tables part{};
            EXPECT_EQ(NAD_Read_EC1_Definitions(&part), 0);
            expect_fault(def_path, w.line, (e ? "doubled " : "deleted ") + word + " of line " + std::to_string(w.line));
            NAD_Free_EC1_Tables(&part);
        }
    }
    testing::internal::GetCapturedStdout();
    Kit_Write_File(def_path, definitions);
    NAD_EC1_Tables part{}, sound{};
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    ASSERT_EQ(NAD_Read_EC1_Definitions(&sound), 2);
    NAD_EC1_Forget_Value_Fault();
    ASSERT_EQ(NAD_Find_EC1_Block(val_path.c_str(), "Deutschland", &sound), 1);
    for (const Word_At& w : Data_Words(values, "#NAD", 1)) {
        const std::string word = values.substr(w.begin, w.end - w.begin);
        const std::string edited[] = {values.substr(0, w.begin) + values.substr(w.end),
                                      values.substr(0, w.end) + " " + word + values.substr(w.end)};
        for (int e = 0; e < (w.doubled_too ? 2 : 1); ++e) {
            Kit_Write_File(val_path, edited[e]);
            NAD_EC1_Forget_Value_Fault();
            NAD_Copy_EC1(&part, &sound);
            part.mode = sound.mode;
            EXPECT_EQ(NAD_Find_EC1_Block(val_path.c_str(), "Deutschland", &part), 0);
            expect_fault(val_path, w.line, (e ? "doubled " : "deleted ") + word + " of line " + std::to_string(w.line));
            EXPECT_EQ(NAD_Compare_EC1(&part, &sound), 0);
            EXPECT_EQ(part.mode, sound.mode);
        }
    }
    NAD_EC1_Forget_Value_Fault();
    NAD_Free_EC1_Tables(&part);
    NAD_Free_EC1_Tables(&sound);
    // Three data rows of definitions and 3 + 2 + 4 + 5 + 1 of each of the two
    // value blocks: far more than a handful of edits.
    EXPECT_GT(edits, 100);
}

TEST_F(Nad_Shipped, FlagStrip) {
    Wt_Bitmap strip;
    ASSERT_EQ(Wt_Read_Bmp((Data_Dir + "/NAD/EuroFlags.bmp").c_str(), &strip), WT_BMP_OK);
    // Cells of 26 x 19 pixels stacked from the top, cell n at y = 19 n; the
    // flag fills 25 x 18, the last column and row are the transparent key.
    constexpr std::uint32_t KEY = 0xFFFBF0;
    ASSERT_EQ(strip.width, 26);
    ASSERT_GE(strip.height, 20 * 19);
    auto at = [&strip](int x, int y) { return strip.rgb[static_cast<std::size_t>(y) * strip.width + x]; };
    for (int n = 0; n < 20; ++n) {
        SCOPED_TRACE(n);
        for (int y = 19 * n; y < 19 * n + 18; ++y) {
            EXPECT_EQ(at(25, y), KEY);
            EXPECT_NE(at(0, y), KEY);
            EXPECT_NE(at(24, y), KEY);
        }
        for (int x = 0; x < 26; ++x) EXPECT_EQ(at(x, 19 * n + 18), KEY);
    }
    // Germany (cell 18): black, red, gold from the top.
    EXPECT_EQ(at(12, 19 * 18 + 2), 0x000000u);
    EXPECT_EQ(at(12, 19 * 18 + 9) >> 16, 0xCEu);
    EXPECT_EQ(at(12, 19 * 18 + 15), 0xFFCC00u);
}

}  // namespace
