// The sheet "Import / Export" of the stored load schemes. Its widgets are
// made once and switched with the tab; the texts of a tab stand in one view
// area under the widgets.
#include "nachweise/actions/einw_import_export.h"

#include <cstring>
#include <string>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_pages_info.h"
#include "nachweise/actions/einw_schemes.h"
#include "nachweise/actions/einw_sort.h"
#include "nachweise/actions/einw_tree.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"
#include "platform/treeview.h"
#include "support/txtkey.h"

namespace {

constexpr int TAB_COUNT = 4;
constexpr int LIST_WIDTH = 20;       // characters shown by the choice lists
constexpr int FIELD_WIDTH = 20;      // characters shown by the name fields
constexpr int CODE_NAME_FIELD = 100;
constexpr int CODE_LOAD_LIST = 200;
constexpr int CODE_DELETE_LIST = 400;

// Where the user left the sheet (its centre; unset: the screen's), and the
// tab shown last (1 save .. 4 delete).
struct Dialog_Place {
    bool set = false;
    int x = 0;
    int y = 0;
    int tab = 1;
};
Dialog_Place Dialog;

struct Widgets {
    int left, top;
    int area;
    int tabs[TAB_COUNT];
    int save_field, save_ok;
    int load_list, load_ok;
    int rename_list, rename_field;
    int delete_list, delete_button;
    int load_position, rename_position, delete_position;
    char save_name[EINW_SCHEME_NAME_INPUT + 1];
    char rename_name[EINW_SCHEME_NAME_INPUT + 1];
};

void Tell(const char* title, const char* text) {
    if (!text || !*text) return;
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
    Fill_Message(text);
    Draw_Message();
}

bool Has_Text(const char* name) {
    const char* trimmed = Txt_Trim_Static(name);
    return trimmed && *trimmed;
}

// The name of an entry in a name field: at most the field's width.
void Copy_Name(char* field, int position) {
    const Einw_Scheme_Entry* e = Einw_Scheme_At(position);
    const std::size_t n = e ? strnlen(e->name, EINW_SCHEME_NAME_INPUT) : 0;
    if (n) std::memcpy(field, e->name, n);
    field[n] = '\0';
}

int Clamp_Position(int position) {
    const int count = Einw_Settings.scheme_count;
    if (count <= 0) return 0;
    return position < 0 ? 0 : position >= count ? count - 1 : position;
}

void Fill_Lists(Widgets& w) {
    for (int list : {w.load_list, w.rename_list, w.delete_list}) {
        Truncate_Stringlist_of_PS(list, 0, 0);
        Resize_Stringlist_of_PS(list, Einw_Settings.scheme_count);
        for (int i = 0; i < Einw_Settings.scheme_count; ++i)
            Fill_Stringlist_of_PS(list, Einw_Scheme_At(i)->name, BLACK_CI);
    }
    w.load_position = Clamp_Position(w.load_position);
    w.rename_position = Clamp_Position(w.rename_position);
    w.delete_position = Clamp_Position(w.delete_position);
}

// A text line of the tab with one word set off in bold.
void Line(int area, int y, const char* before, const char* word = nullptr, const char* after = nullptr) {
    int x = 8;
    Area_Add_Text(area, x, y, before, AREA_FONT_STANDARD, BLACK_CI, 0);
    if (!word) return;
    x += Area_Text_Width_In_Font(before, AREA_FONT_STANDARD);
    Area_Add_Text(area, x, y, word, AREA_FONT_STANDARD | AREA_FONT_BOLD, BLACK_CI, 0);
    if (!after) return;
    x += Area_Text_Width_In_Font(word, AREA_FONT_STANDARD) + 1;
    Area_Add_Text(area, x, y, after, AREA_FONT_STANDARD, BLACK_CI, 0);
}

// The area's content pixels of a screen position relative to the sheet.
constexpr int AREA_DX = 14, AREA_DY = 70;

void Fill_Texts(int area, int tab) {
    Area_Clear(area);
    switch (tab) {
        case 1:
            Line(area, 16, "Sie können die aktuellen Definitionen"_cp);
            Line(area, 31, "von Einwirkungen und Lastfällen"_cp);
            Line(area, 46, "schreibtischbezogen ", "speichern", ".");
            Line(area, 146 - AREA_DY, "Bezeichnung");
            break;
        case 2:
            Line(area, 16, "Sie können bereits gespeicherte"_cp);
            Line(area, 31, "Definitionen ", "laden", ". Hierdurch werden");
            Line(area, 46, "die aktuellen Definitionen überschrieben."_cp);
            break;
        case 3:
            Line(area, 16, "Sie können bereits gespeicherte"_cp);
            Line(area, 31, "Definitionen ", "umbenennen", ".");
            Line(area, 146 - AREA_DY, "Auswahl");
            Line(area, 219 - AREA_DY, "aktuelle Bezeichnung");
            break;
        default:
            Line(area, 16, "Sie können gespeicherte Definitionen"_cp);
            Line(area, 31, "", "löschen"_cp, ", wenn Sie sie nicht mehr");
            Line(area, 46, "benötigen."_cp);
            break;
    }
}

// The strip's cell of each tab, drawn into the tab (the register draws its
// tabs anew whenever one is chosen).
void Draw_Strip(const Widgets& w) {
    for (int k = 0; k < TAB_COUNT; ++k) {
        const int x = w.left + 11 + 60 * k, y = w.top + 37;
        pxDrawPartialTransparentDIB("copysave.bmp", 56 * k, 0, 56 * k + 55, 25, x, y, x + 55, y + 25, 201, -1, 255,
                                    255, 255);
    }
    pxFlsh();
}

void Show_Tab(Widgets& w) {
    const int entries = Einw_Settings.scheme_count > 0 ? 1 : -1;
    const int on[4][2] = {{w.save_field, w.save_ok},
                          {w.load_list, w.load_ok},
                          {w.rename_list, w.rename_field},
                          {w.delete_list, w.delete_button}};
    for (int k = 0; k < TAB_COUNT; ++k)
        if (k != Dialog.tab - 1)
            for (int handle : on[k]) Change_Activity_PS(handle, 0);
    if (w.area >= 0) {
        Fill_Texts(w.area, Dialog.tab);
        Area_Update(w.area);
    }
    for (int handle : on[Dialog.tab - 1]) Change_Activity_PS(handle, Dialog.tab == 1 ? 1 : entries);
    Draw_Strip(w);
}

// Saving: 1 when the sheet is to close.
bool Save(Widgets& w) {
    if (!Has_Text(w.save_name)) {
        Tell("Hinweis", "Bitte wählen Sie eine lesbare Bezeichnung."_cp);
        return false;
    }
    if (Einw_Save_Scheme(w.save_name)) return true;
    Tell("Fehler", Einw_Scheme_Error());
    return false;
}

bool Confirm_Load() {
    if (!Einw_Action_List.head && !Einw_Loadcase_List.head) return true;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
    Fill_Message("Es sind bereits Einwirkungen und/oder Lastfälle"_cp);
    Fill_Message("definiert! Das gespeicherte Belastungsschema");
    Fill_Message("wird die aktuellen Definitionen überschreiben!"_cp);
    Fill_Message(" ");
    Fill_Message("Wenn bereits Lastbilder definiert sind, werden");
    Fill_Message("diese entweder gelöscht oder falsch zugeordnet."_cp);
    Fill_Message(" ");
    Fill_Message("Wollen Sie das wirklich?");
    return Answer_is_Yes(0) == 1;
}

// Loading: 1 when the structure was replaced.
bool Load(const Widgets& w) {
    if (Einw_Settings.scheme_count <= 0 || !Confirm_Load()) return false;
    if (Einw_Load_Scheme(w.load_position)) return true;
    Tell("Fehler", Einw_Scheme_Error());
    return false;
}

void Rename(Widgets& w) {
    if (Has_Text(w.rename_name) && !Einw_Rename_Scheme(w.rename_position, w.rename_name))
        Tell("Fehler", Einw_Scheme_Error());
    Fill_Lists(w);
    Copy_Name(w.rename_name, w.rename_position);
    Show_Tab(w);
}

void Delete(Widgets& w) {
    if (Einw_Settings.scheme_count <= 0) return;
    Init_Message();
    Set_Message_Title("Nachfrage");
    Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 0, 0, 0);
    Fill_Message("Eintrag wirklich löschen?"_cp);
    if (Answer_is_Yes(0) != 1) return;
    if (!Einw_Delete_Scheme(w.delete_position)) Tell("Fehler", Einw_Scheme_Error());
    Fill_Lists(w);
    Copy_Name(w.rename_name, w.rename_position);
    Show_Tab(w);
}

void Build_Sheet(Widgets& w) {
    const int x = w.left, y = w.top;
    const int reg = Add_Register_to_PS(x + 8, y + 34, x + 301, y + 248, y + 64);
    const char* comments[TAB_COUNT] = {"sichern", "laden", "umbenennen", "löschen"_cp};
    for (int k = 0; k < TAB_COUNT; ++k) {
        w.tabs[k] = Add_Member_to_Register(reg, x + 10 + 60 * k, x + 67 + 60 * k, 1, EINW_IE_TAB_SAVE + k);
        Set_Comment_to_Button_PS(w.tabs[k], comments[k]);
    }
    Set_Selected_Register_Member(w.tabs[Dialog.tab - 1]);
    w.area = Area_Create(x + AREA_DX, y + AREA_DY, x + 295, y + 244, 0, 0);
    if (w.area >= 0) Area_Set_Frameflag(w.area, 0);

    w.save_field = Add_Text_to_PS(x + 16, y + 152, FIELD_WIDTH, CODE_NAME_FIELD, w.save_name);
    Set_Text_Button_to_ScrollMode(w.save_field, EINW_SCHEME_NAME_INPUT);
    w.save_ok = Add_Single_Button_to_PS(x + 256, y + 212, 1, EINW_IE_SAVE, "", SYMBOLIC_OK_RASTER, 0);

    w.load_list = Add_Stringlist_to_PS(x + 16, y + 132, 1, CODE_LOAD_LIST, LIST_WIDTH, 5, EINW_SCHEME_MAX,
                                       &w.load_position);
    w.load_ok = Add_Single_Button_to_PS(x + 256, y + 212, 1, EINW_IE_LOAD, "", SYMBOLIC_OK_RASTER, 0);

    w.rename_list = Add_Stringlist_to_PS(x + 16, y + 152, 1, EINW_IE_RENAME_CHOICE, LIST_WIDTH, 3, EINW_SCHEME_MAX,
                                         &w.rename_position);
    w.rename_field = Add_Text_to_PS(x + 16, y + 224, FIELD_WIDTH, EINW_IE_RENAME, w.rename_name);
    Set_Text_Button_to_ScrollMode(w.rename_field, EINW_SCHEME_NAME_INPUT);

    w.delete_list = Add_Stringlist_to_PS(x + 16, y + 132, 1, CODE_DELETE_LIST, LIST_WIDTH, 5, EINW_SCHEME_MAX,
                                         &w.delete_position);
    w.delete_button = Add_Single_Button_to_PS(x + 256, y + 212, 1, EINW_IE_DELETE, "", SYMBOLIC_REMOVE_RASTER, 0);

    const int all[] = {w.save_field, w.save_ok, w.load_list, w.load_ok, w.rename_list, w.rename_field,
                       w.delete_list, w.delete_button};
    for (int handle : all) Change_Activity_PS(handle, 0);
    Fill_Lists(w);
}

}  // namespace

void Einw_Import_Export() {
    Einw_Read_Scheme_Index();
    const int buffering = pxBuff(-1);
    if (!Dialog.set) {
        Dialog.x = NPIXEL_X / 2;
        Dialog.y = NPIXEL_Y / 2;
        Dialog.set = true;
    }
    int x1 = Dialog.x - EINW_IE_HALF_LEFT, y1 = Dialog.y - EINW_IE_HALF_TOP;
    int x2 = Dialog.x + 154, y2 = Dialog.y + 127;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Import / Export", 12, 1);
    Set_Windows_Break_Button(EINW_IE_CLOSE);

    Widgets w{};
    w.left = x1;
    w.top = y1;
    std::memset(w.save_name, ' ', EINW_SCHEME_NAME_INPUT);
    Copy_Name(w.rename_name, 0);
    Build_Sheet(w);

    Activate_Prop_Sheet();
    Show_Tab(w);
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    bool loaded = false;
    for (bool open = true; open;) {
        const int code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed() || code == -1) break;
        switch (code) {
            case EINW_IE_TAB_SAVE: case EINW_IE_TAB_LOAD: case EINW_IE_TAB_RENAME: case EINW_IE_TAB_DELETE:
                Dialog.tab = code - EINW_IE_TAB_SAVE + 1;
                Show_Tab(w);
                break;
            case EINW_IE_CLOSE:
                open = false;
                break;
            case EINW_IE_SAVE:
                open = !Save(w);
                break;
            case EINW_IE_LOAD:
                loaded = Load(w);
                open = !loaded;
                break;
            case EINW_IE_RENAME_CHOICE:
                Copy_Name(w.rename_name, w.rename_position);
                Change_Activity_PS(w.rename_field, 1);
                break;
            case EINW_IE_RENAME:
                Rename(w);
                break;
            case EINW_IE_DELETE:
                Delete(w);
                break;
            default:
                break;
        }
    }
    if (w.area >= 0) Area_Delete(w.area);
    Undefine_Prop_Sheet();
    Dialog.x = x1 + EINW_IE_HALF_LEFT + dx;
    Dialog.y = y1 + EINW_IE_HALF_TOP + dy;
    if (!loaded) return;

    Einw_Clear_Tree();
    Einw_Sort_Actions();
    Einw_Build_Tree(0);
    if (Einw_Settings.tree) redrawTreeView(Einw_Settings.tree);
    Einw_Show_Start_Page();
}

void Einw_Forget_Import_Export_Place() { Dialog = Dialog_Place{}; }
