// Update of all checks: without load cases it returns 0 at once and leaves
// every check, rule, row, collective and tree handle as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "nachweise/nchw_update.h"
#include "nchw_fixture.h"

namespace {

using UpdateChecks = NchwLibrary;

TEST_F(UpdateChecks, EmptyLoadCaseTableReturnsAtOnce) {
    Nchw_Check_Type type{};
    type.code = 221;
    type.check_kind = 1;
    type.rule_mask = 2;
    type.calculation_mode = 1;
    Nchw_Check* check = Nchw_Create_Check();
    ASSERT_NE(check, nullptr);
    check->type = &type;
    check->flags = 1;
    check->tree_item = 17;
    check->selection_mode[0] = 2;
    check->object_list[0] = static_cast<int*>(Nchw_Alloc_Block(3, sizeof(int)));
    check->object_list[0][0] = 2;
    check->object_list[0][1] = 5;
    check->object_list[0][2] = 99;
    Nchw_Extr* rule = Nchw_Create_Extr(check);
    ASSERT_NE(rule, nullptr);
    ++check->extr_count;
    rule->table_mode = 1;
    rule->rule[0] = rule->rule[1] = 2;
    rule->row_count = 1;
    rule->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(1, sizeof(Nchw_Factor_Record)));
    rule->rows[0] = {1, 0.7, 0.5, 1.35, 1.0};
    rule->tree_item = 18;
    Nchw_Genrule* gen = Nchw_Create_Genrule(check);
    ASSERT_NE(gen, nullptr);
    ++check->genrule_count;
    gen->generated_count = 4;
    Nchw_Current_Extr = rule;

    // Actions and folders may be there; only the load cases count.
    struct Road {
        const char* title;
        int loadcase_capacity;
    } roads[] = {{"never handed over", -1}, {"handed over without load cases", 5}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.title);
        if (road.loadcase_capacity >= 0) {
            Nchw_Reset_Action_Table(1);
            Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
            Nchw_Reset_Loadcase_Table(road.loadcase_capacity);
        }
        const Nchw_Check before = *check;
        const Nchw_Extr rule_before = *rule;
        const Nchw_Genrule gen_before = *gen;
        EXPECT_EQ(Nchw_Update_All_Checks(), 0);
        EXPECT_EQ(std::memcmp(&before, check, sizeof before), 0);
        EXPECT_EQ(std::memcmp(&rule_before, rule, sizeof rule_before), 0);
        EXPECT_EQ(std::memcmp(&gen_before, gen, sizeof gen_before), 0);
        EXPECT_EQ(rule->rows[0].gamma_sup, 1.35);
        EXPECT_EQ(check->object_list[0][2], 99);
        EXPECT_EQ(Nchw_Current_Extr, rule);
        EXPECT_EQ(Nchw_Check_List.head, check);
    }
}

}  // namespace
