// The property page of a load case.
#include "nachweise/actions/einw_pages_loadcase.h"

#include <cstdio>

#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_lookup.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_sort.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"
#include "support/txtkey.h"

namespace {

// The page's variables, bound to its widgets, and the widgets' handles;
// Page = Page_State{} puts them back as at the program's start.
struct Page_State {
    // Page variables.
    double number = 0;
    char name[28] = "";
    int action_pos = 0;
    int no_action = 0;
    int folder_pos = 0;
    int mode_pos = 0;
    int shown_mode = EINW_GROUP_ADDITIVE;
    int letter = 1;

    int h_number = 0;
    int h_name = 0;
    int h_action = 0;
    int h_no_action = 0;
    int h_folder = 0;
    int h_mode = 0;
    int h_letters[EINW_GROUP_COUNT] = {};
};
Page_State Page;

void Set_Letters(int state) {
    for (int h : Page.h_letters) Change_Activity_PS(h, state);
}

void Hide_All() {
    for (int h : {Page.h_number, Page.h_name, Page.h_action, Page.h_no_action, Page.h_folder, Page.h_mode})
        Change_Activity_PS(h, 0);
    Set_Letters(0);
}

}  // namespace

void Einw_Add_Loadcase_Widgets(int page_x, int page_y) {
    Einw_Set_Page_Origin(page_x, page_y);
    const int grey = Einw_Page_Grey();
    (void)grey;
    Page.h_number = Add_Float_to_PS(page_x + 272, page_y + 101, 4, EINW_EV_LOADCASE_NUMBER, "%4.0f", &Page.number);
    Page.h_name = Add_Text_to_PS(page_x + 328, page_y + 101, EINW_NAME_WIDTH, EINW_EV_LOADCASE_NAME, Page.name);
    Page.h_action = Einw_Add_Choice_List(page_x + 272, page_y + 164, EINW_EV_LOADCASE_ACTION, 29, 10, &Page.action_pos);
    Page.h_no_action = Add_Toggle_to_PS(page_x + 488, page_y + 145, EINW_EV_NO_ACTION, "", &Page.no_action);
    Page.h_folder = Einw_Add_Choice_List(page_x + 272, page_y + 210, EINW_EV_LOADCASE_FOLDER, 29, 10, &Page.folder_pos);
    Page.h_mode = Einw_Add_Choice_List(page_x + 350, page_y + 257, EINW_EV_GROUP_MODE, 10, 10, &Page.mode_pos);
    Einw_Fill_Offered_Choice(Page.h_mode, Einw_Pages.group_modes, Einw_Pages.group_mode_count, Einw_Group_Mode_Text);
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
        Page.h_letters[g] = Add_Alternativ_Button_to_PS(page_x + 276, page_y + 308 + 16 * g, &Page.letter,
                                                        RADIO_BUTTON_LAYOUT, 0, 1, g + 1, EINW_EV_GROUP_LETTER);
        Add_Connected_Text_to_Button_of_PS(Page.h_letters[g], Einw_Group_Names[g], FONT_STANDARD, BLACK_CI, -10000);
    }
    Hide_All();
    Einw_Clear_Page_Area(478);
    Einw_Current_Loadcase = nullptr;
}

int Einw_Show_Loadcase_Page(Einw_Loadcase* loadcase) {
    if (!loadcase) return 0;
    Einw_Hide_Current_Page();

    Page.number = loadcase->number;
    std::snprintf(Page.name, sizeof Page.name, "%s", Txt_Trim_Static(loadcase->name));
    Page.action_pos = Einw_Action_Row(loadcase->action);
    Page.no_action = loadcase->action ? 0 : 1;
    Page.mode_pos =
        Einw_Offered_Row(Einw_Pages.group_modes, Einw_Pages.group_mode_count, loadcase->group_mode, &Page.shown_mode);
    Page.letter = loadcase->group_letter;

    Einw_Clear_And_Frame_Page();
    Einw_Fill_Action_Choice(Page.h_action);
    Einw_Fill_Folder_List(Page.h_folder, nullptr, loadcase->action);
    Page.folder_pos = Einw_Get_Folder_Index(loadcase->folder);
    Einw_Fill_Offered_Choice(Page.h_mode, Einw_Pages.group_modes, Einw_Pages.group_mode_count, Einw_Group_Mode_Text);

    const int norm = Einw_Settings.view_norm;
    const bool has_action = loadcase->action != nullptr;
    const bool in_folder = loadcase->folder != nullptr;
    const int like_action = has_action ? 1 : -1;
    Change_Activity_PS(Page.h_number, 1);
    Change_Activity_PS(Page.h_name, 1);
    if (Einw_Pages.flags & EINW_OPT_NEED_ACTION) Change_Activity_PS(Page.h_no_action, has_action ? -1 : 1);
    else Change_Activity_PS(Page.h_no_action, 1);
    Change_Activity_PS(Page.h_action, like_action);
    Change_Activity_PS(Page.h_folder, (Einw_Pages.flags & EINW_OPT_NO_FOLDERS) ? -1 : like_action);
    Change_Activity_PS(Page.h_mode, norm == 5 || in_folder ? 0 : like_action);
    const int t = norm == 5 ? 0 : 1;
    int letters = has_action ? (Page.shown_mode == EINW_GROUP_ALTERNATIVE ? t : -t) : -t;
    if (in_folder) letters = 0;
    // The buttons keep a copy of their captions: bind the group names anew.
    for (int g = 0; g < EINW_GROUP_COUNT; ++g)
        Add_Connected_Text_to_Button_of_PS(Page.h_letters[g], Einw_Group_Names[g], FONT_STANDARD, BLACK_CI, -10000);
    Set_Letters(letters);
    for (int h : {Page.h_action, Page.h_folder, Page.h_mode}) Einw_Choice_Refresh(h);

    Einw_Page_Text(270, 92, "Lastfall   (Nummer und Bezeichnung)", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(271, 92, "Lastfall", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Line(270, 241, 538, 241, BLACK_CI);
    Einw_Page_Line(270, 132, 538, 132, BLACK_CI);
    Einw_Page_Text(270, 156, "gehört zur Einwirkung"_cp, FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(270, 202, "in Lastfallordner", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(506, 156, "keine", FONT_STANDARD, BLACK_CI, 0);
    if (!has_action || !in_folder) {
        if (norm == 5) {
            Einw_Page_Text(270, 271, "Ein Lastfall, der keinem brückenbau-"_cp, FONT_STANDARD, BLACK_CI, 0);
            Einw_Page_Text(270, 288, "spezifischen Lastfallordner zugeordnet", FONT_STANDARD, BLACK_CI, 0);
            Einw_Page_Text(270, 305, "ist, kann bei den Nachweisen nicht", FONT_STANDARD, BLACK_CI, 0);
            Einw_Page_Text(270, 322, "berücksichtigt werden!"_cp, FONT_STANDARD, BLACK_CI, 0);
        } else {
            Einw_Page_Text(270, 271, "Lastfalltyp:", FONT_STANDARD, BLACK_CI, 0);
            Einw_Page_Text(270, 301, "Gruppenzuordnung", FONT_STANDARD, BLACK_CI, 0);
        }
    } else {
        Einw_Page_Text(270, 268, "Lastfalltyp siehe Ordner", FONT_STANDARD, BLACK_CI, 0);
        Einw_Page_Picture(EINW_PIC_FOLDER, 270, 276);
        Einw_Page_Text(298, 290, Txt_Trim_Static(loadcase->folder->name), FONT_STANDARD, BLACK_CI, 0);
    }

    Einw_Current_Loadcase = loadcase;
    Einw_Set_Selected_Action(loadcase->action ? loadcase->action->id : -1);
    Einw_Set_Selected_Loadcase(loadcase->id);
    Einw_Set_Selected_Imperfection(-1);
    return (Einw_Pages.flags & EINW_OPT_NO_LOADCASES) || loadcase->id == Einw_Protected_Loadcase_Id ? 1 : 0;
}

void Einw_Hide_Loadcase_Page() {
    Hide_All();
    Einw_Clear_Page_Area(518);
    Einw_Current_Loadcase = nullptr;
}

int Einw_Loadcase_Page_Event(int event) {
    Einw_Loadcase* l = Einw_Current_Loadcase;
    if (!l) return 0;
    switch (event) {
        case EINW_EV_LOADCASE_NUMBER:
            if (Einw_Take_Number(Page.h_number, &Page.number, &l->number)) {
                Einw_Sort_Loadcases();
                Einw_Refresh_Tree(&l->tree_item);
            }
            return 1;
        case EINW_EV_LOADCASE_NAME:
            Einw_Take_Name(Page.name, l->name, EINW_NAME_WIDTH, &l->tree_item);
            return 1;
        case EINW_EV_LOADCASE_ACTION: {
            const int old = Page.action_pos;
            if (!Einw_Choice_Pick(Page.h_action) || Page.action_pos == old) return 1;
            l->action = Einw_Get_Action_At(Page.action_pos);
            l->folder = nullptr;
            Page.folder_pos = 0;
            Einw_Refresh_Tree(&l->tree_item);
            Einw_Show_Loadcase_Page(l);
            return 1;
        }
        case EINW_EV_NO_ACTION: {
            int saved = Page.action_pos;
            if (Page.no_action) {
                l->action = nullptr;
                l->folder = nullptr;
                Init_Message();
                Set_Message_Title("Warnung");
                Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
                for (const char* line : {"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                                         "nicht berücksichtigt werden!"_cp})
                    Fill_Message(line);
                Draw_Message();
            } else {
                l->action = Einw_Get_Action_At(Page.action_pos);
            }
            Einw_Show_Loadcase_Page(l);
            if (!l->action) {
                // Clearing the box again gives the former action back.
                Page.action_pos = saved;
                Einw_Choice_Refresh(Page.h_action);
            }
            Einw_Refresh_Tree(&l->tree_item);
            return 1;
        }
        case EINW_EV_GROUP_MODE: {
            if (!Einw_Choice_Pick(Page.h_mode)) return 1;
            const bool offered = Page.mode_pos >= 0 && Page.mode_pos < Einw_Pages.group_mode_count;
            const int mode = offered ? Einw_Pages.group_modes[Page.mode_pos] : 0;
            if (mode == l->group_mode) return 1;
            l->group_mode = mode;
            Einw_Set_Default_Group(mode, Einw_Default_Group_Letter());
            Einw_Show_Loadcase_Page(l);
            return 1;
        }
        case EINW_EV_GROUP_LETTER:
            if (Page.letter != l->group_letter && Page.letter >= 1 && Page.letter <= EINW_GROUP_COUNT) {
                l->group_letter = Page.letter;
                Einw_Set_Default_Group(Einw_Default_Group_Mode(), Page.letter);
            }
            return 1;
        case EINW_EV_LOADCASE_FOLDER: {
            if (!Einw_Choice_Pick(Page.h_folder)) return 1;
            Einw_Folder* folder = Page.folder_pos > 0 ? Einw_Find_Folder_By_Index(Page.folder_pos) : nullptr;
            if (folder == l->folder) return 1;
            l->folder = folder;
            Einw_Refresh_Tree(&l->tree_item);
            Einw_Show_Loadcase_Page(l);
            return 1;
        }
        default: return 0;
    }
}

void Einw_Forget_Loadcase_Page() { Page = Page_State{}; }
