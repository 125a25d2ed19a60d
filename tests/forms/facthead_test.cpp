// Factor-table headers: column placement and the table width, the refusal
// of columns beyond the reserved array, texts cut to their fields, and the
// header, rule and legend as the area items they add.
#include "forms/facthead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_screen.h"
#include "forms/widget.h"
#include "forms/widgetdraw.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"

namespace {

class FactorTable : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        area = Area_Create(0, 0, 700, 500, 0, 0);
        ASSERT_GE(area, 0);
        Widget_Select_Area(area);
        Widget_Set_Transform(0, 0, 0, 1);
        Widget_Set_Lines(1);
    }
    void TearDown() override {
        Factor_Table_Clear(&table);
        DrawScreen::TearDown();
    }
    std::vector<Area_Item*> Texts() { return Items(area, AREA_TEXT); }
    std::vector<Area_Item*> Lines() { return Items(area, AREA_LINE); }
    static std::string Text(const Area_Item* i) { return i->text ? i->text : ""; }
    // The text item with this text, or null.
    Area_Item* Find(const std::string& text) {
        for (Area_Item* i : Texts())
            if (Text(i) == text) return i;
        return nullptr;
    }
    int area = -1;
    Factor_Table table{};
};

TEST_F(FactorTable, ColumnsAreLaidOutFromTheLeftOffset) {
    struct Case {
        int left_offset;
        int widths[3];
        int gaps[3];
        int xs[3];
        int width;
    } cases[] = {
        {0, {63, 63, 63}, {5, 5, 5}, {8, 76, 144}, 212},
        {12, {63, 63, 63}, {5, 5, 5}, {20, 88, 156}, 224},
        {0, {40, 90, 10}, {0, 7, 3}, {8, 48, 145}, 158},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left_offset);
        Factor_Table_Init(&table, 3);
        EXPECT_EQ(table.count, 0);
        EXPECT_EQ(table.min_rule_end, -1);
        EXPECT_EQ(Factor_Table_Width(&table), 8);
        table.left_offset = c.left_offset;
        for (int i = 0; i < 3; ++i) {
            Factor_Column* col = Factor_Table_Add_Column(&table, "Teilsicherheitsbeiwert", "γ", "M", "-", 6,
                                                         c.widths[i], c.gaps[i]);
            ASSERT_NE(col, nullptr);
            EXPECT_EQ(col, &table.columns[i]);
            EXPECT_EQ(col->x, c.xs[i]);
        }
        EXPECT_EQ(table.count, 3);
        EXPECT_EQ(Factor_Table_Width(&table), c.width);
    }
}

TEST_F(FactorTable, InitGivesEveryReservedColumnItsDefaults) {
    Factor_Table_Init(&table, 4);
    ASSERT_NE(table.columns, nullptr);
    EXPECT_EQ(table.left_offset, 0);
    EXPECT_EQ(table.spare_4, 1);
    EXPECT_EQ(table.spare_5, 1);
    for (int i = 0; i < 4; ++i) {
        const Factor_Column& c = table.columns[i];
        EXPECT_STREQ(c.name, "Welcher Faktor ?");
        EXPECT_STREQ(c.symbol, "???");
        EXPECT_STREQ(c.index, "");
        EXPECT_STREQ(c.unit, "???");
        EXPECT_EQ(c.x, 68 * i);
        EXPECT_EQ(c.spare_value, 6);
        EXPECT_EQ(c.width, 63);
        EXPECT_EQ(c.gap, 5);
    }
}

TEST_F(FactorTable, ColumnsBeyondTheReservedArrayAreRefused) {
    // Never initialised, initialised for two, cleared: a column that has no
    // slot must not be written anywhere.
    EXPECT_EQ(Factor_Table_Add_Column(&table, "a", "b", "", "c", 6, 63, 5), nullptr);
    EXPECT_EQ(table.count, 0);

    Factor_Table_Init(&table, 2);
    ASSERT_NE(Factor_Table_Add_Column(&table, "Beiwert 1", "k", "mod", "-", 6, 63, 5), nullptr);
    ASSERT_NE(Factor_Table_Add_Column(&table, "Beiwert 2", "k", "def", "-", 6, 63, 5), nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Factor_Table_Add_Column(&table, "Beiwert 3", "k", "h", "-", 6, 63, 5), nullptr);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("Faktortabelle"), std::string::npos);
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(Factor_Table_Width(&table), 8 + 2 * 68);
    EXPECT_STREQ(table.columns[1].index, "def");

    // A new init with more room takes more columns, starting from the left.
    Factor_Table_Init(&table, 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Factor_Table_Add_Column(&table, "n", "s", "", "u", 6, 63, 5), nullptr);
    EXPECT_EQ(table.columns[0].x, 8);
    EXPECT_EQ(Factor_Table_Add_Column(&table, "n", "s", "", "u", 6, 63, 5), nullptr);

    Factor_Table_Clear(&table);
    EXPECT_EQ(table.columns, nullptr);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(Factor_Table_Add_Column(&table, "n", "s", "", "u", 6, 63, 5), nullptr);
}

TEST_F(FactorTable, InitArrayThroughAnotherHolderLeavesTheTablesArray) {
    Factor_Table_Init(&table, 1);
    table.spare_1 = 7;
    table.left_offset = 30;
    Factor_Column* own = table.columns;
    Factor_Column* other = nullptr;
    Factor_Table_Init_Array(&table, 5, &other);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other[4].x, 4 * 68);
    EXPECT_EQ(table.spare_1, 7);
    EXPECT_EQ(table.left_offset, 30);
    EXPECT_EQ(table.columns, own);
    // The table still has room for one column only.
    EXPECT_NE(Factor_Table_Add_Column(&table, "n", "s", "", "u", 6, 63, 5), nullptr);
    EXPECT_EQ(table.columns[0].x, 38);
    EXPECT_EQ(Factor_Table_Add_Column(&table, "n", "s", "", "u", 6, 63, 5), nullptr);
    Factor_Table_Init_Array(&table, 0, &other);  // frees it
    EXPECT_EQ(other, nullptr);
}

TEST_F(FactorTable, TextsAreCutToTheirFields) {
    Factor_Table_Init(&table, 1);
    std::string name(150, 'n'), symbol(60, 's'), index(12, 'i'), unit(25, 'u');
    Factor_Column* c =
        Factor_Table_Add_Column(&table, name.c_str(), symbol.c_str(), index.c_str(), unit.c_str(), 9, 40, 2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(std::string(c->name), name.substr(0, 99));
    EXPECT_EQ(std::string(c->symbol), symbol.substr(0, 49));
    EXPECT_EQ(std::string(c->index), index.substr(0, 9));
    EXPECT_EQ(std::string(c->unit), unit.substr(0, 19));
    EXPECT_EQ(c->spare_value, 9);
}

TEST_F(FactorTable, HeaderPlacesSymbolsUnitsAndRule) {
    Factor_Table_Init(&table, 3);
    Factor_Table_Add_Column(&table, "Kombinationsbeiwert", "ψ"_cp, "0", "-", 6, 63, 5);
    Factor_Table_Add_Column(&table, "Modifikationsbeiwert", "kmod", "", "-", 6, 63, 5);
    Factor_Table_Add_Column(&table, "Dichte", "ρ"_cp, "k", "kg/m³"_cp, 6, 63, 5);
    const int x = 10, y = 60;
    Factor_Table_Draw_Header(x, y, table.count, table.columns);

    // Symbol without index: centred on x + column x + 32, bold, black.
    Area_Item* k = Find("kmod");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->y, y - 31);
    EXPECT_EQ(k->x2, 1);  // bold
    EXPECT_EQ(k->value, BLACK_CI);
    int centre = x + 76 + 32;
    int w = Measure_Label("kmod", FONT_STANDARD | FONT_FLAG_BOLD);
    EXPECT_EQ(k->x, centre - (w + 1) / 2);

    // Symbols with an index: symbol and index side by side around the centre.
    Area_Item* psi = Find("ψ"_cp);
    Area_Item* zero = Find("0");
    ASSERT_NE(psi, nullptr);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(psi->y, y - 31);
    EXPECT_LT(psi->x, x + 8 + 32);
    EXPECT_GT(zero->x, x + 8 + 32 - 2);

    // Units grey at y - 15, centred by their label width.
    Area_Item* unit = Find("kg/m³"_cp);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->y, y - 15);
    EXPECT_EQ(unit->value, Nearest_RGB_Color(160, 160, 164));
    int wu = Measure_Label("kg/m³"_cp, FONT_STANDARD);
    EXPECT_EQ(unit->x, x + 144 + 32 - (wu + 1) / 2);

    std::vector<Area_Item*> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, x);
    EXPECT_EQ(lines[0]->y, y - 9);
    EXPECT_EQ(lines[0]->x2, x + 144 + 63 + 5);
    EXPECT_EQ(lines[0]->y2, y - 9);
    EXPECT_EQ(Widget_Font, FONT_STANDARD);
    EXPECT_EQ(Widget_Text_Color, BLACK_CI);
}

TEST_F(FactorTable, HeaderOfTableMovesTheSymbolsUpOnlyWithUnits) {
    struct Case {
        const char* unit;
        int symbol_row;
        size_t unit_items;
    } cases[] = {{"kN", 60 - 31, 1}, {"", 60 - 16, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        Area_Clear(area);
        Factor_Table_Init(&table, 2);
        Factor_Table_Add_Column(&table, "erster", "A", "", "", 6, 63, 5);
        Factor_Table_Add_Column(&table, "zweiter", "B", "", c.unit, 6, 63, 5);
        table.min_rule_end = 400;
        Widget_Font = FONT_SMALL;
        Widget_Text_Color = RED_CI;
        Factor_Table_Draw_Header_Of(20, 60, &table);
        EXPECT_EQ(Widget_Font, FONT_SMALL);
        EXPECT_EQ(Widget_Text_Color, RED_CI);
        Area_Item* b = Find("B");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->y, c.symbol_row);
        // 4 pixels left of the column's centre.
        EXPECT_EQ(b->x, 20 + 76 + 32 - 4 - (Measure_Label("B", FONT_STANDARD | FONT_FLAG_BOLD) + 1) / 2);
        size_t units = 0;
        for (Area_Item* i : Texts())
            if (i->y == 60 - 15) ++units;
        EXPECT_EQ(units, c.unit_items);
        std::vector<Area_Item*> lines = Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->x2, 400);  // above 20 + 144
    }
    // Without a minimum the rule ends at x + the table's width.
    Area_Clear(area);
    table.min_rule_end = -1;
    Factor_Table_Draw_Header_Of(20, 60, &table);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]->x2, 20 + Factor_Table_Width(&table));
}

TEST_F(FactorTable, LegendWidensTheSymbolColumnForLongSymbols) {
    struct Case {
        const char* symbol;
        const char* index;
        int offset;
    } cases[] = {
        {"kh", "mod", 50},     // 2 * 8 + 3 * 6 + 5 = 39
        {"gammaM", "fire", 77},  // 6 * 8 + 4 * 6 + 5 = 77
        {"x", "", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        Area_Clear(area);
        Factor_Table_Init(&table, 3);
        Factor_Table_Add_Column(&table, "Erster Beiwert", "a", "", "-", 6, 63, 5);
        Factor_Table_Add_Column(&table, "", "nicht", "da", "-", 6, 63, 5);  // no name: no row
        Factor_Table_Add_Column(&table, "Zweiter Beiwert", c.symbol, c.index, "-", 6, 63, 5);
        Factor_Table_Draw_Names(30, 100, table.count, table.columns);
        Area_Item* first = Find("Erster Beiwert");
        Area_Item* second = Find("Zweiter Beiwert");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->x, 30 + c.offset);
        EXPECT_EQ(second->x, 30 + c.offset);
        EXPECT_EQ(first->y, 100);
        EXPECT_EQ(second->y, 118);
        EXPECT_EQ(Find("nicht"), nullptr);
        Area_Item* s = Find(c.symbol);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->x, 30);
        EXPECT_EQ(s->y, 118);
        EXPECT_EQ(s->value, Nearest_RGB_Color(128, 128, 128));
        if (c.index[0]) {
            EXPECT_NE(Find(c.index), nullptr);
        }
    }
}

}  // namespace
