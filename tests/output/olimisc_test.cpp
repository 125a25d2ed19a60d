// Pictures, the abbreviation register with its legend, the literature list,
// and the picture information read from the picture's own header.
#include "oli_events.h"
#include "output/olimisc.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/files.h"
#include "oli_fixture.h"
#include "output/oliheads.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"

namespace {

using Events = std::vector<std::string>;

class Misc : public ::testing::Test {
protected:
    void SetUp() override {
        Oli_Reset_Misc_State();
        Oli_Reset_Writer_State();
        Oli_Reset_Paragraph_State();
        OliText_Reset();
        Oli_Set_Format_Version(338);
    }
    void TearDown() override { Oli_Reset_Misc_State(); }
    Oli_Capture out;
};

// ---- Pictures ---------------------------------------------------------------------

TEST_F(Misc, PictureLinesAreByteExact) {
    Oli_Set_Picture_Folder("Q7\\");
    ASSERT_EQ(Oli_Picture(out.File(), 12.34, 4.5, "wand.bmp"), 0);
    EXPECT_EQ(out.Text(),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 12.3 0 4.5\n"
              " 27 0 4.5 %FONT%\\Q7\\wand.bmp\n-1\n#OLI_SETYPOSITIONCM\n1 -0.3\n");
    Parse_Back(out.Text());

    Oli_Capture framed;
    ASSERT_EQ(Oli_Picture_Framed(framed.File(), 3, 2, "100%.bmp"), 0);
    EXPECT_EQ(framed.Text(),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.0 0 2.0\n"
              " 27 0 2.0 %FONT%\\100%.bmp\n"
              " 1  0.000000 0.000000 0.000000 2.000000\n"
              " 1  0.000000 2.000000 3.000000 2.000000\n"
              " 1  3.000000 2.000000 3.000000 0.000000\n"
              " 1  3.000000 0.000000 0.000000 0.000000\n"
              "-1\n#OLI_SETYPOSITIONCM\n1 -0.3\n")
        << "the framed picture ignores the folder; a % in the name stays";
    Parse_Back(framed.Text());
}

TEST_F(Misc, PictureRefusesWhatWouldBreakTheDocument) {
    EXPECT_EQ(Oli_Picture(nullptr, 1, 1, "a.bmp"), -1);
    EXPECT_EQ(Oli_Picture(out.File(), 1, 1, nullptr), -1);
    EXPECT_EQ(Oli_Picture(out.File(), 1, 1, "a\n#NEWPAGE"), -1);
    EXPECT_EQ(Oli_Picture_Framed(out.File(), std::nan(""), 1, "a.bmp"), -1);
    Oli_Set_Picture_Folder("x\ny");
    EXPECT_EQ(Oli_Picture(out.File(), 1, 1, "a.bmp"), -1);
    EXPECT_EQ(out.Text(), "");
    // The folder keeps at most 99 characters.
    Oli_Set_Picture_Folder(std::string(150, 'f').c_str());
    EXPECT_EQ(std::strlen(Oli_Get_Picture_Folder()), 99u);
    Oli_Set_Picture_Folder(nullptr);
    EXPECT_STREQ(Oli_Get_Picture_Folder(), "");
}

// ---- Abbreviations ----------------------------------------------------------------

TEST_F(Misc, AbbreviationLegendDuplicatesAndLiteralTexts) {
    int n = Oli_Abbrev_Add("f_v,d", "Scherfestigkeit %.2f N/mm²"_cp, 1.25);
    std::string legend = "f_v,d╬r - Scherfestigkeit 1.25 N/mm²╬r"_cp;
    EXPECT_EQ(n, static_cast<int>(legend.size()));
    ASSERT_NE(Oli_Abbrev_Entry_At(0), nullptr);
    EXPECT_EQ(Oli_Abbrev_Entry_At(0)->legend, legend);
    EXPECT_STREQ(Oli_Abbrev_Entry_At(0)->explanation, "Scherfestigkeit %.2f N/mm²"_cp);
    // The same abbreviation again changes nothing.
    EXPECT_EQ(Oli_Abbrev_Add("f_v,d", "anders"), 0);
    EXPECT_EQ(Oli_Abbrev_Count(), 1);
    EXPECT_EQ(Oli_Abbrev_Entry_At(0)->legend, legend);
    // A "%" in an abbreviation, or in a text formatted once already, stays
    // literal and is never read as a conversion.
    EXPECT_GT(Oli_Abbrev_Add("100%s", "Ausnutzung"), 0);
    EXPECT_STREQ(Oli_Abbrev_Entry_At(1)->legend, "100%s╬r - Ausnutzung╬r"_cp);
    EXPECT_GT(Oli_Abbrev_Add_Numbered("LK%d", "Lastkombination %d", 7), 0);
    EXPECT_STREQ(Oli_Abbrev_Entry_At(2)->legend, "LK7╬r - Lastkombination 7╬r"_cp);
    EXPECT_GT(Oli_Abbrev_Add_Reference("k_%n", "nach [%d], 50%%s", "DIN 1052:2008"), 0);
    EXPECT_STREQ(Oli_Abbrev_Entry_At(3)->legend, "k_%n╬r - nach [1], 50%s╬r"_cp);
    EXPECT_GT(Oli_Abbrev_Add_Numbered_Reference("NA%d", "siehe [%d]", 2, "DIN EN 1995-1-1/NA"), 0);
    EXPECT_STREQ(Oli_Abbrev_Entry_At(4)->legend, "NA2╬r - siehe [2]╬r"_cp);
    EXPECT_EQ(Oli_Abbrev_Add(nullptr, "x"), OLI_ABBREV_REFUSED);
}

TEST_F(Misc, AbbreviationRegisterIsBoundedAndMarked) {
    for (int i = 1; i <= OLI_ABBREV_MAX; ++i)
        ASSERT_GT(Oli_Abbrev_Add_Numbered("A%d", "Wert %d", i), 0) << i;
    EXPECT_EQ(Oli_Abbrev_Add("A76", "zu viel"), OLI_ABBREV_REFUSED);
    EXPECT_EQ(Oli_Abbrev_Count(), OLI_ABBREV_MAX);
    EXPECT_EQ(Oli_Abbrev_Add("A75", "doppelt"), 0) << "a duplicate still answers 0";

    Oli_Abbrev_Drop(70);
    EXPECT_EQ(Oli_Abbrev_Count(), 5);
    Oli_Abbrev_Mark();
    Oli_Abbrev_Add("B", "b");
    Oli_Abbrev_Add("C", "c");
    EXPECT_EQ(Oli_Abbrev_Count(), 7);
    Oli_Abbrev_Back_To_Mark();
    EXPECT_EQ(Oli_Abbrev_Count(), 5);
    EXPECT_GT(Oli_Abbrev_Add("B", "b neu"), 0) << "dropped entries are free again";
    Oli_Abbrev_Drop(100);
    EXPECT_EQ(Oli_Abbrev_Count(), 0);
    Oli_Abbrev_Back_To_Mark();
    EXPECT_EQ(Oli_Abbrev_Count(), 0) << "going back never resurrects cleared entries";
    EXPECT_EQ(Oli_Abbrev_Entry_At(0), nullptr);

    // Long texts are kept to their fields.
    std::string longer(300, 'x');
    EXPECT_GT(Oli_Abbrev_Add(longer.c_str(), "%s", longer.c_str()), 0);
    const Oli_Abbrev_Entry* e = Oli_Abbrev_Entry_At(0);
    EXPECT_EQ(std::strlen(e->abbreviation), 25u);
    EXPECT_EQ(std::strlen(e->explanation), 2u);
    EXPECT_EQ(std::strlen(e->legend), 235u);
}

TEST_F(Misc, AbbreviationsAreWrittenAsLegend) {
    Oli_Abbrev_Add("n", "Anzahl %s", "100% der Nägel"_cp);
    Oli_Abbrev_Add("e", "Abstand");
    ASSERT_EQ(Oli_Write_Abbrevs(out.File()), 0);
    Events rows = Oli_Events(Parse_Back(out.Text()));
    ASSERT_EQ(rows.size(), 3u) << out.Text();  // one paragraph of one row, then the step
    EXPECT_EQ(rows[1].rfind("| n╬r - Anzahl 100% der Nägel╬r "_cp, 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find(" e╬r - Abstand╬r"_cp), std::string::npos) << rows[1];

    Oli_Capture tabbed;
    ASSERT_EQ(Oli_Write_Abbrevs_Tabbed(tabbed.File()), 0);
    std::string text = tabbed.Text();
    Parse_Back(text);
    EXPECT_NE(text.find("Anzahl %s"), std::string::npos) << "the explanation as registered";
    EXPECT_NE(text.find("Abstand"), std::string::npos);

    Oli_Abbrev_Clear();
    Oli_Capture empty;
    Oli_Write_Abbrevs(empty.File());
    EXPECT_EQ(empty.Text(), "");
}

// ---- Literature -------------------------------------------------------------------

TEST_F(Misc, LiteratureNumbersAreStableAndBounded) {
    EXPECT_EQ(Oli_Literature_Number("DIN EN 1995-1-1"), 1);
    EXPECT_EQ(Oli_Literature_Number("DIN 1052:2008"), 2);
    EXPECT_EQ(Oli_Literature_Number("DIN EN 1995-1-1"), 1);
    for (int i = 3; i <= OLI_LITERATURE_MAX; ++i)
        ASSERT_EQ(Oli_Literature_Number(("Zulassung Z-9.1-" + std::to_string(i)).c_str()), i);
    EXPECT_EQ(Oli_Literature_Number("die einundzwanzigste"), OLI_LITERATURE_REFUSED);
    EXPECT_EQ(Oli_Literature_Count(), OLI_LITERATURE_MAX);
    EXPECT_EQ(Oli_Literature_Number("DIN 1052:2008"), 2) << "known texts still answer";
    // A reference to a refused text is refused too.
    EXPECT_EQ(Oli_Abbrev_Add_Reference("Z", "[%d]", "noch eine"), OLI_ABBREV_REFUSED);
    EXPECT_EQ(Oli_Abbrev_Count(), 0);
    EXPECT_EQ(Oli_Literature_Number(nullptr), OLI_LITERATURE_REFUSED);

    Oli_Literature_Clear();
    std::string longer(250, 'L');
    EXPECT_EQ(Oli_Literature_Number(longer.c_str()), 1);
    EXPECT_EQ(Oli_Literature_Number(longer.c_str()), 1) << "a long text matches itself";
    EXPECT_EQ(std::strlen(Oli_Literature_Text(1)), 200u);
}

TEST_F(Misc, LiteratureListBlocksAndReserve) {
    Oli_Capture empty;
    EXPECT_EQ(Oli_Write_Literature(empty.File()), 0);
    EXPECT_EQ(empty.Text(), "");
    EXPECT_EQ(Oli_Write_Literature(nullptr), -1);

    Oli_Literature_Number("DIN EN 1995-1-1:2010-12");
    Oli_Literature_Number("50% Regel\nzweite Zeile");
    ASSERT_EQ(Oli_Write_Literature(out.File()), 0);
    EXPECT_EQ(out.Text(),
              "#OLI_RESERVESPACECM\n1.43\n"
              "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#OLI_SETYPOSITIONCM\n1 -0.8\n"
              "#OLI_SETCONVERTIONFLAGS\n0x1\n"
              "#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1995-1-1:2010-12\n  [2] 50% Regel zweite Zeile\n"
              "0 0 -1 -1\n#END_OF_TEXT\n"
              "#OLI_SETCONVERTIONFLAGS\n0x0\n");
    Parse_Back(out.Text());
}

TEST_F(Misc, LiteratureWriteErrorIsReported) {
    Oli_Literature_Number("DIN EN 1995-1-1");
    for (int calls = 0; calls < 12; ++calls) {
        Oli_Capture file;
        Failing_Stdio failing(calls);
        EXPECT_EQ(Oli_Write_Literature(file.File()), -1) << calls;
    }
}

// ---- Picture information from the picture's own header ------------------------------

void Put16(std::vector<unsigned char>& d, std::size_t at, unsigned v, bool big) {
    d[at + (big ? 1 : 0)] = v & 0xFF;
    d[at + (big ? 0 : 1)] = (v >> 8) & 0xFF;
}
void Put32(std::vector<unsigned char>& d, std::size_t at, std::uint32_t v, bool big) {
    for (int i = 0; i < 4; ++i) d[at + (big ? 3 - i : i)] = (v >> (8 * i)) & 0xFF;
}

std::vector<unsigned char> Bmp(std::int32_t w, std::int32_t h, std::int32_t per_metre) {
    std::vector<unsigned char> d(54, 0);
    d[0] = 'B';
    d[1] = 'M';
    Put32(d, 14, 40, false);
    Put32(d, 18, static_cast<std::uint32_t>(w), false);
    Put32(d, 22, static_cast<std::uint32_t>(h), false);
    Put32(d, 38, static_cast<std::uint32_t>(per_metre), false);
    return d;
}

std::vector<unsigned char> Png(std::uint32_t w, std::uint32_t h, std::uint32_t per_metre) {
    std::vector<unsigned char> d = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, std::vector<unsigned char> body) {
        std::size_t at = d.size();
        d.resize(at + 12 + body.size());
        Put32(d, at, static_cast<std::uint32_t>(body.size()), true);
        std::memcpy(&d[at + 4], type, 4);
        std::copy(body.begin(), body.end(), d.begin() + at + 8);
    };
    std::vector<unsigned char> ihdr(13, 0);
    Put32(ihdr, 0, w, true);
    Put32(ihdr, 4, h, true);
    chunk("IHDR", ihdr);
    if (per_metre) {
        std::vector<unsigned char> phys(9, 0);
        Put32(phys, 0, per_metre, true);
        Put32(phys, 4, per_metre, true);
        phys[8] = 1;
        chunk("pHYs", phys);
    }
    chunk("IDAT", {1, 2, 3});
    return d;
}

std::vector<unsigned char> Jpeg(unsigned w, unsigned h, int units, unsigned density) {
    std::vector<unsigned char> d = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1,
                                    static_cast<unsigned char>(units), 0, 0, 0, 0, 0, 0,
                                    // a comment segment before the frame
                                    0xFF, 0xFE, 0, 5, 'a', 'b', 'c',
                                    0xFF, 0xC0, 0, 11, 8, 0, 0, 0, 0, 1, 1, 0x11, 0};
    Put16(d, 14, density, true);
    Put16(d, 16, density, true);
    Put16(d, 32, h, true);
    Put16(d, 34, w, true);
    return d;
}

TEST(PictureHeader, SizesAndResolutionOfTheThreeKinds) {
    struct Case {
        const char* name;
        std::vector<unsigned char> data;
        int width, height, resolution;
    };
    const Case cases[] = {
        {"bmp 300 dpi", Bmp(1200, 800, 11811), 1200, 800, 300},
        {"bmp from the top, 96 dpi", Bmp(640, -480, 3780), 640, 480, 96},
        {"bmp without density", Bmp(100, 50, 0), 100, 50, 300},
        {"png 150 dpi", Png(300, 200, 5906), 300, 200, 150},
        {"png without density", Png(30, 20, 0), 30, 20, 300},
        {"jpeg dots per inch", Jpeg(1024, 768, 1, 72), 1024, 768, 72},
        {"jpeg dots per cm", Jpeg(10, 20, 2, 118), 10, 20, 300},
        {"jpeg aspect only", Jpeg(10, 20, 0, 1), 10, 20, 300},
    };
    for (const Case& c : cases) {
        Oli_Picture_Info info;
        Oli_Picture_Info_Defaults(&info);
        ASSERT_EQ(Oli_Parse_Picture_Header(c.data.data(), c.data.size(), &info), 1) << c.name;
        EXPECT_EQ(info.width, c.width) << c.name;
        EXPECT_EQ(info.height, c.height) << c.name;
        EXPECT_EQ(info.resolution, c.resolution) << c.name;
        EXPECT_NEAR(info.real_width, c.width * 2.54 / c.resolution, 1e-9) << c.name;
        EXPECT_NEAR(info.real_height, c.height * 2.54 / c.resolution, 1e-9) << c.name;
    }
}

TEST(PictureHeader, TruncatedAndGarbledHeadersGiveTheDefaults) {
    std::vector<std::vector<unsigned char>> samples = {Bmp(1200, 800, 11811), Png(300, 200, 5906),
                                                       Jpeg(1024, 768, 1, 72)};
    std::uint32_t seed = 12345;
    for (const auto& sample : samples) {
        for (std::size_t n = 0; n < sample.size(); ++n) {
            std::vector<unsigned char> cut(sample.begin(), sample.begin() + n);
            Oli_Picture_Info info;
            Oli_Picture_Info_Defaults(&info);
            if (!Oli_Parse_Picture_Header(cut.data(), cut.size(), &info)) {
                EXPECT_EQ(info.width, 0);
                EXPECT_EQ(info.resolution, 300);
            }
        }
        for (int round = 0; round < 2000; ++round) {
            std::vector<unsigned char> garbled = sample;
            for (int k = 0; k < 4; ++k) {
                seed = seed * 1103515245u + 12345u;
                garbled[(seed >> 8) % garbled.size()] = static_cast<unsigned char>(seed >> 24);
            }
            Oli_Picture_Info info;
            Oli_Picture_Info_Defaults(&info);
            if (Oli_Parse_Picture_Header(garbled.data(), garbled.size(), &info)) {
                EXPECT_GT(info.width, 0);
                EXPECT_GT(info.height, 0);
                EXPECT_GT(info.resolution, 0);
            }
        }
    }
    Oli_Picture_Info info;
    EXPECT_EQ(Oli_Parse_Picture_Header(nullptr, 10, &info), 0);
    const unsigned char zero_size[] = {'B', 'M'};
    EXPECT_EQ(Oli_Parse_Picture_Header(zero_size, 2, &info), 0);
    std::vector<unsigned char> empty_bmp = Bmp(0, 10, 0);
    EXPECT_EQ(Oli_Parse_Picture_Header(empty_bmp.data(), empty_bmp.size(), &info), 0);
}

TEST(PictureHeader, PictureFileIsReadInProcess) {
    const Kit_Scratch scratch("olipic");
    std::vector<unsigned char> bmp = Bmp(640, 480, 3780);
    bmp.resize(bmp.size() + 640 * 480 * 3 / 8, 0);
    const std::string path =
        scratch.Write("Schnitt_A-A_sehr_langer_Name.bmp", std::string(bmp.begin(), bmp.end()));

    Oli_Picture_Info info;
    ASSERT_EQ(Oli_Get_Picture_Info(path.c_str(), &info), 1);
    EXPECT_STREQ(info.name, "Schnitt_A-A_sehr_la");
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 480);
    EXPECT_EQ(info.resolution, 96);
    EXPECT_NEAR(info.real_width, 16.9333, 1e-4);
    EXPECT_NEAR(info.real_height, 12.7, 1e-9);

    const std::string text_file = scratch.Write("kein_bild.bmp", "kein Bild");
    EXPECT_EQ(Oli_Get_Picture_Info(text_file.c_str(), &info), 0);
    EXPECT_STREQ(info.name, "???");
    EXPECT_EQ(info.resolution, 300);
    EXPECT_EQ(Oli_Get_Picture_Info(scratch.File("fehlt.bmp").c_str(), &info), 0);
    EXPECT_EQ(Oli_Get_Picture_Info(nullptr, &info), 0);
}

}  // namespace
