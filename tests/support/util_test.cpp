// General utilities: number words, lists as text, version stamps, the text
// replacement in a file, table interpolation, console and timing output.
#include "support/util.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kit/environment.h"
#include "kit/files.h"
#include "kit/state.h"
#include "platform/host.h"
#include "platform/cp437.h"

namespace {

TEST(NumberWords, GermanWordsOfNumbers) {
    struct Case { unsigned int n; std::string word; } cases[] = {
        {1000001, "einemillioneins"},
        {2000, "zweitausend"},
        {101, "einhunderteins"},
        {1, "eins"},
        {16, "sechzehn"},
        {21, "einundzwanzig"},
        {30, "dreissig"},
        {55, "fünfundfünfzig"_cp},
        {100, "einhundert"},
        {1001, "eintausendeins"},
        {1100, "eintausendeinhundert"},
        {12345, "zwölftausenddreihundertfünfundvierzig"_cp},
        {201000, "zweihunderteintausend"},
        {301000000, "dreihunderteinmillionen"},
        {999999, "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {1000000, "einemillion"},
        {2000000, "zweimillionen"},
        {1000000000, "einemilliarde"},
        {3000000017u, "dreimilliardensiebzehn"},
        {4294967295u,
         "viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausend"
         "zweihundertfünfundneunzig"_cp},
        {0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(Util_Number_Word(c.n)), c.word) << c.n;
}

TEST(NumberWords, PartsAndTheirLimits) {
    EXPECT_STREQ(Util_Number_Word_Small(1, 0), "ein");
    EXPECT_STREQ(Util_Number_Word_Small(1, 1), "eins");
    EXPECT_STREQ(Util_Number_Word_Small(16, 0), "sechzehn");
    for (int bad : {0, 20, -1}) EXPECT_STREQ(Util_Number_Word_Small(bad, 1), "-Fehler-") << bad;
    EXPECT_STREQ(Util_Tens_Word(47), "vierzig");
    for (int bad : {19, 100, -20}) EXPECT_STREQ(Util_Tens_Word(bad), "-Fehler-") << bad;
    EXPECT_STREQ(Util_Number_Word_100(31, 1), "einunddreissig");
    EXPECT_STREQ(Util_Number_Word_1000(201, 0), "zweihundertein");
    EXPECT_STREQ(Util_Thousands_Word(0), "");
    EXPECT_STREQ(Util_Millions_Word(7000001), "siebenmillioneneins");
    EXPECT_STREQ(Util_Number_Word_Capital(0), "Null");
    EXPECT_STREQ(Util_Number_Word_Capital(16), "Sechzehn");
    EXPECT_STREQ(Util_Number_Word_Capital(1000000), "Einemillion");
    struct Count { int n; std::string word; } counts[] = {
        {0, "keiner"}, {1, "einer"}, {2, "zwei"}, {5, "fünf"_cp}, {9, "neun"}, {10, "10"}, {-3, "-3"}, {250, "250"},
    };
    for (const auto& c : counts) EXPECT_EQ(std::string(Util_Count_Word(c.n)), c.word) << c.n;
}

TEST(ListText, RunsAndTheLastItem) {
    struct Case { std::vector<int> values; std::string text; } cases[] = {
        {{1, 2, 3, 4, 7}, "1 bis 4 und 7"},
        {{1, 2, 3, 4}, "1 bis 3 und 4"},
        {{5, 6}, "5 und 6"},
        {{42}, "42"},
        {{}, ""},
        {{1, 3, 5}, "1, 3 und 5"},
        {{1, 2, 5, 6, 7, 9}, "1 bis 2, 5 bis 7 und 9"},
        {{-2, -1, 0, 4}, "-2 bis 0 und 4"},
        {{3, 2, 1}, "3, 2 und 1"},
        // Long lists of single digits are written whole.
        {{9, 7, 5, 3, 1, 8, 6, 4, 2, 0}, "9, 7, 5, 3, 1, 8, 6, 4, 2 und 0"},
        {{-100000, 5, -7, 300, 2147483647, -2147483647 - 1},
         "-100000, 5, -7, 300, 2147483647 und -2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(Util_List_To_Text(static_cast<int>(c.values.size()), c.values.data())), c.text);
    std::vector<int> many;
    std::string want;
    for (int i = 0; i < 200; ++i) {
        many.push_back(i * 2);
        if (i > 0) want += i == 199 ? " und " : ", ";
        want += std::to_string(i * 2);
    }
    EXPECT_EQ(std::string(Util_List_To_Text(200, many.data())), want);
    EXPECT_STREQ(Util_List_To_Text(3, nullptr), "");
}

TEST(VersionStamps, ParseAndCompare) {
    int first = -1, second = -1, suffix = -1;
    Util_Parse_Version_Stamp("Wandtafel Version 3.2009.abcdef", &first, &second, &suffix);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2009);
    EXPECT_EQ(std::memcmp(&suffix, "abcd", 4), 0);
    Util_Parse_Version_Stamp("ab", &first, &second, &suffix);  // too short: defaults
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(std::memcmp(&suffix, "???", 4), 0);
    Util_Parse_Version_Stamp("Stand 7", &first, &second, nullptr);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 0);
    Util_Parse_Version_Stamp("ohneStempel", &first, nullptr, nullptr);
    EXPECT_EQ(first, 0);
    struct Case { const char* a; const char* b; int sign; } cases[] = {
        {"X 5.2009.a", "X 1.2010.a", -1},  // the second number weighs more
        {"X 1.2010.a", "X 5.2009.a", 1},
        {"X 6.2009.a", "X 5.2009.a", 1},
        {"X 4.2009.a", "X 5.2009.a", -1},
        {"X 5.2009.a", "Y 5.2009.b", -1},
        {"X 5.2009.b", "Y 5.2009.a", 1},
        {"Prog 5.2009.rc1", "Anders 5.2009.rc1", 0},
    };
    for (const auto& c : cases) {
        int r = Util_Compare_Version_Stamps(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(SmallUtilities, TrimRightSignCopyAndPrintf) {
    struct Case { const char* in; const char* out; int last; } cases[] = {
        {"abc  \n", "abc", 2}, {"abc\n", "abc\n", 2}, {"abc\n  ", "abc\n", 2}, {"a b ", "a b", 2},
        {"   ", "", -1},       {"\n\n", "\n\n", -1},  {"", "", -1},
    };
    for (const auto& c : cases) {
        char buf[32];
        std::strcpy(buf, c.in);
        EXPECT_EQ(Util_Trim_Right(buf), c.last) << c.in;
        EXPECT_STREQ(buf, c.out);
    }
    EXPECT_EQ(Util_Sign(0.0), 1);
    EXPECT_EQ(Util_Sign(-0.0), 1);
    EXPECT_EQ(Util_Sign(-1e-300), -1);
    char bytes[] = "abcdef";
    EXPECT_EQ(Util_Copy_Bytes(bytes + 1, bytes, 3), bytes + 1);
    EXPECT_STREQ(bytes, "aabcef");
    Util_Copy_Bytes(bytes, "zz", 0);
    Util_Copy_Bytes(bytes, "zz", -4);
    EXPECT_STREQ(bytes, "aabcef");

    EXPECT_EQ(Util_Fprintf(nullptr, "%d", 5), 0);
    FILE* f = std::tmpfile();
    EXPECT_EQ(Util_Fprintf(f, "%s %.2f\n", "Wert", 1.5), 10);
    std::rewind(f);
    char line[32];
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "Wert 1.50\n");
    std::fclose(f);
}

TEST(Util, WriteFailedFollowsTheErrorIndicator) {
    EXPECT_EQ(Util_Write_Failed(nullptr), 0);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Util_Fprintf(f, "ok\n");
    EXPECT_EQ(Util_Write_Failed(f), 0);
    std::fclose(f);
    FILE* full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full";
    std::setvbuf(full, nullptr, _IONBF, 0);
    Util_Fprintf(full, "lost\n");
    EXPECT_EQ(Util_Write_Failed(full), 1);
    std::fclose(full);
}

TEST(Console, SwitchableAndInUtf8) {
    testing::internal::CaptureStdout();
    EXPECT_GT(Util_Console_Printf("%s %d%%\n", "Größe"_cp, 5), 0);
    Util_Set_Console(nullptr);
    EXPECT_EQ(Util_Console_Printf("still\n"), 0);
    int on = 1;
    Util_Set_Console(&on);
    Util_Console_Printf("%s\n", "100% sicher");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Größe 5%\n100% sicher\n");
}

TEST(Console, ComputingTimeInItsFields) {
    int on = 1;
    testing::internal::CaptureStdout();
    Util_Timing_Stop(3, "vorher");  // measuring is off: nothing
    Util_Timing_Switch(&on);
    Util_Timing_Start(3);
    Util_Timing_Start(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Util_Timing_Stop(3, "Wandtafel");
    Util_Timing_Stop(3, nullptr);
    Util_Timing_Stop(100, "nie");
    Util_Timing_Stop(-1, "nie");
    Util_Timing_Switch(nullptr);
    Util_Timing_Switch(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    std::regex want(
        "\n>> Rechenzeitmessung aktiviert\n"
        ">> Rechenzeit  3:       [0-9]\\.[0-9]{2} sec \\(Wandtafel\\)\n"
        ">> Rechenzeit  3:       [0-9]\\.[0-9]{2} sec\n"
        "\n>> Rechenzeitmessung deaktiviert\n");
    EXPECT_TRUE(std::regex_match(out, want)) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("([0-9]\\.[0-9]{2}) sec \\(")));
    EXPECT_GE(std::stod(m[1]), 0.03);
}

void Busy_Noop() {}

// What the host's busy display was handed; the program's is the property
// sheets' Set_CallSometimesFunc_to_PS.
std::vector<Util_Busy_Callback> Handed;
void Record_Hook(Util_Busy_Callback callback) { Handed.push_back(callback); }
void Busy_Other() {}

// The host's record with the busy display given (nullptr: none).
void Busy_Display(void (*display)(Util_Busy_Callback)) {
    Host_Services services = Kit_Host_Services();
    services.busy = display;
    Host_Set_Services(services);
}

// The stack grows past its first block of ten, hands back every entry in
// reverse order, and pops on an empty stack leave it empty: the next push
// is again the only entry (its pop hands nothing), not one below an index
// gone negative.
TEST(BusyCallbacks, StackGrowsAndNeverGoesBelowEmpty) {
    Busy_Display(nullptr);
    Util_Clear_Busy_Callbacks();
    Handed.clear();
    Busy_Display(&Record_Hook);  // empty stack: nothing handed
    std::vector<Util_Busy_Callback> expected;
    auto entry = [](int i) -> Util_Busy_Callback { return i % 2 ? nullptr : Busy_Noop; };

    Util_Pop_Busy_Callback();  // empty: stays empty, hands none
    expected.push_back(nullptr);
    for (int i = 0; i < 25; ++i) {  // 25 entries: three blocks of ten
        Util_Push_Busy_Callback(entry(i));
        expected.push_back(entry(i));
    }
    Util_Suspend_Busy_Callback();
    Util_Resume_Busy_Callback();  // the top, entry 24
    expected.push_back(nullptr);
    expected.push_back(Busy_Noop);
    // Pops 1 to 24 hand the new top, entries 23 down to 0; pop 25 empties
    // the stack and pops 26 to 30 find it empty: each hands none.
    for (int top = 23; top >= 0; --top) expected.push_back(entry(top));
    for (int k = 25; k <= 30; ++k) expected.push_back(nullptr);
    for (int i = 0; i < 30; ++i) Util_Pop_Busy_Callback();
    Util_Resume_Busy_Callback();  // empty: none
    expected.push_back(nullptr);
    Util_Push_Busy_Callback(Busy_Other);
    Util_Pop_Busy_Callback();  // it was the only entry: none below it
    Util_Resume_Busy_Callback();
    expected.insert(expected.end(), {Busy_Other, nullptr, nullptr});
    Util_Push_Busy_Callback(Busy_Noop);
    Util_Clear_Busy_Callbacks();
    Util_Resume_Busy_Callback();
    expected.insert(expected.end(), {Busy_Noop, nullptr, nullptr});
    EXPECT_EQ(Handed, expected);
    ASSERT_EQ(Handed.size(), 1u + 25u + 2u + 30u + 1u + 3u + 3u);
}

// The host's busy display gets each new top of the stack; without one (a
// core run) the callbacks are only kept, and the stack is the same.
TEST(BusyCallbacks, TheHostsDisplayGetsTheTopOfTheStackAndWithoutOneTheyAreKept) {
    Busy_Display(nullptr);
    Util_Clear_Busy_Callbacks();
    Handed.clear();
    Util_Push_Busy_Callback(Busy_Noop);  // without a display only kept
    Busy_Display(&Record_Hook);
    Util_Push_Busy_Callback(Busy_Other);
    Util_Suspend_Busy_Callback();
    Util_Resume_Busy_Callback();
    Util_Pop_Busy_Callback();  // the kept one is the top again
    Util_Pop_Busy_Callback();
    Busy_Display(nullptr);
    Util_Push_Busy_Callback(Busy_Other);  // no display: nothing handed
    Busy_Display(&Record_Hook);
    Util_Resume_Busy_Callback();  // the one pushed without a display
    Util_Clear_Busy_Callbacks();  // none
    Util_Resume_Busy_Callback();  // empty: none
    const std::vector<Util_Busy_Callback> expected = {Busy_Other, nullptr,    Busy_Other, Busy_Noop,
                                                      nullptr,    Busy_Other, nullptr,    nullptr};
    EXPECT_EQ(Handed, expected);
}

TEST(Interpolation, UnsortedTablesAndEqualAbscissae) {
    const double xs[] = {2, 1, 0, 1};
    const double ys[] = {30, 20, 0, 10};
    // The two points at x = 1 keep the table's order: (1, 20) before (1, 10).
    struct Case { double x, y; } cases[] = {
        {-1, -20}, {0, 0}, {0.5, 10}, {1, 20}, {1.25, 15}, {2, 30}, {3, 50},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Util_Interpolate_Table(4, xs, ys, c.x), c.y) << c.x;
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(0, xs, ys, 1), 0);
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(1, xs, ys, 99), 30);
    const double same_x[] = {1, 1}, same_y[] = {5, 5}, other_y[] = {5, 6};
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(2, same_x, same_y, 3), 5);
    EXPECT_EQ(Util_Interpolate_Table(2, same_x, other_y, 1), 1e100);
    EXPECT_EQ(Util_Interpolate_Table(2, same_x, other_y, -2), -1e100);
}

class ReplaceInFile : public testing::Test {
protected:
    std::set<std::string> Names() const { return scratch_.Names(); }
    Kit_Scratch scratch_{"util_replace"};
    const std::string dir_ = scratch_.path(), path_ = scratch_.File("liste.txt");
};

TEST_F(ReplaceInFile, ReplacesEveryOccurrenceAndKeepsLineEnds) {
    Kit_Write_File(path_, "Wand W1 und W1\r\nkein Treffer\nW1W1\nW1");
    EXPECT_EQ(Util_Replace_In_File(path_.c_str(), "W1", "Wand-2"), 5);
    EXPECT_EQ(Kit_Read_File(path_), "Wand Wand-2 und Wand-2\r\nkein Treffer\nWand-2Wand-2\nWand-2");
    EXPECT_EQ(Names(), (std::set<std::string>{"liste.txt"}));
}

TEST_F(ReplaceInFile, ReplacementHoldingThePatternEndsAndLongLinesStayWhole) {
    std::string long_line = std::string(1000, 'x') + "ab" + std::string(500, 'y') + "ab";
    Kit_Write_File(path_, "ab ab\n" + long_line + "\nende\n");
    EXPECT_EQ(Util_Replace_In_File(path_.c_str(), "ab", "[ab]"), 4);
    std::string want_long = std::string(1000, 'x') + "[ab]" + std::string(500, 'y') + "[ab]";
    EXPECT_EQ(Kit_Read_File(path_), "[ab] [ab]\n" + want_long + "\nende\n");
}

TEST_F(ReplaceInFile, NothingToDoLeavesTheFileAlone) {
    Kit_Write_File(path_, "Inhalt\n");
    struct stat before, after;
    ASSERT_EQ(stat(path_.c_str(), &before), 0);
    EXPECT_EQ(Util_Replace_In_File(path_.c_str(), "fehlt", "x"), 0);
    EXPECT_EQ(Util_Replace_In_File(path_.c_str(), "", "x"), 0);
    EXPECT_EQ(Util_Replace_In_File((dir_ + "/gibtsnicht").c_str(), "a", "b"), 0);
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(Kit_Read_File(path_), "Inhalt\n");
    EXPECT_EQ(Names(), (std::set<std::string>{"liste.txt"}));
}

TEST_F(ReplaceInFile, FailedCopyKeepsTheOriginal) {
    std::string original;
    for (int i = 0; i < 40; ++i) original += "Zeile " + std::to_string(i) + " mit Muster\n";
    Kit_Write_File(path_, original);
    // The copy may not grow beyond 200 bytes: its writing fails.
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    struct sigaction ignore = {}, old_action;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old_action);
    struct rlimit small = old_limit;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int result = Util_Replace_In_File(path_.c_str(), "Muster", "anderem Muster");
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old_action, nullptr);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Kit_Read_File(path_), original);
    EXPECT_EQ(Names(), (std::set<std::string>{"liste.txt"}));
}

TEST(SiblingProgram, AnswerOfTheFirstCallHolds) {
    const Kit_Env_Dir exec("EXEC");
    const std::string sub = exec.File("Q7-Balken");
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    Kit_Write_File(sub + "/q7balken", "");
    Util_Forget_Sibling();
    EXPECT_EQ(Util_Sibling_Installed(), 1);
    unlink((sub + "/q7balken").c_str());
    EXPECT_EQ(Util_Sibling_Installed(), 1);
    // Asked anew: it is gone.
    Util_Forget_Sibling();
    EXPECT_EQ(Util_Sibling_Installed(), 0);
    Util_Forget_Sibling();
}

}  // namespace

TEST(UtilMarkupLength, CountsOnlyTheVisibleCharacters) {
    EXPECT_EQ(Util_Markup_Length("f╬\\m,k╬r = 3"_cp), 8);
    EXPECT_EQ(Util_Markup_Length("Größe"_cp), 5);
    EXPECT_EQ(Util_Markup_Length(nullptr), 0);
}
