// Adding rules, collectives and checks: the proposed numbers and names, the
// settings a new object takes and the messages of bad numbers and failed
// allocations.
#include <cstring>
#include <string>

#include "tests/nachweise/checks/nchw_add_fixture.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_types.h"
#include "platform/pixel.h"

namespace {

class NchwAdd : public NchwWindow {
protected:
    void SetUp() override {
        NchwWindow::SetUp();
        keep_situations = Nchw_Auto_Extr_Situations;
        keep_gamma = Nchw_Din1055_Gamma_G_Set;
        keep_mode = Lkom_Calc_Mode;
        keep_variable = Nchw_Variable_Action_Count;
        keep_genrule = Nchw_Auto_Standard_Genrule;
        Nchw_Auto_Extr_Situations = 0;
        Nchw_Auto_Standard_Genrule = 0;
        Lkom_Calc_Mode = 0;
        Nchw_Free_Type_Tree();  // no tree: the sheet with the list of types
    }
    void TearDown() override {
        Nchw_Auto_Extr_Situations = keep_situations;
        Nchw_Din1055_Gamma_G_Set = keep_gamma;
        Lkom_Calc_Mode = keep_mode;
        Nchw_Variable_Action_Count = keep_variable;
        Nchw_Auto_Standard_Genrule = keep_genrule;
        NchwWindow::TearDown();
    }
    int keep_situations = 0, keep_gamma = 0, keep_mode = 0, keep_variable = 0, keep_genrule = 0;
};

TEST_F(NchwAdd, ProposedNumbersAndNames) {
    EXPECT_EQ(Nchw_Propose_Check_Number(), 1);
    EXPECT_EQ(Nchw_Front_Check(), nullptr);
    Nchw_Check* a = Check(3, "A");
    Nchw_Check* b = Check(7, "B");
    EXPECT_EQ(Nchw_Propose_Check_Number(), 8);
    EXPECT_EQ(Nchw_Propose_Extr_Number(a), 1);
    Extr(b, 4, "E4");
    Extr(b, 2, "E2");
    Lkom(b, 9, "L9");
    EXPECT_EQ(Nchw_Propose_Extr_Number(b), 5);
    EXPECT_EQ(Nchw_Propose_Lkom_Number(b), 10);
    EXPECT_EQ(Nchw_Front_Check(), a);  // no page in front: the first check
    Nchw_Build_Tree(1);
    Nchw_Show_Lkom_Page(b->lkom_head);
    EXPECT_EQ(Nchw_Front_Check(), b);

    char name[40];
    Nchw_Propose_Extr_Name(1, name, sizeof name);
    EXPECT_STREQ(name, "Extremierung 1                ");
    EXPECT_EQ(std::strlen(name), 30u);
    Nchw_Propose_Lkom_Name(12, name, sizeof name);
    EXPECT_STREQ(name, "Lastkollektiv 12              ");
}

TEST_F(NchwAdd, UserRuleTakesTheSettingsInBothCopiesAndIsSorted) {
    Nchw_Check* c = Check(1, "A");
    Extr(c, 5, "E5");
    Nchw_Din1055_Gamma_G_Set = 2;
    for (int situations : {0, 1}) {
        Nchw_Auto_Extr_Situations = situations;
        Nchw_Extr* e = Nchw_Append_User_Extr(c, 3 - situations, "neu");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->table_mode, situations ? 2 : 1);
        EXPECT_EQ(e->auto_kind, 0);
        EXPECT_EQ(e->gamma_set[0], 1);
        EXPECT_EQ(e->gamma_set[1], 1);
        EXPECT_EQ(e->rule[0], e->rule[1]);
        EXPECT_EQ(e->check, c);
        EXPECT_STREQ(e->name, "neu");
    }
    EXPECT_EQ(c->extr_count, 3);
    std::vector<int> numbers;
    for (Nchw_Extr* e : Walk(c->extr_head, c->extr_tail)) numbers.push_back(e->number);
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(Nchw_Current_Extr, c->extr_head);  // the last one added (number 2), its page shown

    Nchw_Fail_Next_Allocations(1);
    Script("");
    EXPECT_EQ(Nchw_Append_User_Extr(c, 9, "x"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Says(said, "Extremierung kann nicht erzeugt werden!"));
    EXPECT_EQ(c->extr_count, 3);
}

TEST_F(NchwAdd, CollectiveSettingsAndTheDin18800LeadingSwitch) {
    Nchw_Check_Type t{};
    t.code = 30;
    t.default_check_kind = 2;
    t.default_combination_kind = 4;
    Nchw_Check* c = Check(1, "A", &t);
    Nchw_Din1055_Gamma_G_Set = 1;
    struct Case {
        int rule, variable, leading;
    };
    for (Case k : {Case{4, 1, 1}, Case{4, 2, 0}, Case{1, 0, 0}}) {
        t.default_rule = k.rule;
        Nchw_Variable_Action_Count = k.variable;
        Nchw_Lkom* l = Nchw_Append_User_Lkom(c, 1, "L");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->leading[0], k.leading) << k.rule << " " << k.variable;
        EXPECT_EQ(l->leading[1], k.leading);
        EXPECT_EQ(l->rule[1], k.rule);
        EXPECT_EQ(l->check_kind[0], 2);
        EXPECT_EQ(l->combination_kind[1], 4);
        EXPECT_EQ(l->gamma_set[0], 0);
        EXPECT_EQ(l->entry_count, 0);
    }
    EXPECT_EQ(c->lkom_count, 3);
    EXPECT_EQ(Nchw_Type_Allows_Lkom(&t), 0);
    t.lkom_mask = 1;
    EXPECT_EQ(Nchw_Type_Allows_Lkom(&t), 1);
    Lkom_Calc_Mode = 1;
    EXPECT_EQ(Nchw_Type_Allows_Lkom(&t), 0);
}

TEST_F(NchwAdd, NewCheckNameNumberAndFirstRule) {
    Nchw_Check_Type t{};
    t.code = 221;
    std::snprintf(t.name, sizeof t.name, "%-50s", "Biegung");
    t.options[0].default_value = 3;
    t.options[19].default_value = 1;
    Check(4, "alt", &t);

    Script("");
    Nchw_Check* c = Nchw_Add_Check(&t, -2.5, "   ");
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Says(said, "Nachweisnummer muß"_cp));
    EXPECT_TRUE(Says(said, "größer als 0 sein!"_cp));
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(std::string(c->name).substr(0, 7), "Biegung");
    EXPECT_EQ(c->options[0], 3);
    EXPECT_EQ(c->options[19], 1);
    EXPECT_EQ(c->flags, 1);
    EXPECT_EQ(c->tree_state, 2);
    EXPECT_EQ(c->extr_count, 0);  // no extremisation, no standard generation rule
    EXPECT_EQ(c->genrule_count, 0);
    EXPECT_EQ(Nchw_Check_List.head, c);  // sorted
    EXPECT_EQ(Nchw_Current_Check, c);

    t.extr_mask = 1;
    Script("");
    Nchw_Check* d = Nchw_Add_Check(&t, 7.9, "eigener Name");
    testing::internal::GetCapturedStderr();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->number, 7);
    EXPECT_STREQ(d->name, "eigener Name");
    ASSERT_EQ(d->extr_count, 1);
    EXPECT_STREQ(d->extr_head->name, "Standardkombination           ");
    EXPECT_EQ(d->extr_head->number, 1);
    EXPECT_EQ(d->extr_head->table_mode, 1);
    EXPECT_EQ(Nchw_Check_List.tail, d);

    Nchw_Fail_Next_Allocations(0);
    Script("");
    Nchw_Check* e = Nchw_Add_Check(nullptr, 2, "x");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(Nchw_Count_Checks(), 3);
}

TEST_F(NchwAdd, SheetsAddWithTheProposalOrSayWhyNot) {
    Nchw_Check_Type t{};
    t.code = 9;
    Nchw_Check* a = Check(1, "A", &t);
    Script("");
    EXPECT_EQ(Nchw_Add_Extr_Dialog(), 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Says(said, "Extremierung zugeordnet werden kann."));
    EXPECT_EQ(a->extr_count, 0);

    t.extr_mask = 1;
    t.lkom_mask = 1;
    Extr(a, 4, "E4");
    const int x1 = NPIXEL_X / 2 - NCHW_ADD_HALF_WIDTH, y2 = NPIXEL_Y / 2 - NCHW_ADD_HALF_HEIGHT + 186;
    const std::string ok = "click " + std::to_string(x1 + NCHW_ADD_WIDTH - 1 - 48 + 12) + " " + std::to_string(y2 - 34 + 10) + "\n";
    const std::string cancel = "click " + std::to_string(x1 + 12 + 12) + " " + std::to_string(y2 - 34 + 10) + "\n";
    Script(cancel.c_str());
    EXPECT_EQ(Nchw_Add_Lkom_Dialog(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(a->lkom_count, 0);

    Script(ok.c_str());
    EXPECT_EQ(Nchw_Add_Extr_Dialog(), 1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(a->extr_count, 2);
    EXPECT_EQ(a->extr_tail->number, 5);
    EXPECT_STREQ(a->extr_tail->name, "Extremierung 5                ");
}

TEST_F(NchwAdd, CheckSheetTakesTheFirstFilteredTypeAndTheProposal) {
    Nchw_Check_Type types[2]{};
    types[0].code = 220;
    types[1].code = 221;
    std::snprintf(types[1].name, sizeof types[1].name, "%-50s", "Knicken");
    types[0].next = &types[1];
    types[1].prev = &types[0];
    const Nchw_Check_Type_List_Record keep = Nchw_Check_Type_List;
    const int keep_loaded = Nchw_Catalogue_Loaded;
    Nchw_Check_Type_List = {&types[0], &types[1], 2};
    Nchw_Catalogue_Loaded = 1;
    Nchw_Check_Type_Filter = [](int code) { return code == 221 ? 1 : 0; };
    Check(3, "alt", &types[0]);

    const int x1 = NPIXEL_X / 2 - 172, y2 = NPIXEL_Y / 2 + 184;
    const std::string ok = "click " + std::to_string(x1 + 305 + 12) + " " + std::to_string(y2 - 28 + 10) + "\n";
    const std::string cancel = "click " + std::to_string(x1 + 15 + 12) + " " + std::to_string(y2 - 28 + 10) + "\n";
    Script(cancel.c_str());
    EXPECT_EQ(Nchw_Add_Check_Dialog(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Nchw_Count_Checks(), 1);

    Script(ok.c_str());
    EXPECT_EQ(Nchw_Add_Check_Dialog(), 1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(Nchw_Count_Checks(), 2);
    const Nchw_Check* c = Nchw_Check_List.tail;
    EXPECT_EQ(c->type, &types[1]);
    EXPECT_EQ(c->number, 4);
    EXPECT_EQ(std::string(c->name).substr(0, 7), "Knicken");

    Nchw_Free_All_Checks();
    Nchw_Check_Type_List = keep;
    Nchw_Catalogue_Loaded = keep_loaded;
}

}  // namespace
