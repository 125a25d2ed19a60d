// Choosing a check type in the catalogue's tree: the rows of the tree in the
// area (heights, indents, open branches, the marked selection), the sheet's
// clicks with OK usable only on a type node and the selection kept between
// calls, and the card of the sheet with its long headings.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/nachweise/checks/nchw_add_fixture.h"
#include "forms/areas/area.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/checks/nchw_typesel.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/checks/nchw_views.h"
#include "platform/pixel.h"
#include "support/txtkey.h"

namespace {

// Heading "Holzbau" with 221, 222 and the heading "Sonder" holding 999 (no
// type has it); then the heading "Stahl" with 300. Colour 1 the rows'
// background, 2 the selected background, 3 the text, 4 the symbols.
const char* const STRUCTURE =
    "#STRUCTURE\n"
    "* «Holzbau» (1 3 4 1 2) {\n"
    "  + 221 (0 3 4 1 2)\n"
    "  + 222 (0 3 4 1 2)\n"
    "  * «Sonder» (0 3 4 1 2) { + 999 (0 3 4 1 2) }\n"
    "}\n"
    "* «Stahl» (1 3 4 1 2) { + 300 (0 3 4 1 2) }\n"
    "#\n";

class NchwTypeSel : public NchwWindow {
protected:
    void SetUp() override {
        NchwWindow::SetUp();
        keep_list = Nchw_Check_Type_List;
        keep_loaded = Nchw_Catalogue_Loaded;
        const int codes[3] = {221, 222, 300};
        const char* names[3] = {"Biegung", "Knicken", "Zugstab"};
        for (int i = 0; i < 3; ++i) {
            types[i].code = codes[i];
            std::snprintf(types[i].name, sizeof types[i].name, "%-50s", names[i]);
            types[i].next = i < 2 ? &types[i + 1] : nullptr;
            types[i].prev = i > 0 ? &types[i - 1] : nullptr;
        }
        Nchw_Check_Type_List = {&types[0], &types[2], 3};
        Nchw_Catalogue_Loaded = 1;
        background = Nearest_Color_Index(255, 251, 240);
        selected = Nearest_Color_Index(0, 0, 128);
        Nchw_Type_Colours[1] = background;
        Nchw_Type_Colours[2] = selected;
        Nchw_Type_Colours[3] = BLACK_CI;
        Nchw_Type_Colours[4] = Nearest_Color_Index(200, 120, 0);
        Read_Structure(STRUCTURE);
        Nchw_Get_Catalogue().type_tree_selected = nullptr;
    }
    void TearDown() override {
        Nchw_Get_Catalogue().type_tree_selected = nullptr;
        Nchw_Free_Type_Tree();
        Nchw_Free_All_Checks();
        Nchw_Check_Type_List = keep_list;
        Nchw_Catalogue_Loaded = keep_loaded;
        NchwWindow::TearDown();
    }
    static void Read_Structure(const char* text) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        const std::string bytes = cp437::From_Utf8(text);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
        EXPECT_EQ(Nchw_Read_Def_Chapters(f), 1);
        std::fclose(f);
        Nchw_Get_Catalogue().catalogue_structured = 1;  // as reading the whole catalogue sets it
    }
    static Nchw_Type_Tree_Node* Node(const char* text) {
        return Find(Nchw_Type_Tree.child, text);
    }
    static Nchw_Type_Tree_Node* Find(Nchw_Type_Tree_Node* n, const char* text) {
        for (; n; n = n->next) {
            if (std::string(Txt_Trim_Static(n->text)) == text) return n;
            if (Nchw_Type_Tree_Node* f = Find(n->child, text)) return f;
        }
        return nullptr;
    }
    // Screen points of the sheet at the screen centre.
    static int X1() { return NPIXEL_X / 2 - NCHW_TYPESEL_WIDTH / 2; }
    static int Y1() { return NPIXEL_Y / 2 - NCHW_TYPESEL_HEIGHT / 2; }
    static std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Row(int k) {
        return Click(X1() + NCHW_TYPESEL_AREA_X + 150,
                     Y1() + NCHW_TYPESEL_AREA_Y + NCHW_TYPESEL_TREE_Y + NCHW_TYPESEL_ROW * k + 7);
    }
    static std::string Ok() {
        return Click(X1() + NCHW_TYPESEL_WIDTH - 1 - 50 + 12, Y1() + NCHW_TYPESEL_HEIGHT - 1 - 34 + 10);
    }
    static std::string Cancel() { return Click(X1() + 15 + 12, Y1() + NCHW_TYPESEL_HEIGHT - 1 - 34 + 10); }

    // Runs the sheet on the script; the type and the code it returned.
    static Nchw_Check_Type* Choose(const std::string& script, int* code) {
        Script(script.c_str());
        Nchw_Check_Type* t = Nchw_Select_Check_Type_Dialog(code);
        testing::internal::GetCapturedStderr();
        return t;
    }

    Nchw_Check_Type types[3]{};
    Nchw_Check_Type_List_Record keep_list{};
    int keep_loaded = 0;
    int background = 0, selected = 0;
};

struct Drawn_Row {
    int top;
    int text_x;
    std::string text;
};

// The rows in the area's items: a click area starts each.
std::vector<Drawn_Row> Rows_Of(int area) {
    std::vector<Drawn_Row> rows;
    for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) {
        if (it->kind == AREA_CLICK_AREA) rows.push_back({it->y, 0, ""});
        if (rows.empty()) continue;
        if (it->kind == AREA_TEXT) {
            rows.back().text_x = it->x;
            rows.back().text = it->text ? it->text : "";
        }
    }
    return rows;
}

TEST_F(NchwTypeSel, RowsOfFourteenPixelsOpenBranchesIndented) {
    ASSERT_TRUE(Nchw_Catalogue_Has_Chapters());
    const int area = Area_Create(200, 100, 200 + NCHW_TYPESEL_AREA_WIDTH - 1, 100 + NCHW_TYPESEL_AREA_HEIGHT - 1, 0, 1);
    ASSERT_GE(area, 0);
    int clicked = -1;
    auto Draw = [&] {
        Area_Clear(area);
        Nchw_Clear_Type_Tree_Rows(&clicked);
        return Nchw_Draw_Type_Tree(area, NCHW_TYPESEL_TREE_X, NCHW_TYPESEL_TREE_Y, Nchw_Type_Tree.child);
    };
    // Lines of a top-level row's open/closed box (28 pixels left of the text).
    auto Box_Lines = [&](int top) {
        int count = 0;
        for (const Area_Item* it = Area_Get(area)->first; it; it = it->next)
            if (it->kind == AREA_LINE && it->y >= top && it->y < top + 14 && it->x >= NCHW_TYPESEL_TREE_X - 28 &&
                it->x <= NCHW_TYPESEL_TREE_X - 20)
                ++count;
        return count;
    };
    // Closed headings: two rows, the children not drawn.
    EXPECT_EQ(Draw(), NCHW_TYPESEL_TREE_Y + 2 * 14);
    std::vector<Drawn_Row> rows = Rows_Of(area);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].top, 34);
    EXPECT_EQ(rows[0].text, "Holzbau");
    EXPECT_EQ(rows[1].top, 48);
    EXPECT_EQ(rows[1].text, "Stahl");
    EXPECT_EQ(Box_Lines(34), 6);  // frame and minus, plus the plus's stroke when closed

    Node("Holzbau")->open = 1;
    EXPECT_EQ(Draw(), NCHW_TYPESEL_TREE_Y + 5 * 14);
    rows = Rows_Of(area);
    const std::vector<std::pair<int, std::string>> want = {
        {32, "Holzbau"}, {46, "Biegung"}, {46, "Knicken"}, {46, "Sonder"}, {32, "Stahl"}};
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(rows[k].top, NCHW_TYPESEL_TREE_Y + 14 * static_cast<int>(k)) << k;
        EXPECT_EQ(rows[k].text_x, want[k].first) << k;
        EXPECT_EQ(rows[k].text, want[k].second) << k;
        EXPECT_EQ(Nchw_Type_Tree_Row(static_cast<int>(k)), Node(want[k].second.c_str())) << k;
    }
    EXPECT_EQ(Box_Lines(34), 5);  // open: no vertical stroke
    EXPECT_EQ(Nchw_Type_Tree_Row(5), nullptr);

    // The selected type row in its selected background, the others in theirs.
    Node("Sonder")->open = 1;
    Nchw_Get_Catalogue().type_tree_selected = Node("Knicken");
    EXPECT_EQ(Draw(), NCHW_TYPESEL_TREE_Y + 6 * 14);
    EXPECT_EQ(Rows_Of(area)[4].text_x, 60);  // 999 two levels down
    EXPECT_EQ(Rows_Of(area)[4].text, "????????");
    Area_Update(area);
    int ox = 0, oy = 0;
    Area_Get_Screen_Origin(area, &ox, &oy);
    const int far = ox + 250;
    EXPECT_EQ(Wt_Pixel(far, oy + 34 + 2 * 14 + 7), selected);
    EXPECT_EQ(Wt_Pixel(far, oy + 34 + 1 * 14 + 7), background);
    // A heading is never marked.
    Nchw_Get_Catalogue().type_tree_selected = Node("Holzbau");
    Draw();
    Area_Update(area);
    EXPECT_EQ(Wt_Pixel(far, oy + 34 + 7), background);
    Nchw_Clear_Type_Tree_Rows(nullptr);
    Area_Delete(area);
}

TEST_F(NchwTypeSel, OkOnlyOnATypeNodeAndTheSelectionIsKept) {
    int code = -1;
    // A heading opens; OK does nothing on it, the sheet stays for the next
    // clicks: the first child and OK.
    EXPECT_EQ(Choose(Row(0) + Ok() + Row(1) + Ok(), &code), &types[0]);
    EXPECT_EQ(code, 221);
    EXPECT_EQ(Node("Holzbau")->open, 1);

    // The tree stays open: the second child is "Knicken".
    EXPECT_EQ(Choose(Row(2) + Ok(), &code), &types[1]);
    EXPECT_EQ(code, 222);
    // Kept for the next call: OK right away.
    EXPECT_EQ(Choose(Ok(), &code), &types[1]);
    EXPECT_EQ(code, 222);
    // Cancel after choosing another type gives none, the choice stays.
    EXPECT_EQ(Choose(Row(1) + Cancel(), &code), nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Nchw_Get_Catalogue().type_tree_selected, Node("Biegung"));

    // A type node whose code no type has: OK is usable, the result none.
    EXPECT_EQ(Choose(Row(3) + Row(4) + Ok(), &code), nullptr);
    EXPECT_EQ(Nchw_Get_Catalogue().type_tree_selected, Node("????????"));
    EXPECT_EQ(code, 0);

    // A second click on a heading closes it again.
    Choose(Row(0) + Cancel(), &code);
    EXPECT_EQ(Node("Holzbau")->open, 0);
    EXPECT_EQ(Nchw_Get_Catalogue().type_tree_selected, Node("Holzbau"));
}

TEST_F(NchwTypeSel, SelectionIntoAFreedTreeIsDropped) {
    Nchw_Get_Catalogue().type_tree_selected = Node("Knicken");
    Read_Structure("#STRUCTURE\n+ 300 (0 3 4 1 2)\n#\n");
    int code = -1;
    // Not OK on the old pointer: nothing is selected in the new tree.
    EXPECT_EQ(Choose(Ok(), &code), nullptr);
    EXPECT_EQ(Nchw_Get_Catalogue().type_tree_selected, nullptr);
    EXPECT_EQ(Choose(Row(0) + Ok(), &code), &types[2]);
    EXPECT_EQ(code, 300);
}

TEST_F(NchwTypeSel, AddingACheckTakesTheTypeFromTheTree) {
    Check(4, "alt", &types[0]);
    const int before = Nchw_Count_Checks();
    Script((Row(0) + Row(2) + Cancel()).c_str());
    EXPECT_EQ(Nchw_Add_Check_Dialog(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Nchw_Count_Checks(), before);

    Script((Row(2) + Ok()).c_str());
    EXPECT_EQ(Nchw_Add_Check_Dialog(), 1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(Nchw_Count_Checks(), before + 1);
    const Nchw_Check* c = Nchw_Check_List.tail;
    EXPECT_EQ(c->type, &types[1]);
    EXPECT_EQ(c->number, 5);
    EXPECT_EQ(std::string(c->name).substr(0, 8), "Knicken ");
}

TEST_F(NchwTypeSel, CardOfTheSheetUsesTheLongHeadings) {
    // Same type, same rectangle: the long headings leave more heading pixels.
    types[0].check_kind = 2;
    types[0].combination_mask = 1;
    const int green = Nearest_Color_Index(50, 170, 50);
    auto Heading_Pixels = [&](int long_labels) {
        Nchw_Draw_Type_Card(&types[0], 400, 100, 640, 400, long_labels);
        int n = 0;
        for (int y = 100; y <= 400; ++y)
            for (int x = 400; x <= 640; ++x) n += Wt_Pixel(x, y) == green;
        return n;
    };
    const int short_labels = Heading_Pixels(0);
    EXPECT_GT(short_labels, 0);
    EXPECT_GT(Heading_Pixels(1), short_labels);
    // None: only cleared.
    Nchw_Draw_Type_Card(nullptr, 400, 100, 640, 400, 1);
    EXPECT_EQ(Wt_Pixel(450, 115), Wt_Pixel(400, 100));
    int drawn = 0;
    for (int y = 100; y <= 400; ++y)
        for (int x = 400; x <= 640; ++x) drawn += Wt_Pixel(x, y) != Wt_Pixel(400, 100);
    EXPECT_EQ(drawn, 0);
}

}  // namespace
