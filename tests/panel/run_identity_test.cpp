// The run's identity as the core sets it from the command line's component
// and file, and the names of the load types.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "panel/main.h"
#include "panel/paneldata.h"
#include "platform/cp437.h"
#include "tests/panel/test_run.h"

namespace {

TEST(Run_Identity, FileNamesFollowTheComponentAndTheFile) {
    ASSERT_EQ(Set_Run_Identity(Test_Run(), "W1", 1), 1);
    EXPECT_STREQ(Test_Run().identity.component_id, "W1");
    EXPECT_STREQ(Test_Run().identity.component_name, "W1");
    EXPECT_EQ(Test_Run().identity.file_id, 1);
    EXPECT_STREQ(Test_Run().identity.project_file_path, "W1_01.inp");
    EXPECT_STREQ(Test_Run().identity.output_list_path, "W1_01.oli");
    // A UTF-8 identifier keeps its bytes for the file names and is shown in
    // the code page.
    ASSERT_EQ(Set_Run_Identity(Test_Run(), "Wand_Süd", 12), 1);
    EXPECT_STREQ(Test_Run().identity.project_file_path, "Wand_Süd_12.inp");
    EXPECT_STREQ(Test_Run().identity.component_name, "Wand_Süd"_cp);
}

// An identifier that does not fit or leads out of the project directory is
// refused and the identity stays as it was; 23 characters are the most.
TEST(Run_Identity, RefusedIdentifiersChangeNothing) {
    ASSERT_EQ(Set_Run_Identity(Test_Run(), "W1", 1), 1);
    const std::string longest(COMPONENT_ID_CHARS, 'A');
    const std::string too_long(COMPONENT_ID_CHARS + 1, 'A');
    // 23 characters of three bytes each fit Test_Run().identity.component_id; 24 do not.
    std::string wide;
    for (int k = 0; k < COMPONENT_ID_CHARS; ++k) wide += "─";  // three bytes, one character of the code page
    const std::string wide_too_long = wide + "A";
    const char* refused[] = {nullptr, too_long.c_str(), "../W1", "a/b", "a\\b", "..", wide_too_long.c_str()};
    for (const char* id : refused) {
        SCOPED_TRACE(id ? id : "(null)");
        EXPECT_EQ(Set_Run_Identity(Test_Run(), id, 7), 0);
        EXPECT_STREQ(Test_Run().identity.project_file_path, "W1_01.inp");
        EXPECT_EQ(Test_Run().identity.file_id, 1);
    }
    EXPECT_EQ(Set_Run_Identity(Test_Run(), longest.c_str(), 2), 1);
    EXPECT_EQ(Test_Run().identity.project_file_path, longest + "_02.inp");
    EXPECT_EQ(Set_Run_Identity(Test_Run(), wide.c_str(), 3), 1);
    EXPECT_EQ(std::strlen(Test_Run().identity.component_name), static_cast<size_t>(COMPONENT_ID_CHARS));
}

TEST(LoadTypeNames, SevenNamesAndEmptyOutside) {
    const char* const expected[] = {"Eigengewicht", "ständige Lasten"_cp, "Nutzlasten", "Schnee",
                                    "Wind",         "Erdbeben",            "Schnee NN>1000m"};
    for (int k = 0; k < 7; ++k) EXPECT_STREQ(Load_Type_Name(k), expected[k]) << k;
    EXPECT_STREQ(Load_Type_Name(7), "");
    EXPECT_STREQ(Load_Type_Name(-1), "");
}

}  // namespace
