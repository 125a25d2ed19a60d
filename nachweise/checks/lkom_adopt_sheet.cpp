// The sheet "Übernahmemodus": the number of collectives, the adoption list
// with its refused entries, the explanation of the mode, the look at the
// generated collectives and the check box of the existing collectives.
#include "nachweise/checks/lkom_adopt_sheet.h"

#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_lkom_table.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"

static Lkom_Dialog_Choices Lkom_Dialog_Choices_Data;
int& Lkom_Keep_Existing = Lkom_Dialog_Choices_Data.keep_existing;

void Lkom_Reset_Dialog_Choices() { Lkom_Dialog_Choices_Data = Lkom_Dialog_Choices{}; }

Lkom_Dialog_Choices& Lkom_Get_Dialog_Choices() { return Lkom_Dialog_Choices_Data; }

namespace {

constexpr int SHEET_WIDTH = 428;
constexpr int SHEET_HEIGHT = 380;

constexpr int EVENT_SHOW = 2;
constexpr int EVENT_LIST = 5;
constexpr int EVENT_BOX = 6;
constexpr int EVENT_OK = 10;
constexpr int EVENT_BREAK = 11;

// The picture of the button (and of a stored rule in the checks window).
constexpr const char* PICTURE = "nchwgene.bmp";
constexpr int PICTURE_SIZE = 48;
const RWB_Image Picture_Face = {PICTURE_SIZE, PICTURE_SIZE, nullptr, 0};

// Centre of the sheet; the screen centre at the first call, then moved with
// the sheet.
int& Centre_X = Nchw_Sheet_Places_Data.adoption.x;
int& Centre_Y = Nchw_Sheet_Places_Data.adoption.y;

// Explanation beside the picture for the mode (2: nothing can be adopted).
void Explain(int area, int mode) {
    static const char* const now[] = {"Alle sich ergebenden Lastkollektive werden jetzt",
                                      "erzeugt und erscheinen sofort im Objektfenster",
                                      "der Nachweisverwaltung.",
                                      "Vorteil:  Lastkollektive können einzeln ausgewählt,"_cp,
                                      "nachbearbeitet oder gelöscht werden."_cp};
    static const char* const store[] = {"Im Objektfenster der Nachweisverwaltung erscheint",
                                        "das nebenstehende Symbol. Die Durchführung der"_cp,
                                        "Generierungsvorschrift erfolgt im Rechenprogramm.",
                                        "Vorteil:  Die Generierungsvorschrift kann zu einem",
                                        "späteren Zeitpunkt geändert werden."_cp};
    static const char* const neither[] = {"Es existiert im aktuell bearbeiteten Modul",
                                          "keine Methode, die so viele Lastkollektive", "verwalten kann.",
                                          "Verringern Sie die Anzahl der Lastkollektive!"};
    const char* const* lines = mode == LKOM_ADOPT_NOW ? now : mode == LKOM_ADOPT_STORE_RULE ? store : neither;
    const int count = mode == LKOM_ADOPT_NEITHER ? 4 : 5;
    Area_Clear(area);
    for (int i = 0; i < count; ++i)
        Area_Add_Text(area, 4, 14 + 14 * i, lines[i], FONT_STANDARD, BLACK_CI, 0);
    Area_Update(area);
}

void Draw_Picture(int button, int x, int y) {
    pxDrawTransparentDIB(PICTURE, x + 2, y + 2, x + 1 + PICTURE_SIZE, y + 1 + PICTURE_SIZE, 201, -1, 255, 0, 255);
    Snap_Colored_Layout_of_Single_Button(button);
}

}  // namespace

void Lkom_Adoption_Count_Line(int n, char* line, int size) {
    if (!line || size <= 0) return;
    const int maximum = Lkom_Get_Defaults_Record().max_collectives;
    if (n > maximum)
        std::snprintf(line, static_cast<std::size_t>(size), "über %d Lastkollektive."_cp, maximum);
    else
        std::snprintf(line, static_cast<std::size_t>(size), "%d Lastkollektive.", n);
}

int Lkom_Adoption_Sheet(const Nchw_Check* check, int n, int editing_rule) {
    const Lkom_Genrule_Defaults& limits = Lkom_Get_Defaults_Record();
    Lkom_Dialog_Choices& choices = Lkom_Dialog_Choices_Data;
    const int buffering = pxBuff(-1);
    if (Centre_X < 0) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
    }
    int x1 = Centre_X - SHEET_WIDTH / 2, y1 = Centre_Y - SHEET_HEIGHT / 2;
    int x2 = x1 + SHEET_WIDTH - 1, y2 = y1 + SHEET_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Übernahmemodus"_cp, 7, 1);
    Set_Windows_Break_Button(EVENT_BREAK);
    Set_KeyboardBreakEvent_to_PS(EVENT_BREAK);
    Set_ShortKeyOK_Returnvalue(EVENT_OK);

    const int rules_allowed = choices.stored_rules_allowed;
    int mode = Lkom_Initial_Adoption_Mode(n, editing_rule, rules_allowed);
    int delete_existing = 0;

    Draw_Funny_Text_to_PS(x1 + 20, y1 + 44, "Wählen Sie eine der folgenden Möglichkeiten"_cp, -1, 0);
    const bool offer_rule = limits.rule_limit > 0 && rules_allowed;
    int position = mode == LKOM_ADOPT_NEITHER ? -1 : mode;  // nothing chosen in mode 2
    const int list = Add_Stringlist_to_PS(x1 + 20, y1 + 52, 1, EVENT_LIST, 32, 2, 2, &position);
    Fill_Stringlist_of_PS(list, "Generierung jetzt durchführen"_cp, n <= limits.immediate_limit ? BLACK_CI : RED_CI);
    if (offer_rule)
        Fill_Stringlist_of_PS(list, "Generierungsvorschrift speichern", n <= limits.rule_limit ? BLACK_CI : RED_CI);

    Draw_Funny_Area_to_PS(5, x1 + 20, y1 + 100, x2 - 20, y1 + 152, 0);
    Draw_Funny_Text_to_PS(x1 + 30, y1 + 118, "Unter Berücksichtigung der aktuell definierten"_cp, -1, 0);
    Draw_Funny_Text_to_PS(x1 + 30, y1 + 132, "Einschränkungen ergeben sich"_cp, -1, 0);
    char count_line[64];
    Lkom_Adoption_Count_Line(n, count_line, sizeof count_line);
    Draw_Funny_Text_to_PS(x1 + 30, y1 + 146, count_line, -1, 1);

    const int px = x1 + 20, py = y1 + 162;
    const int show = Add_Single_Button_to_PS(px, py, 1, EVENT_SHOW, "", &Picture_Face, 0);
    Draw_Funny_Text_to_PS(x1 + 84, y1 + 180, "Klicken Sie auf das nebenstehende Symbol, um die", -1, 0);
    Draw_Funny_Text_to_PS(x1 + 84, y1 + 194, "sich aktuell ergebenden Lastkollektive einzusehen.", -1, 0);

    const int area = Area_Create(x1 + 20, y1 + 222, x2 - 20, y1 + 300, 0, 0);
    if (area >= 0) {
        Area_Set_Frameflag(area, 0);
        Area_Set_Background(area, -1);
    }
    const int box = Add_Toggle_to_PS(x1 + 20, y1 + 310, EVENT_BOX,
                                     "bestehende Lastkollektive zum Nachweis vorher löschen"_cp, &delete_existing);
    Add_Single_Button_to_PS(x1 + 16, y2 - 40, 1, EVENT_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + SHEET_WIDTH / 2 - 18, y2 - 40, 1, 0, 0, "LKOM_GENERATION");
    const int ok = Add_Single_Button_to_PS(x2 - 52, y2 - 40, 1, EVENT_OK, "", SYMBOLIC_OK_RASTER, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    Draw_Picture(show, px, py);
    const bool has_lkoms = check && check->lkom_head;
    Change_Activity_PS(box, has_lkoms ? 1 : -1);
    if (mode == LKOM_ADOPT_NEITHER) {
        Change_Activity_PS(list, -1);
        Change_Activity_PS(ok, -1);
        Change_Activity_PS(box, -1);
    }
    if (area >= 0) Explain(area, mode);
    pxFlsh();
    pxBuff(buffering);

    int result = -1;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == EVENT_BREAK || code < 0 || Wt_Frame_Closed()) break;
        if (code == EVENT_OK && mode != LKOM_ADOPT_NEITHER) {
            result = mode;
            break;
        }
        if (code == EVENT_LIST && mode != LKOM_ADOPT_NEITHER) {
            mode = Lkom_Choose_Adoption_Mode(position, n, editing_rule);
            position = mode;
            Change_Activity_PS(list, 1);
            if (area >= 0) Explain(area, mode);
        } else if (code == EVENT_SHOW) {
            Lkom_Make_Generated_List();
            Nchw_Current_Lkom = Lkom_Generated_Holder.lkom_head;
            Nchw_Show_Lkom_Overview();
            Nchw_Current_Lkom = nullptr;
        }
    }
    choices.keep_existing = delete_existing ? 0 : 1;
    Centre_X = x1 + dx + SHEET_WIDTH / 2;
    Centre_Y = y1 + dy + SHEET_HEIGHT / 2;
    if (area >= 0) Area_Delete(area);
    Undefine_Prop_Sheet();
    return result;
}

// ---- The adoption mode ----------------------------------------------------------

namespace {

void Say_Lines(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

}  // namespace

int Lkom_Initial_Adoption_Mode(int n, int editing_rule, int rules_allowed) {
    const Lkom_Genrule_Defaults& limits = Lkom_Get_Defaults_Record();
    const bool rule_fits = limits.rule_limit > 0 && rules_allowed && n <= limits.rule_limit;
    int mode = (editing_rule || rule_fits) ? LKOM_ADOPT_STORE_RULE : LKOM_ADOPT_NOW;
    if (n > limits.immediate_limit) {
        mode = LKOM_ADOPT_STORE_RULE;
        if (!rule_fits) mode = LKOM_ADOPT_NEITHER;
    }
    return mode;
}

int Lkom_Choose_Adoption_Mode(int mode, int n, int editing_rule) {
    if (mode != LKOM_ADOPT_NOW) return mode;
    if (n > Lkom_Get_Defaults_Record().immediate_limit) {
        const char* lines[] = {"Es ergeben sich zu viele"_cp, "Lastkollektive für die"_cp,
                               "ausgewählte Methode!"_cp};
        Say_Lines(lines, 3);
        return LKOM_ADOPT_STORE_RULE;
    }
    if (editing_rule) {
        const char* lines[] = {"Die Lastkollektive ergeben sich aus einer bereits"_cp,
                               "definierten Lastkollektiv-Generierungsvorschrift."_cp,
                               "Wenn Sie \"Generierung jetzt durchführen\" wählen,"_cp,
                               "werden die Lastkollektive erzeugt und die"_cp,
                               "Generierungsvorschrift aufgegeben."_cp};
        Say_Lines(lines, 5);
    }
    return LKOM_ADOPT_NOW;
}
