// Consistency checks of the load structure: counts and texts of the five
// checks on small structures, and the silent run asking the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "forms/areas/area.h"
#include "nachweise/actions/einw_checks.h"
#include "platform/cp437.h"

namespace {

class EinwChecks : public EinwLibrary {
protected:
    int area = -1;
    int y = 105;
    void SetUp() override {
        EinwLibrary::SetUp();
        area = Area_Create(0, 0, 500, 300, 1, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Area_Delete(area);
        EinwLibrary::TearDown();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->text) out.push_back(i->text);
        return out;
    }
    bool Has(const std::string& text) const {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
};

TEST_F(EinwChecks, EmptyStructureGivesFiveStatusLines) {
    EXPECT_EQ(Einw_Check_Silent(area, &y), 0);
    const std::vector<std::string> t = Texts();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], "Numerierung der Lastobjekte  \x06");
    EXPECT_EQ(t[2], std::string("Lastfälle"_cp) + "  \x06");
    EXPECT_EQ(t[4], "Imperfektionen  \x06");
    EXPECT_EQ(y, 105 + 5 * 20);
}

TEST_F(EinwChecks, NumberingGapCountsOncePerKindWithThreeHints) {
    Einw_Action* a = Action(1, "G");
    Loadcase(1, "g1", a);
    Loadcase(3, "g3", a);
    EXPECT_EQ(Einw_Check_Numbering(area, &y), 1);
    EXPECT_TRUE(Has("Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."));
    EXPECT_EQ(Texts().size(), 4u);
    EXPECT_EQ(y, 105 + 15 + 40);
}

TEST_F(EinwChecks, AlternativeGroupsSingleMixedAndUndefined) {
    Einw_Action* a = Action(1, "Wind");
    Einw_Action* b = Action(2, "Schnee");
    struct Case { int letter; Einw_Action* action; bool in_folder; };
    const Case cases[] = {{2, a, false}, {2, b, false}, {3, a, false}, {0, a, false}, {4, a, true}};
    int n = 1;
    for (const Case& c : cases) {
        Einw_Loadcase* l = Loadcase(n++, "L", c.action, c.in_folder ? Folder("F", c.action) : nullptr);
        l->group_mode = 2;
        l->group_letter = c.letter;
    }
    EXPECT_EQ(Einw_Check_Alternative_Groups(area, &y), 3);
    EXPECT_TRUE(Has("Lastfall 4: die alternative Lastgruppe ist nicht definiert."));
    EXPECT_TRUE(Has("die alternative Lastgruppe C enthält nur einen Lastfall."_cp));
    EXPECT_TRUE(Has("Lastfälle der alternativen Lastgruppe B gehören zu unterschiedlichen Einwirkungen."_cp));
    EXPECT_FALSE(Has("die alternative Lastgruppe D enthält nur einen Lastfall."_cp));
}

int Asked = 0;
int No_Loads(int) {
    ++Asked;
    return 0;
}

TEST_F(EinwChecks, AssignmentsCountMissingActionAndLoadsSeparately) {
    Action(1, "A");
    Loadcase(1, "frei");
    Einw_Settings.has_loads = No_Loads;
    Asked = 0;
    const int found = Einw_Check_Silent(area, &y);
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Has("Der Lastfall 1: \"frei\" ist keiner Einwirkung zugeordnet."));
    EXPECT_TRUE(Has("Dem Lastfall 1: \"frei\" sind keine Lastbilder zugeordnet."));
    EXPECT_TRUE(Has("Der Einwirkung 1: \"A\" sind keine Lastfälle zugeordnet."_cp));
    EXPECT_EQ(found, 3);
}

TEST_F(EinwChecks, EigenvalueImperfectionsOnlyWhenOffered) {
    Einw_Imperfection* m = Imperfection(1, "Eigenform");
    m->type = 2;
    Einw_Imperfection_Types = 0;
    EXPECT_EQ(Einw_Check_Imperfections(area, &y), 0);
    EXPECT_TRUE(Texts().empty());
    Einw_Imperfection_Types = 3;
    EXPECT_EQ(Einw_Check_Imperfections(area, &y), 1);
    EXPECT_TRUE(Has("Imperfektion 1: Angaben zum Lastkollektiv fehlen."));
}

}  // namespace
