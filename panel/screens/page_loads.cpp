// The load pages of the main sheet: the combination tables for
// serviceability and for the ultimate limit state with their groups, rows,
// links and requests, the k_mod of each design group as the analysis sets
// it, the eccentricity remark of a row, and the six characteristic load
// cases.
#include "panel/screens/page_loads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "catalogues/holzgueten.h"
#include "catalogues/vm_annex.h"
#include "forms/areas/area.h"
#include "forms/areas/area_buttons.h"
#include "forms/areas/area_edit.h"
#include "forms/areas/area_ranges.h"
#include "panel/analysis.h"
#include "panel/projfile.h"
#include "panel/screens/page_pictures.h"
#include "panel/screens/ribs_pages.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "panel/screens/screen_run.h"

namespace {

constexpr int FONT_PLAIN = 0;
constexpr int CURSOR_HAND = 18;
constexpr int RIGHT_ALIGNED = 1;
constexpr int NONE = -1;

// Right edge of the combination tables, and their column separators.
constexpr int TABLE_RIGHT = 653;
constexpr int ROW_PITCH = 21;

// Requests of the click areas, carried out at the next drawing of their
// page. A group is its index, a combination group * 40 + row; NONE: none.
struct Combination_Page_Requests {
    int toggle_group = NONE;
    int new_group = NONE;
    int delete_group = NONE;
    int more_in_group = NONE;
    int delete_record = NONE;
    int sls_more_in_group = NONE;
    int sls_delete_record = NONE;
    int sls_new_group = NONE;
};
Combination_Page_Requests Requests;

// The combination a request just added (its table, group and slot), or the
// one that took the place of a row deleted (or the row before it): its
// first field takes the keyboard focus when the page is built, so that the
// values typed next go into the new row, however "mehr ..." was used, and a
// key after a delete stays in the rows rather than reaching "mehr ...".
struct Added_Row {
    const Combination_Table* table = nullptr;
    int group = -1;
    int record = -1;
};
Added_Row Added;

// Enabling flags read by the items at every redraw.
struct Load_Page_Flags {
    int on = 1;
    int values[PANEL_LOAD_CASES] = {1, 1, 1, 1, 1, 1};  // the value fields of a load case
    int imposed_class = 1;                               // the choice of LF3's class
};
Load_Page_Flags Flags;

// Colours of the pages, made once per run (the band colour 0: not made).
struct Load_Page_Colours {
    int band, band_outline, link;
    int sls_title_band, sls_outline;
    int uls_title_band, uls_outline;
    int inactive;
};
Load_Page_Colours Colours = {};

void Make_Colours(int area) {
    if (!Page_Colours.background) Init_Page_Colours(area);
    if (Colours.band) return;
    Colours.band_outline = Nearest_RGB_Color(168, 206, 147);
    Colours.link = Nearest_RGB_Color(0, 0, 255);
    Colours.sls_title_band = Nearest_RGB_Color(210, 210, 255);
    Colours.sls_outline = Colours.link;
    Colours.uls_title_band = Nearest_RGB_Color(255, 210, 210);
    Colours.uls_outline = Nearest_RGB_Color(255, 0, 0);
    Colours.inactive = Nearest_RGB_Color(140, 140, 140);
    Colours.band = Nearest_RGB_Color(219, 237, 209);
}

// The six load-duration classes offered; the combined class only where an
// annex part in force offers it.
const Area_Choice_Entry Design_Durations[6] = {
    {BLACK_CI, "ständig"_cp}, {BLACK_CI, "lang"},      {BLACK_CI, "mittel"},
    {BLACK_CI, "kurz"},        {BLACK_CI, "sehr kurz"}, {BLACK_CI, "kurz/sehr kurz"},
};
const Area_Choice_Entry Load_Durations[6] = {
    {BLACK_CI, "ständig"_cp}, {BLACK_CI, "lang"},      {BLACK_CI, "mittel"},
    {BLACK_CI, "kurz"},        {BLACK_CI, "sehr kurz"}, {BLACK_CI, "kurz/sehr kurz"},
};
// Wide enough, in cells of the standard font, for the widest duration
// text ("kurz/sehr kurz") whole.
constexpr int DESIGN_DURATION_WIDTH = 11;
constexpr int LOAD_DURATION_WIDTH = 11;
// The option check boxes of the load cases stand in one column, the
// duration choice right of "KLED auto", clear of the first value column,
// which with the other value columns and the remarks stands VALUES_SHIFT
// pixels right of its place on the combination pages' scheme.
constexpr int OPTION_X = 145;
constexpr int DURATION_X = 227;
constexpr int VALUES_SHIFT = 35;
constexpr int LOADS_RIGHT = 933 + VALUES_SHIFT;

int Duration_Count() { return Vm_Annex_EC5 && Vm_Annex_EC5->use_table_na1 ? 6 : 5; }

// The annex rules of the load page: an annex part in force with the national
// rules.
bool National_Rules() { return Vm_Annex_EC5 && Vm_Annex_EC5->variant != 0; }

void Add_Frame(int area, int x1, int y1, int x2, int y2, int colour) {
    Area_Add_Line(area, x1, y1, x2, y1, colour);
    Area_Add_Line(area, x1, y2, x2, y2, colour);
    Area_Add_Line(area, x1, y1, x1, y2, colour);
    Area_Add_Line(area, x2, y1, x2, y2, colour);
}

void Add_Band(int area, int x1, int y1, int x2, int y2, int fill, int outline) {
    Area_Add_Rectangle(area, x1, y1, x2, y2, fill);
    Add_Frame(area, x1, y1, x2, y2, outline);
}

// "mehr ..." in blue, underlined, with a click area that stores value.
void Add_More_Link(int area, int x, int y, int value, int* target) {
    const int width = Gui_Add_Underlined_Text(area, x, y, FONT_STANDARD, Colours.link, 1, "%s", "mehr ...");
    // The click area keeps a pixel clear of a band's outline 3 below and 9
    // above the line: the focus mark round it lies on the band.
    Area_Add_Click_Area(area, x, y - 11, x + width, y + 5, value, target);
    Area_Set_Click_Cursor(area, CURSOR_HAND);
    // Reached by Tab as well: Space or Enter act as the click.
    Area_Set_Click_Tab_Stop(area);
}

// The delete mark in its box with a click area over (x1, cy1)-(x2, cy2).
void Add_Delete_Mark(int area, int x1, int y1, int x2, int y2, int cy1, int cy2, int value, int* target) {
    Area_Add_Image(area, Page_Picture_Image(Page_Picture_Delete), x1, y1, x2, y2, NONE);
    Area_Add_Click_Area(area, x1, cy1, x2, cy2, value, target);
    Area_Set_Click_Cursor(area, CURSOR_HAND);
    Area_Set_Click_Tab_Stop(area);
}

// The column headings of the five values with their subscripts.
// The headings of the five value columns of 73 pixels whose rules stand at
// first_x - 7 + 73 k: the symbol with its subscript at the left, the unit
// ending 4 pixels before the column's right rule.
void Add_Value_Headings(int area, int first_x, int y, const char* const subscripts[5]) {
    static const char* const symbols[5] = {"F", "E", "E", "F", "F"};
    static const char* const units[5] = {"[kN]", "[kN/m]", "[kN/m]", "[kN]", "[kN]"};
    for (int k = 0; k < 5; ++k) {
        const int x = first_x + 73 * k;
        Area_Add_Text(area, x, y, symbols[k], FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, x + 10, y + 2, subscripts[k], FONT_SMALL, BLACK_CI, 0);
        Area_Add_Text(area, x + 62, y, units[k], FONT_STANDARD, BLACK_CI, RIGHT_ALIGNED);
    }
}

// ---- Tables -------------------------------------------------------------------------------------

void Clear_Record_Values(Combination_Record& r) {
    r.used = 0;
    r.seismic = 0;
    r.e_left = 0;
    r.e_right = 0;
    for (int k = 0; k < PANEL_VALUE_PAIRS; ++k) r.values_a[k] = r.values_b[k] = 0;
    r.f_v = 0;
}

int Used_Groups(const Combination_Table& t) {
    int n = 0;
    for (const Combination_Group& g : t.groups) n += g.used != 0;
    return n;
}

int Used_Records(const Combination_Group& g) {
    int n = 0;
    for (const Combination_Record& r : g.records) n += r.used != 0;
    return n;
}

void Add_Record(const Combination_Table& t, Combination_Group& g) {
    for (int k = 0; k < PANEL_GROUP_RECORDS; ++k) {
        if (!g.records[k].used) {
            g.records[k].used = 1;
            Added = Added_Row{&t, static_cast<int>(&g - t.groups), k};
            return;
        }
    }
}

bool Valid_Group(int g) { return g >= 0 && g < PANEL_GROUPS; }
bool Valid_Record(int code) { return code >= 0 && code < PANEL_GROUPS * PANEL_GROUP_RECORDS; }

void Delete_Record(Combination_Table& t, int code) {
    const int g = code / PANEL_GROUP_RECORDS, k = code % PANEL_GROUP_RECORDS;
    t.groups[g].records[k].used = 0;
    Compact_Table(&t);
    const Combination_Group& group = t.groups[g];
    if (!group.used) return;
    for (int place : {k, k - 1})
        if (place >= 0 && place < PANEL_GROUP_RECORDS && group.records[place].used) {
            Added = Added_Row{&t, g, place};
            return;
        }
}

// 1 when a row of the group holds a load value (deleting it loses input).
bool Group_Has_Values(const Combination_Group& g) {
    for (const Combination_Record& r : g.records) {
        if (!r.used) continue;
        if (r.e_left != 0 || r.e_right != 0 || r.f_v != 0) return true;
        for (int k = 0; k < PANEL_VALUE_PAIRS; ++k)
            if (r.values_a[k] != 0 || r.values_b[k] != 0) return true;
    }
    return false;
}

// Asks before a group whose combinations hold values is deleted (there is
// no undo); true when it may go. The answer "Nein" is the default, and the
// question's close box says no as well.
bool Confirm_Group_Delete(const Combination_Table& t, int group) {
    const Combination_Group& g = t.groups[group];
    if (!Group_Has_Values(g)) return true;
    int shown = 0;
    for (int k = 0; k <= group; ++k) shown += t.groups[k].used != 0;
    const int rows = Used_Records(g);
    char line[128];
    std::snprintf(line, sizeof line, "Die %d. Lastgruppe mit %d Kombination%s löschen?"_cp, shown, rows,
                  rows == 1 ? "" : "en");
    Init_Message();
    Set_Message_Title("Lastgruppe löschen"_cp);
    Fill_Message(line);
    Fill_Message("Das lässt sich nicht rückgängig machen."_cp);
    return Answer_is_Yes(0) == 1;
}

// The design page's pending request, at most one per drawing; true when
// one was carried out.
bool Carry_Out_Design_Request() {
    Combination_Table& t = Panel_Data.design_table;
    Combination_Page_Requests& q = Requests;
    const Combination_Page_Requests before = q;
    if (q.toggle_group != NONE) {
        if (Valid_Group(q.toggle_group)) t.groups[q.toggle_group].flag = !t.groups[q.toggle_group].flag;
        q.toggle_group = NONE;
    } else if (q.new_group != NONE) {
        for (Combination_Group& g : t.groups) {
            if (!g.used) {
                g.used = 1;
                g.records[0].used = 1;
                Added = Added_Row{&t, static_cast<int>(&g - t.groups), 0};
                break;
            }
        }
        q.new_group = NONE;
    } else if (q.delete_group != NONE) {
        if (Valid_Group(q.delete_group) && Confirm_Group_Delete(t, q.delete_group)) {
            t.groups[q.delete_group].used = 0;
            Compact_Table(&t);
        }
        q.delete_group = NONE;
    } else if (q.more_in_group != NONE) {
        if (Valid_Group(q.more_in_group)) Add_Record(t, t.groups[q.more_in_group]);
        q.more_in_group = NONE;
    } else if (q.delete_record != NONE) {
        if (Valid_Record(q.delete_record)) Delete_Record(t, q.delete_record);
        q.delete_record = NONE;
    }
    return std::memcmp(&before, &q, sizeof q) != 0;
}

bool Carry_Out_Service_Request() {
    Combination_Table& t = Panel_Data.service_table;
    Combination_Page_Requests& q = Requests;
    const Combination_Page_Requests before = q;
    if (q.sls_new_group != NONE) {
        if (Used_Groups(t) == 0) {
            t.groups[0].used = 1;
            t.groups[0].records[0].used = 1;
            t.groups[0].kmod_ribs = 1.0;
            Added = Added_Row{&t, 0, 0};
        }
        q.sls_new_group = NONE;
    } else if (q.sls_more_in_group != NONE) {
        if (Valid_Group(q.sls_more_in_group)) Add_Record(t, t.groups[q.sls_more_in_group]);
        q.sls_more_in_group = NONE;
    } else if (q.sls_delete_record != NONE) {
        if (Valid_Record(q.sls_delete_record)) Delete_Record(t, q.sls_delete_record);
        q.sls_delete_record = NONE;
    }
    return std::memcmp(&before, &q, sizeof q) != 0;
}

// The eccentricity remark of a row at (499, y).
void Add_Eccentricity_Remark(int area, int y, const Combination_Record& r) {
    const double width = Panel_Data.header.panel_width;
    const double e = Combination_Eccentricity(r.e_left, r.e_right, width);
    if (e > width / 6 || e > Panel_Data.header.panel_height / 6)
        Area_Add_Text(area, 499, y, "Zu große Lastausmitte"_cp, FONT_STANDARD, Page_Colours.warning, 0);
    else
        Area_Add_Text(area, 499, y, "            ---", FONT_STANDARD, BLACK_CI, 0);
}

// The k_mod values of a design group, shown in its band.
void Add_Kmod_Text(int area, int y, const Combination_Group& g) {
    char text[96];
    if (Panel_Data.header.sheathing2_on)
        std::snprintf(text, sizeof text, "= %.2f / %.2f / %.2f", g.kmod_ribs, g.kmod_sheathing1, g.kmod_sheathing2);
    else
        std::snprintf(text, sizeof text, "= %.2f / %.2f", g.kmod_ribs, g.kmod_sheathing1);
    Area_Add_Text(area, 235, y, "k", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, 243, y + 2, "mod", FONT_SMALL, BLACK_CI, 0);
    Area_Add_Text(area, 272, y, text, FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, 402, y, Panel_Data.header.sheathing2_on ? "(Rippen/Bpl.1/Bpl.2)" : "(Rippen/Bpl.1)",
                  FONT_STANDARD, BLACK_CI, 0);
}

// The groups of a combination table from y = 39; returns the y below them.
int Add_Combination_Groups(int area, Combination_Table& t, bool design) {
    const int used_groups = Used_Groups(t);
    int y = 39;
    for (int g = 0; g < PANEL_GROUPS; ++g) {
        Combination_Group& group = t.groups[g];
        if (!group.used) continue;
        Add_Band(area, 5, y, TABLE_RIGHT, y + 26, Colours.band, Colours.band_outline);
        if (design) {
            Page_Picture& mark = group.flag ? Page_Picture_Expanded : Page_Picture_Collapsed;
            Area_Add_Image(area, Page_Picture_Image(mark), 12, y + 8, 22, y + 18, NONE);
            Area_Add_Click_Area(area, 11, y + 7, 33, y + 19, g, &Requests.toggle_group);
            Area_Set_Click_Cursor(area, CURSOR_HAND);
            Area_Set_Click_Tab_Stop(area);
            Area_Add_Text(area, 35, y + 17, "KLED =", FONT_STANDARD, BLACK_CI, 0);
            Area_Add_Choice_Field(area, 90, y + 17, Design_Durations, FONT_PLAIN, DESIGN_DURATION_WIDTH,
                                  Duration_Count(), &group.duration_class, &Flags.on);
            if (used_groups > 1)
                Add_Delete_Mark(area, 523, y + 8, 543, y + 18, y + 5, y + 21, g, &Requests.delete_group);
            Add_Kmod_Text(area, y + 17, group);
            if (!group.flag) {
                y += 31;
                continue;
            }
        }

        static const char* const design_subscripts[5] = {"v,d", "dl", "dr", "c,dr", "c,di"};
        static const char* const service_subscripts[5] = {"v,k", "kl", "kr", "c,kr", "c,ki"};
        Area_Add_Text(area, 106, y + 45, "Kombination", FONT_STANDARD, BLACK_CI, RIGHT_ALIGNED);
        if (design) Area_Add_Text(area, 115, y + 45, "A", FONT_STANDARD, BLACK_CI, 0);
        Add_Value_Headings(area, 134, y + 45, design ? design_subscripts : service_subscripts);
        Area_Add_Text(area, 499, y + 45, "Bemerkung", FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Line(area, 35, y + 51, TABLE_RIGHT, y + 51, BLACK_CI);

        const int records = Used_Records(group);
        int row = y + 51;
        for (int k = 0; k < PANEL_GROUP_RECORDS; ++k) {
            Combination_Record& r = group.records[k];
            if (!r.used) continue;
            const int base = row + 17;
            char number[16];
            std::snprintf(number, sizeof number, "%d", k + 1);
            Area_Add_Text(area, 90, base, number, FONT_STANDARD, BLACK_CI, RIGHT_ALIGNED);
            if (design) Area_Add_Check_Box(area, 133, base, nullptr, FONT_STANDARD, BLACK_CI, &r.seismic, &Flags.on);
            double* values[5] = {&r.f_v, &r.e_left, &r.e_right, &r.values_a[0], &r.values_a[1]};
            for (int c = 0; c < 5; ++c) {
                Area_Add_Number_Field(area, 141 + 73 * c, base, values[c], "%6.3f", FONT_PLAIN, BLACK_CI, &Flags.on);
                if (c == 0 && Added.table == &t && Added.group == g && Added.record == k) {
                    Area_Focus_Last(area);
                    Added = Added_Row{};
                }
            }
            Add_Eccentricity_Remark(area, base, r);
            if (records > 1)
                Add_Delete_Mark(area, 633, row + 13, 653, row + 22, row + 10, row + 26, g * PANEL_GROUP_RECORDS + k,
                                design ? &Requests.delete_record : &Requests.sls_delete_record);
            row += ROW_PITCH;
        }
        static const int separators[7] = {109, 128, 201, 274, 347, 420, 493};
        for (int c = design ? 0 : 1; c < 7; ++c) Area_Add_Line(area, separators[c], y + 32, separators[c], row + 4, BLACK_CI);
        // One more combination, offered under the rows while the group has
        // room (beside the first row it would cover the row number).
        if (records < PANEL_GROUP_RECORDS) {
            Add_More_Link(area, 35, row + 17, g, design ? &Requests.more_in_group : &Requests.sls_more_in_group);
            row += ROW_PITCH;
        }
        y = row + 14;
    }
    // A row not shown (its group folded) takes no focus later.
    if (Added.table == &t) Added = Added_Row{};
    return y;
}

void Add_Title_Band(int area, int right, int title_x, const char* title, int fill, int outline, int title_colour) {
    Add_Band(area, 5, 7, right, 30, fill, outline);
    Area_Add_Text(area, title_x, 22, title, FONT_TITLE, title_colour, 0);
}

}  // namespace

double Combination_Eccentricity(double e_left, double e_right, double width) {
    if (Vm_Annex_EC5) return 0;
    const double s = e_left + e_right;
    if (s > -0.00001 && s < 0.00001) return 0;
    return std::fabs(width / 2 - (width / 3) * (e_left + 2 * e_right) / s);
}

void Compact_Table(Combination_Table* table) {
    if (!table) return;
    int d = 0;
    for (int i = 0; i < PANEL_GROUPS; ++i) {
        Combination_Group& src = table->groups[i];
        if (!src.used) continue;
        if (i != d) {
            Combination_Group& dst = table->groups[d];
            dst = src;
            dst.used = 1;
            src.used = 0;
            src.flag = 1;
            src.duration_class = i - 1;
            src.kmod_ribs = src.kmod_sheathing1 = src.kmod_sheathing2 = 0.6;
            for (int k = 0; k < PANEL_GROUP_RECORDS; ++k) {
                Clear_Record_Values(src.records[k]);
                src.records[k].used = k == 0;
            }
        }
        Combination_Group& g = table->groups[d];
        int w = 0;
        for (int k = 0; k < PANEL_GROUP_RECORDS; ++k) {
            Combination_Record& r = g.records[k];
            if (!r.used) continue;
            if (k != w) {
                Combination_Record& to = g.records[w];
                to.used = 1;
                to.seismic = r.seismic;
                to.f_v = r.f_v;
                to.e_left = r.e_left;
                to.e_right = r.e_right;
                for (int v = 0; v < PANEL_VALUE_PAIRS; ++v) {
                    to.values_a[v] = r.values_a[v];
                    to.values_b[v] = r.values_b[v];
                }
                Clear_Record_Values(r);
            }
            ++w;
        }
        ++d;
    }
}

void Compact_Combination_Table() { Compact_Table(&Panel_Data.design_table); }

void Draw_SLS_Combinations_Page(int area) {
    Area_Clear(area);
    Make_Colours(area);
    Combination_Table& t = Panel_Data.service_table;
    // A changed table: its k_mod values as the analysis makes them.
    if (Carry_Out_Service_Request()) Normalise_Panel_Data(Panel_Screens_Run());
    Add_Title_Band(area, TABLE_RIGHT, 36, "Lastkombinationen für Gebrauchstauglichkeit (1.0-fach)"_cp,
                   Colours.sls_title_band, Colours.sls_outline, Colours.sls_outline);
    const int y = Add_Combination_Groups(area, t, false);
    // A table without a group (a new panel) offers its first: showing the
    // page changes nothing, the serviceability check runs only on what the
    // user entered.
    if (Used_Groups(t) == 0) {
        Add_Band(area, 5, y, TABLE_RIGHT, y + 23, Colours.band, Colours.band_outline);
        Add_More_Link(area, 14, y + 14, 1, &Requests.sls_new_group);
    }
    // In characteristic mode the analysis forms the design combinations
    // itself, not these: the user learns that serviceability is proved only
    // with what is entered here.
    if (Panel_Data.input_mode == 1)
        Area_Add_Text(area, 14, std::max(y + 50, SLS_HINT_TOP), SLS_CHARACTERISTIC_HINT, FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Bitmap(area, "Last_G.bmp", 673, 50, 840, 274, Page_Colours.background);
    Area_Update(area);
}

void Draw_ULS_Combinations_Page(int area) {
    Area_Clear(area);
    Make_Colours(area);
    if (Carry_Out_Design_Request()) Normalise_Panel_Data(Panel_Screens_Run());
    // "└" is the letter gamma on the screen.
    Add_Title_Band(area, TABLE_RIGHT, 77, "Lastkombinationen für Tragfähigkeit (γ-fach)"_cp, Colours.uls_title_band,
                   Colours.uls_outline, Colours.uls_outline);
    const int y = Add_Combination_Groups(area, Panel_Data.design_table, true);
    if (Used_Groups(Panel_Data.design_table) < PANEL_GROUPS) {
        Add_Band(area, 5, y, TABLE_RIGHT, y + 23, Colours.band, Colours.band_outline);
        Add_More_Link(area, 14, y + 14, 1, &Requests.new_group);
    }
    Area_Add_Bitmap(area, "Last_T.bmp", 670, 48, 842, 279, Page_Colours.background);
    // How the sign of F_v,d is read, under the sketch.
    Area_Add_Text(area, 670, 298, "Fv,d > 0 von links, < 0 von rechts;", FONT_SMALL, BLACK_CI, 0);
    Area_Add_Text(area, 670, 312, "beide Richtungen werden nachgewiesen", FONT_SMALL, BLACK_CI, 0);
    Area_Update(area);
}

void Draw_Characteristic_Loads_Page(int area) {
    Area_Clear(area);
    Make_Colours(area);
    Add_Title_Band(area, LOADS_RIGHT, 36, "charakteristische Lasten (1.0-fach)", Colours.band, Colours.band_outline,
                   BLACK_CI);

    static const char* const subscripts[5] = {"v,k", "kl", "kr", "c,kr", "c,ki"};
    Area_Add_Text(area, 15, 62, "Lastart", FONT_STANDARD, BLACK_CI, 0);
    Add_Value_Headings(area, 315 + VALUES_SHIFT, 62, subscripts);
    Area_Add_Text(area, 680 + VALUES_SHIFT, 62, "Bemerkung", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Line(area, 15, 68, LOADS_RIGHT, 68, BLACK_CI);
    static const int separators[6] = {308, 381, 454, 527, 600, 673};
    for (int x : separators) Area_Add_Line(area, x + VALUES_SHIFT, 52, x + VALUES_SHIFT, 252, BLACK_CI);

    Fastener_Codes& fc = Panel_Data.fastener_codes;
    const bool national = National_Rules();
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = Panel_Data.load_cases[k];
        const int y = 92 + 30 * k;
        const int colour = lc.active ? BLACK_CI : Colours.inactive;
        const char* name = Load_Type_Name(k);
        if (k == 3 && national && fc.snow_above_1000m) name = Load_Type_Name(6);
        Area_Add_Check_Box(area, 35, y, name, FONT_STANDARD, BLACK_CI, &lc.active, &Flags.on);
        Flags.values[k] = lc.active != 0;
        if (k == 0) {
            Area_Add_Check_Box(area, OPTION_X, y, "automatisch", FONT_STANDARD, BLACK_CI, &Panel_Data.self_weight_auto,
                               &lc.active);
            // The automatic self weight is made by Normalise_Panel_Data.
            if (Panel_Data.self_weight_auto) Flags.values[k] = 0;
        }
        if (k == 2 && national) {
            Area_Add_Check_Box(area, OPTION_X, y, "KLED auto", FONT_STANDARD, BLACK_CI,
                               reinterpret_cast<int*>(&fc.imposed_duration_auto), &lc.active);
            Flags.imposed_class = lc.active && !fc.imposed_duration_auto;
            Area_Add_Choice_Field(area, DURATION_X, y, Load_Durations, FONT_PLAIN, LOAD_DURATION_WIDTH, Duration_Count(),
                                  reinterpret_cast<int*>(&fc.imposed_duration_class), &Flags.imposed_class);
        }
        if (k == 3 && national)
            Area_Add_Check_Box(area, OPTION_X, y, "Höhe NN>1000m"_cp, FONT_STANDARD, BLACK_CI,
                               reinterpret_cast<int*>(&fc.snow_above_1000m), &lc.active);
        double* values[5] = {&lc.f_v, &lc.e_left, &lc.e_right, &lc.f_c_right, &lc.f_c_inner};
        for (int c = 0; c < 5; ++c)
            Area_Add_Number_Field(area, 321 + VALUES_SHIFT + 73 * c, y, values[c], "%6.3f", FONT_PLAIN, colour,
                                  &Flags.values[k]);
        // The field takes a whole remark however short the one read is;
        // drawing the page leaves the remark as it stands.
        Area_Add_Text_Field(area, 686 + VALUES_SHIFT, y, lc.remark, FONT_PLAIN, colour, &lc.active);
        Area_Set_Text_Field_Capacity(area, PANEL_REMARK_DEFAULT);
        Area_Set_Unkept_Bytes(area, PROJECT_LINE_UNKEPT);
    }
    Area_Add_Bitmap(area, "Last_G.bmp", 300, 380, 467, 604, Page_Colours.background);
    Area_Update(area);
}

void Load_Pages_Forget_Colours() { Colours = {}; }
