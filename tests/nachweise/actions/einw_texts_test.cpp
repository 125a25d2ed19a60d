// Type texts and button captions of actions under the view norms.
#include <string>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_texts.h"
#include "platform/cp437.h"

namespace {

using EinwTexts = EinwLibrary;

TEST_F(EinwTexts, TypeTextsPerViewNorm) {
    struct Case {
        int norm, kind, category;
        const char* text;
    } cases[] = {
        {0, 1, 0, "ständige Lasten"_cp},
        {0, 2, 1, "veränderliche Nutzlasten in Wohn-, Büroräumen"_cp},
        {0, 2, 2, "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen"_cp},
        {0, 2, 5, "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN"_cp},
        {0, 2, 7, "veränderliche Schneelasten"_cp},
        {0, 2, 10, "veränderliche Baugrundsetzungen"_cp},
        {0, 2, 11, "sonstige veränderliche Einwirkungen"_cp},
        {0, 2, 12, "????????"},
        {0, 2, 0, "????????"},
        {0, 3, 4, "Flüssigkeitsdruck/Maschinenlasten (γ=1.35)"_cp},
        {0, 4, 9, "Zwang aus Temperatur"},
        {0, 4, 10, "Zwang aus Baugrundsetzungen"},
        {0, 4, 11, "Zwang aus sonstigen Einwirkungen"},
        {0, 4, 3, "????????"},
        {0, 4, 8, "????????"},
        {0, 5, 0, "Vorspannung"},
        {0, 6, 3, "Sonderlast für außergewöhnliche Bemessungssituation"_cp},
        {0, 7, 3, "Erdbebenlast"},
        {0, 0, 1, "????????"},
        {0, 8, 1, "????????"},
        {1, 1, 5, "ständige Lasten"_cp},
        {1, 4, 8, "veränderliche Windlasten"_cp},
        {1, 2, 3, "veränderliche Nutzlasten in Lagerräumen"_cp},
        {1, 5, 7, "veränderliche Schneelasten"_cp},
        {1, 3, 9, "sonstige veränderliche Einwirkungen"_cp},
        {1, 2, 12, "????????"},
        {1, 6, 12, "Sonderlast für außergewöhnliche Bemessungssituation"_cp},
        {1, 7, 1, "????????"},
        {1, 0, 1, "????????"},
        {2, 1, 1, "ständige Lasten"_cp},
        {2, 4, 1, "veränderliche Lasten"_cp},
        {2, 6, 1, "Sonderlast für außergewöhnliche Bemessungssituation"_cp},
        {2, 7, 1, "????????"},
        {2, 0, 1, "????????"},
        {3, 4, 1, "Zwangslasten"},
        {3, 5, 1, "veränderliche Lasten"_cp},
        {3, 7, 1, "????????"},
        {3, 0, 1, "????????"},
        {4, 6, 1, "veränderliche Lasten"_cp},
        {4, 7, 1, "????????"},
        {4, 0, 1, "????????"},
    };
    for (const Case& c : cases) {
        Einw_Set_View_Norm(c.norm, 3);
        EXPECT_STREQ(Einw_Get_Action_Type_Text(c.kind, c.category), c.text)
            << "norm " << c.norm << " kind " << c.kind << " category " << c.category;
    }
}

TEST_F(EinwTexts, OneBufferAndNoLeftoverTextUnderTheBridgeNorm) {
    Einw_Set_View_Norm(0, 3);
    const char* first = Einw_Get_Action_Type_Text(2, 8);
    std::string kept = first;
    const char* second = Einw_Get_Action_Type_Text(1, 1);
    EXPECT_EQ(first, second);
    EXPECT_NE(kept, std::string(first));
    // Under the bridge norm the text is empty, not the previous call's.
    Einw_Set_View_Norm(5, 3);
    EXPECT_STREQ(Einw_Get_Action_Type_Text(2, 8), "");
    Einw_Set_View_Norm(9, 3);
    EXPECT_STREQ(Einw_Get_Action_Type_Text(1, 1), "");
}

TEST_F(EinwTexts, CaptionsFollowTheViewNorm) {
    Einw_Set_View_Norm(0, 3);
    Einw_Set_Action_Type_Texts(0);
    EXPECT_STREQ(Einw_Kind_Captions[2], "Flüssigkeitsdruck/Maschinenlasten"_cp);
    EXPECT_STREQ(Einw_Kind_Captions[6], "Erdbeben");
    EXPECT_STREQ(Einw_Category_Captions[0], "Nutzlast: Wohn-, Büroräume"_cp);
    EXPECT_STREQ(Einw_Category_Captions[9], "Baugrundsetzung");

    // Norm 2 blanks every category and the kinds 3, 4, 5 and 7 at once.
    Einw_Set_View_Norm(2, 3);
    Einw_Set_Action_Type_Texts(0);
    for (int c = 0; c < EINW_CATEGORY_COUNT; ++c) EXPECT_STREQ(Einw_Category_Captions[c], " ") << c;
    for (int k : {2, 3, 4, 6}) EXPECT_STREQ(Einw_Kind_Captions[k], " ") << k;
    EXPECT_STREQ(Einw_Kind_Captions[0], "ständige Lasten"_cp);
    EXPECT_STREQ(Einw_Kind_Captions[5], "Sonderlast");

    Einw_Set_View_Norm(1, 3);
    Einw_Set_Action_Type_Texts(0);
    EXPECT_STREQ(Einw_Category_Captions[6], "Schneelasten");
    EXPECT_STREQ(Einw_Category_Captions[3], " ");
    EXPECT_STREQ(Einw_Category_Captions[2], "- Lagerräume"_cp);

    Einw_Set_View_Norm(5, 3);
    Einw_Set_Action_Type_Texts(0);
    EXPECT_STREQ(Einw_Kind_Captions[4], "Vorspannung");
    EXPECT_STREQ(Einw_Kind_Captions[3], " ");

    // A norm outside 0..5 leaves the captions as they are.
    Einw_Set_View_Norm(6, 3);
    Einw_Set_Action_Type_Texts(0);
    EXPECT_STREQ(Einw_Kind_Captions[4], "Vorspannung");
}

TEST_F(EinwTexts, ViewNormNames) {
    EXPECT_STREQ(Einw_View_Norm_Name(0), "DIN 1055-100 bzw. Eurocode");
    EXPECT_STREQ(Einw_View_Norm_Name(5), "DIN 1072 bzw. Brückenbau"_cp);
    EXPECT_STREQ(Einw_View_Norm_Name(6), "?????");
    EXPECT_STREQ(Einw_View_Norm_Name(-1), "?????");
}

}  // namespace
