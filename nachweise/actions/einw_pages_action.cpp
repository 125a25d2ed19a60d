// The property page of an action.
#include "nachweise/actions/einw_pages_action.h"

#include <cstdio>

#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_lookup.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "nachweise/actions/einw_sort.h"
#include "nachweise/actions/einw_texts.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"
#include "support/gui.h"
#include "support/txtkey.h"

namespace {

constexpr int KLED_COUNT = 5;
constexpr int CATEGORY_Y[EINW_CATEGORY_COUNT] = {259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};

// The page's variables, bound to its widgets, and the widgets' handles;
// Page = Page_State{} puts them back as at the program's start.
struct Page_State {
    // Page variables.
    double number = 0;
    char name[28] = "";
    int kind = 1;
    int category = 11;
    int fatigue = 0;
    int kled = 2;
    int kled_auto = 1;

    // Widgets (0: not made).
    int h_number = 0;
    int h_name = 0;
    int h_fatigue = 0;
    int h_fatigue_hint = 0;
    int h_kled_auto = 0;
    int h_kled_list = 0;
    int h_kled_hint = 0;
    int kled_row = 453;
    // Fonts of the category captions the page draws itself (0: the button
    // draws its caption); a button draws its caption in the standard font
    // only.
    int own_caption_font[EINW_CATEGORY_COUNT] = {};
};
Page_State Page;

int Hint_Button(int x, int y, int code) {
    const int h = Add_Single_Button_to_PS(x, y, 1, code, "?", nullptr, 0);
    Change_Action_State_PS(h, 0);
    Reset_Button_Frame(h);
    return h;
}

void Set_Kled_Widgets(int state) {
    Change_Activity_PS(Page.h_kled_auto, state);
    Change_Activity_PS(Page.h_kled_list, state);
    Change_Activity_PS(Page.h_kled_hint, state);
}

void Hide_All() {
    Change_Activity_PS(Page.h_number, 0);
    Change_Activity_PS(Page.h_name, 0);
    for (int h : Einw_Kind_Buttons) Change_Activity_PS(h, 0);
    for (int h : Einw_Category_Buttons) Change_Activity_PS(h, 0);
    Change_Activity_PS(Page.h_fatigue, 0);
    Change_Activity_PS(Page.h_fatigue_hint, 0);
    Set_Kled_Widgets(0);
}

// The load-duration class of the current action from its kind and category.
void Derive_Kled(Einw_Action* a) {
    a->kled_class = Einw_Derived_Kled_Class(a->kind, a->category);
    Page.kled = a->kled_class;
    Einw_Choice_Refresh(Page.h_kled_list);
    Change_Activity_PS(Page.h_kled_list, -1);
}

void Warn(const char* const* lines, int n) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
    for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

void Hint(const char* title, const char* const* lines, int n) {
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(MESSAGE_SYMBOL_INFO, 0, 0, 0);
    for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

// Page x where the caption of a kind or category button starts, and the
// page's right edge that captions and side texts keep left of.
constexpr int CAPTION_X = 281 + 18;
constexpr int TEXT_RIGHT = 540;
constexpr int SIDE_GAP = 12;  // between a caption and a side text on its row
constexpr int FONTS_BY_WIDTH[3] = {FONT_STANDARD, FONT_NOTE, FONT_SMALL};

// The font of a category caption: the widest in which it ends inside the
// page (the narrowest when none does).
int Caption_Font(const char* caption) {
    for (int f : FONTS_BY_WIDTH)
        if (CAPTION_X + Gui_Text_Width_In_Font(caption, f) <= TEXT_RIGHT) return f;
    return FONTS_BY_WIDTH[2];
}


// The font of the group labels beside the category rows: the widest in
// which every label stands clear of the caption of its row.
int Group_Label_Font(const char* const* labels, const int* rows, int n) {
    for (int f : FONTS_BY_WIDTH) {
        bool clear = true;
        for (int i = 0; i < n; ++i) {
            const int caption_end = CAPTION_X + Gui_Text_Width_In_Font(Einw_Category_Captions[rows[i]], FONT_STANDARD);
            if (TEXT_RIGHT - Gui_Text_Width_In_Font(labels[i], f) < caption_end + SIDE_GAP) clear = false;
        }
        if (clear) return f;
    }
    return FONTS_BY_WIDTH[2];
}

// Side texts of the category rows under the view norm.
void Draw_Norm_Texts(int norm, int kind) {
    const int grey = Einw_Page_Grey();
    if (norm == 0) {
        const int colour = kind == 2 ? BLACK_CI : grey;
        // Each label stands right-aligned on the row of its group's shortest
        // caption, in a font that keeps it clear of that caption.
        static const char* const labels[2] = {"Nutzlast:", "Verkehrslast:"};
        static const int rows[2] = {2, 5};
        const int font = Group_Label_Font(labels, rows, 2);
        for (int i = 0; i < 2; ++i)
            Einw_Page_Text_Right(TEXT_RIGHT, CATEGORY_Y[rows[i]] + 11, labels[i], font, colour);
        return;
    }
    if (norm == 1) {
        Einw_Page_Text_Right(540, CATEGORY_Y[0] + 11, "Nutzlast", FONT_STANDARD,
                             kind == 1 || kind == 6 ? grey : BLACK_CI);
        Einw_Page_Text(400, CATEGORY_Y[3] + 11, "nicht gekennzeichnete", FONT_SMALL, BLACK_CI, 0);
        Einw_Page_Text(400, CATEGORY_Y[4] + 11, "Einträge verhalten sich"_cp, FONT_SMALL, BLACK_CI, 0);
        Einw_Page_Text(400, CATEGORY_Y[5] + 11, "wie veränderliche Lasten!"_cp, FONT_SMALL, BLACK_CI, 0);
        return;
    }
    if (norm < 2 || norm > 4) return;
    int y = 272;
    if (norm == 3 || norm == 4) {
        Einw_Page_Text(300, y, norm == 3 ? "DIN 1045 ('88)" : "DIN 1052 ('88)", FONT_STANDARD, BLACK_CI, 1);
        y += 18;
    }
    for (const char* line : {"Einstellungen zur", "Festlegung der", "Teilsicherheitsbeiwerte"}) {
        Einw_Page_Text(300, y, line, FONT_SMALL, BLACK_CI, 1);
        y += 14;
    }
    y += 8;
    const char* first = norm == 2   ? "nach DIN 18800 ist"
                        : norm == 3 ? "nach DIN 1045 ('88) ist"
                                    : "nach DIN 1052 ('88) ist";
    for (const char* line : {first, "eine Klassifizierung ", "veränderlicher Lasten"_cp, "nicht erforderlich."}) {
        Einw_Page_Text(300, y, line, FONT_SMALL, BLACK_CI, 0);
        y += 14;
    }
}

}  // namespace

void Einw_Add_Action_Widgets(int page_x, int page_y) {
    // The first of the page builders when a sheet is defined: the choice
    // lists of an earlier sheet are gone with it.
    Einw_Choice_Reset();
    Einw_Set_Page_Origin(page_x, page_y);
    Einw_Page_Grey();
    Page.h_number = Add_Float_to_PS(page_x + 271, page_y + 101, 3, EINW_EV_ACTION_NUMBER, "%3.0f", &Page.number);
    Page.h_name = Add_Text_to_PS(page_x + 329, page_y + 101, EINW_NAME_WIDTH, EINW_EV_ACTION_NAME, Page.name);
    for (int k = 0; k < EINW_KIND_COUNT; ++k)
        Einw_Kind_Buttons[k] = Add_Alternativ_Button_to_PS(page_x + 281, page_y + 140 + 15 * k, &Page.kind,
                                                           RADIO_BUTTON_LAYOUT, 0, 1, k + 1, EINW_EV_ACTION_KIND);
    for (int c = 0; c < EINW_CATEGORY_COUNT; ++c)
        Einw_Category_Buttons[c] = Add_Alternativ_Button_to_PS(page_x + 281, page_y + CATEGORY_Y[c], &Page.category,
                                                               RADIO_BUTTON_LAYOUT, 0, 1, c + 1,
                                                               EINW_EV_ACTION_CATEGORY);
    Page.h_fatigue = Page.h_fatigue_hint = Page.h_kled_auto = Page.h_kled_list = Page.h_kled_hint = 0;
    if (Einw_Fatigue_Switch) {
        Page.h_fatigue = Add_Toggle_to_PS(page_x + 281, page_y + 453, EINW_EV_FATIGUE, "Schwingungserzeugend nach EC2",
                                     &Page.fatigue);
        Page.h_fatigue_hint = Hint_Button(page_x + 515, page_y + 447, EINW_EV_FATIGUE_HINT);
    }
    if (Einw_Kled_Switch) {
        Page.kled_row = Einw_Fatigue_Switch ? 479 : 453;
        Page.h_kled_auto =
            Add_Toggle_to_PS(page_x + 325, page_y + Page.kled_row, EINW_EV_KLED_AUTO, "auto", &Page.kled_auto);
        Page.h_kled_list = Einw_Add_Choice_List(page_x + 380, page_y + Page.kled_row - 6, EINW_EV_KLED_CLASS, 7,
                                                KLED_COUNT, &Page.kled);
        static const char* const classes[KLED_COUNT] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
        for (const char* c : classes) Einw_Choice_Add(Page.h_kled_list, c, BLACK_CI);
        Page.h_kled_hint = Hint_Button(page_x + 515, page_y + Page.kled_row - 6, EINW_EV_KLED_HINT);
    }
    Einw_Set_Action_Type_Texts(1);
    Hide_All();
    Einw_Clear_Page_Area(478);
    Einw_Current_Action = nullptr;
}

int Einw_Show_Action_Page(Einw_Action* action) {
    if (!action) return 0;
    Einw_Hide_Current_Page();

    Page.number = action->number;
    std::snprintf(Page.name, sizeof Page.name, "%s", Txt_Trim_Static(action->name));
    Page.kind = action->kind;
    Page.category = action->category;
    Einw_Pages_Set_Default_Category(action->category);
    Page.fatigue = action->fatigue;
    Page.kled = action->kled_class;
    Page.kled_auto = action->kled_auto;
    // The buttons keep a copy of their captions: bind them anew for the norm,
    // a caption too long for the page in a narrower font.
    Einw_Set_Action_Type_Texts(1);
    for (int c = 0; c < EINW_CATEGORY_COUNT; ++c) {
        const int font = Caption_Font(Einw_Category_Captions[c]);
        Page.own_caption_font[c] = font != FONTS_BY_WIDTH[0] ? font : 0;
        if (Page.own_caption_font[c])
            Add_Connected_Text_to_Button_of_PS(Einw_Category_Buttons[c], "", FONT_STANDARD, BLACK_CI, -10000);
    }

    Einw_Clear_And_Frame_Page();
    Change_Activity_PS(Page.h_number, 1);
    Change_Activity_PS(Page.h_name, 1);
    Einw_Page_Text(270, 92, "Einwirkung   (Nummer und Bezeichnung)", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(271, 92, "Einwirkung", FONT_STANDARD, BLACK_CI, 0);

    const int norm = Einw_Settings.view_norm;
    Change_Activity_PS(Einw_Kind_Buttons[0], 1);
    Change_Activity_PS(Einw_Kind_Buttons[1], 1);
    if (norm == 5) {
        static const char* const lines[7] = {
            "Bei den Nachweisen im Brückenbau"_cp, "nach EC2-2, FB101/102 und DIN 1072/4227",
            "werden die überlagerungstechnischen"_cp, "Eigenschaften der Lastfälle allein"_cp,
            "über die Lastfallordner und deren"_cp, "brückenbauspezifischen Typisierungen"_cp,
            "gesteuert."};
        Einw_Page_Line(270, 253, 538, 253, BLACK_CI);
        for (int i = 0; i < 7; ++i) Einw_Page_Text(280, 275 + 15 * i, lines[i], FONT_STANDARD, BLACK_CI, 0);
        for (int k = 2; k < EINW_KIND_COUNT; ++k) Change_Activity_PS(Einw_Kind_Buttons[k], k == 4 || k == 5 ? 1 : -1);
        Page.category = 0;
        for (int h : Einw_Category_Buttons) Change_Activity_PS(h, -1);
        Change_Activity_PS(Page.h_fatigue, 0);
        Change_Activity_PS(Page.h_fatigue_hint, 0);
        Set_Kled_Widgets(0);
    } else {
        const bool k3 = norm == 0;
        const bool k4 = norm == 0 || norm == 3;
        const bool k5 = norm == 0;
        const bool k6 = norm == 0 || norm == 1 || norm == 2;
        const bool k7 = norm == 0;
        const bool kinds[5] = {k3, k4, k5, k6, k7};
        for (int k = 2; k < EINW_KIND_COUNT; ++k) Change_Activity_PS(Einw_Kind_Buttons[k], kinds[k - 2] ? 1 : -1);
        bool usable[EINW_CATEGORY_COUNT] = {};
        for (int c = 1; c <= EINW_CATEGORY_COUNT; ++c) {
            bool& on = usable[c - 1];
            if (norm == 0) on = c <= 8 ? Page.kind == 2 : (Page.kind == 2 || Page.kind == 4);
            else if (norm == 1) on = (c <= 3 || c == 7 || c == 8 || c == 11) && Page.kind != 1 && Page.kind != 6;
        }
        // A category that does not apply to the kind shows no choice; the
        // action keeps it.
        if (Page.category < 1 || Page.category > EINW_CATEGORY_COUNT || !usable[Page.category - 1]) Page.category = 0;
        for (int c = 0; c < EINW_CATEGORY_COUNT; ++c) {
            Change_Activity_PS(Einw_Category_Buttons[c], usable[c] ? 1 : -1);
            if (Page.own_caption_font[c])
                Einw_Page_Text(CAPTION_X, CATEGORY_Y[c] + 11, Einw_Category_Captions[c], Page.own_caption_font[c],
                               usable[c] ? BLACK_CI : Einw_Page_Grey(), 0);
        }
        Einw_Page_Line(270, 253, 538, 253, BLACK_CI);
        Einw_Page_Line(270, 128, 538, 128, BLACK_CI);
        Draw_Norm_Texts(norm, Page.kind);
        if (Page.h_fatigue || Page.h_kled_auto) Einw_Page_Line(270, 440, 538, 440, BLACK_CI);
        Change_Activity_PS(Page.h_fatigue, Page.h_fatigue ? 1 : 0);
        Change_Activity_PS(Page.h_fatigue_hint, Page.h_fatigue ? 1 : 0);
        if (Page.h_kled_auto) {
            Einw_Page_Text(281, Page.kled_row + 10, "KLED:", FONT_STANDARD, BLACK_CI, 0);
            Change_Activity_PS(Page.h_kled_auto, 1);
            Change_Activity_PS(Page.h_kled_hint, 1);
            Change_Activity_PS(Page.h_kled_list, Page.kled_auto ? -1 : 1);
            Einw_Choice_Refresh(Page.h_kled_list);
        }
    }

    Einw_Current_Action = action;
    Einw_Set_Selected_Action(action->id);
    Einw_Set_Selected_Loadcase(-1);
    Einw_Set_Selected_Imperfection(-1);
    return (Einw_Pages.flags & EINW_OPT_NO_ACTIONS) || action->id == Einw_Protected_Action_Id ? 1 : 0;
}

void Einw_Hide_Action_Page() {
    Hide_All();
    Einw_Clear_Page_Area(518);
    Einw_Current_Action = nullptr;
}

void Einw_Set_Action_Kind() {
    Einw_Action* a = Einw_Current_Action;
    if (!a || Page.kind == a->kind) return;
    a->kind = Page.kind;
    Einw_Show_Action_Page(a);
    const int norm = Einw_Settings.view_norm;
    if (norm >= 0 && norm <= 2 && Page.kind == 6) {
        static const char* const lines[8] = {
            "Sonderlasten sind der Untersuchung", "von Katastrophenzuständen vorbehalten!"_cp, " ",
            "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
            "geführt, so bewirken sie bei Anwendung"_cp, "der neuen Normen automatisch eine",
            "außergewöhnliche Bemessungssituation!"_cp};
        Warn(lines, 8);
    } else if (norm >= 0 && norm <= 2 && Page.kind == 7) {
        static const char* const lines[8] = {
            "Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
            "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
            "geführt, so bewirken sie bei Anwendung"_cp, "der neuen Normen automatisch eine",
            "Erdbebenbemessungssituation!"};
        Warn(lines, 8);
    }
    if (a->kled_auto) Derive_Kled(a);
}

void Einw_Set_Action_Category() {
    Einw_Action* a = Einw_Current_Action;
    if (!a || Page.category == a->category) return;
    a->category = Page.category;
    Einw_Pages_Set_Default_Category(Page.category);
    if (a->kled_auto) Derive_Kled(a);
}

void Einw_Set_Kled_Auto() {
    Einw_Action* a = Einw_Current_Action;
    if (!a) return;
    a->kled_auto = Page.kled_auto ? 1 : 0;
    if (a->kled_auto) Derive_Kled(a);
    else Change_Activity_PS(Page.h_kled_list, 1);
}

void Einw_Set_Fatigue_Flag() {
    if (Einw_Current_Action) Einw_Current_Action->fatigue = Page.fatigue ? 1 : 0;
}

void Einw_Set_Kled_Class() {
    if (Einw_Current_Action && Page.kled >= 0 && Page.kled < KLED_COUNT) Einw_Current_Action->kled_class = Page.kled;
}

void Einw_Show_Fatigue_Hint() {
    static const char* const lines[6] = {
        "Die Festlegung ist nur für den Ermüdungsnachweis"_cp, "nach Eurocode 2 (EN 1992-1) relevant!", " ",
        "Aktivieren Sie das Kontrollkästchen, wenn die"_cp, "aktuell ausgewählte Einwirkung zu den zyklischen,"_cp,
        "zur Ermüdung führenden Einwirkungen gehört."_cp};
    Hint("Ermüdungsrelevanz nach Eurocode 2"_cp, lines, 6);
}

void Einw_Show_Kled_Hint() {
    static const char* const lines[5] = {
        "Die Festlegung ist nur für den Tragfähigkeitsnachweis"_cp,
        "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
        "Ordnen Sie der aktuell ausgewählten Einwirkung die"_cp, "Klasse der Lasteinwirkungsdauer (KLED) zu."};
    Hint("Klasse der Lasteinwirkungsdauer", lines, 5);
}

int Einw_Action_Page_Event(int event) {
    Einw_Action* a = Einw_Current_Action;
    if (!a) return 0;
    switch (event) {
        case EINW_EV_ACTION_NUMBER:
            if (Einw_Take_Number(Page.h_number, &Page.number, &a->number)) {
                Einw_Sort_Actions();
                Einw_Refresh_Tree(&a->tree_item);
            }
            return 1;
        case EINW_EV_ACTION_NAME:
            Einw_Take_Name(Page.name, a->name, EINW_NAME_WIDTH, &a->tree_item);
            return 1;
        case EINW_EV_ACTION_KIND: Einw_Set_Action_Kind(); return 1;
        case EINW_EV_ACTION_CATEGORY: Einw_Set_Action_Category(); return 1;
        case EINW_EV_FATIGUE: Einw_Set_Fatigue_Flag(); return 1;
        case EINW_EV_KLED_CLASS:
            if (Einw_Choice_Pick(Page.h_kled_list)) Einw_Set_Kled_Class();
            return 1;
        case EINW_EV_KLED_AUTO: Einw_Set_Kled_Auto(); return 1;
        case EINW_EV_FATIGUE_HINT: Einw_Show_Fatigue_Hint(); return 1;
        case EINW_EV_KLED_HINT: Einw_Show_Kled_Hint(); return 1;
        default: return 0;
    }
}

void Einw_Forget_Action_Page() { Page = Page_State{}; }
