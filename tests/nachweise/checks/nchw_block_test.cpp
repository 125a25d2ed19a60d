// The checks block "#NACHWEISE": a small structure against its golden text
// (options by index, checks by calculation mode, rule-only checks left out
// without extremisation rules, flags of accidental actions and DIN 18800),
// names with apostrophes, a host's own slot writer, the timber records of a
// fire check, and the collectives generated from a rule.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kit/files.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/nchw_block.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_objects.h"
#include "tests/nachweise/checks/nchw_file_fixture.h"

using namespace nchw_file_test;

namespace {

class ChecksBlock : public NchwFile {
protected:
    void SetUp() override {
        NchwFile::SetUp();
        // Actions 1 permanent, 2 imposed, 3 accidental; load cases 10, 20, 30.
        Nchw_Reset_Action_Table(3);
        Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
        Nchw_Add_Action_Item(2, "Q", 2, 0, 0, 2, 0);
        Nchw_Add_Action_Item(3, "A", 99, 0, 0, 4, 0);
        Nchw_Reset_Loadcase_Table(3);
        Nchw_Add_Loadcase_Item(10, "g", 0, 0);
        Nchw_Add_Loadcase_Item(20, "q", 1, 0);
        Nchw_Add_Loadcase_Item(30, "a", 2, 0);
    }

    void Build() {
        Nchw_Check* a = Add_Check(1, 17, "Träger 'Süd'"_cp);
        a->options[0] = a->options[1] = 2;  // the radio group of index 3
        a->options[2] = 1;                  // the check box of index 5
        a->options[3] = 7;                  // a text line: no value
        a->selection_mode[0] = 2;
        a->object_list[0] = Object_List({11, 12});
        a->selection_mode[1] = 1;
        Add_Extr(a, 1, "Extremierung 1", {{1, 1.0, 1.0, 1.35, 1.0}, {3, 1.0, 1.0, 1.0, 1.0}});
        Add_Lkom(a, 2, "LK 2", {{10, 1, 1.0, 1.35, 1.35}, {20, 1, 1.0, 1.5, 1.5}});

        Nchw_Check* b = Add_Check(2, 18, "Verformung");
        b->selection_mode[0] = 2;
        b->object_list[0] = Object_List({5});
        Add_Lkom(b, 1, "Außergewöhnlich"_cp, {{30, 1, 1.0, 1.0, 1.0}});

        Nchw_Check* c = Add_Check(3, 19, "Nur Extremierung");
        Nchw_Extr* r = Add_Extr(c, 1, "DIN 18800", {{10, 1.0, 1.0, 1.35, 1.0}});
        r->rule[0] = r->rule[1] = 4;
        r->basis[0] = r->basis[1] = 1;

        Nchw_Check* d = Add_Check(4, 17, "Inaktiv");
        d->flags = 0;
        Add_Lkom(d, 1, "LK 1", {{10, 0, 1.0, 1.0, 1.0}});

        Add_Check(5, 19, "Leer");
    }

    static std::string Block(int linear, int nonlinear, const Nchw_Block_Writers* writers = nullptr) {
        return Written([&](FILE* f) { EXPECT_EQ(Nchw_Write_Checks_Block(f, linear, nonlinear, writers), 1); });
    }

    static std::string Golden() {
        return Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/nachweise/data/nchw_block_golden.txt");
    }
};

TEST_F(ChecksBlock, SmallStructureAgainstGoldenText) {
    Build();
    // Linear analysis with extremisation rules, then nonlinear analysis
    // without them: the rule-only check is left out.
    Nchw_Use_Extr_Rules = 1;
    std::string text = Block(1, 0);
    Nchw_Use_Extr_Rules = 0;
    text += Block(0, 1);
    EXPECT_EQ(text, Golden()) << text;
}

TEST_F(ChecksBlock, OptionLineByIndex) {
    Build();
    const Nchw_Check* a = Nchw_Check_List.head;
    EXPECT_EQ(Written([&](FILE* f) { Nchw_Write_Check_Options(f, a); }), " 0 0 2 0 1 /\n");
    // The first radio button of an index places the value; a type without
    // options writes the end only.
    EXPECT_EQ(Written([&](FILE* f) { Nchw_Write_Check_Options(f, a->next); }), " /\n");
}

TEST_F(ChecksBlock, ApostrophesCannotEndANameEarly) {
    Build();
    const std::string text = Block(1, 1);
    EXPECT_NE(text.find(" 1 17 1 1 2 '" + Padded("Träger `Süd`"_cp, 50) + "' 0 /\n"), std::string::npos) << text;
    // Every quoted text of the block holds exactly two apostrophes per line.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        int n = 0;
        for (char ch : line) n += ch == '\'';
        EXPECT_TRUE(n == 0 || n == 2) << line;
    }
}

// A host's slot writer replaces the library's for rules; the other slots
// stay the library's.
int Host_Rule_Writer(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags) {
    std::fprintf(file, "    host %d %d %d\n", check->number, rule->number, flags);
    return 1;
}

TEST_F(ChecksBlock, HostSlotWriter) {
    Build();
    const Nchw_Block_Writers writers = {Host_Rule_Writer, nullptr, nullptr};
    const std::string text = Block(1, 1, &writers);
    EXPECT_NE(text.find("    host 1 1 257\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    host 3 1 16\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    2 0 2 'LK 2"), std::string::npos) << text;
}

TEST_F(ChecksBlock, FireCheckWritesItsTimberRecords) {
    Nchw_Check* c = Add_Check(9, 224, "Brand");
    Add_Extr(c, 1, "Brand 'A'", {{1, 1.0, 1.0, 1.0, 1.0}});
    const std::string text = Block(1, 1);
    EXPECT_NE(text.find("    1 1 1 '" + Padded("Brand `A`", 30) + "' 1 /\n    0 3 0 "), std::string::npos) << text;
    EXPECT_NE(text.find(" / #EOF\n        1 1.000000 1.000000 1.000000 1.000000 /\n"), std::string::npos) << text;
}

// A check on all objects of a kind lists every object the host handed over
// in that kind's table, in table order, after the explicit lists.
TEST_F(ChecksBlock, AllObjectsOfAKindComeFromTheHostTable) {
    Nchw_Check* c = Add_Check(6, 18, "Alle Stäbe"_cp);
    ASSERT_GT(c->type->object_kind_count, 0);
    const int kind = c->type->object_kind_index[0];
    ASSERT_GE(kind, 0);
    ASSERT_LT(kind, NCHW_HOST_OBJECT_KINDS);
    c->selection_mode[0] = 0;
    Add_Lkom(c, 1, "LK 1", {{10, 1, 1.0, 1.35, 1.35}});
    std::string none = Block(1, 1);
    EXPECT_EQ(none.find(" 7 " + std::to_string(kind) + " /\n"), std::string::npos) << none;

    Nchw_Reset_Host_Objects(kind, 3);
    Nchw_Add_Host_Object(kind, 7, "Stütze");
    Nchw_Add_Host_Object(kind, 3, "Riegel");
    const std::string text = Block(1, 1);
    const std::string k = std::to_string(kind);
    EXPECT_NE(text.find("    7 " + k + " /\n    3 " + k + " /\n"), std::string::npos) << text;

    Nchw_Reset_Host_Objects(kind, 0);
    Nchw_Host_Object_Tables[kind].handed_over = 0;
}

TEST_F(ChecksBlock, WriteErrorAndNoFile) {
    Build();
    FILE* f = std::fopen("/dev/null", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Nchw_Write_Checks_Block_Default(f, 1, 1), 0);
    std::fclose(f);
    EXPECT_EQ(Nchw_Write_Checks_Block_Default(nullptr, 1, 1), 0);
}

TEST_F(ChecksBlock, GeneratedCollectivesOfARule) {
    Nchw_Check* c = Add_Check(1, 19, "Generiert");
    Nchw_Genrule* g = Nchw_Create_Genrule(c);
    ++c->genrule_count;
    g->number = 1;
    std::snprintf(g->name, sizeof g->name, "%s", Padded("Charakteristisch", 30).c_str());
    g->rule_index = 3;
    g->allow_no_imperfection = 1;
    g->main_combinations = 1;

    const std::string text = Written([&](FILE* f) { EXPECT_GT(Nchw_Write_Genrule_Lkoms(0, 0, f), 0); });
    int count = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), " %d /", &count), 1) << text;
    int headers = 0;
    for (std::size_t at = text.find("(auto)"); at != std::string::npos; at = text.find("(auto)", at + 1)) ++headers;
    EXPECT_EQ(headers, count) << text;
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);

    // The block carries the rule's header and then the same collectives.
    const std::string block = Block(1, 1);
    EXPECT_NE(block.find("    1 0 0 '" + Padded("Charakteristisch", 30) + "' /\n" + text), std::string::npos)
        << block;

    for (auto [check, rule] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}})
        EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Write_Genrule_Lkoms(check, rule, f), 0); }), "");
    EXPECT_EQ(Nchw_Write_Genrule_Lkoms(0, 0, nullptr), 0);
}

}  // namespace
