// Layout records of the output-list library, the display length of marked-up
// text and the number form of the output-list files.
#include "platform/olilayout.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <string>

#include "kit/files.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"

namespace {

// Bytes written to a temporary file by the action.
std::string Written(const std::function<int(FILE*)>& action, int* result = nullptr) {
    FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    int r = action(file);
    if (result) *result = r;
    const std::string text = Kit_Stream_Bytes(file);
    std::fclose(file);
    return text;
}

TEST(OliLayout, EveryCallWritesItsRecord) {
    struct Case {
        const char* name;
        std::function<int(FILE*)> call;
        std::string expected;
    } cases[] = {
        {"flags", [](FILE* f) { return OLI_setFlags(f, 0x380); }, "#OLI_SETFLAGS\n0x380\n"},
        {"flags high bit", [](FILE* f) { return OLI_setFlags(f, 0x8000000); },
         "#OLI_SETFLAGS\n0x8000000\n"},
        {"layout", [](FILE* f) { return OLI_setLayout(f, 0x1013); }, "#OLI_SETLAYOUT\n0x1013\n"},
        {"bookmark", [](FILE* f) { return OLI_setBookmark(f, 16, "╬@1. Einführung"_cp); },
         std::string("#OLI_SETBOOKMARK\n16 ") + "╬@1. Einführung"_cp + "\n"},
        {"bookmark without text", [](FILE* f) { return OLI_setBookmark(f, 17, nullptr); },
         "#OLI_SETBOOKMARK\n17 \n"},
        {"bookmark line ends", [](FILE* f) { return OLI_setBookmark(f, 0, "a\nb\r\nc"); },
         "#OLI_SETBOOKMARK\n0 a b  c\n"},
        {"y position", [](FILE* f) { return OLI_setYPositionCM(f, 1, -0.19f); },
         "#OLI_SETYPOSITIONCM\n1 -0.19\n"},
        {"y position mode 4", [](FILE* f) { return OLI_setYPositionCM(f, 4, -0.0f); },
         "#OLI_SETYPOSITIONCM\n4 0\n"},
        {"y position long", [](FILE* f) { return OLI_setYPositionCM(f, 1, -0.60113335f); },
         "#OLI_SETYPOSITIONCM\n1 -0.601133\n"},
        {"reserve", [](FILE* f) { return OLI_reserveSpaceCM(f, 0.38f * 3); },
         "#OLI_RESERVESPACECM\n1.14\n"},
        {"margins", [](FILE* f) { return OLI_setMarginsCM(f, 1, 1.4f, 0.0f); },
         "#OLI_SETMARGINSCM\n0x1 1.4 0\n"},
        {"margins mode", [](FILE* f) { return OLI_setMarginsCM(f, 0x10001, 9.5f, 17.0f); },
         "#OLI_SETMARGINSCM\n0x10001 9.5 17\n"},
        {"store", [](FILE* f) { return OLI_storeYPosition(f, 4); }, "#OLI_STOREYPOSITION\n4\n"},
        {"restore", [](FILE* f) { return OLI_restoreYPosition(f, 1); },
         "#OLI_RESTOREYPOSITION\n1\n"},
        {"push", [](FILE* f) { return OLI_pushMargins(f); }, "#OLI_PUSHMARGINS\n"},
        {"pop", [](FILE* f) { return OLI_popMargins(f, 0x100000); }, "#OLI_POPMARGINS\n0x100000\n"},
        {"reset max margin", [](FILE* f) { return OLI_resetMaxMargin(f); },
         "#OLI_RESETMAXMARGIN\n"},
        {"conversion", [](FILE* f) { return OLI_setConvertionFlags(f, 1); },
         "#OLI_SETCONVERTIONFLAGS\n0x1\n"},
    };
    for (const Case& c : cases) {
        int result = -2;
        EXPECT_EQ(Written(c.call, &result), c.expected) << c.name;
        EXPECT_EQ(result, 0) << c.name;
    }
}

TEST(OliLayout, WordTableAgreesWithTheCalls) {
    for (int w = 0; w < OLI_WORD_COUNT; ++w) {
        ASSERT_NE(OLI_Layout_Word_Text(w), nullptr);
        EXPECT_EQ(OLI_Find_Layout_Word(OLI_Layout_Word_Text(w)), w);
    }
    EXPECT_EQ(OLI_Layout_Word_Text(OLI_WORD_COUNT), nullptr);
    EXPECT_EQ(OLI_Find_Layout_Word("#SHOWTABLE"), -1);
    EXPECT_EQ(OLI_Find_Layout_Word("#OLI_SETFLAGS "), -1);
    EXPECT_EQ(OLI_Find_Layout_Word(nullptr), -1);
    EXPECT_EQ(OLI_Layout_Word_Args(OLI_WORD_PUSHMARGINS), OLI_ARGS_NONE);
    EXPECT_EQ(OLI_Layout_Word_Args(OLI_WORD_SETBOOKMARK), OLI_ARGS_INT_TEXT);
}

int Failing_Fprintf(FILE*, const char*, ...) { return -1; }

TEST(OliLayout, NullFileAndWriteErrorsGiveMinusOne) {
    EXPECT_EQ(OLI_setFlags(nullptr, 0x380), -1);
    EXPECT_EQ(OLI_pushMargins(nullptr), -1);
    EXPECT_EQ(OLI_setBookmark(nullptr, 0, "x"), -1);
    RWB_Stdio_Table failing = *RWB_Default_Stdio_Table();
    failing.Fprintf = Failing_Fprintf;
    ASSERT_EQ(RWBSetStdioFctPtr(&failing), 1);
    int result = 0;
    std::string text = Written([](FILE* f) { return OLI_setMarginsCM(f, 1, 0, 0); }, &result);
    RWBSetStdioFctPtr(RWB_Default_Stdio_Table());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(text, "");
}

TEST(OliLayout, DisplayLengthCountsVisibleCharactersOnly) {
    struct Case {
        std::string text;
        int length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"f╬\\m,k╬r"_cp, 4},
        {"N/mm╬/2╬r"_cp, 5},
        {"╬HVorbemerkungen"_cp, 14},
        {"Größe"_cp, 5},
        {"ab╬"_cp, 2},              // dangling markup byte
        {"╬"_cp, 0},
        {"a╬{╬L 0 -1 -1 1.0 1.0 }b"_cp, 2},
        {" ╬{╬R0xf00} x"_cp, 3},
        {"a╬{╬R 3 -1 -1"_cp, 1},    // unclosed object runs to the end
        {"a╬{╬L 0\nbc"_cp, 3},      // a line end ends an unclosed object
        {"a\r\nb", 2},
        {"╬Qx╬Zy"_cp, 2},           // unknown codes are markup pairs too
        {"╬t╬@1.╬tText"_cp, 6},
        {"\xCE\xCE" "a", 1},        // the code byte of a pair is never shown
    };
    for (const Case& c : cases)
        EXPECT_EQ(MT_String_Length(c.text.c_str()), c.length) << cp437::To_Utf8(c.text);
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST(OliLayout, NumbersInTheFileForm) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.38, -1, "0.38"},     {17.0, -1, "17"},       {-0.0, -1, "0"},
        {1e-5, -1, "1e-05"},    {123456789.0, -1, "1.23457e+08"},
        {0.5, 6, "0.500000"},   {-0.00001, 4, "0.0000"}, {-0.0, 1, "0.0"},
        {-1.25, 1, "-1.2"},     {2.5, 0, "2"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        EXPECT_STREQ(OLI_Format_Number(buffer, sizeof buffer, c.value, c.decimals), c.text)
            << c.value << " " << c.decimals;
    }
    char small[4];
    EXPECT_STREQ(OLI_Format_Number(small, sizeof small, 12345.0, -1), "123");
}

TEST(OliLayout, NumbersStayInTheCFormUnderAGermanLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    std::string text = Written([](FILE* f) { return OLI_setYPositionCM(f, 1, 0.5f); });
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "#OLI_SETYPOSITIONCM\n1 0.5\n");
}

}  // namespace
