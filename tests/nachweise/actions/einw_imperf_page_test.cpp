// Property page of an imperfection, run headless: the type and its hint,
// the eigenvalue fields with their refused values, the load collective
// typed into the table, and the table's headings and open row.
#include <gtest/gtest.h>

#include <string>

#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "support/gui.h"

namespace {

using ImperfectionPage = EinwPages;

// A cell of the collective table: column 0 load case, 1 factor.
std::string Cell(int row, int column) {
    const Sheet_Item* table = EinwPages::One(EINW_EV_COLLECTIVE);
    int x1, y1, x2, y2;
    Item_Rect(*table, &x1, &y1, &x2, &y2);
    const int cell = Gui_Text_Width_In_Font("X", FONT_STANDARD) + 1;
    const int w0 = 6 * cell + 8;
    const int w1 = 6 * cell + 8;
    const int x = column == 0 ? x1 + 1 + w0 / 2 : x1 + 1 + w0 + w1 / 2;
    return EinwPages::Click(x, y1 + 1 + 18 * (row + 1) + 9);
}
std::string Into(int row, int column, const std::string& text) {
    return Cell(row, column) + "type " + text + "\nkey Enter\n";
}

TEST_F(ImperfectionPage, TypeSwitchesTheEigenvalueFieldsAndHintsOnce) {
    Einw_Imperfection* m = Imperfection(1, "Vorverformung");
    Einw_Imperfection* n = Imperfection(2, "zweite");
    Open();
    EXPECT_EQ(Einw_Show_Imperfection_Page(m), 0);
    EXPECT_EQ(Einw_Get_Selected_Imperfection(), m->id);
    EXPECT_EQ(Einw_Get_Selected_Action(), -1);
    for (int code : {EINW_EV_EIGENMODE, EINW_EV_ECCENTRICITY, EINW_EV_CREEP, EINW_EV_COLLECTIVE})
        EXPECT_EQ(One(code)->activity, -1) << code;
    EXPECT_EQ(Activities(EINW_EV_IMPERF_TYPE), (std::vector<int>{1, 1}));

    std::string err = Run(Click(With_Code(EINW_EV_IMPERF_TYPE)[1]));
    EXPECT_EQ(m->type, 2);
    EXPECT_NE(err.find("Hinweis zum Imperfektionstyp \"Eigenwert\""), std::string::npos) << err;
    EXPECT_NE(err.find("Gebrauchstauglichkeitsnachweise und berücksichtigt zudem"), std::string::npos) << err;
    EXPECT_NE(err.find("beide Ansätze gleichzeitig"), std::string::npos) << err;
    for (int code : {EINW_EV_EIGENMODE, EINW_EV_ECCENTRICITY, EINW_EV_CREEP, EINW_EV_COLLECTIVE})
        EXPECT_EQ(One(code)->activity, 1) << code;
    // Once per run, whichever imperfection switches next.
    Einw_Show_Imperfection_Page(n);
    err = Run(Click(With_Code(EINW_EV_IMPERF_TYPE)[1]));
    EXPECT_EQ(n->type, 2);
    EXPECT_EQ(err.find("Hinweis"), std::string::npos) << err;
    Run(Click(With_Code(EINW_EV_IMPERF_TYPE)[0]));
    EXPECT_EQ(n->type, 1);

    // Only manual imperfections offered: the eigenvalue button is greyed.
    Einw_Set_View_Norm(0, 1);
    Einw_Show_Imperfection_Page(n);
    EXPECT_EQ(Activities(EINW_EV_IMPERF_TYPE), (std::vector<int>{1, -1}));
    // Imperfections protected by the options or by id.
    Einw_Protected_Imperfection_Id = n->id;
    EXPECT_EQ(Einw_Show_Imperfection_Page(n), 1);
}

TEST_F(ImperfectionPage, EigenvalueFieldsStoreAndRefuse) {
    Einw_Imperfection* m = Imperfection(3, "Knick");
    Einw_Imperfection* k = Imperfection(5, "andere");
    m->type = 2;
    Open();
    Einw_Show_Imperfection_Page(m);
    struct Case {
        int code;
        const char* typed;
        const char* message;  // none: taken
        int eigenmode;
        double eccentricity, creep;
    } cases[] = {
        {EINW_EV_EIGENMODE, "3.7", nullptr, 3, 0.0, 2.5},
        {EINW_EV_EIGENMODE, "0", "Die ausgewählte Eigenform muss eine ganze Zahl", 3, 0.0, 2.5},
        {EINW_EV_EIGENMODE, "-2", "Die ausgewählte Eigenform muss eine ganze Zahl", 3, 0.0, 2.5},
        {EINW_EV_EIGENMODE, "1e12", "Die ausgewählte Eigenform muss eine ganze Zahl", 3, 0.0, 2.5},
        {EINW_EV_ECCENTRICITY, "0,05", nullptr, 3, 0.05, 2.5},
        {EINW_EV_ECCENTRICITY, "-0.02", nullptr, 3, -0.02, 2.5},
        {EINW_EV_CREEP, "1.8", nullptr, 3, -0.02, 1.8},
        {EINW_EV_CREEP, "0", nullptr, 3, -0.02, 0.0},
        {EINW_EV_CREEP, "-1", "Die Kriechzahl für Dauerlast muss eine Zahl", 3, -0.02, 0.0},
    };
    for (const Case& c : cases) {
        std::string err = Run(Type(c.code, c.typed));
        EXPECT_EQ(m->eigenmode, c.eigenmode) << c.typed;
        EXPECT_DOUBLE_EQ(m->eccentricity, c.eccentricity) << c.typed;
        EXPECT_DOUBLE_EQ(m->creep, c.creep) << c.typed;
        if (c.message) EXPECT_NE(err.find(c.message), std::string::npos) << c.typed << err;
        else EXPECT_EQ(err.find("Warnung"), std::string::npos) << c.typed << err;
    }
    EXPECT_DOUBLE_EQ(*One(EINW_EV_CREEP)->value, 0.0);  // the refused value is gone from the field

    // A new number sorts the list.
    Run(Type(EINW_EV_IMPERF_NUMBER, "8"));
    EXPECT_EQ(m->number, 8);
    EXPECT_EQ(Einw_Imperfection_List.head, k);
    EXPECT_EQ(Einw_Imperfection_List.tail, m);
    EXPECT_EQ(k->next, m);
    EXPECT_EQ(m->prev, k);
}

TEST_F(ImperfectionPage, CollectiveTypedIntoTheTable) {
    Einw_Imperfection* m = Imperfection(1, "Kriechen");
    m->type = 2;
    Open();
    Einw_Show_Imperfection_Page(m);
    EXPECT_EQ(Inquire_Tabel_Length(One(EINW_EV_COLLECTIVE)->handle), 1);  // the open row

    Run(Into(0, 0, "2") + Into(1, 0, "5") + Into(1, 1, "0,5") + Into(2, 0, "7") + Into(2, 1, "1.35"));
    ASSERT_EQ(m->entry_count, 3);
    ASSERT_NE(m->entries, nullptr);
    EXPECT_EQ(m->entries[0].loadcase, 2);
    EXPECT_DOUBLE_EQ(m->entries[0].factor, 1.0);
    EXPECT_EQ(m->entries[1].loadcase, 5);
    EXPECT_DOUBLE_EQ(m->entries[1].factor, 0.5);
    EXPECT_EQ(m->entries[2].loadcase, 7);
    EXPECT_DOUBLE_EQ(m->entries[2].factor, 1.35);

    // A value out of range refuses the table: the entries stay.
    std::string err = Run(Into(1, 0, "123456"));
    EXPECT_NE(err.find("Die Tabelle enthält einen ungültigen Wert!"), std::string::npos) << err;
    EXPECT_NE(err.find("Die bisherigen Einträge bleiben erhalten."), std::string::npos) << err;
    ASSERT_EQ(m->entry_count, 3);
    EXPECT_EQ(m->entries[1].loadcase, 5);

    // Load case 0 takes a row out; no rows leave no entries at all.
    Run(Into(1, 0, "0"));
    ASSERT_EQ(m->entry_count, 2);
    EXPECT_EQ(m->entries[1].loadcase, 7);
    Run(Into(0, 0, "0") + Into(0, 0, "0"));
    EXPECT_EQ(m->entry_count, 0);
    EXPECT_EQ(m->entries, nullptr);

    // A failed allocation leaves no entries.
    Run(Into(0, 0, "4"));
    ASSERT_EQ(m->entry_count, 1);
    Nchw_Fail_Next_Allocations(1);
    Run(Into(0, 1, "2"));
    Nchw_Fail_Next_Allocations(0);
    EXPECT_EQ(m->entry_count, 0);
    EXPECT_EQ(m->entries, nullptr);
}

// The headings stand in the table's heading row, each inside its column,
// nothing floats above the table, and the table keeps inside the page. The
// open row below the entries shows no factor against its empty load case.
TEST_F(ImperfectionPage, HeadingsInTheHeadingRowAndAnOpenRowWithoutFactor) {
    Einw_Imperfection* m = Imperfection(1, "Kriechen");
    m->type = 2;
    m->entries = static_cast<Einw_Imperfection_Entry*>(Nchw_Alloc_Block(1, sizeof(Einw_Imperfection_Entry)));
    m->entries[0] = {3, 0.8};
    m->entry_count = 1;
    Open();
    Einw_Show_Imperfection_Page(m);
    const Sheet_Item* table = One(EINW_EV_COLLECTIVE);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columns.size(), 2u);
    EXPECT_EQ(table->columns[0].header, "Lastfall");
    EXPECT_EQ(table->columns[1].header, "Faktor");
    const int cell = Gui_Text_Width_In_Font("X", FONT_STANDARD) + 1;
    for (const Table_Column& c : table->columns)
        EXPECT_LT(4 + Gui_Text_Width_In_Font(c.header.c_str(), FONT_STANDARD), c.width * cell + 8) << c.header;
    int x1, y1, x2, y2;
    Item_Rect(*table, &x1, &y1, &x2, &y2);
    const int page_x = LEFT + 72;
    EXPECT_LE(x2, page_x + 545);
    EXPECT_LE(y2, TOP + 518);
    const int ground = Wt_Pixel(page_x + 266, TOP + 330);
    int above = 0;
    for (int y = y1 - 14; y < y1; ++y)
        for (int x = x1; x <= x2; ++x) above += Wt_Pixel(x, y) != ground;
    EXPECT_EQ(above, 0);

    EXPECT_EQ(table->columns[0].texts, (std::vector<std::string>{"   3", ""}));
    EXPECT_EQ(table->columns[1].texts, (std::vector<std::string>{"0.800"}));
    // A load case typed into the open row takes the factor 1.0; a row whose
    // load case is emptied again is no entry.
    Run(Into(1, 0, "6"));
    ASSERT_EQ(m->entry_count, 2);
    EXPECT_EQ(m->entries[1].loadcase, 6);
    EXPECT_DOUBLE_EQ(m->entries[1].factor, 1.0);
    EXPECT_EQ(table->columns[1].texts, (std::vector<std::string>{"0.800", "1.000"}));
    Run(Into(0, 0, " "));
    ASSERT_EQ(m->entry_count, 1);
    EXPECT_EQ(m->entries[0].loadcase, 6);
}

}  // namespace
