// Designations of the standards and their literature entries.
#include "annex/nad_designations.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_util.h"
#include "kit/files.h"
#include "platform/cp437.h"

namespace {

struct Edition_Guard {
    int edition = NAD_Get_Edition_Flag();
    std::intptr_t fire = NAD_Get_Fire_Edition_Flag();
    ~Edition_Guard() {
        NAD_Set_Edition_Flag(edition);
        NAD_Set_Fire_Edition_Flag(fire);
    }
};

TEST(NadDesignations, FormsAndEditions) {
    Edition_Guard guard;
    struct Case {
        int selector;
        unsigned code;
        int with_edition, short_form;
        const char* utf8;
    } cases[] = {
        {0, 22, 0, 0, "DIN EN 1996-1-1 (EC 6)"},
        {0, 22, 1, 0, "DIN EN 1996-1-1 (EC 6, 2.13)"},
        {0, 22, 1, 1, "EC 6 (2.13)"},
        {0, 22, 0, 1, "EC 6"},
        {0, 11, 1, 0, "DIN EN 1990 (EC 0, 12.10)"},
        {0, 0, 1, 0, "DIN 1045 (7.88)"},
        {0, 1, 1, 0, "DIN 1045-1 (8.08)"},
        {1, 1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, 1, "DIN 1045-1 (7.01)"},
        {1, 2, 1, 1, "DIN-Fb 102 (3.03)"},
        {0, 2, 1, 1, "DIN-Fb 102 (3.09)"},
        {0, 3, 1, 0, "ÖNORM B 4700 (6.01)"},
        {0, 13, 1, 0, "DIN EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"},
        {0, 25, 0, 0, "DIN 18800"},
        {0, 14, 1, 0, ""},
        {0, 30, 0, 1, ""},
        {0, 33, 1, 0, ""},
        {0, 4000000000u, 0, 0, ""},
    };
    for (const Case& c : cases) {
        NAD_Set_Edition_Flag(c.selector);
        EXPECT_EQ(cp437::To_Utf8(NAD_Get_Standard_Designation(c.code, c.with_edition, c.short_form)), c.utf8)
            << c.code << " " << c.with_edition << c.short_form << " selector " << c.selector;
    }
}

TEST(NadDesignations, NextCallOverwritesTheBuffer) {
    const char* first = NAD_Get_Standard_Designation(22, 0, 0);
    const std::string copy = first;
    const char* second = NAD_Get_Standard_Designation(11, 0, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(copy, "DIN EN 1996-1-1 (EC 6)");
    EXPECT_STREQ(second, "EC 0");
}

TEST(NadLiterature, CountsPerCodeAndAnnex) {
    Edition_Guard guard;
    NAD_Set_Edition_Flag(0);
    NAD_Set_Fire_Edition_Flag(0);
    struct Case {
        unsigned code;
        int foreign, german;
    } cases[] = {{0, 3, 3},  {1, 3, 3},  {2, 1, 1},  {3, 2, 2},  {4, 3, 4},  {5, 1, 1},  {6, 0, 0},
                 {7, 0, 0},  {8, 2, 2},  {9, 2, 2},  {10, 3, 4}, {11, 2, 3}, {12, 4, 5}, {13, 3, 4},
                 {14, 1, 1}, {15, 1, 1}, {16, 4, 4}, {17, 2, 2}, {18, 2, 2}, {19, 3, 6}, {20, 3, 4},
                 {21, 3, 4}, {22, 3, 4}, {23, 2, 3}, {24, 2, 3}, {25, 1, 1}, {26, 2, 3}, {27, 2, 3},
                 {28, 3, 4}, {29, 3, 5}, {30, 2, 2}, {31, 2, 3}, {32, 2, 3}};
    char* entries[10];
    for (const Case& c : cases) {
        EXPECT_EQ(NAD_Get_Literature_For_Annex(c.code, "Österreich", entries), c.foreign) << c.code;
        EXPECT_EQ(NAD_Get_Literature_For_Annex(c.code, "Deutschland", entries), c.german) << c.code;
        for (int i = 0; i < c.german; ++i) EXPECT_LE(std::strlen(entries[i]), 108u) << c.code << " " << i;
    }
    for (const char* name : {"Deutschland ", "deutschland", "", "Deutsch"})
        EXPECT_EQ(NAD_Get_Literature_For_Annex(19, name, entries), 3) << name;
    EXPECT_EQ(NAD_Get_Literature_For_Annex(19, nullptr, entries), 3);
    EXPECT_EQ(NAD_Get_Literature_For_Annex(33, "Deutschland", entries), 1);
    EXPECT_STREQ(entries[0], "");
    EXPECT_EQ(NAD_Get_Standard_Designation(14, 0, 0)[0], '\0');
}

TEST(NadLiterature, SelectorsPickTheEditionsAndTextsAreCp437) {
    Edition_Guard guard;
    char* entries[10];
    NAD_Set_Edition_Flag(1);
    ASSERT_EQ(NAD_Get_Literature_For_Annex(1, "Deutschland", entries), 4);
    EXPECT_STREQ(entries[1], "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005");
    EXPECT_EQ(cp437::To_Utf8(entries[2]),
              "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003");
    EXPECT_STREQ(entries[3], "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005");
    NAD_Set_Fire_Edition_Flag(1);
    ASSERT_EQ(NAD_Get_Literature_For_Annex(10, "Deutschland", entries), 4);
    EXPECT_STREQ(entries[0], "DIN V ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -");
    EXPECT_EQ(cp437::To_Utf8(entries[1]), "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;");
    EXPECT_STREQ(entries[2], "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997");
    EXPECT_STREQ(entries[3], "DIN V ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");
    // The umlaut is one CP437 byte.
    ASSERT_EQ(NAD_Get_Literature_For_Annex(19, "Deutschland", entries), 6);
    EXPECT_EQ(std::string(entries[4]), std::string("DIN 1052-10: Herstellung und Ausf") + '\x81' + "hrung von Holzbauwerken -");
    EXPECT_EQ(entries[5][0], ' ');
    EXPECT_EQ(entries[5][1], ' ');
}

}  // namespace

namespace {

// Every designation (codes 0 to 33, both edition selectors, all four forms)
// and every literature entry (both selectors, the German and a foreign
// annex) against the texts of the standards in
// tests/annex/data/nad_tables/designations_and_literature.txt (UTF-8).
TEST(NadDesignations, EveryCodeFormAndEntryAsListed) {
    Edition_Guard guard;
    std::string listed;
    char* entries[10];
    for (int edition = 0; edition < 2; ++edition) {
        for (int fire = 0; fire < 2; ++fire) {
            NAD_Set_Edition_Flag(edition);
            NAD_Set_Fire_Edition_Flag(fire);
            for (unsigned code = 0; code <= 33; ++code) {
                for (const char* annex : {"Deutschland", "Schweden"}) {
                    const int n = NAD_Get_Literature_For_Annex(code, annex, entries);
                    for (int i = 0; i < n; ++i)
                        listed += "literature " + std::to_string(edition) + " " + std::to_string(fire) + " " +
                                  std::to_string(code) + " " + annex + "|" + cp437::To_Utf8(entries[i]) + "\n";
                }
            }
        }
        for (unsigned code = 0; code <= 33; ++code)
            for (int with_edition = 0; with_edition < 2; ++with_edition)
                for (int short_form = 0; short_form < 2; ++short_form)
                    listed += "designation " + std::to_string(edition) + " " + std::to_string(code) + " " +
                              std::to_string(with_edition) + " " + std::to_string(short_form) + "|" +
                              cp437::To_Utf8(NAD_Get_Standard_Designation(code, with_edition, short_form)) + "\n";
    }
    const std::string expected =
        Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/annex/data/nad_tables/designations_and_literature.txt");
    ASSERT_FALSE(expected.empty());
    // Line by line, so that a difference shows where it is.
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t at = 0;
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            out.push_back(text.substr(at, end - at));
        return out;
    };
    EXPECT_EQ(lines(listed), lines(expected));
    // The explanatory booklet of DIN 1045 is named without its authors.
    EXPECT_NE(expected.find("literature 0 0 0 Deutschland|Erläuterungen zu DIN 1045 Beton und Stahlbeton, "
                            "Ausgabe 07.88,\n"),
              std::string::npos);
}

}  // namespace
