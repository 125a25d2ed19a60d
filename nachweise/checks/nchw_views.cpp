// The info panel, the type card and the option activity of check types.
#include "nachweise/checks/nchw_views.h"

#include <cstdio>
#include <string>

#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_types.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/sheetextra.h"
#include "support/strtool.h"
#include "support/txtkey.h"

Nchw_Info_Panel_Record Nchw_Info_Panel = NCHW_INFO_PANEL_AT_START;

namespace {

// Combination texts by mask 1..8: the panel's and the card's.
const char* Panel_Combination(int mask) {
    static const char* const texts[8] = {
        "für seltene Kombinationen"_cp,          "für häufige Kombinationen"_cp,
        "für seltene oder häufige Kombinationen"_cp, "für quasiständige Kombinationen"_cp,
        "für seltene oder quasiständige Kombinationen"_cp, "für häufige oder quasiständige Kombinationen"_cp,
        "für nicht-häufige Kombinationen"_cp,    "für frei wählbare Kombinationen"_cp};
    return mask >= 1 && mask <= 8 ? texts[mask - 1] : "";
}

// Draws text lines top to bottom into a rectangle, clipped to it.
struct Writer {
    int x, y, bottom;
    int green;
    void Heading(const char* text) {
        if (y > bottom) return;
        Pop_RFont(FONT_SMALL);
        pxFgc(green);
        pxText(x, y, text, -1);
        Push_RFont();
        y += 13;
    }
    void Line(const char* text, int colour = BLACK_CI) {
        if (!text || !*text || y > bottom) return;
        pxFgc(colour);
        pxText(x + 8, y, text, -1);
        y += 14;
    }
};

void Clear(int x1, int y1, int x2, int y2) {
    pxFgc(GetRWBColor(-1));
    pxRect(x1, y1, x2, y2);
}

}  // namespace

const char* Nchw_Material_Text(int material_mask) {
    switch (material_mask) {
        case 1: return "Stahlbeton";
        case 2: return "Stahl";
        case 3: return "Stahlbeton und Stahl";
        case 4: return "Holz";
        case 5: return "Stahlbeton und Holz";
        case 6: return "Stahl und Holz";
        case 7: return "Stahlbeton, Stahl und Holz";
        case 8: return "benutzerdefinierte Materialien";
        case 16: return "Stahlbeton (Brückenbau)"_cp;
        case 32: return "Aluminium";
        default: return "alle Materialien";
    }
}

const char* Nchw_Check_Kind_Text(const Nchw_Check_Type* type) {
    switch (type ? type->check_kind : 0) {
        case 1: return "Tragfähigkeitsnachweis"_cp;
        case 2: return "Gebrauchstauglichkeitsnachweis";
        case 3: return "Nachweistyp frei wählbar"_cp;
        default: return "Nachweistyp irrelevant";
    }
}

const char* Nchw_Combination_Text(int combination_mask) {
    static const char* const texts[8] = {"selten",       "häufig"_cp,   "selten oder häufig"_cp,
                                         "quasiständig"_cp, "selten oder quasiständig"_cp,
                                         "häufig oder quasiständig"_cp, "nicht-häufig"_cp, "frei wählbar"_cp};
    return combination_mask >= 1 && combination_mask <= 8 ? texts[combination_mask - 1] : "";
}

const char* Nchw_Rule_Text(int rule_mask) {
    switch (rule_mask) {
        case 1: return "DIN1055-100";
        case 2: return "Eurocode";
        case 4: return "DIN 18800";
        case 8: return "charakteristisch";
        case 16: return "DIN 1072";
        case 32: return "Brückenbau"_cp;
        default: return "einstellbar";
    }
}

const char* Nchw_Calc_Mode_Text(int calculation_mode) {
    switch (calculation_mode) {
        case 1: return "lineare Schnittgrößenberechnung"_cp;
        case 2: return "nichtlineare Schnittgrößenberechnung"_cp;
        default: return "keine Angaben";
    }
}

const char* Nchw_Extr_Allowance_Text(const Nchw_Check_Type* type) {
    if (!Nchw_Type_Allows_Extr(type)) return "Extremierungen nicht möglich"_cp;
    return Nchw_Type_Allows_Lkom(type) ? "Extremierungen erlaubt" : "Extremierungen erforderlich";
}

const char* Nchw_Lkom_Allowance_Text(const Nchw_Check_Type* type) {
    if (!Nchw_Type_Allows_Lkom(type)) return "Lastkollektive nicht möglich"_cp;
    return Nchw_Type_Allows_Extr(type) ? "Lastkollektive erlaubt" : "Lastkollektive erforderlich";
}

void Nchw_Option_Activity(const Nchw_Check_Type* type, const int* values, int* active) {
    if (!active) return;
    for (int i = 0; i < NCHW_MAX_OPTIONS; ++i) active[i] = 1;
    if (!type || !values) return;
    const int n = type->option_count < NCHW_MAX_OPTIONS ? type->option_count : NCHW_MAX_OPTIONS;
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < n; ++i) {
            const int controlling = type->options[i].controlling;
            if (controlling <= 0) continue;
            int on = 0;
            for (int k = 0; k < n; ++k)
                if (type->options[k].index == controlling) {
                    on = values[k] != 0 && active[k];
                    break;
                }
            if (active[i] != on) {
                active[i] = on;
                changed = true;
            }
        }
    }
}

void Nchw_Draw_Check_Type_Info() {
    const Nchw_Info_Panel_Record& p = Nchw_Info_Panel;
    Clear(p.x1, p.y1, p.x2, p.y2);
    const Nchw_Check* check = Nchw_Current_Check;
    if (!check || !check->type) return;
    const Nchw_Check_Type* type = check->type;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(p.x1, p.y1, p.x2, p.y2);
    const int keep = pxQFgc();
    Writer w{p.x1 + 4, p.y1 + 12, p.y2, Nearest_Color_Index(50, 170, 50)};
    if (!(check->flags & 1)) {
        Pop_RFont(0x11000);
        pxFgc(Nearest_Color_Index(255, 0, 0));
        pxText(w.x, w.y, "Der Nachweis ist deaktiviert!", -1);
        Push_RFont();
        w.y += 20;
    }
    w.Heading("NACHWEISTYP:");
    w.Line(Nchw_Material_Text(type->material_mask));
    w.Line(Str_Trim(type->description).c_str());
    w.Line(Nchw_Check_Kind_Text(type));
    if (type->check_kind == 2) w.Line(Panel_Combination(type->combination_mask));
    w.Heading("LASTKOMBINATIONEN:");
    w.Line(Nchw_Extr_Allowance_Text(type));
    w.Line(Nchw_Lkom_Allowance_Text(type));
    char rule[64];
    std::snprintf(rule, sizeof rule, "Kombinationsregel: %s", Nchw_Rule_Text(type->rule_mask));
    w.Line(rule);
    w.Heading("RECHENMODUS:");
    w.Line(Nchw_Calc_Mode_Text(type->calculation_mode));
    w.Heading("OPTIONALE EINSTELLUNGEN:");
    if (type->option_count <= 0) {
        w.Line("nicht vorhanden");
    } else {
        int active[NCHW_MAX_OPTIONS];
        Nchw_Option_Activity(type, check->options, active);
        const int grey = Nearest_Color_Index(144, 144, 144);
        const int n = type->option_count < NCHW_MAX_OPTIONS ? type->option_count : NCHW_MAX_OPTIONS;
        for (int i = 0; i < n && w.y <= w.bottom; ++i) {
            const Nchw_Option_Button& b = type->options[i];
            if (b.kind < 1 || b.kind > 3) continue;
            w.y += b.y_offset * 15 / 19;
            const int colour = active[i] ? BLACK_CI : grey;
            const int x = w.x + 8 + b.x_indent;
            pxFgc(colour);
            if (b.kind == 1 || b.kind == 2) {
                // The symbol in its state: a box or a diamond, filled when set.
                const bool set = b.kind == 1 ? check->options[i] != 0 : check->options[i] == b.value_or_font;
                pxLine(x, w.y - 8, x + 8, w.y - 8);
                pxLine(x, w.y, x + 8, w.y);
                pxLine(x, w.y - 8, x, w.y);
                pxLine(x + 8, w.y - 8, x + 8, w.y);
                if (set) pxRect(x + 2, w.y - 6, x + 6, w.y - 2);
                pxText(x + 14, w.y, b.text, -1);
            } else {
                pxText(x, w.y, b.text, -1);
            }
            w.y += 15;
        }
    }
    pxFgc(keep);
    pxView(vx1, vy1, vx2, vy2);
}

Nchw_Check_Type* Nchw_Filtered_Check_Type(int n) {
    int k = 0;
    for (Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) {
        if (Nchw_Check_Type_Filter && !Nchw_Check_Type_Filter(t->code)) continue;
        if (k++ == n) return t;
    }
    return Nchw_Check_Type_List.head;
}

void Nchw_Draw_Check_Type_Card(int x1, int y1, int x2, int y2, int n) {
    Nchw_Draw_Type_Card(Nchw_Filtered_Check_Type(n), x1, y1, x2, y2, 0);
}

void Nchw_Draw_Type_Card(const Nchw_Check_Type* type, int x1, int y1, int x2, int y2, int long_labels) {
    Clear(x1, y1, x2, y2);
    if (!type) return;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    const int keep = pxQFgc();
    Writer w{x1 + 4, y1 + 12, y2, Nearest_Color_Index(50, 170, 50)};
    char code[40];
    std::snprintf(code, sizeof code, "interne Nummer = %d", type->code);
    w.Heading("BEZEICHNUNG:");
    w.Line(Str_Trim(type->name).c_str());
    w.Line(Str_Trim(type->description).c_str());
    w.Line(code);
    w.Heading("MATERIAL:");
    w.Line(Nchw_Material_Text(type->material_mask));
    w.Heading(long_labels ? "KOMBINATIONSTYPEN:" : "KOMBI-TYPEN:");
    w.Line(Nchw_Extr_Allowance_Text(type));
    w.Line(Nchw_Lkom_Allowance_Text(type));
    w.Heading("NACHWEISTYP:");
    w.Line(Nchw_Check_Kind_Text(type));
    if (type->check_kind == 2) {
        w.Heading("KOMBINATION:");
        w.Line(Nchw_Combination_Text(type->combination_mask));
    }
    w.Heading(long_labels ? "KOMBINATIONSREGEL:" : "KOMBI-REGEL:");
    w.Line(Nchw_Rule_Text(type->rule_mask));
    w.Heading("OPTIONEN:");
    w.Line(type->option_count > 0 ? "einstellbar" : "keine");
    w.Heading("RECHENMODUS:");
    w.Line(Nchw_Calc_Mode_Text(type->calculation_mode));
    pxFgc(keep);
    pxView(vx1, vy1, vx2, vy2);
}

namespace {

// The first slot of the radio group of slot i (the slot itself for others).
int Group_Head(const Nchw_Check_Type* type, int i, int n) {
    if (type->options[i].kind != 2) return i;
    for (int k = 0; k < n; ++k)
        if (type->options[k].kind == 2 && type->options[k].group == type->options[i].group) return k;
    return i;
}

}  // namespace

int Nchw_Edit_Check_Options(const Nchw_Check_Type* type, int* values) {
    if (!type || !values) return 0;
    if (type->option_count <= 0) {
        Init_Message();
        Fill_Message("Für den aktuell ausgewählten"_cp);
        Fill_Message("Nachweis sind keine optionalen");
        Fill_Message("Einstellungen verfügbar"_cp);
        Draw_Message();
        return 0;
    }
    const int n = type->option_count < NCHW_MAX_OPTIONS ? type->option_count : NCHW_MAX_OPTIONS;
    int working[NCHW_MAX_OPTIONS] = {};
    int handle[NCHW_MAX_OPTIONS] = {};
    for (int i = 0; i < n; ++i) working[i] = values[i];
    const int width = type->option_sheet_width > 0 ? type->option_sheet_width : 170;
    const int height = type->option_sheet_height > 0 ? type->option_sheet_height : 90;
    int x1 = NPIXEL_X / 2 - width / 2, y1 = NPIXEL_Y / 2 - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, "Nachweisoptionen", 100, 1);
    int y = y1 + 46;
    for (int i = 0; i < n; ++i) {
        const Nchw_Option_Button& b = type->options[i];
        if (b.kind < 1 || b.kind > 3) continue;
        y += b.y_offset;
        const int x = x1 + b.x_indent + 15;
        if (b.kind == 3) {
            Draw_Funny_Text_to_PS(x, y + 10, b.text, b.value_or_font | FONT_STANDARD, 0);
        } else {
            // A check box looks like one; a radio button binds to its group's first slot.
            if (b.kind == 1) {
                handle[i] = Add_Toggle_to_PS(x, y, NCHW_OPTIONS_SLOT_CODE + i, "", &working[i]);
            } else {
                const int head = Group_Head(type, i, n);
                handle[i] = Add_Alternativ_Button_to_PS(x, y, &working[head], RADIO_BUTTON_LAYOUT, 0, 1,
                                                        b.value_or_font, NCHW_OPTIONS_SLOT_CODE + i);
            }
            Draw_Funny_Text_to_PS(x + 20, y + 12, b.text, -1, 0);
        }
        y += 19;
    }
    Add_Single_Button_to_PS(x1 + 10, y2 - 34, 1, NCHW_OPTIONS_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + width / 2 - 14, y2 - 34, 1, 0, 0, type->help_topic);
    Add_Single_Button_to_PS(x2 - 46, y2 - 34, 1, NCHW_OPTIONS_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    auto Update_Activity = [&] {
        int active[NCHW_MAX_OPTIONS];
        Nchw_Option_Activity(type, working, active);
        for (int i = 0; i < n; ++i)
            if (handle[i] > 0) Change_Activity_PS(handle[i], active[i] ? 1 : -1);
    };
    Activate_Prop_Sheet();
    Update_Activity();
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == NCHW_OPTIONS_OK || code == NCHW_OPTIONS_CANCEL || code < 0) break;
        const int i = code - NCHW_OPTIONS_SLOT_CODE;
        if (i < 0 || i >= n) continue;
        Update_Activity();
    }
    Undefine_Prop_Sheet();
    if (code != NCHW_OPTIONS_OK) return 0;
    for (int i = 0; i < n; ++i) {
        const int kind = type->options[i].kind;
        if (kind == 1) values[i] = working[i];
        else if (kind == 2) values[i] = Group_Head(type, i, n) == i ? working[i] : 0;
    }
    return 1;
}
