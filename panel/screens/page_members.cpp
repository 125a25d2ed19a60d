// The ribs page and the sheathing page of the main sheet: the two columns
// and the options band, the member blocks of ribs and chords, the sheathing
// columns with the fastener and free-material buttons, the elevation of the
// panel, the clamps of their fields, and the grade that follows a changed
// material type. The rules that tie inputs to each other are made by
// Normalise_Panel_Data; the pages only show and edit.
#include "panel/screens/page_members.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogues/holzgueten.h"
#include "catalogues/matlisten.h"
#include "catalogues/products.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmkat.h"
#include "connections/vm_predicates.h"
#include "forms/areas/area.h"
#include "forms/areas/area_buttons.h"
#include "forms/areas/area_ranges.h"
#include "forms/screendraw.h"
#include "panel/screens/input_ranges.h"
#include "panel/input_rules.h"
#include "panel/screens/page_pictures.h"
#include "panel/paneldata.h"
#include "panel/screens/ribs_pages.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "support/strtool.h"

int Fastener_Request[2] = {0, 0};
int Free_Material_Request = 0;

namespace {

constexpr int FONT_BOLD = FONT_STANDARD | FONT_FLAG_BOLD;
constexpr int FONT_PLAIN = 0;
constexpr int FONT_SUBSCRIPT = 2;
constexpr int COLUMN_WIDTH = 140;
constexpr int RADIO_PITCH = 16;

// Catalogue member kinds and LVL kinds of the member blocks.
constexpr int MAT_LVL = MAT_STEICO_LVL;       // 19
constexpr int MAT_GLVL = MAT_STEICO_GLVL;     // -11
constexpr int MAT_WALL = MAT_STEICO_WALL;     // -12
constexpr int MAT_JOIST = MAT_STEICO_JOIST;   // -13

// Enabling flags read by the items at every redraw; set while a page draws.
struct Page_Flags {
    int on = 1;
    int off = 0;
    int outer_width = 1;     // outer rib width
    int outer_depth = 1;     // the one member depth
    int inner_width = 1;
    int spacing = 1;         // a_r while the standard spacing is off
    int sheathing[2] = {1, 1};         // the column
    int class_3[2] = {1, 1};           // "Nutzungskl. 3"
    int thickness[2] = {1, 1};         // not for Fermacell
};
Page_Flags Flags;

Panel_Picture_Data Ribs_Picture = {0, 0, 0};
Panel_Picture_Data Sheathing_Picture = {0, 0, 0};

int* As_Int(unsigned int* value) { return reinterpret_cast<int*>(value); }

// The two columns (left, middle) with their heads and the options band.
void Draw_Page_Frame(int area, int x1, int y1, int x2, int y2) {
    if (!Page_Colours.background) Init_Page_Colours(area);
    Area_Add_Rectangle(area, x1, y1, x1 + COLUMN_WIDTH, y2 - 68, Page_Colours.head_1);
    Area_Add_Rectangle(area, x1 + COLUMN_WIDTH, y1, x1 + 2 * COLUMN_WIDTH, y2 - 68, Page_Colours.head_2);
    Area_Add_Rectangle(area, x1, y1 + 50, x1 + COLUMN_WIDTH, y2 - 68, Page_Colours.body_1);
    Area_Add_Rectangle(area, x1 + COLUMN_WIDTH, y1 + 50, x1 + 2 * COLUMN_WIDTH, y2 - 68, Page_Colours.body_2);
    Area_Add_Rectangle(area, x1 + 2 * COLUMN_WIDTH + 1, y1, x2, y1 + 49, Page_Colours.options);
}

// "label  [number]  unit" on one line; the field's x is x + field_dx.
void Add_Number_Line(int area, int x, int y, const char* label, int field_dx, double* value, const char* format,
                     const char* unit, int* enabled, int colour = BLACK_CI, Area_Number_Callback on_change = nullptr) {
    Area_Add_Text(area, x, y, label, FONT_STANDARD, colour, 0);
    Area_Add_Number_Field(area, x + field_dx, y, value, format, FONT_PLAIN, colour, enabled);
    // The field's own rule, set before the unit text follows it.
    if (on_change) Area_Set_Change_Callback(area, on_change);
    if (unit) Area_Add_Text(area, x + field_dx + 58, y, unit, FONT_STANDARD, colour, 0);
}

// ---- Ribs and chords ------------------------------------------------------------------------

struct Member_Block {
    const char* heading;  // bold heading with a line under it; NULL for none
    bool rib;             // ribs offer the product kinds; LVL ribs have no grade field
    int* material;
    int* grade;
    int* orientation;
    double* width;
    int* width_enabled;
    int* depth_enabled;
};

// The material radio entries of a member block: the first four material
// types, the LVL kinds and, for ribs, the product kinds.
struct Material_Entry {
    const char* text;
    int value;
};

// Text cells of a choice field at the offset into a column: as many as its
// list needs, at most 13, and its frame (25 pixels after the cells) ends 4
// pixels inside the column.
int Choice_Cells(int wanted, int offset) {
    const int room = (COLUMN_WIDTH - 4 - offset - 25) / std::max(1, Area_Cell_Width());
    return std::max(1, std::min({wanted, 13, room}));
}

// Appends the block at (x, y) of a column; returns the y below it.
int Add_Member_Block(int area, int x, int y, const Member_Block& b) {
    if (b.heading) {
        Area_Add_Text(area, x + 8, y + 14, b.heading, FONT_BOLD, BLACK_CI, 0);
        Area_Add_Line(area, x + 8, y + 19, x + COLUMN_WIDTH - 8, y + 19, BLACK_CI);
        y += 20;
    }
    int width = 0, count = 0;
    const Area_Choice_Entry* types = Mat_Get_Grade_List(-1, &width, &count, BLACK_CI);
    Material_Entry entries[8];
    int n = 0;
    for (int k = 0; k < 4 && types && k < count; ++k) entries[n++] = {types[k].text, k};
    entries[n++] = {"Steico LVL", MAT_LVL};
    entries[n++] = {"Steico GLVL", MAT_GLVL};
    if (b.rib) {
        entries[n++] = {"Steico Wall", MAT_WALL};
        entries[n++] = {"Steico Joist", MAT_JOIST};
    }
    for (int k = 0; k < n; ++k) {
        y += RADIO_PITCH;
        Area_Add_Radio_Button(area, x + 28, y, entries[k].text, FONT_STANDARD, BLACK_CI, entries[k].value, b.material,
                              &Flags.on);
    }
    y += 8;

    const int type = *b.material;
    const Area_Choice_Entry* grades = nullptr;
    width = 0;
    count = 0;
    if (type == MAT_WALL)
        grades = List_Wall_Stud_Names(&width, &count, BLACK_CI);
    else if (type == MAT_JOIST)
        grades = List_Joist_Names(&width, &count, BLACK_CI);
    else
        grades = Mat_Get_Grade_List(type, &width, &count, BLACK_CI);

    const bool lvl = Vm_Is_Steico_LVL(type);
    if (grades && count > 0 && (!b.rib || !lvl)) {
        y += 22;
        Area_Add_Choice_Field(area, x + 14, y, grades, FONT_PLAIN, Choice_Cells(width, 14), lvl ? 1 : count, b.grade,
                              &Flags.on);
        y += 6;
    }
    if (lvl) {
        y += RADIO_PITCH;
        Area_Add_Radio_Button(area, x + 28, y, "liegend", FONT_STANDARD, BLACK_CI, 0, b.orientation, &Flags.on);
        y += RADIO_PITCH;
        Area_Add_Radio_Button(area, x + 28, y, "hochkant", FONT_STANDARD, BLACK_CI, 1, b.orientation, &Flags.on);
        y += 4;
    }
    y += 24;
    Add_Number_Line(area, x + 8, y, "b", 22, b.width, "%5.1f", "cm", b.width_enabled);
    y += 22;
    Add_Number_Line(area, x + 8, y, "h", 22, &Panel_Data.header.member_depth, "%5.1f", "cm", b.depth_enabled);
    return y + 10;
}

// The options band of the ribs page.
void Add_Ribs_Options(int area, int x, int y) {
    Panel_Header& h = Panel_Data.header;
    Add_Number_Line(area, x + 10, y + 20, "Breite", 52, &h.panel_width, "%5.1f", "cm (Achse)", &Flags.on);
    Add_Number_Line(area, x + 10, y + 42, "Höhe"_cp, 52, &h.panel_height, "%5.1f", "cm", &Flags.on);
    int* service_class = As_Int(&Panel_Data.fastener_codes.rib_service_class);
    for (int k = 1; k <= 3; ++k) {
        static const char* const names[3] = {"Nutzungskl. 1", "Nutzungskl. 2", "Nutzungskl. 3"};
        Area_Add_Radio_Button(area, x + 240, y + 15 * k - 1, names[k - 1], FONT_STANDARD, BLACK_CI, k, service_class,
                              &Flags.on);
    }
    Area_Add_Check_Box(area, x + 380, y + 14, "Gurte gegen", FONT_STANDARD, BLACK_CI, &h.chords_braced, &Flags.on);
    Area_Add_Text(area, x + 380, y + 29, "Knicken ", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, x + 380, y + 44, "gesichert", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Check_Box(area, x + 510, y + 14, "Plattenränder"_cp, FONT_STANDARD, BLACK_CI, &h.edges_shear_stiff,
                       &Flags.on);
    Area_Add_Text(area, x + 510, y + 29, "allseitig", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, x + 510, y + 44, "schubsteif", FONT_STANDARD, BLACK_CI, 0);
}

// ---- Sheathings -------------------------------------------------------------------------------

// One sheathing column at (x, y).
void Add_Sheathing_Column(int area, int x, int y, int s) {
    Sheathing_Ints& si = Panel_Data.sheathing_ints;
    Sheathing_Values& sv = Panel_Data.sheathing_values;
    int* enabled = &Flags.sheathing[s];
    const int colour = *enabled ? BLACK_CI : Page_Colours.disabled;
    const int material = si.sheathing_material[s];

    int* service_class = As_Int(&Panel_Data.fastener_codes.sheathing_service_class[s]);
    Flags.class_3[s] = *enabled && !Vm_Is_Board_Material(material);
    static const char* const class_names[3] = {"Nutzungskl. 1", "Nutzungskl. 2", "Nutzungskl. 3"};
    for (int k = 1; k <= 3; ++k)
        Area_Add_Radio_Button(area, x + 28, y + RADIO_PITCH * k, class_names[k - 1], FONT_STANDARD, BLACK_CI, k,
                              service_class, k == 3 ? &Flags.class_3[s] : enabled);
    y += 3 * RADIO_PITCH + 12;

    static const int materials[9] = {4, 5, 6, 7, 8, 9, 10, 11, PANEL_FREE_MATERIAL};
    for (int k = 0; k < 9; ++k) {
        y += RADIO_PITCH;
        const char* name = materials[k] == PANEL_FREE_MATERIAL ? "Freies Mat." : Mat_Get_Grade_Name(materials[k], -1);
        Area_Add_Radio_Button(area, x + 28, y, name, FONT_STANDARD, BLACK_CI, materials[k], &si.sheathing_material[s],
                              enabled);
    }
    y += 32;

    int width = 0, count = 0;
    // The list is shared by both columns: its entries stay black, a
    // disabled field greys its text itself.
    const Area_Choice_Entry* grades = Mat_Get_Grade_List(material, &width, &count, BLACK_CI);
    if (!grades) {
        const int brown = Nearest_RGB_Color(128, 64, 0);
        const int marker = s == 0 ? FREE_MATERIAL_REQUEST_SHEATHING_1 : FREE_MATERIAL_REQUEST_SHEATHING_2;
        Gui_Add_Frame_Button(area, x + 18, y, 100, -1, -1, "Parameter", FONT_STANDARD, brown, *enabled ? 1 : 0,
                             &Free_Material_Request, marker);
    } else {
        Area_Add_Choice_Field(area, x + 14, y, grades, FONT_PLAIN, std::min(width, 13), count, &si.sheathing_grade[s],
                              enabled);
    }
    y += 30;

    Flags.thickness[s] = *enabled && material != MAT_FERMACELL;
    Add_Number_Line(area, x + 8, y, "t", 22, &sv.sheathing_thickness[s], "%4.1f", "mm", &Flags.thickness[s], colour,
                    Sheathing_Thickness_Clamp(material, si.sheathing_grade[s]));
    y += 30;

    Area_Add_Text(area, x + 8, y, "Verbindungsmittel", FONT_STANDARD, colour, 0);
    const int request = s == 0 ? FASTENER_REQUEST_SHEATHING_1 : FASTENER_REQUEST_SHEATHING_2;
    Area_Add_Bitmap_Button(area, x + 18, y + 8, 99, 40, "V-Mittel.bmp", 0, WHITE_CI, 18, "Verbindungsmittel", request,
                           &Fastener_Request[s], enabled);
    y += 78;

    Area_Add_Text(area, x + 8, y, "Stöße hor."_cp, FONT_STANDARD, colour, 0);
    Area_Add_Number_Field(area, x + 95, y, &sv.horizontal_joints[s], "%1.0f", FONT_PLAIN, colour, enabled);
    Area_Set_Change_Callback(area, Clamp_Joint_Count);
    y += 24;
    Area_Add_Text(area, x + 8, y, "Stöße vert."_cp, FONT_STANDARD, colour, 0);
    Area_Add_Number_Field(area, x + 95, y, &sv.vertical_joints[s], "%1.0f", FONT_PLAIN, colour, enabled);
    Area_Set_Change_Callback(area, Clamp_Joint_Count);
}

// ---- Picture ------------------------------------------------------------------------------------

// A rectangle of the panel as a four-corner polygon, filled and outlined.
void Panel_Element(double xa, double ya, double xb, double yb, int fill, int outline) {
    const double xs[4] = {xa, xb, xb, xa};
    const double ys[4] = {ya, ya, yb, yb};
    pxFgc(fill);
    Screen_Fill_Polygon(4, xs, ys);
    pxFgc(outline);
    Screen_Draw_Polygon(4, xs, ys);
}

// Inner ribs drawn at most: a spacing far below any real one ends here.
constexpr int MAX_PICTURE_RIBS = 2000;

// ---- Material type changes ----------------------------------------------------------------------

// A member block as the ribs page last showed it: its material and grade,
// and the sizes it had before a catalogue product fixed them.
struct Shown_Member {
    int material, grade;
    double width, depth;  // cm, before the product; 0: not known
};
struct Shown_Members {
    bool valid;
    Shown_Member member[4];  // outer ribs, inner ribs, top chord, bottom chord
};
Shown_Members Shown = {};

// The grade names of a member type: the product lists for -12 / -13.
const Area_Choice_Entry* Grade_Names(int type, int* count) {
    int width = 0;
    *count = 0;
    if (type == MAT_WALL) return List_Wall_Stud_Names(&width, count, BLACK_CI);
    if (type == MAT_JOIST) return List_Joist_Names(&width, count, BLACK_CI);
    return Mat_Get_Grade_List(type, &width, count, BLACK_CI);
}

std::string First_Word(const std::string& text) { return text.substr(0, text.find(' ')); }

// Index of the grade named name in the type's list, or -1; a name that
// differs only by an addition after a blank ("GL24h (BS11)") counts as
// the same grade.
int Grade_Named(int type, const std::string& name) {
    int count = 0;
    const Area_Choice_Entry* list = Grade_Names(type, &count);
    if (!list || name.empty()) return -1;
    for (int k = 0; k < count; ++k)
        if (Str_Trim(list[k].text) == name) return k;
    for (int k = 0; k < count; ++k)
        if (First_Word(Str_Trim(list[k].text)) == First_Word(name)) return k;
    return -1;
}

std::string Grade_Name_Of(int type, int grade) {
    int count = 0;
    const Area_Choice_Entry* list = Grade_Names(type, &count);
    return list && grade >= 0 && grade < count ? Str_Trim(list[grade].text) : std::string();
}

// The type's usual grade: C24, D30, GL24h, else its first.
int Usual_Grade(int type) {
    static const struct {
        int type;
        const char* name;
    } usual[] = {{0, "C24"}, {1, "D30"}, {2, "GL24h"}, {3, "GL24h"}};
    for (const auto& u : usual)
        if (u.type == type) {
            const int k = Grade_Named(type, u.name);
            if (k >= 0) return k;
        }
    return 0;
}

std::string Type_Name(int type) {
    switch (type) {
        case MAT_LVL: return "Steico LVL";
        case MAT_GLVL: return "Steico GLVL";
        case MAT_WALL: return "Steico Wall";
        case MAT_JOIST: return "Steico Joist";
        default: {
            // The label of the page's radio button.
            int width = 0, count = 0;
            const Area_Choice_Entry* types = Mat_Get_Grade_List(-1, &width, &count, BLACK_CI);
            if (types && type >= 0 && type < count) return Str_Trim(types[type].text);
            return Str_Trim(Mat_Get_Grade_Name(type, -1));
        }
    }
}

struct Member_Fields {
    int* material;
    int* grade;
    double* width;
};

Member_Fields Fields_Of(int k) {
    Panel_Header& h = Panel_Data.header;
    switch (k) {
        case 0: return {&h.rib_material, &h.rib_grade, &h.rib_width};
        case 1: return {&h.inner_rib_material, &h.inner_rib_grade, &h.inner_rib_width};
        case 2: return {&h.chord_material, &h.chord_grade, &h.chord_width};
        default: return {&h.bottom_chord_material, &h.bottom_chord_grade, &h.bottom_chord_width};
    }
}

void Remember_Shown_Members() {
    for (int k = 0; k < 4; ++k) {
        const Member_Fields f = Fields_Of(k);
        Shown_Member& m = Shown.member[k];
        const bool product = Vm_Is_I_Joist_Product(*f.material);
        // The sizes before a product: kept while the member is a product.
        if (!product || !Shown.valid || m.material != *f.material) {
            if (!product) {
                m.width = *f.width;
                m.depth = Panel_Data.header.member_depth;
            }
        }
        m.material = *f.material;
        m.grade = *f.grade;
    }
    Shown.valid = true;
}

}  // namespace

int Ribs_Page_Follow_Material_Change() {
    if (!Shown.valid) return 0;
    std::string status;
    int changed = 0;
    for (int k = 0; k < 4; ++k) {
        const Member_Fields f = Fields_Of(k);
        Shown_Member& m = Shown.member[k];
        if (*f.material == m.material) continue;
        ++changed;
        const std::string old_name = Grade_Name_Of(m.material, m.grade);
        const int same = Grade_Named(*f.material, old_name);
        *f.grade = same >= 0 ? same : Usual_Grade(*f.material);
        const std::string name = Grade_Name_Of(*f.material, *f.grade);
        std::string text = Type_Name(*f.material) + ": " + "Güte "_cp + name;
        text += same >= 0 ? " (gleichnamig)" : " (üblich)"_cp;
        // A product's fixed sizes do not stay with another type.
        if (Vm_Is_I_Joist_Product(m.material) && !Vm_Is_I_Joist_Product(*f.material)) {
            // Sizes not known (a project opened with the product): those of
            // a new panel's ribs.
            *f.width = m.width > 0 ? m.width : PANEL_DEFAULT_RIB_WIDTH;
            Panel_Data.header.member_depth = m.depth > 0 ? m.depth : PANEL_DEFAULT_MEMBER_DEPTH;
            text += "\nMaße des Produkts verworfen"_cp;
        }
        if (status.empty()) status = text;
        m.material = *f.material;
        m.grade = *f.grade;
    }
    if (changed) Area_Set_Status(status.c_str());
    return changed;
}

// ---- Clamps -----------------------------------------------------------------------------------

// The limits themselves are the one table's (panel/input_rules.h).
Area_Number_Callback Sheathing_Thickness_Clamp(int material, int grade) {
    switch (material) {
        case MAT_OSB: return Clamp_OSB_Thickness;
        case MAT_KERTO_S: return Clamp_Kerto_S_Thickness;
        case MAT_KERTO_Q: return grade == 1 ? Clamp_Kerto_Q_Thick_Thickness : Clamp_Kerto_Q_Thin_Thickness;
        default: return nullptr;
    }
}

void Clamp_Joint_Count(double* value) { Input_Clamp_To_Rule(IN_HORIZONTAL_JOINTS, value); }
void Clamp_OSB_Thickness(double* value) { Input_Clamp_Sheathing_Thickness(MAT_OSB, 0, value); }
void Clamp_Kerto_S_Thickness(double* value) { Input_Clamp_Sheathing_Thickness(MAT_KERTO_S, 0, value); }
void Clamp_Kerto_Q_Thin_Thickness(double* value) { Input_Clamp_Sheathing_Thickness(MAT_KERTO_Q, 0, value); }
void Clamp_Kerto_Q_Thick_Thickness(double* value) { Input_Clamp_Sheathing_Thickness(MAT_KERTO_Q, 1, value); }

// ---- Pages ------------------------------------------------------------------------------------

void Draw_Ribs_Page(int area, int x1, int y1, int x2, int y2) {
    Area_Clear(area);
    Draw_Page_Frame(area, x1, y1, x2, y2);

    Panel_Header& h = Panel_Data.header;
    const bool inner_differ = !h.inner_ribs_like_outer;
    const bool outer_product = Vm_Is_I_Joist_Product(h.rib_material);
    const bool inner_product = inner_differ && Vm_Is_I_Joist_Product(h.inner_rib_material);
    Flags.outer_width = !outer_product;
    Flags.outer_depth = !outer_product && !inner_product;
    Flags.inner_width = !inner_product;
    Flags.spacing = !h.standard_spacing;

    const int left = x1, middle = x1 + COLUMN_WIDTH;
    // The heads stand high enough over the alike boxes for the focus mark
    // between them.
    Area_Add_Text(area, left + 8, y1 + 16, "Rippen", FONT_BOLD, BLACK_CI, 0);
    // The alike boxes break their labels onto two lines, as the options
    // band does: on one line they ran into the next column.
    Area_Add_Check_Box(area, left + 28, y1 + 32, "innen/außen"_cp, FONT_STANDARD, BLACK_CI,
                       &h.inner_ribs_like_outer, &Flags.on);
    Area_Add_Text(area, left + 28, y1 + 45, "gleich", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, middle + 8, y1 + 16, "Gurte", FONT_BOLD, BLACK_CI, 0);
    Area_Add_Check_Box(area, middle + 28, y1 + 32, "oben/unten", FONT_STANDARD, BLACK_CI, &h.chords_alike,
                       &Flags.on);
    Area_Add_Text(area, middle + 28, y1 + 45, "gleich", FONT_STANDARD, BLACK_CI, 0);
    Add_Ribs_Options(area, x1 + 2 * COLUMN_WIDTH + 1, y1);

    // Ribs in the left column.
    int y = y1 + 52;
    y = Add_Member_Block(area, left, y,
                         {inner_differ ? "Rippen außen"_cp : nullptr, true, &h.rib_material, &h.rib_grade,
                          &h.rib_orientation, &h.rib_width, &Flags.outer_width, &Flags.outer_depth});
    if (inner_differ)
        y = Add_Member_Block(area, left, y,
                             {"Rippen innen", true, &h.inner_rib_material, &h.inner_rib_grade, &h.inner_rib_orientation,
                              &h.inner_rib_width, &Flags.inner_width, &Flags.off});
    if (outer_product || inner_product) {
        y += 18;
        Area_Add_Check_Box(area, left + 28, y, "halbe Lagerung", FONT_STANDARD, BLACK_CI, &h.half_bearing, &Flags.on);
    }
    y += 26;
    Area_Add_Text(area, left + 8, y, "a", FONT_PLAIN, BLACK_CI, 0);
    Area_Add_Text(area, left + 8 + Area_Text_Width_In_Font("a", FONT_PLAIN), y + 3, "r", FONT_SUBSCRIPT, BLACK_CI, 0);
    Area_Add_Number_Field(area, left + 30, y, &h.rib_spacing, "%5.1f", FONT_PLAIN, BLACK_CI, &Flags.spacing);
    Area_Add_Text(area, left + 88, y, "cm", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Check_Box(area, left + 131, y, nullptr, FONT_STANDARD, BLACK_CI, &h.standard_spacing, &Flags.on);
    Area_Set_Check_Images(area, Page_Picture_Image(Page_Picture_Check_On), Page_Picture_Image(Page_Picture_Check_Off));

    // Chords in the middle column.
    y = y1 + 52;
    y = Add_Member_Block(area, middle, y,
                         {h.chords_alike ? nullptr : "Gurt oben", false, &h.chord_material, &h.chord_grade,
                          &h.chord_orientation, &h.chord_width, &Flags.on, &Flags.off});
    if (!h.chords_alike)
        y = Add_Member_Block(area, middle, y,
                             {"Gurt unten", false, &h.bottom_chord_material, &h.bottom_chord_grade,
                              &h.bottom_chord_orientation, &h.bottom_chord_width, &Flags.on, &Flags.off});
    y += 26;
    Area_Add_Text(area, middle + 8, y, "Überstand"_cp, FONT_STANDARD, BLACK_CI, 0);
    y += 22;
    Add_Number_Line(area, middle + 8, y, "links", 52, &h.overhang_left, "%4.1f", "cm", &Flags.on);
    y += 22;
    Add_Number_Line(area, middle + 8, y, "rechts", 52, &h.overhang_right, "%4.1f", "cm", &Flags.on);

    Remember_Shown_Members();
    Ribs_Picture = {0, Page_Colours.background, 0};
    Area_Add_User_Drawing(area, x1 + 295, y1 + 65, x2 - 50, y2 - 87, &Ribs_Picture, Draw_Panel_Picture);
    Area_Update(area);
}

void Draw_Sheathing_Page(int area, int x1, int y1, int x2, int y2) {
    Area_Clear(area);
    Draw_Page_Frame(area, x1, y1, x2, y2);

    Panel_Header& h = Panel_Data.header;
    Flags.sheathing[0] = 1;
    Flags.sheathing[1] = h.sheathing2_on != 0;
    const int left = x1, middle = x1 + COLUMN_WIDTH;
    Area_Add_Text(area, left + 8, y1 + 18, "Beplankung 1", FONT_BOLD, BLACK_CI, 0);
    Area_Add_Check_Box(area, middle + 28, y1 + 18, "Beplankung 2", FONT_BOLD, BLACK_CI, &h.sheathing2_on, &Flags.on);
    Area_Add_Check_Box(area, middle + 28, y1 + 40, "wie Bpl. 1", FONT_STANDARD, BLACK_CI, &h.sheathing2_like_1,
                       &Flags.sheathing[1]);
    if (!Vm_Annex_EC5)
        Area_Add_Check_Box(area, x1 + 2 * COLUMN_WIDTH + 31, y1 + 29, "Vertikallasten nur über Rippen weiterleiten"_cp,
                           FONT_STANDARD, BLACK_CI, &h.vertical_loads_via_ribs, &Flags.on);

    Add_Sheathing_Column(area, left, y1 + 52, 0);
    Add_Sheathing_Column(area, middle, y1 + 52, 1);

    Sheathing_Picture = {0, Page_Colours.background, h.sheathing2_on ? 2 : 1};
    Area_Add_User_Drawing(area, x1 + 295, y1 + 65, x2 - 50, y2 - 87, &Sheathing_Picture, Draw_Panel_Picture);
    Area_Update(area);
}

void Draw_Panel_Picture(int x1, int y1, int x2, int y2, void* data) {
    if (!data) return;
    const Panel_Picture_Data& d = *static_cast<const Panel_Picture_Data*>(data);
    const Panel_Header& h = Panel_Data.header;
    const double B = h.rib_width + h.panel_width + h.overhang_left + h.overhang_right;
    const double H = h.panel_height;
    // A panel without a positive, finite extent has no picture.
    if (!(B > 0) || !(H > 0) || !std::isfinite(B) || !std::isfinite(H) || x2 <= x1 || y2 <= y1) return;
    const double sx = (x2 - x1) / B, sy = (y2 - y1) / H;
    const double s = std::min(sx, sy);

    // The box, within what the area lets us draw into.
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(std::max(x1, vx1), std::max(y1, vy1), std::min(x2, vx2), std::min(y2, vy2));
    Screen_Set_Transform(-x1 / s, y1 / s + (y2 - y1) / s, 0, s, -s);
    double ox = 0, oy = 0;
    if (s == sx)
        oy = ((y2 - y1) / s - H) / 2;
    else
        ox = ((x2 - x1) / s - B) / 2;
    Screen_Set_Line_Width(1);

    const int sheathing_1 = Nearest_RGB_Color(227, 179, 53);
    const int sheathing_2 = Nearest_RGB_Color(237, 212, 120);
    const int members = Nearest_RGB_Color(244, 210, 86);
    const int outline_2 = Nearest_RGB_Color(150, 150, 150);
    const int outline = Nearest_RGB_Color(190, 190, 190);

    if (d.sheathing_shown == 1) Panel_Element(ox, oy, ox + B, oy + H, sheathing_1, outline);
    if (d.sheathing_shown == 2) Panel_Element(ox, oy, ox + B, oy + H, sheathing_2, outline_2);
    Panel_Element(ox, oy, ox + B, oy + h.bottom_chord_width, members, outline);
    Panel_Element(ox, oy + H - h.chord_width, ox + B, oy + H, members, outline);

    const double bottom = oy + h.bottom_chord_width, top = oy + H - h.chord_width;
    const double left_axis = ox + h.overhang_left + h.rib_width / 2;
    const double right_axis = left_axis + h.panel_width;
    Panel_Element(right_axis - h.rib_width / 2, bottom, right_axis + h.rib_width / 2, top, members, outline);
    Panel_Element(left_axis - h.rib_width / 2, bottom, left_axis + h.rib_width / 2, top, members, outline);
    // The inner ribs of the panel's rib layout, the analysis' ribs.
    const int n = std::min(Panel_Rib_Count(Panel_Data), MAX_PICTURE_RIBS + 2);
    for (int k = 1; k < n - 1; ++k) {
        const double x = left_axis + Panel_Rib_Position(Panel_Data, k);
        Panel_Element(x - h.inner_rib_width / 2, bottom, x + h.inner_rib_width / 2, top, members, outline);
    }
}
