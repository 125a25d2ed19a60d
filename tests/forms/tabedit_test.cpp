// The table editor run as a register page runs it: an escape area over the
// area hands each press to Table_Handle_Event and, when the table declines,
// to the area; the page is built anew after every event. Row commands with
// a maximum, sorting and filling through the column menu and its sheet,
// cursor keys that scroll, and the slot and row bookkeeping.
#include "forms/tabedit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "draw_screen.h"
#include "forms/areas/area_edit.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

constexpr int kCode = 100;
constexpr int kLeft = 50, kTop = 50;  // the area's corner on the screen

struct Row {
    double value;
    double other;
    int tag;
};

int Cell_Enabled = 1;

// Each row shows its value in a number field.
void Cell(int, int area, int x, int y, void* data) {
    Row* row = static_cast<Row*>(data);
    Area_Add_Number_Field(area, x + 60, y + 15, &row->value, "%8.2f", FONT_STANDARD, BLACK_CI, &Cell_Enabled);
}

class TableEditor : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        area = Area_Create(kLeft, kTop, 650, 350, 0, 1);
        ASSERT_GE(area, 0);
        Add_Escape_Area_to_PS(kLeft, kTop, 633, 350, 0, kCode);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        Table_Delete_All(area);
        DrawScreen::TearDown();
    }
    void Make(int y, int rows, const std::vector<double>& values = {}) {
        table = Table_Create(area, y, 30, 500, 20, sizeof(Row), Cell);
        ASSERT_GE(table, 0);
        for (int k = 0; k < rows; ++k) {
            Row r{k < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(k)] : 0.0, 0.0, k};
            ASSERT_EQ(Table_Append_Row(table, &r), 1);
        }
    }
    void Build() {
        Area_Clear(area);
        Table_Draw(table);
        Area_Update(area);
    }
    // The page loop until the script is used up; Table_Handle_Event's
    // results in order.
    std::vector<int> Run(const std::string& script) {
        Build();
        Script(script);
        std::vector<int> results;
        while (Edit_Prop_Sheet() == kCode) {
            const int r = Table_Handle_Event(table);
            if (r == TABLE_EVENT_NONE) Area_Handle_Event(area);
            results.push_back(r);
            Build();
        }
        return results;
    }
    std::vector<double> Values() {
        std::vector<double> v;
        for (void* d = Table_First_Row(table); d; d = Table_Next_Row(table)) v.push_back(static_cast<Row*>(d)->value);
        return v;
    }
    std::vector<void*> Pointers() {
        std::vector<void*> v;
        for (void* d = Table_First_Row(table); d; d = Table_Next_Row(table)) v.push_back(d);
        return v;
    }
    // Click areas and images of the page by their hover text / box.
    int Clicks_With_Hint(const char* hint) {
        int n = 0;
        for (Area_Item* it : Items(area, AREA_CLICK_AREA))
            if (it->text && std::string(it->text) == hint) ++n;
        return n;
    }
    static std::string Click(int x, int y) {
        return "click " + std::to_string(kLeft + x) + " " + std::to_string(kTop + y) + "\n";
    }
    int area = -1;
    int table = -1;
};

// Commands: delete at x + 200, duplicate at x + 220, append at x, numbers
// right-aligned at x + 25.
void Set_Commands(int table) {
    Table_Set_Command(table, TABLE_CMD_DELETE, 200, 2);
    Table_Set_Command(table, TABLE_CMD_DUPLICATE, 220, 2);
    Table_Set_Command(table, TABLE_CMD_APPEND, 0, 2);
    Table_Set_Command(table, TABLE_CMD_NUMBERS, 25, 15);
}

// Area point of a row's command (row from 0, table at y 10).
int Row_Y(int row) { return 10 + 20 * row + 10; }

TEST_F(TableEditor, DuplicateDeleteAndAppendKeepToTheMaximumOfRows) {
    Make(10, 3, {1, 2, 3});
    Set_Commands(table);
    Table_Set_Max_Rows(table, 4);
    const Row templ{99, 0, 7};
    Table_Set_Template_Row(table, &templ);
    const std::vector<void*> before = Pointers();

    // Duplicating the second of three rows.
    EXPECT_EQ(Run(Click(30 + 228, Row_Y(1))), std::vector<int>{TABLE_EVENT_ROWS_CHANGED});
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 2, 3}));
    EXPECT_EQ(Table_Find_Row(table, before[0]), 1);
    EXPECT_EQ(Table_Find_Row(table, before[1]), 2);
    EXPECT_EQ(Table_Find_Row(table, before[2]), 4);
    EXPECT_EQ(static_cast<Row*>(Pointers()[2])->tag, 1);

    // At the maximum: every duplicate picture greyed, no append command.
    Build();
    EXPECT_EQ(Clicks_With_Hint("Zeile duplizieren"), 0);
    EXPECT_EQ(Clicks_With_Hint("Zeile löschen"_cp), 4);
    EXPECT_EQ(Clicks_With_Hint("neue Zeile anfügen"_cp), 0);
    int images_at_duplicate = 0;
    for (Area_Item* it : Items(area, AREA_IMAGE)) images_at_duplicate += it->x == 30 + 220 && it->x2 == 30 + 238;
    EXPECT_EQ(images_at_duplicate, 4);
    const std::vector<int> ignored = Run(Click(30 + 228, Row_Y(0)) + Click(10, Row_Y(4)));
    EXPECT_EQ(Table_Get_Row_Count(table), 4);
    for (int r : ignored) EXPECT_NE(r, TABLE_EVENT_ROWS_CHANGED);

    // Deleting the first row brings the append command back; it copies the template.
    EXPECT_EQ(Run(Click(30 + 207, Row_Y(0))), std::vector<int>{TABLE_EVENT_ROWS_CHANGED});
    EXPECT_EQ(Values(), (std::vector<double>{2, 2, 3}));
    Build();
    EXPECT_EQ(Clicks_With_Hint("Zeile duplizieren"), 3);
    EXPECT_EQ(Clicks_With_Hint("neue Zeile anfügen"_cp), 1);
    EXPECT_EQ(Run(Click(30 + 17, Row_Y(3))), std::vector<int>{TABLE_EVENT_ROWS_CHANGED});
    EXPECT_EQ(Values(), (std::vector<double>{2, 2, 3, 99}));
    EXPECT_EQ(static_cast<Row*>(Pointers()[3])->tag, 7);

    // Down to no rows: the append command sits at the table's y.
    Table_Set_Max_Rows(table, 0);
    for (int k = 0; k < 4; ++k) Run(Click(30 + 207, Row_Y(0)));
    EXPECT_EQ(Table_Get_Row_Count(table), 0);
    EXPECT_EQ(Table_First_Row(table), nullptr);
    Build();
    bool append_at_top = false;
    for (Area_Item* it : Items(area, AREA_CLICK_AREA))
        if (it->text && std::string(it->text) == "neue Zeile anfügen"_cp) append_at_top = it->y == 10 + 2;
    EXPECT_TRUE(append_at_top);
    // Row numbers end at x + 25.
    Table_Append_Row(table, &templ);
    Build();
    const std::vector<Area_Item*> texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0]->text, "1:");
    EXPECT_EQ(texts[0]->x + Area_Text_Width_In_Font("1:", FONT_STANDARD), 55);
    EXPECT_EQ(texts[0]->y, 10 + 15);
}

TEST_F(TableEditor, ColumnMenuSortsBothWaysMovingOnlyTheData) {
    Make(40, 3, {3, 1, 2});
    Table_Add_Column(table, 120, 22, 0, TABLE_COLUMN_SORT | TABLE_COLUMN_FILL, nullptr, 0);
    const std::vector<void*> rows = Pointers();
    const std::string open = Click(120, 22) + "wait 50\n";
    Run(open + "key Down\nkey Enter\nkey Down\nkey Enter\n");
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Pointers(), rows);
    // Whole records move: the tag went with its value.
    EXPECT_EQ(static_cast<Row*>(rows[0])->tag, 1);
    Run(open + "key Down\nkey Enter\nkey Down\nkey Down\nkey Enter\n");
    EXPECT_EQ(Values(), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Pointers(), rows);
    EXPECT_EQ(static_cast<Row*>(rows[0])->tag, 0);
    // Without the sort flag the first entry cannot be chosen: the keys land
    // on the fill entry, whose sheet opens on its choice of the rows (Down
    // chooses there) and Esc closes unconfirmed.
    Table_Delete(table);
    Make(40, 3, {3, 1, 2});
    Table_Add_Column(table, 120, 22, 0, TABLE_COLUMN_FILL, nullptr, 0);
    Run(open + "key Down\nkey Down\nkey Enter\nkey Down\nkey Escape\n");
    EXPECT_EQ(Values(), (std::vector<double>{3, 1, 2}));
}

TEST_F(TableEditor, FillSheetFillsTheColumnOrARangeOfRows) {
    // The sheet is centred on the screen: 326 x 238.
    const int x1 = NPIXEL_X / 2 - 163, y1 = NPIXEL_Y / 2 - 119;
    auto at = [&](int dx, int dy) {
        return "click " + std::to_string(x1 + dx) + " " + std::to_string(y1 + dy) + "\nwait 30\n";
    };
    const std::string open = Click(120, 22) + "wait 50\nkey Down\nkey Down\nkey Enter\nwait 50\n";
    const std::string range = at(127, 72);
    auto first = [&](const char* v) { return at(95, 96) + "type " + v + "\nkey Enter\nwait 30\n"; };
    auto last = [&](const char* v) { return at(242, 96) + "type " + v + "\nkey Enter\nwait 30\n"; };
    auto start = [&](const char* v) { return at(202, 138) + "type " + v + "\nkey Enter\nwait 30\n"; };
    auto step = [&](const char* v) { return at(202, 170) + "type " + v + "\nkey Enter\nwait 30\n"; };
    const std::string ok = at(295, 220);
    const std::string cancel = at(29, 220);
    struct Case {
        const char* what;
        int rows;
        std::string script;
        std::vector<double> values;
    } cases[] = {
        {"rows 3 to 5", 6, range + first("3") + last("5") + start("10") + step("2") + ok, {0, 0, 10, 12, 14, 0}},
        {"first row 7 raises the last row 5", 8, range + last("5") + first("7") + start("10") + step("2") + ok,
         {0, 0, 0, 0, 0, 0, 10, 0}},
        {"whole column", 4, start("1") + step("0.5") + ok, {1, 1.5, 2, 2.5}},
        {"range fields stay inactive for the whole column", 4, first("3") + start("4") + ok, {4, 4, 4, 4}},
        {"cancel", 3, range + first("2") + start("5") + cancel, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(40, c.rows);
        Table_Add_Column(table, 120, 22, 0, TABLE_COLUMN_FILL, "%6.2f", 0);
        Run(open + c.script);
        EXPECT_EQ(Values(), c.values);
        Table_Delete(table);
    }
}

// The fill sheet opens on its first control, the choice of the rows, its
// buttons last: keys typed at once act there, Return confirms (start 1,
// increment 0: every row filled gets 1).
TEST_F(TableEditor, FillSheetTakesKeysTypedAtOnceOnItsFirstControl) {
    const std::string open = Click(120, 22) + "wait 50\nkey Down\nkey Down\nkey Enter\nwait 50\n";
    struct Case {
        const char* what;
        const char* keys;
        std::vector<double> values;  // four rows of 0 before
    } cases[] = {
        {"Return", "key Return\n", {1, 1, 1, 1}},
        // Down chooses "Zeilenausschnitt", Tab leads on to its first row:
        // 3, so rows 3 and 4 of 1..1000.
        {"Down, first row 3, Return", "key Down\nwait 30\nkey Tab\ntype 3\nkey Enter\nwait 30\nkey Return\n",
         {0, 0, 1, 1}},
        {"Esc", "key Escape\n", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(40, 4);
        Table_Add_Column(table, 120, 22, 0, TABLE_COLUMN_FILL, "%6.2f", 0);
        Run(open + c.keys + "wait 30\n");
        EXPECT_EQ(Values(), c.values);
        Table_Delete(table);
    }
}

TEST_F(TableEditor, CursorDownInTheLastVisibleRowScrollsOneRowAndOpensTheCellBelow) {
    Make(10, 30);
    // Row 13's field (baseline at area y 285) is the last one the area shows
    // whole; the area is 300 pixels high.
    Run(Click(100, 280) + "wait 100\ntype 5\nkey Down\nwait 200\ntype 7\nkey Enter\n");
    const std::vector<double> v = Values();
    EXPECT_EQ(v[13], 5);
    EXPECT_EQ(v[14], 7);
    EXPECT_EQ(v[12], 0);
    EXPECT_EQ(v[15], 0);
    int sx = -1, sy = -1;
    Area_Inquire_Scroll(area, &sx, &sy);
    EXPECT_EQ(sy, 20);
    // Cursor up from the top visible row scrolls back.
    Run(Click(100, 20) + "wait 100\ntype 4\nkey Up\nwait 200\ntype 3\nkey Enter\n");
    Area_Inquire_Scroll(area, &sx, &sy);
    EXPECT_EQ(sy, 0);
    EXPECT_EQ(Values()[1], 4);
    EXPECT_EQ(Values()[0], 3);
}

TEST_F(TableEditor, SlotsRowsAndColumnsAreBookedSafely) {
    std::vector<int> made;
    for (int i = 0; i < TABLE_COUNT; ++i) {
        const int t = Table_Create(area, 0, 0, 100, 20, sizeof(Row), nullptr);
        ASSERT_EQ(t, i);
        made.push_back(t);
    }
    EXPECT_EQ(Table_Create(area, 0, 0, 100, 20, sizeof(Row), nullptr), -1);
    Table_Delete(17);
    EXPECT_EQ(Table_Create(area, 0, 0, 100, 20, sizeof(Row), nullptr), 17);
    Table_Delete_All(area);
    EXPECT_EQ(Table_Create(area, 0, 0, 100, 20, sizeof(Row), nullptr), 0);

    table = 0;
    const Row r{1, 2, 3};
    ASSERT_EQ(Table_Append_Row(table, &r), 1);
    EXPECT_EQ(Table_Find_Row(table, &r), 0);  // the table keeps a copy
    EXPECT_EQ(Table_Find_Row(table, Table_First_Row(table)), 1);
    EXPECT_EQ(Table_Next_Row(table), nullptr);
    // Columns: the double must lie inside the record.
    EXPECT_EQ(Table_Add_Column(table, 50, 5, 0, 3, nullptr, -1), nullptr);
    EXPECT_EQ(Table_Add_Column(table, 50, 5, 0, 3, nullptr, static_cast<int>(sizeof(Row)) - 7), nullptr);
    Table_Column_Def* c = Table_Add_Column(table, 50, 5, 4, 3, nullptr, offsetof(Row, other));
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->format, "%14.8f");
    EXPECT_EQ(c->sort, 1);
    EXPECT_EQ(c->fill, 2);
    Table_Move(table, 10, 20);
    EXPECT_EQ(c->x, 70);
    EXPECT_EQ(c->y, 15);
    // Indexes out of range and free slots are ignored.
    for (int bad : {-1, TABLE_COUNT, 40}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Table_Append_Row(bad, &r), 0);
        EXPECT_EQ(Table_Get_Row_Count(bad), 0);
        EXPECT_EQ(Table_First_Row(bad), nullptr);
        EXPECT_EQ(Table_Add_Column(bad, 0, 0, 0, 1, nullptr, 0), nullptr);
        EXPECT_EQ(Table_Handle_Event(bad), TABLE_EVENT_NONE);
        Table_Draw(bad);
        Table_Set_Command(bad, 1, 0, 0);
        Table_Delete(bad);
    }
    Table_Clear_Rows(table);
    EXPECT_EQ(Table_Get_Row_Count(table), 0);
}

}  // namespace
