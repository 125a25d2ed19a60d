// Keyword lines, guillemet texts, text blocks, number rows and the small text
// helpers of the data-file readers, including truncated and garbled files.
#include "support/txtkey.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kit/files.h"
#include "platform/cp437.h"

namespace {

// A read-only stream over the bytes (closed by the caller).
const std::string OPEN = "\xAE", CLOSE = "\xAF";

TEST(TextBlock, WritesPiecesOfAtMostHundredBytes) {
    struct Case { std::string text; std::string file; } cases[] = {
        {"ab\nc", "TXB4\n" + OPEN + "ab\x01" "c" + CLOSE + "\n"},
        {"", "TXB0\n"},
        {std::string(100, 'x'), "TXB100\n" + OPEN + std::string(100, 'x') + CLOSE + "\n"},
        {std::string(101, 'y'),
         "TXB101\n" + OPEN + std::string(100, 'y') + CLOSE + "\n" + OPEN + "y" + CLOSE + "\n"},
    };
    for (const auto& c : cases) {
        FILE* f = std::tmpfile();
        EXPECT_GT(Txb_Write(f, c.text.c_str()), 0);
        EXPECT_EQ(Kit_Stream_Bytes(f), c.file) << c.text.size();
        std::fclose(f);
    }
    FILE* f = std::tmpfile();
    Txb_Write(f, nullptr);
    EXPECT_EQ(Kit_Stream_Bytes(f), "TXB0\n");
    std::fclose(f);
    EXPECT_LT(Txb_Write(nullptr, "a"), 0);
}

TEST(TextBlock, RoundTripsTextsOfAnyLength) {
    std::string long_text;
    for (int i = 0; i < 437; ++i) long_text += (i % 37 == 36) ? '\n' : static_cast<char>('a' + i % 26);
    const std::string texts[] = {
        "ab\nc", "x", "\n", std::string(100, 'x'), std::string(101, 'y'), std::string(99, 'z') + "\n\n",
        long_text, "Größe «γ ≥ 5 mm²"_cp, "Zeile 1\r\nZeile 2",
    };
    for (const auto& text : texts) {
        FILE* f = std::tmpfile();
        Txb_Write(f, text.c_str());
        std::fputs("NEXT 1\n", f);
        std::rewind(f);
        char* got = Txb_Read(f);
        ASSERT_NE(got, nullptr) << text;
        EXPECT_EQ(std::string(got), text);
        EXPECT_EQ(Txb_Size(got), static_cast<int>(text.size()) + 1);
        Txb_Free(got);
        // The reader stops right behind the last piece's ».
        EXPECT_EQ(Kit_Stream_Rest(f), "\nNEXT 1\n");
        std::fclose(f);
    }
}

TEST(TextBlock, ClosingGuillemetInsideTheTextDoesNotBreakTheFile) {
    std::string text = "Zitat " + CLOSE + "so" + CLOSE + " Ende";
    FILE* f = std::tmpfile();
    Txb_Write(f, text.c_str());
    std::fputs("AFTER\n", f);
    std::rewind(f);
    char* got = Txb_Read(f);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::string(got), "Zitat \"so\" Ende");
    Txb_Free(got);
    EXPECT_EQ(Kit_Stream_Rest(f), "\nAFTER\n");
    std::fclose(f);
}

TEST(TextBlock, BadBlocksGiveNullOrWhatWasRead) {
    struct Case { const char* name; std::string file; const char* want; } cases[] = {
        {"empty block", "TXB0\n", nullptr},
        {"negative length", "TXB-4\n" + OPEN + "abcd" + CLOSE + "\n", nullptr},
        {"no number", "TXBx\n", nullptr},
        {"not a block", "  \nXTB4\n", nullptr},
        {"tab before T", "\tTXB1\n" + OPEN + "a" + CLOSE + "\n", nullptr},
        {"absurd length", "TXB2000000000\n" + OPEN + "a" + CLOSE + "\n", nullptr},
        {"piece longer than announced", "TXB3\n" + OPEN + "abcdefgh" + CLOSE + "\n", nullptr},
        {"second piece overruns", "TXB5\n" + OPEN + "abc" + CLOSE + "\n" + OPEN + "def" + CLOSE + "\n", nullptr},
        {"unclosed long piece", "TXB400\n" + OPEN + std::string(300, 'q'), nullptr},
        {"missing piece", "TXB10\n" + OPEN + "abc" + CLOSE + "\nTXB2\n", "abc"},
        {"truncated piece", "TXB10\n" + OPEN + "ab\x01", "ab\n"},
        {"truncated after count", "TXB10\n", ""},
        {"blanks and CR LF", " \r\n TXB4\r\n" + OPEN + "ab\x01" "c" + CLOSE + "\r\n", "ab\nc"},
    };
    for (const auto& c : cases) {
        FILE* f = Kit_Stream_Of(c.file);
        char* got = Txb_Read(f);
        if (!c.want) {
            EXPECT_EQ(got, nullptr) << c.name;
        } else {
            ASSERT_NE(got, nullptr) << c.name;
            EXPECT_STREQ(got, c.want) << c.name;
        }
        Txb_Free(got);
        std::fclose(f);
    }
    EXPECT_EQ(Txb_Read(nullptr), nullptr);
}

TEST(TextBlock, CopyAndSize) {
    char* c = Txb_Copy_N("abcdef", 3);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c, "abc");
    EXPECT_EQ(Txb_Size(c), 4);
    EXPECT_EQ(Txb_Free(c), nullptr);
    c = Txb_Copy_N("ab", 10);
    EXPECT_STREQ(c, "ab");
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(c[i], '\0');
    Txb_Free(c);
    c = Txb_Copy_N(nullptr, 5);
    EXPECT_STREQ(c, "\n");
    Txb_Free(c);
    c = Txb_Copy_N(nullptr, 0);
    EXPECT_STREQ(c, "\n");
    Txb_Free(c);
    EXPECT_EQ(Txb_Size(nullptr), 0);
}

TEST(Guillemets, ReaderCapsAtTwoHundredFiftyFive) {
    char buf[TXT_GUILLEMET_BUFFER];
    FILE* f = Kit_Stream_Of(" \t\n" + OPEN + CLOSE + "rest");
    EXPECT_EQ(Txt_Read_Guillemets(f, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Kit_Stream_Rest(f), "rest");
    std::fclose(f);

    std::string long_text;
    for (int i = 0; i < 300; ++i) long_text += static_cast<char>('A' + i % 26);
    f = Kit_Stream_Of(OPEN + long_text + CLOSE);
    EXPECT_EQ(Txt_Read_Guillemets(f, buf), 255);
    EXPECT_EQ(std::string(buf), long_text.substr(0, 255));
    EXPECT_EQ(Kit_Stream_Rest(f), long_text.substr(255) + CLOSE);
    std::fclose(f);

    // Exactly 255 bytes: the closing » is consumed with them.
    f = Kit_Stream_Of(OPEN + std::string(255, 'k') + CLOSE + "X");
    EXPECT_EQ(Txt_Read_Guillemets(f, buf), 255);
    EXPECT_EQ(Kit_Stream_Rest(f), "X");
    std::fclose(f);

    f = Kit_Stream_Of("  xy" + OPEN + "a" + CLOSE);
    EXPECT_EQ(Txt_Read_Guillemets(f, buf), -1);
    EXPECT_EQ(Kit_Stream_Rest(f), "y" + OPEN + "a" + CLOSE);  // the wrong byte is consumed
    std::fclose(f);

    f = Kit_Stream_Of(OPEN + "ohne Ende");
    EXPECT_EQ(Txt_Read_Guillemets(f, buf), 9);
    EXPECT_STREQ(buf, "ohne Ende");
    std::fclose(f);
}

TEST(Guillemets, FieldOfAtMostWidthBytes) {
    const std::string path(259, 'p');
    struct Case { const char* text; int width; std::string file; } cases[] = {
        {"Eigengewicht", 24, OPEN + "Eigengewicht" + CLOSE},
        {"Eigengewicht", 5, OPEN + "Eigen" + CLOSE},
        {"a\xAF" "b", 24, OPEN + "a\"b" + CLOSE},  // � would end the text early
        {"", 24, OPEN + CLOSE},
        {nullptr, 24, OPEN + CLOSE},
        {"abc", 0, OPEN + CLOSE},
        {"abc", -3, OPEN + CLOSE},
        {path.c_str(), 259, OPEN + path + CLOSE},  // paths are longer than a guillemet buffer
        {path.c_str(), 300, OPEN + path + CLOSE},
    };
    for (const auto& c : cases) {
        FILE* f = std::tmpfile();
        EXPECT_TRUE(Txt_Write_Guillemets(f, c.text, c.width));
        EXPECT_EQ(Kit_Stream_Bytes(f), c.file) << (c.text ? c.text : "NULL") << " " << c.width;
        std::fclose(f);
    }
    FILE* f = std::fopen("/dev/null", "r");  // opened for reading: every write fails
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Txt_Write_Guillemets(f, "abc", 3));
    EXPECT_FALSE(Txt_Put_Line(f, "abc"));
    std::fclose(f);

    f = std::tmpfile();
    EXPECT_TRUE(Txt_Put_Line(f, "7 4"));
    EXPECT_TRUE(Txt_Put_Line(f, ""));
    EXPECT_TRUE(Txt_Put_Line(f, "100 %d"));  // never a format
    EXPECT_EQ(Kit_Stream_Bytes(f), "7 4\n\n100 %d\n");
    std::fclose(f);
}

TEST(Guillemets, ScanOfHundredAndPrint) {
    char buf[101];
    FILE* f = std::tmpfile();
    EXPECT_EQ(Txt_Print_Guillemets(f, "Holz C24"), 0);
    EXPECT_EQ(Txt_Print_Guillemets(f, nullptr), 1);
    EXPECT_EQ(Txt_Print_Guillemets(nullptr, "x"), 1);
    EXPECT_EQ(Kit_Stream_Bytes(f), OPEN + "Holz C24" + CLOSE + "\n");
    std::rewind(f);
    EXPECT_EQ(Txt_Scan_Guillemets_100(f, buf), 0);
    EXPECT_STREQ(buf, "Holz C24");
    EXPECT_EQ(Txt_Scan_Guillemets_100(f, buf), 1);
    std::fclose(f);

    f = Kit_Stream_Of("\n" + OPEN + CLOSE + " " + OPEN + std::string(120, 'm') + CLOSE + "z");
    EXPECT_EQ(Txt_Scan_Guillemets_100(f, buf), 1);  // «» counts as not read
    std::getc(f);                                    // its » stays
    EXPECT_EQ(Txt_Scan_Guillemets_100(f, buf), 0);
    EXPECT_EQ(std::string(buf), std::string(100, 'm'));
    EXPECT_EQ(Txt_Scan_Guillemets_100(nullptr, buf), 1);
    EXPECT_EQ(Txt_Scan_Guillemets_100(f, nullptr), 1);
    std::fclose(f);
}

TEST(KeywordLine, FoundFromTheStartWithItsNumber) {
    std::string file = "# Kopf\r\nRESULTSX 9\nDATEN 1 2\r\nRESULTS 3\nnach\n" + std::string(600, 'p') +
                       "RESULTS 7\nSPAET\n";
    FILE* f = Kit_Stream_Of(file);
    for (int round = 0; round < 2; ++round) {
        int number = -1;
        // "RESULTSX" begins with the keyword too: the first such line wins,
        // and "X 9" is no number right after the keyword.
        EXPECT_EQ(Txt_Find_Keyword_Line("RESULTS", f, &number), 1);
        EXPECT_EQ(number, -1);
        number = -1;
        EXPECT_EQ(Txt_Find_Keyword_Line("RESULTS ", f, &number), 1) << round;
        EXPECT_EQ(number, 3);
        char line[32];
        EXPECT_STREQ(Txt_Read_Line(line, sizeof line, f), "nach");
    }
    int number = 42;
    EXPECT_EQ(Txt_Find_Keyword_Line("DATEN", f, &number), 1);
    EXPECT_EQ(number, 1);
    number = 42;
    EXPECT_EQ(Txt_Find_Keyword_Line("nach", f, &number), 1);
    EXPECT_EQ(number, 42);  // no number follows: nothing stored
    EXPECT_EQ(Txt_Find_Keyword_Line("DATEN", f, nullptr), 1);
    // A keyword in the middle of a long line does not start a line.
    EXPECT_EQ(Txt_Find_Keyword_Line("RESULTS 7", f, &number), 0);
    EXPECT_EQ(Txt_Find_Keyword_Line("SPAET", f, nullptr), 1);
    EXPECT_EQ(Txt_Find_Keyword_Line("FEHLT", f, nullptr), 0);
    EXPECT_EQ(Txt_Find_Keyword_Line(nullptr, f, nullptr), 0);
    EXPECT_EQ(Txt_Find_Keyword_Line("X", nullptr, nullptr), 0);
    std::fclose(f);

    // A long keyword line leaves the file at the start of the next line.
    f = Kit_Stream_Of("LANG " + std::string(700, '1') + "\nNAECHSTE\n");
    EXPECT_EQ(Txt_Find_Keyword_Line("LANG", f, nullptr), 1);
    char line[32];
    EXPECT_STREQ(Txt_Read_Line(line, sizeof line, f), "NAECHSTE");
    std::fclose(f);
}

// Lines on edge input: LF and CR LF, a CR kept only inside a line, a last
// line without its end, blank lines, the cut of an over-long line with the
// rest of it skipped, and a zero byte, which ends the text but not the line.
TEST(TextLines, EdgeInputLineByLine) {
    const struct {
        const char* what;
        std::string bytes;
        int size;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF, CR LF and no end", "a\r\n\nb\rc\nd", 16, {"a", "", "b\rc", "d"}},
        {"a CR at the end of the file", "a\r", 16, {"a"}},
        {"a line of size - 1 bytes", "12345\n6", 6, {"12345", "6"}},
        {"a longer line is cut and its rest skipped", "1234567\r\n8", 6, {"12345", "8"}},
        {"a CR as the last kept byte is dropped", "1234\r67\n8\n", 6, {"1234", "8"}},
        {"a CR LF just beyond the kept bytes", "12345\r\n8", 6, {"12345", "8"}},
        {"a zero byte ends the text, not the line", std::string("ab\0cd\nnext\n", 11), 16, {"ab", "next"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Kit_Stream_Of(c.bytes);
        std::vector<std::string> lines;
        char line[64];
        while (Txt_Read_Line(line, c.size, f)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        std::fclose(f);
    }
}

TEST(KeywordLine, EdgeInput) {
    const struct {
        const char* what;
        std::string bytes;
        const char* keyword;
        int found;
        int number;
        std::string rest;  // what the file holds after the keyword line
    } cases[] = {
        {"CR LF", "X\r\nKEY 5\r\nnext\r\n", "KEY", 1, 5, "next\r\n"},
        {"the last line without its end", "X\nKEY 5", "KEY", 1, 5, ""},
        {"the keyword alone", "KEY\r\nnext", "KEY", 1, -1, "next"},
        {"blank lines before", "\n\r\n\nKEY 5\n", "KEY", 1, 5, ""},
        {"a keyword line of 510 bytes", "KEY 5" + std::string(505, ' ') + "\nnext\n", "KEY", 1, 5, "next\n"},
        {"a keyword line of 700 bytes", "KEY 5" + std::string(695, ' ') + "\nnext\n", "KEY", 1, 5, "next\n"},
        {"a keyword 510 bytes into a line", std::string(510, ' ') + "KEY 5\nnext\n", "KEY", 0, -1, ""},
        {"a number cut at byte 510", "KEY " + std::string(505, ' ') + "12\nnext\n", "KEY", 1, 1, "next\n"},
        {"a lone CR starts no line", "X\rKEY 5\n", "KEY", 0, -1, ""},
        {"a zero byte ends the text, not the line", std::string("X\0\nKEY 5\nnext\n", 14), "KEY", 1, 5, "next\n"},
        {"a zero byte after the keyword", std::string("KEY\0 5\nnext\n", 12), "KEY", 1, -1, "next\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Kit_Stream_Of(c.bytes);
        int number = -1;
        EXPECT_EQ(Txt_Find_Keyword_Line(c.keyword, f, &number), c.found);
        EXPECT_EQ(number, c.number);
        if (c.found) {
            EXPECT_EQ(Kit_Stream_Rest(f), c.rest);
        }
        std::fclose(f);
    }
}

TEST(NumberRows, IntRowReadsHexAndOctal) {
    FILE* f = Kit_Stream_Of("1 0x10 010\n  -5\t7 x 9\r\n" + std::string(250, ' ') + "3\n4 5\n");
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(Txt_Read_Int_Row(f, v, 4), 1);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 16);
    EXPECT_EQ(v[2], 8);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(Txt_Read_Int_Row(f, v, 4), 1);
    EXPECT_EQ(v[0], -5);
    EXPECT_EQ(v[1], 7);
    EXPECT_EQ(v[2], 0);  // scanning stops at the first word that is no number
    // A line longer than 199 bytes is cut; the next row starts at the next line.
    EXPECT_EQ(Txt_Read_Int_Row(f, v, 4), 1);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Txt_Read_Int_Row(f, v, 0), 1);
    v[0] = v[1] = 9;
    EXPECT_EQ(Txt_Read_Int_Row(f, v, 2), 0);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(Txt_Read_Int_Row(nullptr, v, 2), 0);
    std::fclose(f);
}

TEST(NumberRows, DoublesInTheCNumericLocaleWhateverTheProcessLocale) {
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    FILE* f = Kit_Stream_Of("1.5 -2e3 0.25\n7,5 nan 3\n1 2\n3\n\n4 x");
    double v[3];
    EXPECT_EQ(Txt_Read_Double_Row(f, v, 3), 1);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], -2000.0);
    EXPECT_DOUBLE_EQ(v[2], 0.25);
    EXPECT_EQ(Txt_Read_Double_Row(f, v, 3), 1);
    EXPECT_DOUBLE_EQ(v[0], 7.0);  // the comma ends the number
    EXPECT_DOUBLE_EQ(v[1], 0.0);
    // Across line ends; a word that is no number ends the scan.
    double w[5];
    EXPECT_EQ(Txt_Scan_Doubles(f, w, 5), 4);
    EXPECT_DOUBLE_EQ(w[3], 4.0);
    EXPECT_DOUBLE_EQ(w[4], 0.0);
    std::fclose(f);
    int k[3];
    f = Kit_Stream_Of(" 0x1F\n\n 012 -3");
    EXPECT_EQ(Txt_Scan_Ints(f, k, 3), 3);
    EXPECT_EQ(k[0], 31);
    EXPECT_EQ(k[1], 10);
    EXPECT_EQ(k[2], -3);
    EXPECT_EQ(Txt_Scan_Ints(f, k, 3), 0);
    EXPECT_EQ(k[0], 0);
    EXPECT_EQ(Txt_Scan_Ints(nullptr, k, 3), 0);
    std::fclose(f);
    f = Kit_Stream_Of("1 inf 2");
    EXPECT_EQ(Txt_Scan_Doubles(f, w, 3), 1);  // infinities are no values of a data file
    std::fclose(f);
    if (german) std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberRows, SkipBlanksAndReadLine) {
    FILE* f = Kit_Stream_Of(" \t\r\n x\nzweite\r\n" + std::string(30, 'L') + "\nletzte");
    EXPECT_EQ(Txt_Skip_Blanks(f), 'x');
    char line[11];
    EXPECT_STREQ(Txt_Read_Line(line, sizeof line, f), "");
    EXPECT_STREQ(Txt_Read_Line(line, sizeof line, f), "zweite");
    EXPECT_STREQ(Txt_Read_Line(line, sizeof line, f), std::string(10, 'L').c_str());
    EXPECT_STREQ(Txt_Read_Line(line, sizeof line, f), "letzte");
    EXPECT_EQ(Txt_Read_Line(line, sizeof line, f), nullptr);
    EXPECT_EQ(Txt_Read_Line(line, 0, f), nullptr);
    EXPECT_EQ(Txt_Skip_Blanks(f), EOF);
    std::fclose(f);
}

TEST(TextHelpers, TrimPadAndMarks) {
    struct Trim { const char* in; const char* out; } trims[] = {
        {"  ab c  ", "ab c"}, {"    ", ""}, {"", ""}, {"\tx ", "\tx"},
    };
    for (const auto& t : trims) EXPECT_STREQ(Txt_Trim_Static(t.in), t.out) << t.in;
    EXPECT_EQ(std::strlen(Txt_Trim_Static(std::string(700, 'a').c_str())), 511u);

    struct Pad { const char* in; int width; const char* out; } pads[] = {
        {"ab", 4, "ab  "}, {"abcdef", 4, "abcd"}, {"x", 0, ""}, {"", 3, "   "},
    };
    for (const auto& p : pads) EXPECT_STREQ(Txt_Pad_Static(p.in, p.width), p.out) << p.in;
    EXPECT_EQ(std::strlen(Txt_Pad_Static("a", 2000)), 511u);

    EXPECT_EQ(Txt_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Txt_Trimmed_Length("   "), 0);
    char t[] = "a b ?c";
    EXPECT_EQ(Txt_Blanks_To_Marks(t), 6);
    EXPECT_STREQ(t, "a?b??c");
    EXPECT_EQ(Txt_Marks_To_Blanks(t), 6);
    EXPECT_STREQ(t, "a b  c");
    EXPECT_STREQ(Txt_Apostrophes_To_Acute("d'Artagnan's"), "d\xB4" "Artagnan\xB4s");
}

TEST(TextHelpers, FileNameCheck) {
    struct Case { const char* name; int ok; } cases[] = {
        {"Wand_01.inp", 1}, {"", 1}, {"...", 1}, {".", 0}, {"..", 0}, {"a\\b", 0}, {"a/b", 0},
        {"c:x", 0}, {"a*", 0}, {"a?", 0}, {"a\"b", 0}, {"<a", 0}, {"a>", 0}, {"a|b", 0},
        {"Größe", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Txt_Check_File_Name(c.name, 0), c.ok) << c.name;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Txt_Check_File_Name("..", 1), 0);
    EXPECT_EQ(Txt_Check_File_Name("a|b", 1), 0);
    std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Eine Datei darf weder '.' noch '..' heißen!"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"), std::string::npos) << shown;
}

// Truncated and garbled data files: every reader ends with a result, never
// reads or writes out of bounds, and a text block never exceeds its count.
TEST(KeywordFileFuzz, TruncatedAndGarbledFilesNeverCrash) {
    std::string good = "KOPF 3\n";
    {
        FILE* f = std::tmpfile();
        std::fputs("KOPF 3\n", f);
        Txt_Print_Guillemets(f, "Titel der Position");
        Txb_Write(f, (std::string(150, 'b') + "\nzwei\n" + std::string(60, 'c')).c_str());
        std::fputs("WERTE 2\n1.5 2.5 3.5\n0x10 7 010\n", f);
        Txb_Write(f, "kurz");
        std::fputs("ENDE\n", f);
        good = Kit_Stream_Bytes(f);
        std::fclose(f);
    }
    std::mt19937 rng(4711);
    const unsigned char specials[] = {0xAE, 0xAF, 0x01, '\n', '\r', ' ', 'T', 'X', 'B', '-', '9', 0};
    for (int round = 0; round < 3000; ++round) {
        std::string data = good;
        if (round % 3 == 0) {
            data.resize(rng() % (good.size() + 1));
        } else {
            int flips = 1 + static_cast<int>(rng() % 8);
            for (int k = 0; k < flips; ++k) {
                std::size_t at = rng() % data.size();
                data[at] = (rng() % 2) ? static_cast<char>(specials[rng() % sizeof specials])
                                       : static_cast<char>(rng() % 256);
            }
            if (round % 3 == 2) data.resize(rng() % (data.size() + 1));
        }
        FILE* f = Kit_Stream_Of(data);
        int number = 0;
        Txt_Find_Keyword_Line("KOPF", f, &number);
        char buf[TXT_GUILLEMET_BUFFER];
        Txt_Read_Guillemets(f, buf);
        EXPECT_LE(std::strlen(buf), 255u);
        for (int k = 0; k < 2; ++k) {
            long at = std::ftell(f);
            int announced = -1;
            if (std::fscanf(f, " TXB%d", &announced) != 1) announced = -1;
            std::fseek(f, at, SEEK_SET);
            char* text = Txb_Read(f);
            if (text) {
                EXPECT_GE(announced, 1);
                EXPECT_LE(static_cast<int>(std::strlen(text)), announced);
            }
            Txb_Free(text);
        }
        if (Txt_Find_Keyword_Line("WERTE", f, &number)) {
            double d[3];
            int v[3];
            Txt_Read_Double_Row(f, d, 3);
            Txt_Read_Int_Row(f, v, 3);
        }
        double d[4];
        Txt_Scan_Doubles(f, d, 4);
        char small[101];
        Txt_Scan_Guillemets_100(f, small);
        char line[16];
        while (Txt_Read_Line(line, sizeof line, f)) {
        }
        std::fclose(f);
    }
}

}  // namespace

namespace {

TEST(TxtScanInt, OneIntAfterWhiteSpaceInsideTheIntRange) {
    struct Case { const char* text; bool ok; int want; } cases[] = {
        {"  42 7", true, 42}, {"\n-2147483648", true, -2147483647 - 1}, {"2147483647", true, 2147483647},
        {"2147483648", false, 5}, {"x1", false, 5}, {"", false, 5},
    };
    for (const auto& c : cases) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        std::fputs(c.text, f);
        std::rewind(f);
        int value = 5;
        EXPECT_EQ(Txt_Scan_Int(f, &value), c.ok) << c.text;
        EXPECT_EQ(value, c.want) << c.text;
        std::fclose(f);
    }
}

}  // namespace
