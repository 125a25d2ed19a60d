// The check-type catalogue: types with their texts, numbers, option buttons
// and object kinds in file order, the option-sheet size, the colour table
// and the type tree, the missing catalogue, the factor file read after it,
// unloading, the conversions of option values, the shipped catalogue, and
// truncated and garbled catalogues.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "nachweise/checks/nchw_types.h"
#include "nachweise/checks/nchw_typesel.h"
#include "kit/files.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "support/gui.h"

namespace {


// The fixture catalogue (UTF-8 here, CP437 on disk).
const std::string FIXTURE = R"(«»
17 0x1F 010 3 1 1 0 0 2 2 1
«Ein Nachweistyp mit einem Namen, der länger als fünfzig Zeichen ist»
«Eine Beschreibung, die länger als siebzig Zeichen ist und darum gekürzt wird»
«HILFE_ZU_EINEM_SEHR_LANGEN_THEMA_X»
7 8 9
1 L 1 # 10 «Kästchen eins»
2 T 5 2 0 «Überschrift»
3 Y 12
3 A 1 4 1 (1 0) 20 «Knopf eins»
3 A 0 4 2 (1 0) 20 «Knopf zwei»
3 A 0 4 3 (1 0) 20 «Knopf drei»
4 X 7 «Nichts»
5 L 0 (3 9) 0 «Kästchen fünf mit einer langen Beschriftung»
-1
3 2 0 «Stäbe» 5 1 «»
1.25

18 4 1 1 2 2 4 4 1 1 2
«Ohne Optionen» «» «»
0 0 0
-1
0
1.0

Hier endet die Liste der Nachweistypen (ein beschädigter Eintrag: nchw_types_damage_test).

#COLORS
1 10 20 30
40 1 2 3
2 50 170 50
-5 0 0 0
3 1 1 1

#STRUCTURE
* «Holz» (1 1 2 40 2)
{
  + 17 (0 1 1 1 1)
  + 999 (0 2 2 2 2)
}
#
)";

class CheckTypes : public NchwCatalogue {
protected:
    // The text (UTF-8 here) as a CP437 file.
    void Write(const std::string& utf8, const char* name = "nachweis.def") {
        Write_File(cp437::From_Utf8(utf8), name);
    }
    void Write_Bytes(const std::string& bytes) { Write_File(bytes, "nachweis.def"); }
};

std::vector<Nchw_Check_Type*> Types() {
    std::vector<Nchw_Check_Type*> types;
    Nchw_Check_Type* prev = nullptr;
    for (Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) {
        EXPECT_EQ(t->prev, prev);
        types.push_back(t);
        prev = t;
    }
    EXPECT_EQ(Nchw_Check_Type_List.tail, prev);
    EXPECT_EQ(Nchw_Check_Type_List.count, static_cast<int>(types.size()));
    return types;
}

std::string Cp(const char* utf8) { return cp437::From_Utf8(utf8); }

TEST_F(CheckTypes, FixtureCatalogueParses) {
    Write(FIXTURE);
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    EXPECT_EQ(Nchw_Catalogue_Loaded, 1);
    // The closing text ends the list; the chapters are still read.
    const std::vector<Nchw_Check_Type*> types = Types();
    ASSERT_EQ(types.size(), 2u);
    const Nchw_Check_Type& t = *types[0];

    EXPECT_EQ(t.code, 17);
    EXPECT_EQ(t.material_mask, 31);  // 0x1F
    EXPECT_EQ(t.extr_mask, 8);       // 010 octal
    EXPECT_EQ(t.lkom_mask, 3);
    EXPECT_EQ(t.check_kind, 1);
    EXPECT_EQ(t.default_check_kind, 1);
    EXPECT_EQ(t.combination_mask, 0);
    EXPECT_EQ(t.default_combination_kind, 0);
    EXPECT_EQ(t.rule_mask, 2);
    EXPECT_EQ(t.default_rule, 2);
    EXPECT_EQ(t.calculation_mode, 1);
    EXPECT_EQ(std::string(t.name), Cp("Ein Nachweistyp mit einem Namen, der länger als fünfzig").substr(0, 50));
    EXPECT_EQ(std::strlen(t.description), 70u);
    EXPECT_EQ(std::string(t.description),
              Cp("Eine Beschreibung, die länger als siebzig Zeichen ist und darum gekürz"));
    EXPECT_STREQ(t.help_topic, "HILFE_ZU_EINEM_SEHR_LANGEN_TH");
    EXPECT_EQ(t.kept[0] + t.kept[1] + t.kept[2], 24);

    ASSERT_EQ(t.option_count, 7);
    struct Slot {
        int index, kind, group, value_or_font, default_value, controlling, condition_2, x, y;
        const char* text;
    } slots[] = {
        {1, 1, 0, 0, 1, 0, 0, 10, 0, "Kästchen eins"},
        {2, 3, 0, 2 | FONT_STANDARD, 0, 0, 0, 0, 5, "Überschrift"},
        {3, 2, 4, 1, 1, 1, 0, 20, 12, "Knopf eins"},  // the "Y" offset
        {3, 2, 4, 2, 0, 1, 0, 20, 0, "Knopf zwei"},
        {3, 2, 4, 3, 0, 1, 0, 20, 0, "Knopf drei"},
        {4, 0, 0, 0, 0, 0, 0, 7, 0, "Nichts"},
        {5, 1, 0, 0, 0, 3, 9, 0, 0, "Kästchen fünf mit einer langen Beschriftung"},
    };
    for (int i = 0; i < 7; ++i) {
        const Nchw_Option_Button& b = t.options[i];
        const Slot& s = slots[i];
        EXPECT_EQ(b.index, s.index) << i;
        EXPECT_EQ(b.kind, s.kind) << i;
        EXPECT_EQ(b.group, s.group) << i;
        EXPECT_EQ(b.value_or_font, s.value_or_font) << i;
        EXPECT_EQ(b.default_value, s.default_value) << i;
        EXPECT_EQ(b.controlling, s.controlling) << i;
        EXPECT_EQ(b.condition_2, s.condition_2) << i;
        EXPECT_EQ(b.x_indent, s.x) << i;
        EXPECT_EQ(b.y_offset, s.y) << i;
        EXPECT_EQ(std::string(b.text), Cp(s.text)) << i;
    }

    // Object kinds end at the empty name.
    EXPECT_EQ(t.object_kind_count, 1);
    EXPECT_EQ(t.object_kind_index[0], 2);
    EXPECT_STREQ(t.object_kind_name[0], Cp("Stäbe").c_str());
    EXPECT_EQ(t.characteristic_factor, 1.25);

    // Sheet size: 90 + 19 per slot + the y offsets of kinds 1..3; the width
    // of the widest button of kinds 1..3.
    EXPECT_EQ(t.option_sheet_height, 90 + 7 * 19 + 5 + 12);
    int width = 170;
    for (int i = 0; i < 7; ++i) {
        const Nchw_Option_Button& b = t.options[i];
        if (b.kind == 0) continue;
        width = std::max(width, b.x_indent + (b.kind == 3 ? 30 : 50) + Gui_Text_Width_In_Font(b.text, FONT_STANDARD) + 20);
    }
    EXPECT_EQ(t.option_sheet_width, width);
    EXPECT_GT(width, 170);

    // The type without options: no sheet size.
    const Nchw_Check_Type& u = *types[1];
    EXPECT_EQ(u.code, 18);
    EXPECT_EQ(std::string(u.name), std::string("Ohne Optionen") + std::string(37, ' '));
    EXPECT_EQ(u.option_count, 0);
    EXPECT_EQ(u.option_sheet_height, 0);
    EXPECT_EQ(u.option_sheet_width, 0);
    EXPECT_EQ(u.object_kind_count, 0);
    EXPECT_EQ(u.calculation_mode, 2);
    EXPECT_TRUE(Console_Lines().empty());
}

TEST_F(CheckTypes, ColourTableAndTypeTree) {
    Write(FIXTURE);
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    const int c1 = Nearest_Color_Index(10, 20, 30);
    const int c2 = Nearest_Color_Index(50, 170, 50);
    EXPECT_EQ(Nchw_Type_Colours[1], c1);
    EXPECT_EQ(Nchw_Type_Colours[2], c2);
    EXPECT_EQ(Nchw_Type_Colours[3], 0);  // after the negative number

    const Nchw_Type_Tree_Node* heading = Nchw_Type_Tree.child;
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->next, nullptr);
    EXPECT_EQ(heading->parent, &Nchw_Type_Tree);
    EXPECT_STREQ(heading->text, "Holz");
    EXPECT_EQ(heading->code, 0);
    EXPECT_EQ(heading->open, 0);
    EXPECT_EQ(heading->font, FONT_STANDARD | FONT_FLAG_BOLD);
    EXPECT_EQ(heading->text_colour, c1);
    EXPECT_EQ(heading->symbol_colour, c2);
    EXPECT_EQ(heading->background, WHITE_CI);  // 40 takes the default
    EXPECT_EQ(heading->selected_background, c2);

    const Nchw_Type_Tree_Node* first = heading->child;
    ASSERT_NE(first, nullptr);
    const Nchw_Type_Tree_Node* second = first->next;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->next, nullptr);
    EXPECT_EQ(first->code, 17);
    EXPECT_EQ(std::string(first->text), std::string(Nchw_Find_Check_Type(17)->name));
    EXPECT_EQ(first->font, FONT_STANDARD);
    EXPECT_EQ(second->code, 999);
    EXPECT_STREQ(second->text, "????????");
    EXPECT_EQ(first->parent, heading);
    EXPECT_EQ(second->parent, heading);
    EXPECT_STREQ(Nchw_Type_Tree.text, "ROOT");
    EXPECT_EQ(Nchw_Type_Tree.open, 1);
}

// A chapter of its own read from a scratch file.
struct Chapter_Case {
    const char* what;
    const char* text;
    int result;
    std::vector<std::string> console;
    std::vector<std::string> top_level;  // texts of the root's children
    int children_of_first;
};

TEST_F(CheckTypes, StructureErrorsKeepTheTreeSoFar) {
    std::vector<Chapter_Case> cases = {
        {"code 0", "#STRUCTURE\n* «A» (0 0 0 0 0) { + 17 (0 0 0 0 0) + 0 (0 0 0 0 0) }\n#\n", 0,
         {"Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?"}, {"A"}, 1},
        {"unknown command", "#STRUCTURE\n* «A» (0 0 0 0 0) * «B» (0 0 0 0 0) ? * «C» (0 0 0 0 0)\n#\n", 0,
         {"Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }"}, {"A", "B"}, 0},
        {"end of file before #", "#STRUCTURE\n* «A» (0 0 0 0 0) {\n", 0,
         {"Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }"}, {"A"}, 0},
        {"missing bracket", "#STRUCTURE\n* «A» (0 0 0 0 0) * «B» 0 0 0 0 0\n#\n", 0,
         {Cp("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte ( fünf Zahlen )")}, {"A"}, 0},
        {"closing braces above the root, siblings after them",
         "#STRUCTURE\n} * «A» (0 0 0 0 0) { + 5 (0 0 0 0 0) } } } * «B» (0 0 0 0 0)\n#\n", 1, {}, {"A", "B"}, 1},
        {"no chapter", "#COLORS\n", 0, {}, {"alt"}, 0},
    };
    // Nested deeper than any tree a person reads: the chapter ends at the
    // bound, the levels above it stay.
    std::string deep = "#STRUCTURE\n* «A» (0 0 0 0 0)";
    for (int level = 0; level < 100; ++level) deep += " { * «B» (0 0 0 0 0)";
    cases.push_back({"nested 100 levels", "", 0,
                     {"Formatfehler in Nachweis.def (Kap. STRUCTURE); zu tief verschachtelt"}, {"A"}, 1});
    const std::string deep_text = deep + "\n#\n";
    cases.back().text = deep_text.c_str();
    for (const Chapter_Case& c : cases) {
        // A tree from before: a missing chapter keeps it, a found one replaces it.
        Nchw_Free_Type_Tree();
        auto* old = static_cast<Nchw_Type_Tree_Node*>(Nchw_Alloc_Block(1, sizeof(Nchw_Type_Tree_Node)));
        std::strcpy(old->text, "alt");
        old->parent = &Nchw_Type_Tree;
        Nchw_Type_Tree.child = old;
        nchw_factor_test::Messages().clear();

        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        const std::string bytes = cp437::From_Utf8(c.text);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
        EXPECT_EQ(Nchw_Read_Def_Chapters(file), c.result) << c.what;
        std::fclose(file);

        EXPECT_EQ(Console_Lines(), c.console) << c.what;
        std::vector<std::string> top;
        for (const Nchw_Type_Tree_Node* n = Nchw_Type_Tree.child; n; n = n->next) {
            top.emplace_back(n->text);
            EXPECT_EQ(n->parent, &Nchw_Type_Tree) << c.what;
        }
        EXPECT_EQ(top, c.top_level) << c.what;
        int children = 0;
        if (Nchw_Type_Tree.child)
            for (const Nchw_Type_Tree_Node* n = Nchw_Type_Tree.child->child; n; n = n->next) ++children;
        EXPECT_EQ(children, c.children_of_first) << c.what;
    }
}

// A tree a million levels deep (as no reader makes it, but as memory may
// hold it) is freed without using the stack per level.
TEST_F(CheckTypes, ADeepTreeIsFreedWithoutRecursion) {
    Nchw_Free_Type_Tree();
    Nchw_Type_Tree_Node* parent = &Nchw_Type_Tree;
    for (int level = 0; level < 1000000; ++level) {
        auto* node = static_cast<Nchw_Type_Tree_Node*>(Nchw_Alloc_Block(1, sizeof(Nchw_Type_Tree_Node)));
        ASSERT_NE(node, nullptr);
        node->parent = parent;
        parent->child = node;
        if (level % 3 == 0 && parent != &Nchw_Type_Tree) {
            auto* sibling = static_cast<Nchw_Type_Tree_Node*>(Nchw_Alloc_Block(1, sizeof(Nchw_Type_Tree_Node)));
            ASSERT_NE(sibling, nullptr);
            sibling->parent = parent->parent;
            parent->next = sibling;
        }
        parent = node;
    }
    Nchw_Free_Type_Tree();
    EXPECT_EQ(Nchw_Type_Tree.child, nullptr);
}

TEST_F(CheckTypes, MissingCatalogueLoadsNothing) {
    Write("DIN18800_psi_H: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n", "nachweis.val");
    EXPECT_EQ(Nchw_Read_Def_File(), 0);
    EXPECT_EQ(Nchw_Catalogue_Loaded, 0);
    EXPECT_EQ(Nchw_Check_Type_List.head, nullptr);
    EXPECT_EQ(Nchw_Check_Type_List.count, 0);
    EXPECT_EQ(Nchw_Factor_Tables.DIN18800_psi_H[0], 0.9);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].kind, NCHW_MESSAGE_BOX);
    EXPECT_EQ(Messages()[0].lines,
              (std::vector<std::string>{"Dateieröffnungsfehler:"_cp, dir_ + "/nachweis.def"}));
    // The conversions find no type and fill nothing.
    int out[4] = {9, 9, 9, 9};
    const int values[4] = {1, 2, 3, 4};
    EXPECT_EQ(Nchw_Options_By_Slot(17, values, 4, out, 4), 0);
    EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 0);
}

TEST_F(CheckTypes, FactorFileIsReadAfterTheCatalogue) {
    Write(FIXTURE);
    Write("DIN18800_psi_H: 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.2 0.21\n", "nachweis.val");
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    EXPECT_EQ(Nchw_Factor_Tables.DIN18800_psi_H[0], 0.11);
    // The catalogue's own name setting, found without regard to case.
    Reset();
    Nchw_Set_Def_File_Name("eigene.def");
    Write(FIXTURE, "EIGENE.DEF");
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    EXPECT_EQ(Nchw_Check_Type_List.count, 2);
}

TEST_F(CheckTypes, TwentyFirstButtonIsDroppedNotWrittenOverTheTwentieth) {
    std::string text = "«»\n20 4 1 1 1 1 0 0 2 2 1 «Viele» «» «» 0 0 0\n";
    for (int i = 1; i <= 22; ++i) {
        if (i == 21) text += "21 Y 40\n";
        text += std::to_string(i) + " L 0 # 0 «Option " + std::to_string(i) + "»\n";
    }
    text += "-1\n0\n1.0\n21 4 1 1 1 1 0 0 2 2 1 «Danach» «» «» 0 0 0 -1 0 1.0\n";
    Write(text);
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    const std::vector<Nchw_Check_Type*> types = Types();
    ASSERT_EQ(types.size(), 2u);  // reading went on behind the dropped buttons
    EXPECT_EQ(types[0]->option_count, 20);
    EXPECT_STREQ(types[0]->options[19].text, "Option 20");
    EXPECT_EQ(types[0]->options[19].index, 20);
    EXPECT_EQ(types[0]->options[19].y_offset, 0);
    EXPECT_EQ(types[0]->option_sheet_height, 90 + 20 * 19);
    EXPECT_EQ(Console_Lines(), std::vector<std::string>(2, "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!"));
    EXPECT_EQ(types[1]->code, 21);
}

TEST_F(CheckTypes, OptionValuesBetweenSlotsAndIndices) {
    Write(FIXTURE);
    // By index: the radio group (index 3) gives its first slot's value, the
    // box of index 5 its own; text lines and kind 0 give nothing. The
    // catalogue is read on demand.
    const int by_slot[7] = {11, 99, 3, 0, 0, 77, 55};
    int by_index[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Nchw_Options_By_Index(17, by_slot, 7, by_index, 6), 4);
    EXPECT_EQ(Nchw_Catalogue_Loaded, 1);
    EXPECT_EQ(std::vector<int>(by_index, by_index + 6), (std::vector<int>{11, 0, 3, 0, 55, 0}));
    // Fewer slots given than the type has: the box of index 5 is not reached.
    EXPECT_EQ(Nchw_Options_By_Index(17, by_slot, 5, by_index, 6), 2);
    EXPECT_EQ(by_index[4], 0);
    EXPECT_EQ(Nchw_Options_By_Index(4711, by_slot, 7, by_index, 6), 0);

    // By slot: every button of the radio group takes the value of index 3.
    const int values[5] = {1, 0, 2, 0, 1};
    int slots[20];
    EXPECT_EQ(Nchw_Options_By_Slot(17, values, 5, slots, 20), 7);
    EXPECT_EQ(std::vector<int>(slots, slots + 7), (std::vector<int>{1, 0, 2, 2, 2, 0, 1}));
    EXPECT_EQ(Nchw_Options_By_Slot(17, values, 5, slots, 3), 3);
    EXPECT_EQ(std::vector<int>(slots, slots + 3), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Nchw_Options_By_Slot(18, values, 5, slots, 20), 0);  // no options
}

TEST_F(CheckTypes, UnloadFreesChecksTypesAndTheTree) {
    Write(FIXTURE);
    ASSERT_EQ(Nchw_Ensure_Catalogue(), 1);
    Nchw_Check* check = Nchw_Create_Check();
    check->type = Nchw_Find_Check_Type(17);
    Nchw_Get_Catalogue().type_tree_selected = Nchw_Type_Tree.child->child;
    Nchw_Unload_Catalogue();
    EXPECT_EQ(Nchw_Count_Checks(), 0);
    EXPECT_EQ(Nchw_Check_Type_List.head, nullptr);
    EXPECT_EQ(Nchw_Check_Type_List.tail, nullptr);
    EXPECT_EQ(Nchw_Check_Type_List.count, 0);
    EXPECT_EQ(Nchw_Catalogue_Loaded, 0);
    // The tree went with the catalogue, and the type selection's kept node
    // with the tree.
    EXPECT_EQ(Nchw_Type_Tree.child, nullptr);
    EXPECT_EQ(Nchw_Catalogue_Has_Chapters(), 0);
    EXPECT_EQ(Nchw_Get_Catalogue().type_tree_selected, nullptr);
    // Read again: the types once, the tree anew.
    ASSERT_EQ(Nchw_Ensure_Catalogue(), 1);
    EXPECT_EQ(Nchw_Check_Type_List.count, 2);
    ASSERT_NE(Nchw_Type_Tree.child, nullptr);
    EXPECT_EQ(Nchw_Type_Tree.child->next, nullptr);
    EXPECT_EQ(Nchw_Catalogue_Has_Chapters(), 1);
}

TEST_F(CheckTypes, TheTreeIsOfferedOnlyWhenTheCatalogueReadLastHasOne) {
    // Each catalogue is read after the fixture's, whose tree it must not
    // inherit: only a "#STRUCTURE" read to its end with a node offers a tree.
    const std::string types = FIXTURE.substr(0, FIXTURE.find("#STRUCTURE"));
    struct Case {
        const char* what;
        std::string chapter;
        bool unload_first;
        int offered;
        int top_nodes;
    } cases[] = {
        {"the same catalogue again", "#STRUCTURE\n* «Holz» (1 1 2 40 2) { + 17 (0 1 1 1 1) }\n#\n", true, 1, 1},
        {"no tree, unloaded before", "", true, 0, 0},
        {"no tree, read over the loaded one", "", false, 0, 0},
        {"an empty tree", "#STRUCTURE\n#\n", true, 0, 0},
        {"a broken tree", "#STRUCTURE\n* «Holz» (1 1 2 40 2) { + 0 (0 1 1 1 1) }\n#\n", true, 0, 1},
        {"a tree without its end", "#STRUCTURE\n* «Holz» (1 1 2 40 2)\n", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Write(FIXTURE);
        ASSERT_EQ(Nchw_Read_Def_File(), 1);
        ASSERT_EQ(Nchw_Catalogue_Has_Chapters(), 1);
        Nchw_Get_Catalogue().type_tree_selected = Nchw_Type_Tree.child;
        if (c.unload_first) Nchw_Unload_Catalogue();
        Write(types + c.chapter);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Nchw_Read_Def_File(), 1);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Nchw_Catalogue_Has_Chapters(), c.offered);
        EXPECT_EQ(Nchw_Get_Catalogue().catalogue_structured, c.offered);
        int top = 0;
        for (const Nchw_Type_Tree_Node* n = Nchw_Type_Tree.child; n; n = n->next) ++top;
        EXPECT_EQ(top, c.top_nodes);
        EXPECT_EQ(Nchw_Get_Catalogue().type_tree_selected, nullptr);
    }
}

// The shipped catalogue: the timber types of both standards, every tree
// node naming a type of the catalogue, no message.
TEST_F(CheckTypes, ShippedCatalogue) {
    const std::string shipped = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/nachweis.def");
    ASSERT_FALSE(shipped.empty());
    Write_Bytes(shipped);
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    std::vector<int> codes;
    for (const Nchw_Check_Type* t : Types()) {
        codes.push_back(t->code);
        EXPECT_EQ(std::strlen(t->name), 50u) << t->code;
        EXPECT_EQ(t->characteristic_factor, 1.0) << t->code;
        EXPECT_EQ(t->object_kind_count, 1) << t->code;
        // Ultimate-limit-state types carry no combination kind: a kind 1
        // would choose the fatigue tables of DIN 1055-100.
        if (t->default_check_kind == 1) {
            EXPECT_EQ(t->default_combination_kind, 0) << t->code;
        }
    }
    EXPECT_EQ(codes, (std::vector<int>{121, 122, 123, 221, 222, 224}));
    const Nchw_Check_Type* deflection = Nchw_Find_Check_Type(222);
    ASSERT_EQ(deflection->option_count, 4);
    EXPECT_EQ(deflection->options[1].y_offset, 6);
    const int values[3] = {1, 0, 1};
    int slots[4];
    EXPECT_EQ(Nchw_Options_By_Slot(222, values, 3, slots, 4), 4);
    EXPECT_EQ(std::vector<int>(slots, slots + 4), (std::vector<int>{0, 1, 0, 1}));

    int headings = 0;
    for (const Nchw_Type_Tree_Node* h = Nchw_Type_Tree.child; h; h = h->next) {
        ++headings;
        int children = 0;
        for (const Nchw_Type_Tree_Node* n = h->child; n; n = n->next) {
            ++children;
            EXPECT_NE(Nchw_Find_Check_Type(n->code), nullptr) << n->code;
        }
        EXPECT_EQ(children, 3);
    }
    EXPECT_EQ(headings, 2);
    EXPECT_TRUE(Messages().empty());
}

// Truncated and garbled catalogues: nothing crashes under the sanitizers,
// the list and its counts stay consistent and every text is terminated.
TEST_F(CheckTypes, TruncatedAndGarbledCataloguesDoNoHarm) {
    auto check_state = [](const std::string& where) {
        int n = 0;
        for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) {
            ++n;
            ASSERT_TRUE(t->option_count >= 0 && t->option_count <= NCHW_MAX_OPTIONS) << where;
            ASSERT_TRUE(t->object_kind_count >= 0 && t->object_kind_count <= NCHW_MAX_OBJECT_KINDS) << where;
            ASSERT_LE(strnlen(t->name, sizeof t->name), 50u) << where;
        }
        ASSERT_EQ(n, Nchw_Check_Type_List.count) << where;
        std::vector<const Nchw_Type_Tree_Node*> stack = {Nchw_Type_Tree.child};
        while (!stack.empty()) {
            const Nchw_Type_Tree_Node* node = stack.back();
            stack.pop_back();
            for (; node; node = node->next) {
                ASSERT_LE(strnlen(node->text, sizeof node->text), 50u) << where;
                stack.push_back(node->child);
            }
        }
    };
    const std::string bytes = cp437::From_Utf8(FIXTURE);
    for (std::size_t cut = 0; cut <= bytes.size(); cut += 3) {
        Reset();
        Write_Bytes(bytes.substr(0, cut));
        Nchw_Read_Def_File();
        check_state("cut " + std::to_string(cut));
    }
    std::mt19937 random(815);
    const char* noise[] = {"«", "»", "(", ")", "#", "{", "}", "*", "+", "-1", "99999999999", "Y", "A", "L", "T",
                           "\n", "\r\n", " ", "0x", "-", "#COLORS\n", "#STRUCTURE\n", "\xff", ""};
    for (int round = 0; round < 300; ++round) {
        std::string garbled = bytes;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % (garbled.size() + 1);
            if (random() % 2) {
                const char* piece = noise[random() % (sizeof noise / sizeof *noise)];
                garbled.insert(at, piece, std::max<std::size_t>(1, std::strlen(piece)));
            } else if (at < garbled.size()) {
                garbled.erase(at, 1 + random() % 8);
            }
        }
        Reset();
        Write_Bytes(garbled);
        Nchw_Read_Def_File();
        check_state("round " + std::to_string(round));
        int out[20];
        const int values[20] = {};
        for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) {
            Nchw_Options_By_Index(t->code, values, 20, out, 20);
            Nchw_Options_By_Slot(t->code, values, 20, out, 20);
        }
    }
}

}  // namespace
