// The project file cut in each of its sections: the read is damaged from
// the line where the cut row begins, whichever section reads it, and the
// rows before the cut keep their values.
#include <gtest/gtest.h>

#include <string>

#include "kit/files.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

// The first line of each section's row in the shipped sample (version 57,
// 1049 lines), counted by hand in data/sample/W1_01.inp.
struct Section {
    const char* name;
    int line;
};
constexpr Section SECTIONS[] = {
    {"row 2: methods, flags, rib and chord materials", 2},
    {"row 4: member and panel sizes", 4},
    {"row 5: sheathings and fastener kinds", 5},
    {"row 6: grades and fastener sizes", 7},
    {"row 7: service classes and gamma_M", 8},
    {"joints of the sheathings", 9},
    {"row 8: kept values", 10},
    {"rows 9 to 11: table counts", 11},
    {"design table, first group", 12},
    {"design table, first record", 13},
    {"serviceability table, first group", 498},
    {"row 12: print options", 984},
    {"row 12: drawing sizes", 985},
    {"row 13: fastener details", 986},
    {"row 14: catalogue fasteners and washers", 987},
    {"row 15: spacing and timber options", 988},
    {"row 16: remarks", 989},
    {"row 17: annex key", 993},
    {"row 18: annex mode", 995},
    {"row 18: vertical loads via the ribs", 996},
    {"row 18: resin coating and tensile strength", 997},
    {"row 18: braced chords", 998},
    {"row 18: stainless steel", 999},
    {"row 19: first free material", 1000},
    {"row 19: its name", 1001},
    {"row 20: input mode", 1024},
    {"rows 21 to 24: members", 1025},
    {"rows 21 to 24: inner rib width", 1028},
    {"row 25: first load case", 1029},
    {"row 26: catalogue headers", 1048},
    {"row 27: edge-field option", 1049},
};

}  // namespace

TEST(Project_File_Sections, AFileCutInEachSectionIsDamagedFromTheCutRow) {
    panel_test::Project_Directory directory;
    const std::string sample = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    for (const Section& s : SECTIONS) {
        std::size_t begin = 0;
        for (int line = 1; line < s.line; ++line) begin = sample.find('\n', begin) + 1;
        const std::size_t first = sample.find_first_not_of(' ', begin);
        const std::size_t first_end = sample.find_first_of(" \n", first);
        ASSERT_NE(first_end, std::string::npos) << s.name;
        // The file ends where the row begins, or the row holds only its
        // first value.
        for (const std::string& cut : {sample.substr(0, begin), sample.substr(0, first_end)}) {
            SCOPED_TRACE(std::string(s.name) + (cut.size() == begin ? ", ends before the row" : ", first value only"));
            Kit_Write_File(Test_Run().identity.project_file_path, cut);
            const std::string said = Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
            EXPECT_EQ(Test_Run().project_file.damaged, 1);
            EXPECT_EQ(Test_Run().project_file.damaged_line, s.line);
            EXPECT_NE(said.find("Zeile " + std::to_string(s.line)), std::string::npos) << said;
            // Row 4 (line 4) gives the sample's width of 250 cm; cut at or
            // before it the panel keeps its default of 200 cm.
            EXPECT_EQ(Panel_Data.header.panel_width, s.line > 4 ? 250.0 : 200.0);
        }
    }
}
