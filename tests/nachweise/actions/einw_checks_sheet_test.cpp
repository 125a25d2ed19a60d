// The status sheet of the consistency checks run headless (its legend
// picture, the five status lines and the all-clear line), the silent run's
// order of asking the host and warning of the load-case limit, and the
// pictures of the actions library's sheets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_sheet_fixture.h"
#include "forms/areas/area.h"
#include "nachweise/actions/einw_checks.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

// What the sheet's view areas hold while it is edited.
std::vector<std::string> Texts;
std::vector<std::string> Bitmaps;
void Look() {
    Texts.clear();
    Bitmaps.clear();
    for (int area = 0; area < 20; ++area) {
        const Area* a = Area_Get(area);
        if (!a) continue;
        for (const Area_Item* i = a->first; i; i = i->next) {
            if (i->kind == AREA_BITMAP && i->text) Bitmaps.push_back(i->text);
            else if (i->text) Texts.push_back(i->text);
        }
    }
}

int Asked_Before_Warning(int) {
    std::fprintf(stderr, "gefragt\n");
    return 1;
}

class EinwChecksSheet : public EinwSheetScreen {
protected:
    static bool Has(const std::string& text) {
        for (const std::string& t : Texts)
            if (t == text) return true;
        return false;
    }
};

TEST_F(EinwChecksSheet, AnEmptyStructureGivesFiveStatusLinesAndTheAllClear) {
    Define_Call_Allways_Function(Look);
    Activate_Call_Allways_Function(1);
    Script("wait 300\nkey Esc\n", "zustand");
    Einw_Show_State_Check();
    EXPECT_EQ(Bitmaps, std::vector<std::string>{"checkpic.bmp"});
    for (const char* title : {"Numerierung der Lastobjekte", "Einwirkungen", "Lastfälle", "alternative Lastfallgruppen",
                              "Imperfektionen"})
        EXPECT_TRUE(Has(std::string(cp437::From_Utf8(title)) + "  \x06")) << title;
    EXPECT_TRUE(Has("keine auf Fehler hinweisende Datenzustände entdeckt."_cp));

    // A finding: no all-clear line.
    Loadcase(1, "frei");
    Script("wait 300\nkey Esc\n", "zustand");
    Einw_Show_State_Check();
    EXPECT_TRUE(Has("Der Lastfall 1: \"frei\" ist keiner Einwirkung zugeordnet."));
    EXPECT_FALSE(Has("keine auf Fehler hinweisende Datenzustände entdeckt."_cp));
}

TEST_F(EinwChecksSheet, TheSilentRunAsksTheHostBeforeTheLimitWarning) {
    Einw_Action* a = Action(1, "A");
    Loadcase(1, "eins", a);
    Loadcase(2, "zwei", a);
    Einw_Set_Has_Loads_Callback(Asked_Before_Warning);
    Einw_Loadcase_Limit = 1;
    const int area = Area_Create(0, 0, 500, 300, 1, 1);
    ASSERT_GE(area, 0);
    int y = 105;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Einw_Check_Silent(area, &y), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    Area_Delete(area);
    Einw_Set_Has_Loads_Callback(nullptr);
    const std::size_t asked = said.rfind("gefragt");
    const std::size_t warned = said.find("Lastfälle auf maximal 1");
    ASSERT_NE(asked, std::string::npos) << said;
    ASSERT_NE(warned, std::string::npos) << said;
    EXPECT_LT(asked, warned);
}

TEST_F(EinwChecksSheet, TheSheetsPicturesAreThereWithTheirTransparentColours) {
    struct Picture {
        const char* name;
        int width, height;
        std::uint32_t key;  // the transparent colour, found in the corner
    } pictures[] = {
        {"checkpic.bmp", 73, 56, 0xFFFF00},
        {"CopySave.bmp", 224, 26, 0xFFFFFF},  // names are found whatever their case
        {"del_lpic.bmp", 72, 64, 0xFF0000},
    };
    for (const Picture& p : pictures) {
        Wt_Bitmap b;
        ASSERT_EQ(Wt_Read_Bmp(p.name, &b), WT_BMP_OK) << p.name;
        EXPECT_EQ(b.width, p.width) << p.name;
        EXPECT_EQ(b.height, p.height) << p.name;
        EXPECT_EQ(b.rgb.front(), p.key) << p.name;
    }
}

}  // namespace
