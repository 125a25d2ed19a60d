// The fastener dialog: the working copy of a sheathing's fastener fields,
// its page (kind, method, spacing and rows, catalogue size or free
// dimensions, options of the design rules) and the live design of the
// connection to the outer ribs with its capacities, spacings and the first
// problem found. The connection is filled by the panel analysis' own
// Fill_Panel_Connection from the working copy.
#include "panel/screens/fastener_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/vmdat.h"
#include "catalogues/kind_codes.h"
#include "connections/vm_axparam.h"
#include "connections/vm_codes.h"
#include "connections/vm_design.h"
#include "connections/vm_kser.h"
#include "connections/vm_predicates.h"
#include "connections/vm_texts.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "panel/analysis.h"
#include "panel/fastener_spacing.h"
#include "panel/input_rules.h"
#include "panel/matfactors.h"
#include "panel/sheathing_capacity.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/gui.h"

Fastener_Work_Record Fastener_Work;

namespace {

constexpr int CODE_HELP = 0;
constexpr int CODE_PAGE = 1;
constexpr int CODE_OK = 8;
constexpr int CODE_CANCEL = 9;

constexpr int FONT_BOLD = FONT_STANDARD | FONT_FLAG_BOLD;

constexpr int HALF_WIDTH = 403;  // the page (806 - 21 pixels) holds the results picture, 785 wide
constexpr int HALF_HEIGHT = 351;  // the page (702 - 87 pixels) holds the results picture down to 613

// The page's kinds: a family's first fastener kind stands for the family,
// whose class and letter are chosen beside it.
constexpr int KIND_NAIL = VMKAT_NAIL;
constexpr int KIND_STAPLE = VMKAT_STAPLE;
constexpr int KIND_WOOD_SCREW = VMKAT_SCREW_1A;
constexpr int KIND_SPECIAL_NAIL = VMKAT_SPECIAL_NAIL_1A;

// The SPAX and ASSY screws: kinds 11..15; the ASSY screws from 14 on.
bool Spax_Or_Assy(int kind) { return kind >= VMKAT_SPAX_COUNTERSUNK && kind <= VMKAT_ASSY_COUNTERSUNK; }

struct Colours {
    int background, warning, grey, head_1, head_2, body_1, body_2, options, results, green;
};
Colours Colour = {};

struct Dialog_State {
    bool placed;
    int centre_x, centre_y;
};
Dialog_State State = {};

// A project fastener that is in none of the catalogue's rows: shown with
// its own data and no row chosen until the user picks one; OK keeps the
// stored catalogue indices.
struct Off_Catalogue_State {
    bool on;
    int kind;              // the family it was opened with
    int product, size;     // the stored indices, written back unchanged
};
Off_Catalogue_State Off_Catalogue = {};

constexpr double SIZE_TOLERANCE = 1e-6;  // mm

// Enabling flags of the page, recomputed at every drawing.
struct Enabling {
    int on;
    int off;
    int spax;          // kinds 11..15
    int special_nail;  // "Sondernagel"
    int screw_letter;
    int special_class;
    int rope;          // raise_capacity_a
    int catalogue;     // diameter and length buttons
    int dims;          // d and l (and the fields that follow d)
    int head;          // d_k / crown width / d1 with a catalogue row without d_k
    int l_ef;
    int washer_auto;
    int washer_field;
    int washer_kind;
    int predrilled;
    int predrilled_large;  // special nails: "vorgebohrt mit d > d Kern"
    int spruce;
    int douglas;
};
Enabling Enabled = {};

Area_Choice_Entry Class_List[3] = {{0, "1 "}, {0, "2 "}, {0, "3 "}};
Area_Choice_Entry Letter_List[6] = {{0, "A "}, {0, "B "}, {0, "C "}, {0, "D "}, {0, "E "}, {0, "F "}};
Area_Choice_Entry Row_List[9] = {{0, "1 "}, {0, "2 "}, {0, "3 "}, {0, "4 "}, {0, "5 "},
                                 {0, "6 "}, {0, "7 "}, {0, "8 "}, {0, "9 "}};

// The page's colours (those of the columns as on the sheathing page),
// looked up at every drawing: the palette may have been set up anew since.
void Make_Colours(int area) {
    Colour.background = Area_Get_Background(area);
    Colour.warning = Nearest_RGB_Color(250, 80, 20);
    Colour.grey = Nearest_RGB_Color(190, 190, 190);
    Colour.head_1 = Nearest_RGB_Color(237, 230, 201);
    Colour.head_2 = Nearest_RGB_Color(230, 213, 183);
    Colour.body_1 = Nearest_RGB_Color(245, 243, 226);
    Colour.body_2 = Nearest_RGB_Color(240, 230, 213);
    Colour.options = Nearest_RGB_Color(255, 240, 206);
    Colour.results = Nearest_RGB_Color(240, 250, 235);
    Colour.green = Nearest_RGB_Color(10, 110, 10);
}

bool Annex() { return Vm_Annex_EC5 != nullptr; }
// The simplified method and the special nails: DIN 1052 or the German
// variant of the annex.
bool Special_Rules() { return !Vm_Annex_EC5 || Vm_Annex_EC5->variant != 0; }

void Text(int area, int x, int y, const char* text, int font = FONT_STANDARD, int colour = BLACK_CI) {
    Area_Add_Text(area, x, y, text, font, colour, 0);
}

// A check box whose text is grey while it is disabled.
void Check(int area, int x, int y, const char* text, int* state, int* enabled) {
    Area_Add_Check_Box(area, x, y, text, FONT_STANDARD, *enabled ? BLACK_CI : Colour.grey, state, enabled);
}

void Radio(int area, int x, int y, const char* text, int value, int* state, int* enabled) {
    Area_Add_Radio_Button(area, x, y, text, FONT_STANDARD, *enabled ? BLACK_CI : Colour.grey, value, state,
                          enabled);
}

// The x of a choice field of the width (in characters) that follows one at
// x on the same line, clear of its frame (which ends 25 pixels after its
// text cells) with a gap of 6 pixels.
int After_Choice(int x, int width_chars) {
    const int cells = width_chars * Area_Cell_Width();
    return x + cells + cells % 2 + 25 + 6 + 7;
}

// The right edge of a number field's frame at x whose format shows the
// digits given.
int Number_Field_End(int x, int digits) {
    int w = Area_Text_Width_In_Font(std::string(static_cast<std::size_t>(digits), '0').c_str(), FONT_STANDARD);
    return x + w + w % 2 + 7;
}

// A labelled dimension field "label  [field] mm" with an optional subscript.
void Dimension(int area, int y, const char* label, const char* subscript, double* value, const char* format,
               int* enabled) {
    const int colour = *enabled ? BLACK_CI : Colour.grey;
    Text(area, 290, y, label, FONT_STANDARD, colour);
    if (subscript) Text(area, 298, y + 3, subscript, FONT_SMALL, colour);
    Area_Add_Number_Field(area, 330, y, value, format, FONT_STANDARD, colour, enabled);
    Text(area, 395, y, "mm", FONT_STANDARD, colour);
}

// Start of the staple's crown-angle line in the dimension column.
constexpr int CROWN_LABEL_X = 260;
// Text x of the kind and method buttons (their glyphs 20 pixels left of it).
constexpr int KIND_X = 28;

// ---- Catalogue section --------------------------------------------------------------------

struct Kind_Layout {
    int kind;
    const char* picture;  // NULL: none
    int picture_x;
    bool second_lef;      // l_ef from the length's second value
    bool d1_from_row;
};
const Kind_Layout LAYOUTS[] = {
    {KIND_NAIL, "Nagel.bmp", 35, false, false},
    {KIND_STAPLE, nullptr, 35, false, false},
    {KIND_WOOD_SCREW, "Schraube.bmp", 35, false, true},
    {VMKAT_SPAX_COUNTERSUNK, "SPAX_Teil_Senk.bmp", 35, true, true},
    {VMKAT_SPAX_WASHER_HEAD, "SPAX_Teil_Teller.bmp", 35, true, true},
    {VMKAT_SPAX_FULL_THREAD, "SPAX_Voll.bmp", 20, true, true},
    {VMKAT_ASSY_CYLINDER_HEAD, "SPAX_Voll.bmp", 20, true, true},
    {VMKAT_ASSY_COUNTERSUNK, "SPAX_Voll.bmp", 20, true, true},
    {KIND_SPECIAL_NAIL, "SonderNagel.bmp", 20, true, false},
};

const Kind_Layout* Layout_Of(int kind) {
    for (const Kind_Layout& l : LAYOUTS)
        if (l.kind == kind) return &l;
    return nullptr;
}

// The diameter and length buttons; returns the catalogue row's d_k (0
// without a row) and copies the chosen size unless the parameters are free.
double Catalogue_Lists(int area, const Kind_Layout& layout, int* bottom) {
    Fastener_Work_Record& w = Fastener_Work;
    const VmKat_Pin_Table* table = VmKat_Get_Pin_Table(layout.kind);
    const int rows = table ? std::clamp(table->count, 0, VMKAT_TABLE_SLOTS) : 0;
    // A row picked (or another kind chosen) ends the fastener of its own.
    if (Off_Catalogue.on && (w.kind != Off_Catalogue.kind || w.fastener_product >= 0 || w.free_fastener_params)) {
        Off_Catalogue.on = false;
        w.fastener_size = 0;
    }
    if (!Off_Catalogue.on && (w.fastener_product < 0 || w.fastener_product >= rows)) w.fastener_product = 0;
    Text(area, 270, 70, "Durchmesser", FONT_BOLD);
    Text(area, 400, 70, "Länge"_cp, FONT_BOLD);
    char label[32];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(label, sizeof label, layout.kind == KIND_STAPLE ? "%.2lf mm" : "%.1lf mm",
                      table->records[i].d);
        Radio(area, 290, 90 + 18 * i, label, i, &w.fastener_product, &Enabled.catalogue);
    }
    *bottom = 90 + 18 * rows;
    if (Off_Catalogue.on) {
        // The project's own fastener: its values stay as they are.
        Text(area, 400, 90, "nicht aus dem", FONT_STANDARD, Colour.warning);
        Text(area, 400, 108, "Katalog", FONT_STANDARD, Colour.warning);
        return 0;
    }
    if (rows == 0) return 0;
    const VmKat_Pin_Record& row = table->records[w.fastener_product];
    const int lengths = std::clamp(row.n_l, 0, VMKAT_TABLE_SLOTS);
    if (w.fastener_size < 0 || w.fastener_size >= lengths) w.fastener_size = 0;
    for (int j = 0; j < lengths; ++j) {
        std::snprintf(label, sizeof label, "%.0lf mm", row.lengths[j]);
        Radio(area, 420, 90 + 18 * j, label, j, &w.fastener_size, &Enabled.catalogue);
    }
    *bottom = std::max(*bottom, 90 + 18 * lengths);
    if (!w.free_fastener_params && lengths > 0) {
        w.fastener_diameter = row.d;
        w.fastener_length = row.lengths[w.fastener_size];
        if (layout.d1_from_row) w.fastener_d1 = row.d1;
        if (layout.kind == KIND_WOOD_SCREW) w.fastener_effective_length = w.fastener_length;
        if (layout.second_lef) w.fastener_effective_length = row.l_ef[w.fastener_size];
        if (row.dk > 0 || layout.second_lef) w.fastener_head_diameter = row.dk;
    }
    return row.dk;
}

// The washer line of the screws: its diameter by hand or automatic.
void Washer_Line(int area, int y, int washer_type) {
    Fastener_Work_Record& w = Fastener_Work;
    if (w.kind == KIND_WOOD_SCREW) {
        Enabled.washer_auto = w.with_washer;
        Enabled.washer_field = w.with_washer && !w.washer_auto;
    } else {
        w.washer_auto = 1;
        Enabled.washer_auto = Enabled.washer_field = 0;
    }
    if (w.washer_auto) w.washer_diameter = Vm_Get_Washer_Diameter(w.fastener_diameter, washer_type);
    const int colour = w.with_washer ? BLACK_CI : Colour.grey;
    char line[64];
    std::snprintf(line, sizeof line, "%s - Unterlegscheibe (%s 3 d)", "\x8C", "\xF2");
    Text(area, 270, y, line, FONT_STANDARD, colour);
    Text(area, 290, y + 20, "d", FONT_STANDARD, colour);
    Text(area, 298, y + 23, "u", FONT_SMALL, colour);
    Area_Add_Number_Field(area, 330, y + 20, &w.washer_diameter, "%5.1f", FONT_STANDARD, colour,
                          &Enabled.washer_field);
    Text(area, 395, y + 20, "mm", FONT_STANDARD, colour);
    Area_Add_Check_Box(area, 290, y + 42, "automatisch", FONT_STANDARD, colour, &w.washer_auto,
                       &Enabled.washer_auto);
}

// The dimension column of the kind: catalogue lists, picture, fields.
void Dimension_Column(int area) {
    Fastener_Work_Record& w = Fastener_Work;
    const Kind_Layout* layout = Layout_Of(w.kind);
    if (!layout) return;
    Enabled.catalogue = !w.free_fastener_params;
    int y = 0;
    const double row_dk = Catalogue_Lists(area, *layout, &y);
    if (layout->picture) {
        Area_Add_Bitmap(area, layout->picture, layout->picture_x, 370, layout->picture_x + 153, 470, WHITE_CI);
        Area_Pin_Last_Bitmap(area);
    }
    Enabled.dims = w.free_fastener_params;
    Enabled.head = w.free_fastener_params || row_dk <= 0;
    y = std::max(y + 14, 200);
    const int k = w.kind;
    if (k == KIND_NAIL) {
        Enabled.l_ef = w.raise_capacity_a;
        if (!w.raise_capacity_a) w.fastener_effective_length = w.fastener_length;
        Check(area, 290, y, "freie Parameter", &w.free_fastener_params, &Enabled.on);
        Dimension(area, y + 22, "d", nullptr, &w.fastener_diameter, "%5.1f", &Enabled.dims);
        Dimension(area, y + 42, "l", nullptr, &w.fastener_length, "%5.1f", &Enabled.dims);
        Dimension(area, y + 62, "d", "k", &w.fastener_head_diameter, "%5.1f", &Enabled.head);
        Dimension(area, y + 82, "l", "ef", &w.fastener_effective_length, "%5.1f", &Enabled.l_ef);
    } else if (k == KIND_STAPLE) {
        Enabled.l_ef = 1;
        const char* crown = "Klammerrücken-Faserwinkel β"_cp;
        // Label, box (7 pixels around the field's text) and "°" kept apart
        // and inside the column, whatever width the font gives them.
        const int field_x = CROWN_LABEL_X + Area_Text_Width_In_Font(crown, FONT_STANDARD) + 6 + 7;
        Text(area, CROWN_LABEL_X, y, crown);
        Area_Add_Number_Field(area, field_x, y, &w.staple_crown_angle, "%4.1f", FONT_STANDARD, BLACK_CI, &Enabled.on);
        Text(area, field_x + Area_Text_Width_In_Font("0000", FONT_STANDARD) + 7 + 3, y, "°"_cp);
        Text(area, 270, y + 20, "f");
        Text(area, 276, y + 23, "uk", FONT_SMALL);
        Area_Add_Number_Field(area, 330, y + 20, &w.fastener_tensile_strength, "%5.0f", FONT_STANDARD, BLACK_CI,
                              &Enabled.on);
        Area_Set_Change_Callback(area, Clamp_Staple_Tensile_Strength);
        Text(area, 395, y + 20, "N/mm²"_cp);
        Check(area, 290, y + 42, "freie Parameter", &w.free_fastener_params, &Enabled.on);
        Dimension(area, y + 64, "d", nullptr, &w.fastener_diameter, "%5.2f", &Enabled.dims);
        Dimension(area, y + 84, "l", nullptr, &w.fastener_length, "%5.1f", &Enabled.dims);
        Dimension(area, y + 104, "br", nullptr, &w.fastener_head_diameter, "%5.1f", &Enabled.head);
        Dimension(area, y + 124, "l", "ef", &w.fastener_effective_length, "%5.1f", &Enabled.l_ef);
        // The field raises a smaller f_uk at once: the rule stands beside it.
        Text(area, 270, y + 150, "Klammern werden mindestens mit");
        Text(area, 270, y + 170, "f");
        Text(area, 276, y + 173, "uk", FONT_SMALL);
        Text(area, 292, y + 170, "= 800 N/mm² bemessen"_cp);
    } else if (k == KIND_WOOD_SCREW) {
        Enabled.l_ef = Enabled.dims;
        Text(area, 270, y, "f");
        Text(area, 276, y + 3, "uk", FONT_SMALL);
        Area_Add_Number_Field(area, 330, y, &w.fastener_tensile_strength, "%5.0f", FONT_STANDARD, BLACK_CI,
                              &Enabled.on);
        Text(area, 395, y, "N/mm²"_cp);
        Check(area, 290, y + 22, "mit Unterlegscheibe", &w.with_washer, &Enabled.on);
        Washer_Line(area, y + 44, 0);
        Check(area, 290, y + 108, "freie Parameter", &w.free_fastener_params, &Enabled.on);
        Dimension(area, y + 130, "d", nullptr, &w.fastener_diameter, "%5.1f", &Enabled.dims);
        Dimension(area, y + 150, "l", nullptr, &w.fastener_length, "%5.1f", &Enabled.dims);
        Dimension(area, y + 170, "d1", nullptr, &w.fastener_d1, "%5.1f", &Enabled.head);
        Dimension(area, y + 190, "d", "k", &w.fastener_head_diameter, "%5.1f", &Enabled.head);
        Dimension(area, y + 210, "l", "ef", &w.fastener_effective_length, "%5.1f", &Enabled.l_ef);
    } else if (k == KIND_SPECIAL_NAIL) {
        Enabled.l_ef = Enabled.dims;
        Enabled.head = Enabled.dims;
        Text(area, 270, y, "f");
        Text(area, 276, y + 3, "uk", FONT_SMALL);
        Area_Add_Number_Field(area, 330, y, &w.fastener_tensile_strength, "%5.0f", FONT_STANDARD, BLACK_CI,
                              &Enabled.on);
        Text(area, 395, y, "N/mm²"_cp);
        Check(area, 290, y + 22, "freie Parameter", &w.free_fastener_params, &Enabled.on);
        Dimension(area, y + 44, "d", nullptr, &w.fastener_diameter, "%5.1f", &Enabled.dims);
        Dimension(area, y + 64, "l", nullptr, &w.fastener_length, "%5.1f", &Enabled.dims);
        Dimension(area, y + 84, "d", "k", &w.fastener_head_diameter, "%5.1f", &Enabled.head);
        Dimension(area, y + 104, "l", "ef", &w.fastener_effective_length, "%5.1f", &Enabled.l_ef);
    } else {
        // The screw families 11 .. 15.
        Radio(area, 290, y, "Kohlenstoffstahl", 0, &w.stainless_steel, &Enabled.on);
        Radio(area, 290, y + 20, "rostfreier Stahl", 1, &w.stainless_steel, &Enabled.on);
        if (k == VMKAT_SPAX_WASHER_HEAD) {
            w.free_fastener_params = 0;
            Check(area, 290, y + 42, "freie Parameter", &w.free_fastener_params, &Enabled.off);
            Dimension(area, y + 64, "d", nullptr, &w.fastener_diameter, "%5.1f", &Enabled.off);
            Dimension(area, y + 84, "l", nullptr, &w.fastener_length, "%5.1f", &Enabled.off);
            Dimension(area, y + 104, "d1", nullptr, &w.fastener_d1, "%5.1f", &Enabled.off);
            Dimension(area, y + 124, "d", "k", &w.fastener_head_diameter, "%5.1f", &Enabled.off);
            Dimension(area, y + 144, "l", "ef", &w.fastener_effective_length, "%5.1f", &Enabled.off);
        } else {
            Check(area, 290, y + 42, "mit Unterlegscheibe", &w.with_washer, &Enabled.on);
            int line = y + 64;
            int washer_type = k == VMKAT_ASSY_CYLINDER_HEAD ? 0 : 3;
            if (k == VMKAT_ASSY_COUNTERSUNK) {
                Enabled.washer_kind = w.with_washer;
                Radio(area, 310, line, "gepresst", 1, &w.washer_kind, &Enabled.washer_kind);
                Radio(area, 410, line, "gedreht", 2, &w.washer_kind, &Enabled.washer_kind);
                washer_type = w.washer_kind;
                line += 22;
            }
            Washer_Line(area, line, washer_type);
        }
    }
}

// ---- Options column ----------------------------------------------------------------------------

// One option of the column: its check box, the hint under it and, for the
// increase of panels with shear-stiff edges, the three note lines.
struct Option_Entry {
    const char* text;
    int* state;
    int* enabled;
    int hint;
    bool notes;
};

constexpr int OPTION_TOP = 62;
constexpr int OPTION_BOTTOM = 505;  // the results band begins below
constexpr int OPTION_LEFT = 540;
constexpr int OPTION_RIGHT = 775;   // the visible width of the page area
constexpr int OPTION_PITCH = 20;

const char* const NOTE_LINES[3] = {"Bei Tafeln mit allseitig", "schubsteif verbundenen", "Plattenrändern"_cp};

// Breaks the text at blanks into lines of the font no wider than
// x2 - x1 - 10 pixels and draws them (area >= 0) from y1 at the pitch while
// they stay above y_limit; returns the number of lines.
int Wrapped(int area, int x1, int y1, int x2, int y_limit, int pitch, int colour, const char* text, int font);

// Draws the options top-down. Hints too long for the column in the page's
// font take the small one; should even that not fit, every hint is cut to
// the same number of lines, so that every check box shows.
void Draw_Options(int area, const Option_Entry* options, int count) {
    struct Style {
        int font, pitch;
    };
    const Style styles[2] = {{FONT_STANDARD, 17}, {FONT_SMALL, 13}};
    int lines[8] = {};
    int fixed = 0;
    for (int i = 0; i < count; ++i) fixed += OPTION_PITCH + (options[i].notes ? 3 * 17 + 4 : 0);
    Style style = styles[0];
    int cap = 100;
    for (const Style& candidate : styles) {
        style = candidate;
        int height = fixed;
        for (int i = 0; i < count; ++i) {
            lines[i] = options[i].hint ? Wrapped(-1, OPTION_LEFT, 0, OPTION_RIGHT, 100000, style.pitch, 0,
                                                 Vm_Get_Hint_Text(options[i].hint), style.font)
                                       : 0;
            height += style.pitch * lines[i];
        }
        if (OPTION_TOP + height <= OPTION_BOTTOM) break;
        if (style.font == FONT_SMALL) {
            for (cap = 12; cap > 1; --cap) {
                int capped = fixed;
                for (int i = 0; i < count; ++i) capped += style.pitch * std::min(lines[i], cap);
                if (OPTION_TOP + capped <= OPTION_BOTTOM) break;
            }
        }
    }
    int y = OPTION_TOP;
    for (int i = 0; i < count; ++i) {
        const Option_Entry& o = options[i];
        const int colour = *o.enabled ? BLACK_CI : Colour.grey;
        Check(area, OPTION_LEFT, y + 8, o.text, o.state, o.enabled);
        y += OPTION_PITCH;
        if (lines[i] > 0) {
            const int shown = std::min(lines[i], cap);
            Wrapped(area, OPTION_LEFT, y + 4, OPTION_RIGHT, y + 4 + style.pitch * (shown - 1), style.pitch, colour,
                    Vm_Get_Hint_Text(o.hint), style.font);
            y += style.pitch * shown;
        }
        if (o.notes) {
            for (const char* line : NOTE_LINES) {
                Text(area, OPTION_LEFT + 20, y + 9, line, FONT_STANDARD, colour);
                y += 17;
            }
            y += 4;
        }
    }
}

void Options_Column(int area, const Panel_Record& p, int s) {
    Fastener_Work_Record& w = Fastener_Work;
    const int k = w.kind;
    const int material = p.sheathing_ints.sheathing_material[s];
    const bool annex = Annex();
    const bool nail_like = k == KIND_NAIL || k == KIND_STAPLE || k == KIND_SPECIAL_NAIL;
    const char* raise_a = annex ? (nail_like ? "Fv,Rk gemäß 8.2.2(2) erhöhen"_cp : "Fv,Rk gemäß 8.2.3 erhöhen"_cp)
                                : "Rk gemäß 12.5.3 (9) erhöhen"_cp;
    const char* raise_b = annex ? "Fv,Rk gemäß 9.2.4.2 (5) erhöhen"_cp : "Rk gemäß 10.6 (4) erhöhen"_cp;
    const char* min_t = annex ? "Mindestdicke t nach Gleichung (8.18)" : "Mindestdicke t nach Gleichung (219)";
    const char* saturated = "Bauholz mit Fasersätigung (8.3.2(8))"_cp;
    const int nail_hint = material == MAT_FERMACELL ? VM_HINT_FERMACELL_INCREASE : VM_HINT_SPECIAL_NAIL_INCREASE;

    // Species options.
    const Panel_Header& h = p.header;
    auto timber = [](int m) { return Vm_Is_Solid_Timber(m) || m == MAT_BSH_DIN; };
    Enabled.spruce = timber(material) || timber(h.chord_material) || ((k >= VMKAT_SPAX_COUNTERSUNK && k <= VMKAT_SPAX_FULL_THREAD) && timber(h.rib_material));
    if (!annex && w.predrilled && Spax_Or_Assy(k)) Enabled.spruce = 0;
    Enabled.douglas = !w.predrilled && h.chord_material == MAT_NADELHOLZ;
    if (!Enabled.spruce) w.spruce_fir_pine = 0;
    if (!Enabled.douglas) w.douglas_fir = 0;
    Enabled.predrilled = 1;

    Option_Entry o[8];
    int n = 0;
    auto add = [&](const char* text, int* state, int* enabled, int hint = 0, bool notes = false) {
        o[n++] = {text, state, enabled, hint, notes};
    };
    if (k == KIND_NAIL) {
        add("vorgebohrt", &w.predrilled, &Enabled.predrilled);
        if (annex) add(saturated, &w.saturated_timber, &Enabled.on);
        add(min_t, &w.min_thickness_rule, &Enabled.on, VM_HINT_MIN_THICKNESS_8_18);
        add(raise_a, &w.raise_capacity_a, &Enabled.rope, nail_hint);
        add(raise_b, &w.raise_capacity_b, &Enabled.on, 0, true);
    } else if (k == KIND_STAPLE) {
        if (annex) add(saturated, &w.saturated_timber, &Enabled.on);
        add("geharzt", &w.resin_coated, &Enabled.on);
        add(raise_a, &w.raise_capacity_a, &Enabled.rope, nail_hint);
        add(raise_b, &w.raise_capacity_b, &Enabled.on, 0, true);
    } else if (k == KIND_WOOD_SCREW) {
        add(raise_a, &w.raise_capacity_a, &Enabled.rope, VM_HINT_SCREW_ROPE_INCREASE);
        if (w.fastener_diameter > 8.0) {
            w.predrilled = 1;
            Enabled.predrilled = 0;
        }
        add("vorgebohrt", &w.predrilled, &Enabled.predrilled);
        add(raise_b, &w.raise_capacity_b, &Enabled.on, 0, true);
    } else if (Spax_Or_Assy(k)) {
        add(raise_a, &w.raise_capacity_a, &Enabled.rope, VM_HINT_SCREW_ROPE_INCREASE);
        add(raise_b, &w.raise_capacity_b, &Enabled.on, 0, true);
        add(min_t, &w.min_thickness_rule, &Enabled.on, VM_HINT_MIN_THICKNESS_8_18);
        add("vorgebohrt", &w.predrilled, &Enabled.predrilled);
        if (k >= VMKAT_ASSY_CYLINDER_HEAD) add("Douglasie", &w.douglas_fir, &Enabled.douglas, VM_HINT_ASSY_DOUGLAS_SPACING);
        add("Fichte, Tanne, Kiefer", &w.spruce_fir_pine, &Enabled.spruce, VM_HINT_ASSY_SPECIES_8MM);
    } else if (k == KIND_SPECIAL_NAIL) {
        if (Special_Rules()) {
            if (w.predrilled_small) w.predrilled = 0;
            Enabled.predrilled_large = !w.predrilled_small;
            add("vorgebohrt mit d > d Kern", &w.predrilled, &Enabled.predrilled_large);
            static char small[64];
            std::snprintf(small, sizeof small, "vorgebohrt mit d %s d Kern", "\xF3");
            add(small, &w.predrilled_small, &Enabled.on, VM_HINT_PREDRILL_CORE_70);
        }
        add(raise_a, &w.raise_capacity_a, &Enabled.rope, nail_hint);
        add(min_t, &w.min_thickness_rule, &Enabled.on, VM_HINT_MIN_THICKNESS_8_18);
        add(raise_b, &w.raise_capacity_b, &Enabled.on, 0, true);
    }
    Draw_Options(area, o, n);
}

// ---- Kind and method column ---------------------------------------------------------------------

void Kind_Column(int area, const Panel_Record& p, int s) {
    Fastener_Work_Record& w = Fastener_Work;
    const int material = p.sheathing_ints.sheathing_material[s];
    const bool gypsum = material == MAT_GIPSKARTON || material == MAT_FERMACELL;
    Enabled.spax = !gypsum;
    Enabled.special_nail = Special_Rules();
    struct Kind_Button {
        const char* text;
        int value;
        int* enabled;
    } const buttons[] = {
        {"Nagel", KIND_NAIL, &Enabled.on},
        {"Klammer", KIND_STAPLE, &Enabled.on},
        {"Holzschraube", KIND_WOOD_SCREW, &Enabled.on},
        {"SPAX Senkkopf Teilgewinde", VMKAT_SPAX_COUNTERSUNK, &Enabled.spax},
        {"SPAX Tellerkopf Teilgewinde", VMKAT_SPAX_WASHER_HEAD, &Enabled.spax},
        {"SPAX Senkkopf Vollgewinde", VMKAT_SPAX_FULL_THREAD, &Enabled.spax},
        {"ASSY-plus VG Zylinderkopf", VMKAT_ASSY_CYLINDER_HEAD, &Enabled.spax},
        {"ASSY-plus VG Senkfrästaschenkopf"_cp, VMKAT_ASSY_COUNTERSUNK, &Enabled.spax},
        {"Sondernagel", KIND_SPECIAL_NAIL, &Enabled.special_nail},
    };
    // The kinds and methods stand at KIND_X, so that the longest screw name
    // ends clear of the column's right edge at 255.
    for (int i = 0; i < 9; ++i)
        Radio(area, KIND_X, 70 + 20 * i, buttons[i].text, buttons[i].value, &w.kind, buttons[i].enabled);
    for (Area_Choice_Entry& e : Class_List) e.colour = BLACK_CI;
    for (Area_Choice_Entry& e : Letter_List) e.colour = BLACK_CI;
    for (Area_Choice_Entry& e : Row_List) e.colour = BLACK_CI;
    if (!gypsum) {
        Enabled.screw_letter = w.kind == KIND_WOOD_SCREW && !w.with_washer;
        // While another kind is chosen the screw fields show copies, so that
        // their shorter lists do not touch the special nails' classes.
        static int shown_class, shown_letter;
        const bool screw = w.kind == KIND_WOOD_SCREW;
        shown_class = std::clamp(w.capacity_class, 0, 2);
        shown_letter = std::clamp(w.letter_class, 0, 2);
        Area_Add_Choice_Field(area, 150, 110, Class_List, FONT_STANDARD, 2, 3, screw ? &w.capacity_class : &shown_class,
                              &Enabled.off);
        Area_Add_Choice_Field(area, After_Choice(150, 2), 110, Letter_List, FONT_STANDARD, 2, 3,
                              screw ? &w.letter_class : &shown_letter, &Enabled.screw_letter);
    }
    if (Enabled.special_nail) {
        Enabled.special_class = w.kind == KIND_SPECIAL_NAIL;
        Area_Add_Choice_Field(area, 150, 230, Class_List, FONT_STANDARD, 2, 3, &w.capacity_class,
                              &Enabled.special_class);
        Area_Add_Choice_Field(area, After_Choice(150, 2), 230, Letter_List, FONT_STANDARD, 2, 6, &w.letter_class,
                              &Enabled.special_class);
    }

    // Method by rule set.
    struct Method_Line {
        const char* text;
        int value;  // -1: a text line
    };
    static const Method_Line din[] = {{"Vereinfachter Nachweis", 0}, {"Genauer Nachweis", 1},
                                      {"nach DIN 1052, G.2", -1},     {"Bemessungswerte-Verfahren", 2},
                                      {"(mit fhd und Myd rechnen)", -1}};
    static const Method_Line recommended[] = {{"Genauer Nachweis", 1},
                                              {"nach DIN EN 1995, 8.2.2", -1},
                                              {"Bemessungswerte-Verfahren", 2},
                                              {"(mit fhd und Myd rechnen)", -1}};
    static const Method_Line german[] = {{"Vereinfachter Nachweis nach NAD", 0}, {"Genauer Nachweis", 1},
                                         {"nach DIN EN 1995, 8.2.2", -1},        {"Bemessungswerte-Verfahren", 2},
                                         {"(mit fhd und Myd rechnen)", -1}};
    const Method_Line* lines = din;
    int count = 5;
    if (Annex()) {
        lines = Vm_Annex_EC5->variant == 0 ? recommended : german;
        count = Vm_Annex_EC5->variant == 0 ? 4 : 5;
    }
    int y = 262;
    for (int i = 0; i < count; ++i) {
        if (lines[i].value < 0) {
            Text(area, KIND_X + 20, y - 3, lines[i].text);
            y += 16;
        } else {
            Radio(area, KIND_X, y, lines[i].text, lines[i].value, &w.verification_method, &Enabled.on);
            y += 18;
        }
    }

    // Spacing and rows.
    y = std::max(y + 8, 352);
    Text(area, 12, y, "a");
    Text(area, 20, y + 3, "v", FONT_SMALL);
    Area_Add_Number_Field(area, 40, y, &w.fastener_spacing, "%5.1f", FONT_STANDARD, BLACK_CI, &Enabled.on);
    Area_Set_Change_Callback(area, Clamp_Fastener_Spacing);
    // "mm" clear of the field's frame, the row count after it, then its word.
    const int unit_x = Number_Field_End(40, 5) + 6;
    Text(area, unit_x, y, "mm");
    const int rows_x = unit_x + Area_Text_Width_In_Font("mm", FONT_STANDARD) + 20;
    Area_Add_Choice_Field(area, rows_x, y, Row_List, FONT_STANDARD, 2, 9, &w.fastener_rows, &Enabled.on);
    Text(area, After_Choice(rows_x, 2) - 7, y, "- reihig");
}

// ---- Design and results ------------------------------------------------------------------------

// Puts the working copy into the panel's fastener fields of sheathing s.
void Store_Work(Panel_Record& p, int s) {
    const Fastener_Work_Record& w = Fastener_Work;
    Panel_Header& h = p.header;
    Sheathing_Ints& si = p.sheathing_ints;
    Sheathing_Values& sv = p.sheathing_values;
    Fastener_Codes& fc = p.fastener_codes;
    fc.fastener_rows[s] = static_cast<unsigned>(w.fastener_rows);
    fc.predrilled[s] = static_cast<unsigned>(w.predrilled);
    fc.resin_coated[s] = static_cast<unsigned>(w.resin_coated);
    fc.stainless_steel[s] = static_cast<unsigned>(w.stainless_steel);
    si.predrilled_small[s] = w.predrilled_small;
    h.fastener_product[s] = Off_Catalogue.on ? Off_Catalogue.product : w.fastener_product;
    h.fastener_size[s] = Off_Catalogue.on ? Off_Catalogue.size : w.fastener_size;
    h.free_fastener_params[s] = w.free_fastener_params;
    h.with_washer[s] = w.with_washer;
    h.washer_auto[s] = w.washer_auto;
    h.washer_kind[s] = w.washer_kind;
    h.capacity_class[s] = w.capacity_class;
    h.letter_class[s] = w.letter_class;
    si.raise_capacity_a[s] = w.raise_capacity_a;
    si.raise_capacity_b[s] = w.raise_capacity_b;
    si.min_thickness_rule[s] = w.min_thickness_rule;
    si.saturated_timber[s] = w.saturated_timber;
    si.verification_method[s] = w.verification_method;
    sv.staple_crown_angle[s] = w.staple_crown_angle;
    sv.fastener_tensile_strength[s] = w.fastener_tensile_strength;
    sv.fastener_diameter[s] = w.fastener_diameter;
    sv.fastener_d1[s] = w.fastener_d1;
    sv.fastener_length[s] = w.fastener_length;
    sv.fastener_head_diameter[s] = w.fastener_head_diameter;
    sv.fastener_effective_length[s] = w.fastener_effective_length;
    sv.washer_diameter[s] = w.washer_diameter;
    sv.fastener_spacing[s] = w.fastener_spacing;
    h.spruce_fir_pine = w.spruce_fir_pine;
    h.douglas_fir = w.douglas_fir;
    const int code = Fastener_Type_Code(w.kind, w.capacity_class, w.letter_class);
    // A class pair without a kind keeps the stored kind.
    if (code >= 0) fc.fastener_kind[s] = static_cast<unsigned>(code);
}

// What the spacing rules say of the working copy: the verdict on the
// outer ribs (the cells shown) and the first problem on any of the four
// frame members, judged by the analysis' own rules.
struct Page_Spacings {
    Spacing_Verdict outer;
    Spacing_Fault fault;
};
Page_Spacings Spacings = {};

// The connection of the working copy with frame member k, filled as the
// panel analysis fills it (from Panel_Data, which holds the working copy
// for the moment) with the page's own fixed fields.
void Page_Connection(int s, int k, Vm_Connection* c) {
    Fill_Panel_Connection(Panel_Data, c, s, 2, k, 0);
    Vm_Set_Fastener_Page_Defaults(c);
    if (!Fastener_Work.with_washer) c->washer_diameter = -1.0;
}

// Designs the working copy's connection to the outer ribs into result (its
// code is returned) and, for the spacing rules, those to the other members;
// fills Spacings.
int Design(Panel_Record& p, int s, Vm_Result* result) {
    Panel_Record* saved = nullptr;
    if (&p != &Panel_Data) {
        saved = new Panel_Record;
        std::memcpy(static_cast<void*>(saved), &Panel_Data, sizeof Panel_Data);
        std::memcpy(static_cast<void*>(&Panel_Data), &p, sizeof Panel_Data);
    }
    const Panel_Header h = Panel_Data.header;
    const Sheathing_Ints si = Panel_Data.sheathing_ints;
    const Sheathing_Values sv = Panel_Data.sheathing_values;
    const Fastener_Codes fc = Panel_Data.fastener_codes;

    // gamma_M of the sheathings and ribs for the page, and empty code lists.
    Get_Panel_Material_Factors(Panel_Data, 0);
    Store_Work(Panel_Data, s);
    Panel_Data.fastener_codes.fastener_kind[s] =
        static_cast<unsigned>(Fastener_Type_Code(Fastener_Work.kind, Fastener_Work.capacity_class,
                                                 Fastener_Work.letter_class));
    // The other members first: the outer ribs' design is the one whose
    // gamma_M and code lists the page keeps.
    Vm_Result members[4];
    for (int k = 3; k >= 1; --k) {
        Vm_Connection other;
        Page_Connection(s, k, &other);
        Vm_Reset_Result(&members[k]);
        Vm_Design_Connection(other, &members[k]);
    }
    Get_Panel_Material_Factors(Panel_Data, 0);
    Vm_Connection c;
    Page_Connection(s, MEMBER_OUTER_RIBS, &c);
    const double gammas[3] = {Panel_Data.gamma_m[0], Panel_Data.gamma_m[1], Panel_Data.gamma_m[2]};
    Vm_Reset_Result(result);
    const int code = Vm_Design_Connection(c, result);
    members[MEMBER_OUTER_RIBS] = *result;
    Judge_Sheathing_Spacings(Panel_Data, s, members, &Spacings.fault, nullptr);
    Spacing_Case outer;
    Panel_Spacing_Case(Panel_Data, s, MEMBER_OUTER_RIBS, *result, &outer);
    Judge_Fastener_Spacings(outer, &Spacings.outer);

    Panel_Data.header = h;
    Panel_Data.sheathing_ints = si;
    Panel_Data.sheathing_values = sv;
    Panel_Data.fastener_codes = fc;
    if (saved) {
        std::memcpy(static_cast<void*>(&Panel_Data), saved, sizeof Panel_Data);
        delete saved;
    }
    std::memcpy(p.gamma_m, gammas, sizeof gammas);
    return code;
}

// Columns of the spacing cells: a1, a2, a3,c, a3,t, a4,c, a4,t.
constexpr int SPACING_COLUMNS[6] = {200, 237, 274, 311, 348, 385};

void Spacing_Row(int area, int y, const double* a, const int* warn) {
    // The result's order: a1, a2, a3,t, a3,c, a4,t, a4,c.
    static const int columns[6] = {SPACING_COLUMNS[0], SPACING_COLUMNS[1], SPACING_COLUMNS[3],
                                   SPACING_COLUMNS[2], SPACING_COLUMNS[5], SPACING_COLUMNS[4]};
    char text[32];
    for (int i = 0; i < 6; ++i) {
        int colour = warn[i] ? Colour.warning : Colour.green;
        if (i == 2 || i == 3) colour = BLACK_CI;
        std::snprintf(text, sizeof text, "  %4.0f", a[i]);
        Text(area, columns[i], y, text, FONT_STANDARD, colour);
    }
}

void Results(int area, const Vm_Result& r) {
    const bool annex = Annex();
    Area_Add_Bitmap(area, "Results.bmp", 0, 488, 784, 613, -1);
    Area_Add_Line(area, 10, 529, 415, 529, BLACK_CI);
    Area_Add_Line(area, 120, 505, 120, 570, BLACK_CI);
    Area_Add_Line(area, 204, 505, 204, 570, BLACK_CI);
    Text(area, 10, 520, "Tragfähigkeiten"_cp, FONT_BOLD);
    Text(area, 130, 520, "Abstände"_cp, FONT_BOLD);
    // The spacing heads over their columns: a1, a2, a3,c, a3,t, a4,c, a4,t.
    static const char* const annex_heads[6] = {"1", "2", "3,c", "3,t", "4,c", "4,t"};
    static const char* const din_heads[6] = {"1", "2", "1,c", "1,t", "2,c", "2,t"};
    for (int i = 0; i < 6; ++i) {
        const int x = SPACING_COLUMNS[i] + 18;
        Text(area, x, 520, "a");
        Text(area, x + 7, 523, annex ? annex_heads[i] : din_heads[i], FONT_SMALL);
    }
    char value[48];
    Text(area, 10, 543, annex ? "F" : "R", FONT_BOLD);
    Text(area, 18, 546, annex ? "v,Rk" : "k", FONT_SMALL);
    // The capacities of one fastener, as the output list gives them (the
    // racking check takes n of them per position).
    std::snprintf(value, sizeof value, "  %5.0f N", r.f_v_rk);
    Text(area, 45, 543, value);
    Text(area, 130, 543, "Beplankung");
    Text(area, 10, 560, annex ? "F" : "R", FONT_BOLD);
    Text(area, 18, 563, annex ? "ax,Rk" : "ax,k", FONT_SMALL);
    std::snprintf(value, sizeof value, "  %5.0f N", r.f_ax_rk);
    Text(area, 45, 560, value);
    Text(area, 130, 560, "Rippen");

    if (r.hint_code != 0)
        Draw_Wrapped_Text_To_Bottom(area, 423, 527, 737, BLACK_CI, Vm_Get_Hint_Text(r.hint_code));
    // The analysis' rules: cells of the outer ribs, the first problem on
    // any member (named when it is not the outer ribs).
    const Spacing_Verdict& v = Spacings.outer;
    if (!v.cells_shown) return;
    Spacing_Row(area, 543, v.a_sheathing, v.warn_sheathing);
    Spacing_Row(area, 560, r.spacing_2, v.warn_member);
    const Spacing_Fault& f = Spacings.fault;
    if (f.code == 0) return;
    std::string text = Vm_Get_Error_Text(f.code);
    if (f.member != MEMBER_OUTER_RIBS) text = std::string(Frame_Member_Name(f.member)) + ": " + text;
    // Left of the hint column (which may reach down to here), in two lines
    // where one does not fit.
    Wrapped(area, 5, 587, 418, 587 + 17, 17, Colour.warning, text.c_str(), FONT_STANDARD);
}

// Breaks text into the lines Draw_Wrapped_Text would draw.
int Wrapped(int area, int x1, int y1, int x2, int y_limit, int pitch, int colour, const char* text, int font) {
    if (!text || !*text) return 0;
    const int width = x2 - x1 - 10;
    std::string rest = text;
    int k = 0;
    while (!rest.empty() && pitch * k <= y_limit - y1) {
        if (rest[0] == ' ') rest.erase(0, 1);
        if (rest.empty()) break;
        // The longest run of words that fits; one word at least.
        std::size_t end = rest.find(' ');
        if (end == std::string::npos) end = rest.size();
        for (;;) {
            const std::size_t next = rest.find(' ', end + 1);
            const std::size_t candidate = next == std::string::npos ? rest.size() : next;
            if (candidate == end || Gui_Item_Text_Width(rest.substr(0, candidate).c_str(), font) > width)
                break;
            end = candidate;
        }
        if (area >= 0) Text(area, x1 + 5, y1 + pitch * k, rest.substr(0, end).c_str(), font, colour);
        rest.erase(0, end);
        ++k;
    }
    return k;
}

}  // namespace

int Draw_Wrapped_Text(int area, int x1, int y1, int x2, int y2, int colour, const char* text) {
    return Wrapped(area, x1, y1, x2, y2, 17, colour, text, FONT_STANDARD);
}

int Draw_Wrapped_Text_To_Bottom(int area, int x1, int y1, int x2, int colour, const char* text) {
    return Wrapped(area, x1, y1, x2, 612, 18, colour, text, FONT_STANDARD);
}

int Fastener_Type_Code(int family, int class_index, int letter_index) {
    const bool class_ok = class_index >= 0 && class_index <= 2;
    if (family == KIND_SPECIAL_NAIL) {
        if (!class_ok || letter_index < 0 || letter_index > 5) return -1;
        return letter_index <= 2 ? VMKAT_SPECIAL_NAIL_1A + 3 * class_index + letter_index
                                 : VMKAT_SPECIAL_NAIL_1D + 3 * class_index + letter_index - 3;
    }
    if (family == KIND_WOOD_SCREW) {
        if (!class_ok || letter_index < 0 || letter_index > 2) return -1;
        return VMKAT_SCREW_1A + 3 * class_index + letter_index;
    }
    return family;
}

void Clamp_Fastener_Spacing(double* spacing) {
    Input_Clamp_To_Rule(IN_FASTENER_SPACING, spacing);
}

void Load_Fastener_Work(const Panel_Record* panel, int s) {
    if (!panel || s < 0 || s > 1) return;
    const Panel_Header& h = panel->header;
    const Sheathing_Ints& si = panel->sheathing_ints;
    const Sheathing_Values& sv = panel->sheathing_values;
    const Fastener_Codes& fc = panel->fastener_codes;
    Fastener_Work_Record& w = Fastener_Work;
    int kind = static_cast<int>(fc.fastener_kind[s]);
    if (Vm_Is_Special_Nail_Kind(kind)) kind = KIND_SPECIAL_NAIL;
    if (Vm_Is_Wood_Screw(kind)) kind = KIND_WOOD_SCREW;
    w.kind = kind;
    w.fastener_rows = std::clamp(static_cast<int>(fc.fastener_rows[s]), 0, 8);
    w.predrilled = static_cast<int>(fc.predrilled[s]);
    w.resin_coated = static_cast<int>(fc.resin_coated[s]);
    w.stainless_steel = static_cast<int>(fc.stainless_steel[s]);
    w.predrilled_small = si.predrilled_small[s];
    w.fastener_product = h.fastener_product[s];
    w.fastener_size = h.fastener_size[s];
    w.free_fastener_params = h.free_fastener_params[s];
    w.with_washer = h.with_washer[s];
    w.washer_auto = h.washer_auto[s];
    w.washer_kind = h.washer_kind[s];
    w.capacity_class = h.capacity_class[s];
    w.letter_class = h.letter_class[s];
    w.raise_capacity_a = si.raise_capacity_a[s];
    w.raise_capacity_b = si.raise_capacity_b[s];
    w.min_thickness_rule = si.min_thickness_rule[s];
    w.saturated_timber = si.saturated_timber[s];
    w.verification_method = si.verification_method[s];
    w.staple_crown_angle = sv.staple_crown_angle[s];
    w.fastener_tensile_strength = sv.fastener_tensile_strength[s];
    w.fastener_diameter = sv.fastener_diameter[s];
    w.fastener_d1 = sv.fastener_d1[s];
    w.fastener_length = sv.fastener_length[s];
    w.fastener_head_diameter = sv.fastener_head_diameter[s];
    w.fastener_effective_length = sv.fastener_effective_length[s];
    w.washer_diameter = sv.washer_diameter[s];
    w.fastener_spacing = sv.fastener_spacing[s];
    w.spruce_fir_pine = h.spruce_fir_pine;
    w.douglas_fir = h.douglas_fir;
    if (w.kind == KIND_STAPLE) Clamp_Staple_Tensile_Strength(&w.fastener_tensile_strength);

    // The catalogue row and length of the project's fastener; one that is
    // in no row is shown as it is.
    Off_Catalogue = {};
    const Kind_Layout* layout = Layout_Of(w.kind);
    if (!layout || w.free_fastener_params) return;
    int product = -1, size = -1;
    if (Find_Catalogue_Size(w.kind, w.fastener_diameter, w.fastener_length, &product, &size)) {
        w.fastener_product = product;
        w.fastener_size = size;
    } else {
        Off_Catalogue = {true, w.kind, w.fastener_product, w.fastener_size};
        w.fastener_product = -1;
        w.fastener_size = -1;
    }
}

int Fastener_Work_Off_Catalogue() { return Off_Catalogue.on ? 1 : 0; }

int Find_Catalogue_Size(int kind, double d, double length, int* product, int* size) {
    const VmKat_Pin_Table* table = VmKat_Get_Pin_Table(kind);
    const int rows = table ? std::clamp(table->count, 0, VMKAT_TABLE_SLOTS) : 0;
    for (int i = 0; i < rows; ++i) {
        const VmKat_Pin_Record& row = table->records[i];
        if (std::fabs(row.d - d) > SIZE_TOLERANCE) continue;
        const int lengths = std::clamp(row.n_l, 0, VMKAT_TABLE_SLOTS);
        for (int j = 0; j < lengths; ++j) {
            if (std::fabs(row.lengths[j] - length) > SIZE_TOLERANCE) continue;
            if (product) *product = i;
            if (size) *size = j;
            return 1;
        }
    }
    return 0;
}

void Fastener_Page(int area, Panel_Record* panel, int s) {
    if (!panel || s < 0 || s > 1) return;
    Fastener_Work_Record& w = Fastener_Work;
    Enabled.on = 1;
    Enabled.off = 0;
    const bool page = area >= 0;
    if (page) {
        Make_Colours(area);
        Area_Clear(area);
        Area_Add_Rectangle(area, 0, 0, 255, 612, Colour.head_1);
        Area_Add_Rectangle(area, 255, 0, 510, 612, Colour.head_2);
        Area_Add_Rectangle(area, 0, 50, 255, 612, Colour.body_1);
        Area_Add_Rectangle(area, 255, 50, 510, 612, Colour.body_2);
        Area_Add_Rectangle(area, 511, 0, 800, 49, Colour.options);
        Area_Add_Rectangle(area, 0, 518, 800, 612, Colour.results);
        Text(area, 15, 29, "Verbindungsmittel", FONT_BOLD);
        Text(area, 270, 29, "Dimension", FONT_BOLD);
        Text(area, 525, 29, "Optionen", FONT_BOLD);
        Kind_Column(area, *panel, s);
    }
    const int material = panel->sheathing_ints.sheathing_material[s];
    const int rope = Vm_Is_Rope_Effect_Applicable(w.kind, w.resin_coated, w.predrilled, 0, material,
                                                  panel->header.chord_material);
    if (!rope) w.raise_capacity_a = 0;
    Enabled.rope = rope;
    if (page) {
        if (w.kind == KIND_WOOD_SCREW) {
            w.capacity_class = 1;
            w.letter_class = 0;
        }
        Dimension_Column(area);
        Options_Column(area, *panel, s);
    }

    Vm_Result result;
    const int r = Design(*panel, s, &result);
    if (r != 0) {
        const char* error = Vm_Get_Error_Text(r);
        if (!error || !*error) error = "unbekannter Fehler";
        if (!page) {
            Init_Message();
            Set_Message_Title("Fehler");
            Fill_Message(error);
            Draw_Message();
            return;
        }
        Area_Add_Bitmap(area, "Errors.bmp", 0, 490, 788, 613, -1);
        // A long error (an approval's rule) wraps within the page, in up to
        // three lines from x 110; its hint follows below the last one.
        const int lines = std::max(1, Wrapped(area, 105, 523, 745, 523 + 2 * 17, 17, Colour.warning, error, FONT_BOLD));
        // Codes without a hint of their own say nothing more.
        const char* hint = Vm_Get_Hint_Text(r);
        if (hint && std::strncmp(hint, "unbekannter Fehler", 18) != 0)
            Draw_Wrapped_Text_To_Bottom(area, 12, 545 + 17 * (lines - 1), 740, BLACK_CI, hint);
    } else if (page) {
        Results(area, result);
    }
    if (page) Area_Update(area);
}

void Fastener_Dialog_Forget_Place() { State.placed = false; }

int Fastener_Dialog(Panel_Record* panel, int sheathing) {
    if (!panel || sheathing < 0 || sheathing > 1) return 0;
    if (!State.placed) {
        State.centre_x = NPIXEL_X / 2;
        State.centre_y = NPIXEL_Y / 2;
        State.placed = true;
    }
    int left = State.centre_x - HALF_WIDTH, top = State.centre_y - HALF_HEIGHT;
    int right = State.centre_x + HALF_WIDTH - 1, bottom = State.centre_y + HALF_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    State.centre_x = left + HALF_WIDTH;
    State.centre_y = top + HALF_HEIGHT;

    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Verbindungsmittel", 50, 1);
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_Windows_OK_Button(CODE_OK);  // Enter confirms, wherever the pointer is
    // The values typed are taken as by OK when the frame is to close; the
    // close asks after it.
    Set_Close_Takes_Code_to_PS(CODE_OK);
    // The Tab order is the order of adding: the page's controls, help, then
    // cancel and OK as the last stops.
    const int events = Add_Escape_Area_to_PS(left + 10, top + 42, right - 30, bottom - 45, 0, CODE_PAGE);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 29, 1, 0, 0, "Verbindungsmittel");
    Add_Single_Button_to_PS(left + 14, bottom - 29, 1, CODE_CANCEL, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(right - 40, bottom - 29, 1, CODE_OK, "", SYMBOLIC_OK_RASTER, 0);
    Set_Escape_Area_to_MouseMoveEvent(events, 1);
    // Keys reach the page's controls wherever the pointer is; Tab leads
    // through the page's controls and the buttons. The page's first control
    // has the keyboard focus first (Enter still confirms from there).
    Set_KeyboardBreakEvent_to_PS(CODE_PAGE);
    Set_Escape_Area_to_TabStop(events, 1);
    Set_Focus_to_Item_of_PS(events);
    const int area = Area_Create(left + 10, top + 42, right - 10, bottom - 45, 0, 0);
    if (Area* a = Area_Get(area)) a->focus = 1;
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    Load_Fastener_Work(panel, sheathing);
    // The working copy as loaded: OK writes back only what differs from the
    // panel (a change by the user or by the page's rules).
    const Fastener_Work_Record loaded = Fastener_Work;
    for (;;) {
        Fastener_Page(area, panel, sheathing);
        int code = Edit_Prop_Sheet();
        // A frame closed at once (nothing could wait for the dialog) leaves
        // it as a cancel does.
        if (Wt_Frame_Closed() && code != CODE_OK) code = CODE_CANCEL;
        if (code == CODE_OK || code == CODE_CANCEL) {
            State.centre_x += dx;
            State.centre_y += dy;
            Area_Delete(area);
            Undefine_Prop_Sheet();
            const Fastener_Work_Record& w = Fastener_Work;
            const bool kind_differs = Fastener_Type_Code(w.kind, w.capacity_class, w.letter_class) !=
                                      static_cast<int>(panel->fastener_codes.fastener_kind[sheathing]);
            if (code == CODE_OK && (kind_differs || std::memcmp(&loaded, &w, sizeof loaded) != 0))
                Store_Work(*panel, sheathing);
            return 0;
        }
        if (code == CODE_HELP)
            Helpview("Haupt");
        else if (code == CODE_PAGE)
            Area_Handle_Event(area);
    }
}
