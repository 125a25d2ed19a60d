// Title search in legacy blocks, edition selectors and the shared number
// reading and writing of the annex sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad_ec0.h"
#include "annex/nad_ec5.h"
#include "annex/nad_util.h"
#include "annex_fixture.h"

namespace {

using annex_test::File_Of;

struct Title_Case {
    const char* name;
    const char* text;
    const char* title;
    int expect;          // result
    int expect_number;   // *number afterwards (starts at -5)
    const char* next;    // the line the file stands at afterwards
};

TEST(Nad_Find_Parameter_Title, ResultsNumberAndPosition) {
    const Title_Case cases[] = {
        {"found with number", "a\n Lastfaktoren 7\n 1.35 1.0\n", " Lastfaktoren", 1, 7, " 1.35 1.0"},
        {"found without number", "x\n Lastfaktoren\n 1.0\n", " Lastfaktoren", 1, -5, " 1.0"},
        {"stop first", "x\n#NAD 3\n Lastfaktoren 2\n", " Lastfaktoren", 2, -5, "x"},
        {"end of file", "x\ny\n", " Lastfaktoren", 0, -5, "x"},
        {"not at line start", "x Lastfaktoren 4\n#NAD\n", " Lastfaktoren", 2, -5, "x Lastfaktoren 4"},
        {"crlf", "x\r\n EC5 Parameter\r\n 17\r\n", " EC5 Parameter", 1, -5, " 17\r"},
        {"number out of range", " Lastfaktoren 99999999999\nz\n", " Lastfaktoren", 1, -5, "z"},
    };
    for (const Title_Case& c : cases) {
        SCOPED_TRACE(c.name);
        FILE* file = File_Of(std::string("first\n") + c.text);
        ASSERT_NE(file, nullptr);
        char line[300];
        ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);  // search starts after "first"
        int number = -5;
        EXPECT_EQ(NAD_Find_Parameter_Title(file, c.title, "#NAD", &number), c.expect);
        EXPECT_EQ(number, c.expect_number);
        ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
        std::string next(line);
        if (!next.empty() && next.back() == '\n') next.pop_back();
        EXPECT_EQ(next, c.next);
        std::fclose(file);
    }
}

TEST(Nad_Find_Parameter_Title, LongLinesAndNullArguments) {
    // A line longer than 299 bytes is one line: its tail does not count as a
    // line that begins with the title.
    std::string text = std::string(299, 'x') + "#NAD\n Lastfaktoren 1\n";
    FILE* file = File_Of(text);
    int number = 0;
    EXPECT_EQ(NAD_Find_Parameter_Title(file, " Lastfaktoren", "#NAD", &number), 1);
    EXPECT_EQ(number, 1);
    std::rewind(file);
    EXPECT_EQ(NAD_Find_Parameter_Title(file, " Lastfaktoren", nullptr, nullptr), 1);
    EXPECT_EQ(NAD_Find_Parameter_Title(nullptr, " Lastfaktoren", "#NAD", &number), 0);
    EXPECT_EQ(NAD_Find_Parameter_Title(file, nullptr, "#NAD", &number), 0);
    std::fclose(file);
}

// Edge input: the first 299 bytes of a line are looked at, its rest is
// skipped; a last line may lack its end; a zero byte ends the text of its
// line, not the line.
TEST(Nad_Find_Parameter_Title, EdgeInput) {
    const struct {
        const char* name;
        std::string text;
        int expect;
        int expect_number;
        std::string rest;  // the file after the call
    } cases[] = {
        {"the last line without its end", "x\n Lastfaktoren 7", 1, 7, ""},
        {"blank lines and CR LF", "\n\r\n Lastfaktoren 7\r\nweiter\r\n", 1, 7, "weiter\r\n"},
        {"a title line of 299 bytes", " Lastfaktoren 7" + std::string(284, ' ') + "\nweiter\n", 1, 7, "weiter\n"},
        {"a title line of 400 bytes", " Lastfaktoren 7" + std::string(385, ' ') + "\nweiter\n", 1, 7, "weiter\n"},
        {"a number beyond byte 299", " Lastfaktoren" + std::string(290, ' ') + "7\nweiter\n", 1, -5, "weiter\n"},
        {"a stop line without its end", "x\n#NAD", 2, -5, "x\n#NAD"},
        {"a zero byte ends the text, not the line", std::string("x") + '\0' + "y\n Lastfaktoren 7\nweiter\n", 1, 7,
         "weiter\n"},
        {"a line that begins with a zero byte", std::string(1, '\0') + "\n Lastfaktoren 7\nweiter\n", 1, 7,
         "weiter\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FILE* file = File_Of(c.text);
        ASSERT_NE(file, nullptr);
        int number = -5;
        EXPECT_EQ(NAD_Find_Parameter_Title(file, " Lastfaktoren", "#NAD", &number), c.expect);
        EXPECT_EQ(number, c.expect_number);
        std::string rest;
        int ch;
        while ((ch = std::getc(file)) != EOF) rest += static_cast<char>(ch);
        EXPECT_EQ(rest, c.rest);
        std::fclose(file);
    }
}

TEST(Nad_Find_Parameter_Title, SurvivesGarbledInput) {
    const std::string text = "#NAD 1\n Lastfaktoren 3\n EC5 Parameter\n 17 1\n#NAD 2\n";
    for (const std::string& m : annex_test::Mutations(text)) {
        FILE* file = File_Of(m);
        int number = 0;
        int r = NAD_Find_Parameter_Title(file, " Lastfaktoren", "#NAD", &number);
        EXPECT_TRUE(r >= 0 && r <= 2);
        NAD_Find_Parameter_Title(file, " EC5 Parameter", "#NAD", &number);
        std::fclose(file);
    }
}

TEST(Nad_Edition_Flags, SetAndGet) {
    EXPECT_EQ(NAD_Get_Edition_Flag(), 1);
    EXPECT_EQ(NAD_Get_Fire_Edition_Flag(), 0);
    EXPECT_EQ(NAD_Set_Edition_Flag(0), 0);
    EXPECT_EQ(NAD_Get_Edition_Flag(), 0);
    EXPECT_EQ(NAD_Set_Fire_Edition_Flag(3), 3);
    EXPECT_EQ(NAD_Get_Fire_Edition_Flag(), 3);
    NAD_Set_Edition_Flag(1);
    NAD_Set_Fire_Edition_Flag(0);
    EXPECT_EQ(NAD_Debug_Flag, 0);
}

TEST(Nad_Numbers, ScanRefusesWhatIsNoUsableNumber) {
    FILE* file = File_Of(" 12 -3\n 2147483648 1.5 nan 2.25 inf x");
    int i = 99;
    double d = 99;
    EXPECT_EQ(NAD_Scan_Int(file, &i), 1);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(NAD_Scan_Int(file, &i), 1);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(NAD_Scan_Int(file, &i), 0);  // beyond int
    EXPECT_EQ(i, -3);
    EXPECT_EQ(NAD_Scan_Double(file, &d), 1);
    EXPECT_DOUBLE_EQ(d, 1.5);
    EXPECT_EQ(NAD_Scan_Double(file, &d), 0);  // nan
    EXPECT_DOUBLE_EQ(d, 1.5);
    EXPECT_EQ(NAD_Scan_Double(file, &d), 1);
    EXPECT_DOUBLE_EQ(d, 2.25);
    EXPECT_EQ(NAD_Scan_Double(file, &d), 0);  // inf
    EXPECT_EQ(NAD_Scan_Double(file, &d), 0);  // x
    std::fclose(file);
}

TEST(Nad_Numbers, NoNegativeZeroInText) {
    EXPECT_FALSE(std::signbit(NAD_No_Negative_Zero(-0.0, 2)));
    EXPECT_FALSE(std::signbit(NAD_No_Negative_Zero(-0.004, 2)));
    EXPECT_DOUBLE_EQ(NAD_No_Negative_Zero(-0.006, 2), -0.006);
    EXPECT_DOUBLE_EQ(NAD_No_Negative_Zero(-0.4, 0), 0.0);
    EXPECT_DOUBLE_EQ(NAD_No_Negative_Zero(-1.0, 0), -1.0);
    EXPECT_DOUBLE_EQ(NAD_No_Negative_Zero(0.25, 2), 0.25);
}

TEST(Nad_Numbers, ValuesDifferOnlyBeyondTheTolerance) {
    struct Case { double a, b; bool want; } cases[] = {
        {1.0, 1.0, false},       {1.35, 1.3501, false},   {1.3501, 1.35, false},  // exactly 0.0001 apart
        {1.35, 1.35011, true},   {-0.0, 0.0, false},      {0.0, -0.0002, true},
        {std::nan(""), 1.0, true}, {1.0, HUGE_VAL, true},
    };
    for (const auto& c : cases) EXPECT_EQ(NAD_Values_Differ(c.a, c.b), c.want) << c.a << " / " << c.b;
}

TEST(Nad_Numbers, CLocaleUnderGermanLocale) {
    annex_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale on this system";
    std::string text = annex_test::Text_Written([](FILE* f) { NAD_Fprintf(f, " %.2f %lf", 1.35, -2.5); });
    EXPECT_EQ(text, " 1.35 -2.500000");
    FILE* file = File_Of("1.25 3,5");
    double d = 0;
    EXPECT_EQ(NAD_Scan_Double(file, &d), 1);
    EXPECT_DOUBLE_EQ(d, 1.25);
    EXPECT_EQ(NAD_Scan_Double(file, &d), 1);
    EXPECT_DOUBLE_EQ(d, 3.0);  // the comma is no decimal separator in files
    std::fclose(file);
}

TEST(Nad_Debug, TracesOnlyWhileTheSwitchIsOn) {
    const std::string legacy = "x\n EC5 Parameter\n 17 0\n";  // cut short: fails
    for (int debug : {0, 1}) {
        SCOPED_TRACE(debug);
        NAD_Debug_Flag = debug;
        testing::internal::CaptureStdout();
        NAD_EC5_Params ec5;
        FILE* file = File_Of(legacy);
        NAD_Read_EC5(file, &ec5, 0);
        std::fclose(file);
        NAD_EC0_Params ec0;
        NAD_Init_EC0(&ec0);
        file = File_Of("#NAD\n");
        NAD_Read_EC0(file, &ec0, 0);
        std::fclose(file);
        std::string out = testing::internal::GetCapturedStdout();
        NAD_Debug_Flag = 0;
        if (!debug) {
            EXPECT_EQ(out, "");
        } else {
            EXPECT_NE(out.find("***** Spooling *****: x\n"), std::string::npos) << out;
            EXPECT_NE(out.find(" EC5:              (failed)"), std::string::npos) << out;
            EXPECT_NE(out.find(" EC0:            (failed)"), std::string::npos) << out;
        }
    }
}

}  // namespace
