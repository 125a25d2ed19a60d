// The check-type selection sheet with the catalogue's tree, and the tree's
// drawing into a scrollable area.
#include "nachweise/checks/nchw_typesel.h"

#include <vector>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/checks/nchw_views.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/txtkey.h"

namespace {

// The rows drawn since the last clear, by row number, and where their
// click areas send the number.
std::vector<Nchw_Type_Tree_Node*> Rows;
int* Row_Target = nullptr;
int Unused_Target = -1;

// Right end of a row in the area's content (left of the slider).
constexpr int ROW_RIGHT = NCHW_TYPESEL_AREA_WIDTH - 22;

// The sheet's remembered centre.
bool& Centre_Set = Nchw_Sheet_Places_Data.type_selection.known;
int& Centre_X = Nchw_Sheet_Places_Data.type_selection.x;
int& Centre_Y = Nchw_Sheet_Places_Data.type_selection.y;

bool In_Chain(const Nchw_Type_Tree_Node* chain, const Nchw_Type_Tree_Node* node) {
    for (const Nchw_Type_Tree_Node* n = chain; n; n = n->next)
        if (n == node || In_Chain(n->child, node)) return true;
    return false;
}

// The selection, when it still points into the tree.
Nchw_Type_Tree_Node* Selected(Nchw_Catalogue& catalogue) {
    if (catalogue.type_tree_selected && !In_Chain(catalogue.type_tree.child, catalogue.type_tree_selected))
        catalogue.type_tree_selected = nullptr;
    return catalogue.type_tree_selected;
}

// The open/closed box of a heading: a frame with a minus, a plus when closed.
void Box(int area, int x, int top, int open) {
    const int x1 = x, x2 = x + 8, y1 = top + 3, y2 = top + 11;
    Area_Add_Line(area, x1, y1, x2, y1, BLACK_CI);
    Area_Add_Line(area, x1, y2, x2, y2, BLACK_CI);
    Area_Add_Line(area, x1, y1, x1, y2, BLACK_CI);
    Area_Add_Line(area, x2, y1, x2, y2, BLACK_CI);
    Area_Add_Line(area, x1 + 2, top + 7, x2 - 2, top + 7, BLACK_CI);
    if (!open) Area_Add_Line(area, x + 4, y1 + 2, x + 4, y2 - 2, BLACK_CI);
}

// A heading's symbol is a folder, a type's a small sheet.
void Symbol(int area, int x, int top, bool heading, int colour) {
    if (heading) {
        Area_Add_Rectangle(area, x, top + 3, x + 4, top + 4, colour);
        Area_Add_Rectangle(area, x, top + 5, x + 9, top + 11, colour);
    } else {
        Area_Add_Rectangle(area, x + 1, top + 3, x + 7, top + 11, colour);
    }
}

}  // namespace

int Nchw_Catalogue_Has_Chapters() { return Nchw_Get_Catalogue().catalogue_structured; }

void Nchw_Clear_Type_Tree_Rows(int* row_target) {
    Rows.clear();
    Row_Target = row_target;
}

Nchw_Type_Tree_Node* Nchw_Type_Tree_Row(int n) {
    return n >= 0 && n < static_cast<int>(Rows.size()) ? Rows[static_cast<std::size_t>(n)] : nullptr;
}

int Nchw_Draw_Type_Tree(int area, int x, int y, Nchw_Type_Tree_Node* node) {
    const Nchw_Type_Tree_Node* selected = Selected(Nchw_Get_Catalogue());
    for (Nchw_Type_Tree_Node* n = node; n; n = n->next) {
        const bool heading = n->code == 0;
        const bool marked = n == selected && !heading;
        const int row = static_cast<int>(Rows.size());
        Rows.push_back(n);
        const int text_colour = marked ? WHITE_CI : n->text_colour;
        const int symbol_colour = marked ? WHITE_CI : n->symbol_colour;
        const int right = ROW_RIGHT > x + 40 ? ROW_RIGHT : x + 40;
        Area_Add_Rectangle(area, x - 28, y, right, y + NCHW_TYPESEL_ROW - 1,
                           marked ? n->selected_background : n->background);
        Area_Add_Click_Area(area, x - 28, y, right, y + NCHW_TYPESEL_ROW - 1, row,
                            Row_Target ? Row_Target : &Unused_Target);
        if (heading) Box(area, x - 28, y, n->open);
        Symbol(area, x - 13, y, heading, symbol_colour);
        Area_Add_Text(area, x, y + 11, Txt_Trim_Static(n->text), n->font ? n->font : AREA_FONT_STANDARD,
                      text_colour, 0);
        y += NCHW_TYPESEL_ROW;
        if (n->open && n->child) y = Nchw_Draw_Type_Tree(area, x + NCHW_TYPESEL_ROW, y, n->child);
    }
    return y;
}

Nchw_Check_Type* Nchw_Select_Check_Type_Dialog(int* code) {
    if (code) *code = 0;
    Nchw_Ensure_Catalogue();
    Nchw_Catalogue& catalogue = Nchw_Get_Catalogue();
    if (!Centre_Set) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Set = true;
    }
    int x1 = Centre_X - NCHW_TYPESEL_WIDTH / 2, y1 = Centre_Y - NCHW_TYPESEL_HEIGHT / 2;
    int x2 = x1 + NCHW_TYPESEL_WIDTH - 1, y2 = y1 + NCHW_TYPESEL_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int ax1 = x1 + NCHW_TYPESEL_AREA_X, ay1 = y1 + NCHW_TYPESEL_AREA_Y;
    const int ax2 = ax1 + NCHW_TYPESEL_AREA_WIDTH - 1, ay2 = ay1 + NCHW_TYPESEL_AREA_HEIGHT - 1;
    const int cx1 = ax2 + 12, cy1 = ay1, cx2 = x2 - 10, cy2 = ay2;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, "einen neuen Nachweis hinzufügen"_cp, 50, 1);
    Add_Single_Button_to_PS(x1 + 15, y2 - 34, 1, NCHW_TYPESEL_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + NCHW_TYPESEL_WIDTH / 2 - 14, y2 - 34, 1, 0, 0, "XNCHW_GLOBAL");
    const int ok = Add_Single_Button_to_PS(x2 - 50, y2 - 34, 1, NCHW_TYPESEL_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Draw_Funny_Area_to_PS(2, ax1 - 2, ay1 - 2, ax2 + 2, ay2 + 2, -1);
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, NCHW_TYPESEL_TREE);
    const int area = Area_Create(ax1, ay1, ax2, ay2, 0, 1);
    Activate_Prop_Sheet();

    int clicked = -1;
    int result = NCHW_TYPESEL_CANCEL;
    for (;;) {
        const Nchw_Type_Tree_Node* selected = Selected(catalogue);
        if (area >= 0) {
            Area_Clear(area);
            Nchw_Clear_Type_Tree_Rows(&clicked);
            Area_Add_Text(area, 8, 18, "Auswahl der Nachweistypen", AREA_FONT_STANDARD | AREA_FONT_BOLD, BLACK_CI, 0);
            Area_Add_Line(area, 4, 24, ROW_RIGHT, 24, BLACK_CI);
            Nchw_Draw_Type_Tree(area, NCHW_TYPESEL_TREE_X, NCHW_TYPESEL_TREE_Y, Nchw_Type_Tree.child);
            Area_Update(area);
        }
        const bool type_node = selected && selected->code != 0;
        Change_Activity_PS(ok, type_node ? 1 : -1);
        Nchw_Draw_Type_Card(type_node ? Nchw_Find_Check_Type(selected->code) : nullptr, cx1, cy1, cx2, cy2, 1);

        const int event = Edit_Prop_Sheet();
        if (event == NCHW_TYPESEL_OK && type_node) {
            result = NCHW_TYPESEL_OK;
            break;
        }
        if (event == NCHW_TYPESEL_CANCEL || event < 0) break;
        if (event != NCHW_TYPESEL_TREE || area < 0) continue;
        clicked = -1;
        Area_Handle_Event(area);
        if (Nchw_Type_Tree_Node* node = Nchw_Type_Tree_Row(clicked)) {
            catalogue.type_tree_selected = node;
            if (node->code == 0) node->open = !node->open;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Nchw_Clear_Type_Tree_Rows(nullptr);
    if (area >= 0) Area_Delete(area);
    Undefine_Prop_Sheet();
    Centre_X = x1 + NCHW_TYPESEL_WIDTH / 2 + dx;
    Centre_Y = y1 + NCHW_TYPESEL_HEIGHT / 2 + dy;
    if (result != NCHW_TYPESEL_OK) return nullptr;
    const Nchw_Type_Tree_Node* chosen = Selected(catalogue);
    Nchw_Check_Type* type = chosen && chosen->code != 0 ? Nchw_Find_Check_Type(chosen->code) : nullptr;
    if (type && code) *code = type->code;
    return type;
}
