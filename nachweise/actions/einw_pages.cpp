// The page scheme of the actions management sheet: options, origin,
// defaults, drawing on the page, the drop-down choice lists, the tree
// refresh after an edit and the hand-over of a page event to the page shown.
#include "nachweise/actions/einw_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_lookup.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_info.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "nachweise/actions/einw_tree.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/treeview.h"
#include "support/gui.h"
#include "support/txtkey.h"

Einw_Page_Options Einw_Pages = {0, 2, {1, 2}, 3, {0, 1, 2}};

namespace {

// Where the pages lie, the defaults the pages leave for new objects and the
// grey of inactive texts (looked up in the palette at its first use).
struct Pages_State {
    int page_x = 0;
    int page_y = 0;
    int default_category = 11;
    int default_folder_type = 0;
    int default_group_mode = 1;
    int default_group_letter = 1;
    int grey = -1;
};
Pages_State Pages;

constexpr int PAGE_RIGHT = 546;  // texts end left of it (the cleared area ends at 545)

constexpr int PICK_CODE = 501;
constexpr int CANCEL_CODE = 502;
constexpr int CHOICE_BUTTON_W = 36;  // a button with a 32 x 21 picture
constexpr int CHOICE_BUTTON_H = 25;
constexpr int CHOICE_TEXT = 64;

struct Choice {
    int handle = 0;
    int code = 0;
    int x = 0, y = 0;      // the button's top left as defined
    int dx0 = 0, dy0 = 0;  // the sheet's displacement then
    int width = 0;         // characters
    int rows = 0;          // rows of the open list
    int* position = nullptr;
    std::vector<std::string> texts;
    std::vector<int> colours;
    char shown[CHOICE_TEXT] = "";
    int shown_width = 0;   // pixels of the text drawn last
};
std::vector<std::unique_ptr<Choice>> Choices;

Choice* Find_Choice(int list) {
    if (list <= 0) return nullptr;
    for (auto& c : Choices)
        if (c->handle == list) return c.get();
    return nullptr;
}

void Copy_List(const int* from, int count, int* to, int* to_count) {
    if (count < 0) count = 0;
    if (count > EINW_PAGE_LIST_MAX) count = EINW_PAGE_LIST_MAX;
    for (int i = 0; i < count; ++i) to[i] = from[i];
    *to_count = count;
}

int Char_Cell() { return Gui_Text_Width_In_Font("X", FONT_STANDARD) + 1; }

}  // namespace

// ---- Options, origin, defaults --------------------------------------------------------

void Einw_Set_Page_Options(const Einw_Args* args) {
    static const int modes[2] = {EINW_GROUP_ADDITIVE, EINW_GROUP_ALTERNATIVE};
    static const int types[3] = {EINW_FOLDER_ADDITIVE, EINW_FOLDER_ALTERNATIVE, EINW_FOLDER_BRIDGE};
    Einw_Pages.flags = args ? args->flags : 0;
    if (args && (args->flags & EINW_OPT_GROUP_MODES) && (args->group_modes || args->group_mode_count <= 0))
        Copy_List(args->group_modes, args->group_mode_count, Einw_Pages.group_modes, &Einw_Pages.group_mode_count);
    else
        Copy_List(modes, 2, Einw_Pages.group_modes, &Einw_Pages.group_mode_count);
    if (args && (args->flags & EINW_OPT_FOLDER_TYPES) && (args->folder_types || args->folder_type_count <= 0))
        Copy_List(args->folder_types, args->folder_type_count, Einw_Pages.folder_types,
                  &Einw_Pages.folder_type_count);
    else
        Copy_List(types, 3, Einw_Pages.folder_types, &Einw_Pages.folder_type_count);
}

void Einw_Set_Page_Origin(int x, int y) {
    Pages.page_x = x;
    Pages.page_y = y;
}
int Einw_Page_X() { return Pages.page_x; }
int Einw_Page_Y() { return Pages.page_y; }

int Einw_Default_Category() { return Pages.default_category; }
int Einw_Default_Folder_Type() { return Pages.default_folder_type; }
int Einw_Default_Group_Mode() { return Pages.default_group_mode; }
int Einw_Default_Group_Letter() { return Pages.default_group_letter; }
void Einw_Set_Default_Group(int mode, int letter) {
    Pages.default_group_mode = mode;
    Pages.default_group_letter = letter;
}
void Einw_Pages_Set_Default_Category(int category) { Pages.default_category = category; }
void Einw_Pages_Set_Default_Folder_Type(int type) { Pages.default_folder_type = type; }

const char* Einw_Folder_Type_Text(int type) {
    switch (type) {
        case EINW_FOLDER_ADDITIVE: return "allgemein additiv";
        case EINW_FOLDER_ALTERNATIVE: return "allgemein alternativ";
        case EINW_FOLDER_BRIDGE: return "brückenbauspezifisch"_cp;
        case EINW_FOLDER_SPLIT: return "aufteilen";
        default: return "?????";
    }
}

const char* Einw_Group_Mode_Text(int mode) {
    switch (mode) {
        case EINW_GROUP_ADDITIVE: return "additiv";
        case EINW_GROUP_ALTERNATIVE: return "alternativ";
        case EINW_GROUP_SPLIT: return "aufteilen";
        default: return "?????";
    }
}

// ---- Drawing ---------------------------------------------------------------------------

int Einw_Page_Grey() {
    if (Pages.grey < 0) Pages.grey = Nearest_Color_Index(140, 140, 140);
    return Pages.grey;
}

void Einw_Clear_Page_Area(int bottom) {
    const int keep = pxQFgc();
    pxFgc(GetRWBColor(-1));
    pxRect(Pages.page_x + 263, Pages.page_y + 73, Pages.page_x + 545, Pages.page_y + bottom);
    pxFgc(keep);
}

void Einw_Clear_And_Frame_Page() {
    Einw_Clear_Page_Area(478);
    Draw_Funny_Area_to_PS(4, Pages.page_x + 261, Pages.page_y + 71, Pages.page_x + 547, Pages.page_y + 520, 0);
}

void Einw_Page_Text(int x, int y, const char* text, int font, int colour, int bold) {
    if (!text) return;
    const int keep = pxQFgc();
    // A text that would cross the page's right edge takes a narrower font.
    int face = font & 0xFFFF;
    for (int narrower : {FONT_NOTE, FONT_SMALL})
        if (x + Gui_Text_Width_In_Font(text, face) + 1 > PAGE_RIGHT && Gui_Text_Width_In_Font(text, narrower) <
                                                                         Gui_Text_Width_In_Font(text, face))
            face = narrower;
    Pop_RFont(face);
    pxFgc(colour);
    pxText(Pages.page_x + x, Pages.page_y + y, text, -1);
    if (bold || (font & 0x10000)) pxText(Pages.page_x + x + 1, Pages.page_y + y, text, -1);
    Push_RFont();
    pxFgc(keep);
}

void Einw_Page_Text_Right(int x, int y, const char* text, int font, int colour) {
    if (!text) return;
    Einw_Page_Text(x - Gui_Text_Width_In_Font(text, font & 0xFFFF), y, text, font, colour, 0);
}

void Einw_Page_Line(int x1, int y1, int x2, int y2, int colour) {
    const int keep = pxQFgc();
    pxFgc(colour);
    pxLine(Pages.page_x + x1, Pages.page_y + y1, Pages.page_x + x2, Pages.page_y + y2);
    pxFgc(keep);
}

void Einw_Page_Picture(int picture, int x, int y) {
    const Tree_Image* image = Einw_Tree_Picture(picture);
    if (image) Draw_TreeViewImage(image, Pages.page_x + x + 11, Pages.page_y + y + 9, -1);
}

// ---- Choice lists ----------------------------------------------------------------------

int Einw_Add_Choice_List(int x, int y, int code, int width, int rows, int* position) {
    const int handle = Add_Single_Button_to_PS(x, y, 1, code, "", SYMBOLIC_MORE_RASTER, 0);
    if (!handle) return 0;
    auto c = std::make_unique<Choice>();
    c->handle = handle;
    c->code = code;
    c->x = x;
    c->y = y;
    Inquire_Prop_Sheet_Displacement(&c->dx0, &c->dy0);
    c->width = std::max(1, width);
    c->rows = std::max(1, rows);
    c->position = position;
    Add_Connected_Text_to_Button_of_PS(handle, c->shown, FONT_STANDARD, BLACK_CI, -1);
    Choices.push_back(std::move(c));
    return handle;
}

void Einw_Choice_Clear(int list) {
    Choice* c = Find_Choice(list);
    if (!c) return;
    c->texts.clear();
    c->colours.clear();
}

int Einw_Choice_Add(int list, const char* text, int colour) {
    Choice* c = Find_Choice(list);
    if (!c) return -1;
    c->texts.emplace_back(text ? text : "");
    c->colours.push_back(colour);
    return static_cast<int>(c->texts.size()) - 1;
}

int Einw_Choice_Count(int list) {
    Choice* c = Find_Choice(list);
    return c ? static_cast<int>(c->texts.size()) : 0;
}

const char* Einw_Choice_Text(int list, int row) {
    Choice* c = Find_Choice(list);
    if (!c || row < 0 || row >= static_cast<int>(c->texts.size())) return nullptr;
    return c->texts[static_cast<std::size_t>(row)].c_str();
}

void Einw_Choice_Refresh(int list) {
    Choice* c = Find_Choice(list);
    if (!c) return;
    const int row = c->position ? *c->position : -1;
    const bool valid = row >= 0 && row < static_cast<int>(c->texts.size());
    std::snprintf(c->shown, sizeof c->shown, "%s", valid ? c->texts[static_cast<std::size_t>(row)].c_str() : "");
    const int colour = valid ? c->colours[static_cast<std::size_t>(row)] : BLACK_CI;
    // The text beside the button may have become shorter: clear where the
    // old one stood while the list is on the screen.
    if (c->shown_width > 0) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        const int left = c->x + dx - c->dx0 + CHOICE_BUTTON_W + 3;
        const int top = c->y + dy - c->dy0;
        const int keep = pxQFgc();
        pxFgc(GetRWBColor(-1));
        pxRect(left, top, left + c->shown_width + 8, top + CHOICE_BUTTON_H - 1);
        pxFgc(keep);
    }
    c->shown_width = Gui_Text_Width_In_Font(c->shown, FONT_STANDARD);
    Add_Connected_Text_to_Button_of_PS(c->handle, c->shown, FONT_STANDARD, colour, -1);
}

int Einw_Choice_Pick(int list) {
    Choice* c = Find_Choice(list);
    if (!c || c->texts.empty() || !c->position) return 0;
    const int n = static_cast<int>(c->texts.size());
    const int visible = std::min(c->rows, n);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int list_w = c->width * Char_Cell() + 8 + 17;
    const int list_h = visible * 16 + 3;
    int x1 = c->x + dx - c->dx0 + CHOICE_BUTTON_W + 2;
    int y1 = c->y + dy - c->dy0 + CHOICE_BUTTON_H;
    int x2 = x1 + list_w + 3;
    int y2 = y1 + list_h + 3;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    int row = *c->position >= 0 && *c->position < n ? *c->position : -1;
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", 1, 1);
    Set_Windows_Break_Button(CANCEL_CODE);
    Set_ClickOutsideEvent_to_PS(CANCEL_CODE);
    const int items = Add_Stringlist_to_PS(x1 + 1, y1 + 1, 1, PICK_CODE, c->width, visible, n, &row);
    for (int i = 0; i < n; ++i)
        Fill_Stringlist_of_PS(items, c->texts[static_cast<std::size_t>(i)].c_str(), c->colours[static_cast<std::size_t>(i)]);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int code = CANCEL_CODE;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed()) code = CANCEL_CODE;
        if (code == PICK_CODE || code == CANCEL_CODE || code == -1) break;
    }
    Undefine_Prop_Sheet();
    if (code != PICK_CODE || row < 0 || row >= n) return 0;
    *c->position = row;
    Einw_Choice_Refresh(list);
    return 1;
}

void Einw_Choice_Reset() { Choices.clear(); }

void Einw_Forget_Pages() {
    Einw_Set_Page_Options(nullptr);
    Pages = Pages_State{};
    Einw_Choice_Reset();
}

int Einw_Fill_Action_Choice(int list) {
    Einw_Choice_Clear(list);
    int rows = 0;
    char text[64];
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        std::snprintf(text, sizeof text, "%d: %s", a->number, Txt_Trim_Static(a->name));
        Einw_Choice_Add(list, text, BLACK_CI);
        ++rows;
    }
    return rows;
}

int Einw_Action_Row(const Einw_Action* action) {
    if (!action) return 0;
    int row = 0;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next, ++row)
        if (a == action) return row;
    return -1;
}

int Einw_Offered_Row(const int* offered, int count, int value, int* shown) {
    int row = -1;
    for (int i = 0; i < count && row < 0; ++i)
        if (offered[i] == value) row = i;
    if (row < 0 && count > 0) row = 0;
    if (shown) *shown = row >= 0 ? offered[row] : -1;
    return row;
}

void Einw_Fill_Offered_Choice(int list, const int* offered, int count, const char* (*text)(int)) {
    Einw_Choice_Clear(list);
    for (int i = 0; i < count; ++i) Einw_Choice_Add(list, text(offered[i]), BLACK_CI);
}

// ---- Edits -----------------------------------------------------------------------------

int Einw_Take_Number(int field, double* value, int* number) {
    const double v = *value;
    if (std::isfinite(v) && v == static_cast<double>(*number)) return 0;
    const bool finite = std::isfinite(v);
    const double whole = finite ? std::trunc(v) : 0.0;
    if (!finite || whole > EINW_NUMBER_MAX) {
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
        Fill_Message("Die eingegebene Nummer ist ungültig!"_cp);
        Fill_Message("Zulässig sind ganze Zahlen von 1 bis 99999."_cp);
        Draw_Message();
    }
    if (!finite || whole > EINW_NUMBER_MAX || whole < EINW_NUMBER_MIN) {
        *value = *number;
        Change_Activity_PS(field, 1);
        return 0;
    }
    const int taken = static_cast<int>(whole);
    *value = taken;
    if (taken == *number) {
        Change_Activity_PS(field, 1);
        return 0;
    }
    *number = taken;
    return 1;
}

int Einw_Take_Name(char* typed, char* name, int width, TreeView_Element* const* item) {
    char trimmed[EINW_FOLDER_NAME_WIDTH + 1];
    std::snprintf(trimmed, sizeof trimmed, "%s", Txt_Trim_Static(typed));
    if (std::strcmp(trimmed, Txt_Trim_Static(name)) == 0) return 0;
    Einw_Replace_Apostrophes(typed);
    Einw_Store_Name(name, width, typed);
    Einw_Refresh_Tree(item);
    return 1;
}

void Einw_Refresh_Tree(TreeView_Element* const* item) {
    TreeView* tree = Einw_Settings.tree;
    if (!tree) return;
    const int buffering = pxBuff(-1);
    Einw_Clear_Tree();
    Einw_Build_Tree(0);
    tree = Einw_Settings.tree;
    if (tree) {
        redrawTreeView(tree);
        if (item && *item) showTreeViewElement(tree, *item, 1);
    }
    pxBuff(buffering);
}

void Einw_Hide_Current_Page() {
    if (Einw_Current_Action) Einw_Hide_Action_Page();
    if (Einw_Current_Folder) Einw_Hide_Folder_Page();
    if (Einw_Current_Loadcase) Einw_Hide_Loadcase_Page();
    if (Einw_Current_Imperfection) Einw_Hide_Imperfection_Page();
}

void Einw_Show_Current_Page() {
    if (Einw_Current_Action) Einw_Show_Action_Page(Einw_Current_Action);
    else if (Einw_Current_Folder) Einw_Show_Folder_Page(Einw_Current_Folder);
    else if (Einw_Current_Loadcase) Einw_Show_Loadcase_Page(Einw_Current_Loadcase);
    else if (Einw_Current_Imperfection) Einw_Show_Imperfection_Page(Einw_Current_Imperfection);
    else Einw_Show_Start_Page();
}

int Einw_Page_Event(int event) {
    if (event < EINW_EV_ACTION_NUMBER || event > EINW_EV_COLLECTIVE) return 0;
    if (Einw_Current_Action) return Einw_Action_Page_Event(event);
    if (Einw_Current_Folder) return Einw_Folder_Page_Event(event);
    if (Einw_Current_Loadcase) return Einw_Loadcase_Page_Event(event);
    if (Einw_Current_Imperfection) return Einw_Imperfection_Page_Event(event);
    return 0;
}
