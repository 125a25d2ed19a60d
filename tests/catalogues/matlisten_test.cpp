// Material name and selection lists: every list handed to a choice field
// has a text for every entry, names with grades under both design codes,
// user-defined material names, the connection-kind list and the upgrade of
// old type codes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "catalogues/alguete.h"
#include "catalogues/free_material.h"
#include "catalogues/holzgueten.h"
#include "catalogues/matlisten.h"
#include "catalogues/products.h"
#include "catalogues/vmkat.h"
#include "catalogues/zorvextr/stguete.h"
#include "code_fixture.h"
#include "forms/areas/area.h"
#include "kit/state.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/pixel.h"

namespace {

class Material_Lists : public Design_Code {};

// Every special list code and material type that has a list.
const int List_Types[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12, 14,
                          15, 16, 17, 18, 19, -11, -12, -13, -1, -2, -3, -4, -5};

TEST_F(Material_Lists, EveryListHandedOutHasATextForEveryEntry) {
    for (bool en : {true, false}) {
        Use(en);
        for (int type : List_Types) {
            int width = -1, count = -1;
            const Area_Choice_Entry* list = Mat_Get_Grade_List(type, &width, &count, 33);
            ASSERT_NE(list, nullptr) << type;
            ASSERT_GT(count, 0) << type;
            EXPECT_GT(width, 0) << type;
            for (int i = 0; i < count; ++i) {
                ASSERT_NE(list[i].text, nullptr) << "type " << type << " entry " << i;
                EXPECT_GT(std::strlen(list[i].text), 0u) << "type " << type << " entry " << i;
                if (type != -5 || i != 2) {
                    EXPECT_EQ(list[i].colour, 33);
                }
            }
        }
    }
    int width = 0, count = 0;
    const Area_Choice_Entry* alu = Mat_Get_Grade_List(16, &width, &count, 0);
    ASSERT_EQ(count, 97);
    for (int id = 0; id < 97; ++id) EXPECT_STREQ(alu[id].text, Alu_Get_Name(id)) << id;
    const Area_Choice_Entry* sc = Mat_Get_Grade_List(-2, &width, &count, 0);
    ASSERT_EQ(count, 4);
    EXPECT_STREQ(sc[0].text, " 1");
    EXPECT_STREQ(sc[2].text, " 3");
    ASSERT_NE(sc[3].text, nullptr);

    for (auto get : {Mat_Get_Panel_Type_List, Mat_Get_Sheathing_Type_List}) {
        const VmKat_Coded_Entry* coded = get(&width, &count, 21);
        ASSERT_NE(coded, nullptr);
        for (int i = 0; i < count; ++i) {
            ASSERT_NE(coded[i].text, nullptr);
            EXPECT_EQ(coded[i].colour, 21);
        }
    }
    for (int which = 0; which < MAT_FASTENER_LIST_COUNT; ++which) {
        const Area_Choice_Entry* list = Mat_Get_Fastener_Choice_List(which);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < MAT_FASTENER_LIST_ENTRIES; ++i) {
            EXPECT_EQ(list[i].text, Mat_Get_Fastener_Choice_Text(which, i));
            ASSERT_NE(list[i].text, nullptr);
        }
    }
    EXPECT_EQ(Mat_Get_Fastener_Choice_List(3), nullptr);
    EXPECT_EQ(Mat_Get_Fastener_Choice_List(-1), nullptr);
    EXPECT_EQ(Mat_Get_Fastener_Choice_Text(0, 50), nullptr);
    EXPECT_EQ(Mat_Get_Fastener_Choice_Text(0, -1), nullptr);
    EXPECT_TRUE(Mat_Lists_Done);
    EXPECT_TRUE(VmKat_Screw_Lists_A_Done);
    EXPECT_TRUE(VmKat_Screw_Lists_B_Done);
}

TEST_F(Material_Lists, CountsWidthsAndContents) {
    struct Case {
        int type;
        bool en;
        int count;
        int width;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {0, true, 12, 7, "C14", "C50"},
        {1, true, 8, 3, "D18", "D70"},
        {1, false, 6, 3, "D30", "D70"},
        {2, true, 14, 10, "GL20h", "GL32c"},
        {3, true, 8, 10, "GL24h (BS11)", "GL36c (BS18)"},
        {4, true, 3, 6, "OSB 2", "OSB 4"},
        {5, true, 3, 6, "GKB", "GKBi"},
        {6, true, 6, 6, "F20/10", "F60/10"},
        {7, true, 4, 7, "Typ P4", "Typ P7"},
        {8, true, 2, 7, "Hart", "Mittelhart"},
        {9, true, 5, 7, "10 mm", "25 mm"},  // "12.5 mm" needs seven places
        {10, true, 1, 7, "21-75 mm", "21-75 mm"},
        {11, true, 2, 7, "21-24 mm", "27-69 mm"},
        {12, true, 2, 9, "S235 (St37)", "S355 (St52)"},
        {14, true, 1, 4, "-----", "-----"},
        {15, false, 1, 4, "-----", "-----"},
        {16, true, 97, 15, "3004 H14", "6082 T6 (T)"},
        {17, true, 2, 8, "GL75 flachkant", "GL75 hochkant"},
        {18, true, 3, 11, "S 40 mm", "Q 40 mm"},
        {19, true, 3, 7, "R", "X t≥27"_cp},
        {-11, true, 1, 7, "R", "R"},
        {-12, true, 8, 16, "SW LVL,HB 45/160", "SW LVL,HB 60/300"},
        {-13, true, 23, 17, "SJ LVL,HB 45/200", "SJ LVL,HB 60/500"},
        {-1, true, 4, 14, "Nadelholz", "Brettschicht DIN"},
        {-3, true, 10, 14, "Nadelholz", "Fermacell"},
        {-5, true, 4, 14, "Nadelholz", "Brettschicht DIN"},
        {-4, true, 4, 14, "Platte parallel", "Scheibe senkrecht"},
        {-2, true, 4, 2, " 1", " -"},
    };
    for (const Case& c : cases) {
        Use(c.en);
        int width = -1, count = -1;
        const Area_Choice_Entry* list = Mat_Get_Grade_List(c.type, &width, &count, 0);
        ASSERT_NE(list, nullptr) << c.type;
        EXPECT_EQ(count, c.count) << c.type;
        EXPECT_EQ(width, c.width) << c.type;
        EXPECT_STREQ(list[0].text, c.first) << c.type;
        EXPECT_STREQ(list[count - 1].text, c.last) << c.type;
    }
    // The softwood list follows the design code in force.
    Use_En();
    const Area_Choice_Entry* en = Mat_Get_Grade_List(0, nullptr, nullptr, 0);
    Use_Din();
    const Area_Choice_Entry* din = Mat_Get_Grade_List(0, nullptr, nullptr, 0);
    EXPECT_EQ(en[5].text, Mat_Softwood_EC5[5].name);
    EXPECT_EQ(din[5].text, Mat_Softwood_DIN[5].name);

    // Types without a list.
    int width = -1, count = -1;
    EXPECT_EQ(Mat_Get_Grade_List(-999, &width, &count, 0), nullptr);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(count, 1);
    for (int type : {13, -10, -6, 20, -998, INT_MIN, INT_MAX}) {
        width = count = -1;
        EXPECT_EQ(Mat_Get_Grade_List(type, &width, &count, 0), nullptr) << type;
        EXPECT_EQ(width, -1);
        EXPECT_EQ(count, -1);
    }
}

TEST_F(Material_Lists, GreyEntryOfListMinusFiveAndColoursOfLaterCalls) {
    const Area_Choice_Entry* grey = Mat_Get_Grade_List(-5, nullptr, nullptr, 5);
    EXPECT_NE(grey[2].colour, 5);
    EXPECT_EQ(grey[0].colour, 5);
    EXPECT_EQ(grey[1].colour, 5);
    EXPECT_EQ(grey[3].colour, 5);
    const Area_Choice_Entry* plain = Mat_Get_Grade_List(-1, nullptr, nullptr, 6);
    EXPECT_EQ(plain, grey) << "both show the same material-type entries";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plain[i].colour, 6);
}

TEST_F(Material_Lists, GreyEntryTakesItsIndexFromTheHostsPalette) {
    Kit_Reset_Host_Services();  // no screen: the fixed light grey
    EXPECT_EQ(Mat_Get_Grade_List(-5, nullptr, nullptr, 5)[2].colour, 7);
    Kit_Set_Host_Services();  // the palette's nearest colour, as the program's
    ASSERT_EQ(Host().nearest_colour, &Nearest_RGB_Color);
    const int grey = Mat_Get_Grade_List(-5, nullptr, nullptr, 5)[2].colour;
    int r = 0, g = 0, b = 0;
    pxQCR(grey, &r, &g, &b);
    EXPECT_EQ(r, 190);
    EXPECT_EQ(g, 190);
    EXPECT_EQ(b, 190);
}

TEST_F(Material_Lists, PanelAndSheathingTypes) {
    int width = 0, count = 0;
    const VmKat_Coded_Entry* p = Mat_Get_Panel_Type_List(&width, &count, 1);
    EXPECT_EQ(width, 11);
    ASSERT_EQ(count, 7);
    const int panel_codes[7] = {4, 5, 6, 7, 8, 9, 19};
    const char* panel_texts[7] = {"OSB", "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte", "Fermacell", "Steico LVL"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(p[i].code, panel_codes[i]);
        EXPECT_STREQ(p[i].text, panel_texts[i]);
    }
    const VmKat_Coded_Entry* s = Mat_Get_Sheathing_Type_List(&width, &count, 2);
    EXPECT_EQ(width, 11);
    ASSERT_EQ(count, 10);
    const int sheathing_codes[10] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s[i].code, sheathing_codes[i]);
    EXPECT_STREQ(s[6].text, "Kerto-S");
    EXPECT_STREQ(s[8].text, "Frei");
    EXPECT_STREQ(s[9].text, "Ohne");
    // A text handed out earlier stays valid after the list is asked again.
    const char* first = s[0].text;
    Mat_Get_Sheathing_Type_List(nullptr, nullptr, 3);
    EXPECT_STREQ(first, "OSB");
}

TEST_F(Material_Lists, ConnectionKindsByGroup) {
    int codes[MAT_CONNECTION_KIND_COUNT];
    int count = -1;
    const Area_Choice_Entry* list = Mat_Get_Connection_Kind_List(0x3F, 9, &count, codes);
    ASSERT_EQ(count, 20);
    const int want_codes[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17, 18, 19};
    const char* want_texts[20] = {
        "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer", "Holzschraube",
        "SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
        "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfräst.kopf"_cp, "Sondernagel",
        "Stabdübel"_cp, "Bolzen", "Ringdübel A1/B1"_cp, "Scheibendübel C1/C2"_cp,
        "Scheibendübel C5"_cp, "Scheibendübel C10/C11"_cp, "Scheibendübel B1/A1"_cp,
        "Scheibendübel C2/C1"_cp, "Scheibendübel C11/C10"_cp,
    };
    int groups[VMKAT_GROUP_COUNT];
    for (int i = 0; i < VMKAT_GROUP_COUNT; ++i) groups[i] = i;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(codes[i], want_codes[i]) << i;
        EXPECT_STREQ(list[i].text, want_texts[i]) << i;
        EXPECT_EQ(list[i].colour, 9);
        // The selection code is the fastener choice group of the entry.
        const int kind = VmKat_Kind_From_Choice(codes[i], 0, 0, groups);
        EXPECT_STREQ(list[i].text, VmKat_Get_Type_Name(kind, kind > 1)) << i;
    }

    struct Case {
        int flags;
        std::initializer_list<int> codes;
    };
    const Case cases[] = {
        {0, {}},
        {0x20, {0}},
        {0x10, {1}},
        {0x02 | 0x20, {0, 15, 16}},
        {0x04 | 0x08, {11, 12, 13, 14, 17, 18, 19}},
        {0x01, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0x40 | 0x02, {15, 16}},
    };
    for (const Case& c : cases) {
        int got[MAT_CONNECTION_KIND_COUNT];
        count = -1;
        list = Mat_Get_Connection_Kind_List(c.flags, 0, &count, got);
        ASSERT_EQ(count, static_cast<int>(c.codes.size())) << c.flags;
        int i = 0;
        for (int code : c.codes) {
            EXPECT_EQ(got[i], code) << c.flags;
            EXPECT_STREQ(list[i].text, want_texts[code <= 10 ? code : code <= 14 ? code + 2 : code <= 16 ? code - 4 : code]);
            ++i;
        }
    }
    // Without a code array the texts are still filled.
    list = Mat_Get_Connection_Kind_List(0x02, 0, &count, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(list[0].text, "Stabdübel"_cp);
}

TEST_F(Material_Lists, GradeNames) {
    struct Case {
        int type;
        int grade;
        bool en;
        std::string name;
    };
    const Case cases[] = {
        {0, 5, true, "Nadelvollholz C24"},
        {0, 5, false, "Nadelvollholz C24"},
        {0, 12, true, "Nadelvollholz"},
        {0, -1, true, "Nadelvollholz"},
        {1, 6, true, "Laubholz D60"},
        {1, 6, false, "Laubholz"},
        {1, 5, false, "Laubholz D70"},
        {2, 13, true, "Brettschichtholz EC GL32c"},
        {2, 14, true, "Brettschichtholz EC"},
        {3, 0, true, "Brettschichtholz DIN GL24h (BS11)"},
        {3, 8, true, "Brettschichtholz DIN"},
        {4, 1, true, "OSB 3"},
        {4, -1, true, "OSB"},
        {4, 3, true, "OSB"},
        {5, 2, true, "Gipskarton GKBi"},
        {5, 3, true, "Gipskarton"},
        {6, 3, true, "Sperrholz F40/30"},
        {7, 0, true, "Spanplatte Typ P4"},
        {8, 1, true, "Faserplatte Mittelhart"},
        {9, 1, true, "Fermacell 12.5 mm"},
        {9, 5, true, "Fermacell"},
        {10, 0, true, "Kerto-S 21-75 mm"},
        {10, 1, true, "Kerto-S"},
        {11, 1, true, "Kerto-Q 27-69 mm"},
        {12, 0, true, std::string("Stahlblech ") + Stahl_Get_Grade_Name(5)},
        {12, 1, true, std::string("Stahlblech ") + Stahl_Get_Grade_Name(7)},
        {12, 3, true, "Stahlblech S355 (St52)"},
        {12, 27, true, "Stahlblech FK 8.8"},
        {12, 44, true, "Stahlblech"},
        {12, -1, true, "Stahlblech"},
        {13, 0, true, "nicht definiertes Material"},
        {14, 0, true, "frei "},
        {15, 3, true, "ohne"},
        {16, 0, true, "Aluminiumblech 3004 H14"},
        {16, 96, true, "Aluminiumblech 6082 T6 (T)"},
        {16, 97, true, "Aluminiumblech"},
        {16, -1, true, "Aluminiumblech"},
        {17, 1, true, "Baubuche GL75 GL75 hochkant"},
        {17, 2, true, "Baubuche GL75"},
        {18, 2, true, "Baubuche Q 40 mm"},
        {18, 3, true, "Baubuche"},
        {19, 1, true, "Steico LVL X t≤24"_cp},
        {-11, 2, true, "Steico GLVL X t≥27"_cp},
        {-11, 3, true, "Steico GLVL"},
        {-12, 0, true, "Steico Wall SW LVL,HB 45/160"},
        {-12, 8, true, "Steico Wall"},
        {-13, 22, true, std::string("Steico Joist ") + Get_Joist_Catalogue(1000)->rows[22].name},
        {-13, 23, true, "Steico Joist"},
        {-10, 0, true, "nicht definiertes Material"},
        {-999, 0, true, "nicht definiertes Material"},
        {20, 0, true, "nicht definiertes Material"},
        {INT_MIN, INT_MIN, true, "nicht definiertes Material"},
    };
    for (const Case& c : cases) {
        Use(c.en);
        EXPECT_EQ(Mat_Get_Grade_Name(c.type, c.grade), c.name) << c.type << "/" << c.grade;
    }
    // The steel-sheet names match the two entries of the steel-sheet list.
    const Area_Choice_Entry* steel = Mat_Get_Grade_List(12, nullptr, nullptr, 0);
    EXPECT_EQ(std::string(Mat_Get_Grade_Name(12, 0)), std::string("Stahlblech ") + steel[0].text);
    EXPECT_EQ(std::string(Mat_Get_Grade_Name(12, 1)), std::string("Stahlblech ") + steel[1].text);
}

TEST_F(Material_Lists, ShortNames) {
    struct Case {
        int type;
        int grade;
        bool en;
        const char* name;
    };
    const Case cases[] = {
        {0, 5, true, "C24"},
        {1, 7, true, "D70"},
        {1, 7, false, ""},
        {4, 2, true, "OSB 4"},
        {4, 3, true, ""},
        {9, 4, true, "25 mm"},
        {12, 0, true, "S235 (St37)"},
        {12, 1, true, "S355 (St52)"},
        {12, 28, true, "FK 10.9"},
        {12, 44, true, ""},
        {17, 0, true, "GL75 flachkant"},
        {18, 1, true, "S 60 mm"},
        {19, 0, true, "R"},
        {-11, 1, true, "X t≤24"_cp},
        {-11, 5, true, ""},
        {14, 0, true, "frei "},
        {15, 0, true, "--- "},
        {13, 0, true, "nicht definiertes Material"},
        {16, 0, true, "nicht definiertes Material"},
        {-12, 0, true, "nicht definiertes Material"},
        {-999, 0, true, "nicht definiertes Material"},
        {0, INT_MIN, true, ""},
        {0, INT_MAX, true, ""},
    };
    for (const Case& c : cases) {
        Use(c.en);
        EXPECT_STREQ(Mat_Get_Grade_Short_Name(c.type, c.grade), c.name) << c.type << "/" << c.grade;
    }
}

TEST_F(Material_Lists, DisplayNameOfUserMaterials) {
    Free_Material_Record rec{};
    std::strcpy(rec.name, "Lehmbauplatte   ");
    EXPECT_STREQ(Mat_Get_Display_Name(14, 0, &rec), "Lehmbauplatte (benutzerdefiniert)");
    EXPECT_STREQ(Mat_Get_Display_Name(-999, 3, &rec), "Lehmbauplatte (benutzerdefiniert)");
    EXPECT_STREQ(Mat_Get_Display_Name(4, -999, &rec), "Lehmbauplatte (benutzerdefiniert)");
    EXPECT_EQ(Mat_Get_Display_Name(14, 0, nullptr), nullptr);
    EXPECT_EQ(Mat_Get_Display_Name(-999, 0, nullptr), nullptr);
    std::memset(rec.name, ' ', sizeof rec.name);
    EXPECT_STREQ(Mat_Get_Display_Name(14, 0, &rec), " (benutzerdefiniert)");
    // A name filling its whole field without an end is read within it.
    std::memset(rec.name, 'x', sizeof rec.name);
    const std::string full = Mat_Get_Display_Name(14, 0, &rec);
    EXPECT_EQ(full, std::string(sizeof rec.name, 'x') + " (benutzerdefiniert)");
    // Other materials take their grade name; no record is needed.
    EXPECT_STREQ(Mat_Get_Display_Name(4, 1, nullptr), "OSB 3");
    EXPECT_STREQ(Mat_Get_Display_Name(0, 5, &rec), "Nadelvollholz C24");
}

TEST_F(Material_Lists, UpgradeOfOldTypeCodes) {
    // The largest int is no old code: it must not overflow into a negative one.
    const int cases[][2] = {{0, 0},   {1, 1},   {2, 3},         {14, 15},       {18, 19}, {-1, -1},
                            {-999, -999}, {19, 19}, {2147483647, 2147483647}, {-2147483647 - 1, -2147483647 - 1}};
    for (const auto& c : cases) {
        int code = c[0];
        Mat_Upgrade_Type_Index(&code);
        EXPECT_EQ(code, c[1]) << c[0];
    }
    Mat_Upgrade_Type_Index(nullptr);
}

}  // namespace

namespace {

// Unknown types, grades and indices: every name accessor gives a text built
// from the tables without reading outside them (the sanitizer build watches
// the reads), every list accessor a list whose entries all have texts.
TEST_F(Material_Lists, OddTypesAndGradesStayInsideTheTables) {
    const int grades[] = {INT_MIN, -1000, -999, -2, -1, 0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 22, 23,
                          43, 44, 96, 97, 0x7FFF, 0x8000, 0x8005, 0xFFFF, 0x10005, 0x1002C, INT_MAX};
    Free_Material_Record rec{};
    std::memset(rec.name, 'n', sizeof rec.name);
    for (bool en : {true, false}) {
        Use(en);
        for (int type = -1001; type <= 25; ++type) {
            if (type < -20 && type != -999 && type != -1001 && type != -1000) continue;
            for (int grade : grades) {
                const char* name = Mat_Get_Grade_Name(type, grade);
                ASSERT_NE(name, nullptr);
                ASSERT_LT(std::strlen(name), 300u);
                const char* short_name = Mat_Get_Grade_Short_Name(type, grade);
                ASSERT_NE(short_name, nullptr);
                ASSERT_LT(std::strlen(short_name), 300u);
                const char* display = Mat_Get_Display_Name(type, grade, &rec);
                ASSERT_NE(display, nullptr);
                ASSERT_LT(std::strlen(display), 300u);
            }
            int width = -1, count = -1;
            const Area_Choice_Entry* list = Mat_Get_Grade_List(type, &width, &count, 1);
            if (!list) continue;
            for (int i = 0; i < count; ++i) ASSERT_NE(list[i].text, nullptr) << type << " " << i;
        }
    }
    for (int flags : {-1, INT_MIN, INT_MAX, 0x7F, 0x40}) {
        int codes[MAT_CONNECTION_KIND_COUNT];
        int count = -1;
        const Area_Choice_Entry* list = Mat_Get_Connection_Kind_List(flags, 0, &count, codes);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, MAT_CONNECTION_KIND_COUNT);
        for (int i = 0; i < count; ++i) ASSERT_GT(std::strlen(list[i].text), 0u);
    }
}

}  // namespace
