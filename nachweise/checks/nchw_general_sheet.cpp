// The general check settings sheet: one scrollable area with a bar per group
// of settings (open or closed), built anew on every pass of the event loop
// over working copies of the settings; OK stores them and updates the checks.
#include "nachweise/checks/nchw_general_sheet.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/checks/nchw_views.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/numtool.h"

namespace {

constexpr int SHEET_W = 360;
constexpr int SHEET_H = 500;
constexpr int EVENT_OK = 1;
constexpr int EVENT_BREAK = 2;
constexpr int EVENT_PAGE = 3;
constexpr Font_Code FONT_NARROW = FONT_NOTE;
// Page x of a "standard" box on its heading's row.
constexpr int STANDARD_BOX_X = 235;

// Sections in the order they are shown.
enum { SEC_EUROCODE, SEC_ALTITUDE, SEC_TIMBER, SEC_DIN18800, SEC_DIN1045, SEC_DIN1052, SEC_DIN1055, SEC_COUNT };
constexpr int SECTION_FLAG[SEC_COUNT] = {32, 1, 16, 2, 4, 16, 8};
const char* const SECTION_TITLE[SEC_COUNT] = {
    "Tragfähigkeitsnachweise nach Eurocode"_cp, "Höhe über NN:"_cp, "Holzbau", "DIN 18800 (Stahlbau):",
    "DIN 1045-1 (Stahlbeton):", "DIN 1052:2008 (Holzbau)", "DIN 1055-100"};

// Open flags for the run of the program (as after start-up); the pending
// section click.
constexpr int SECTION_OPEN_AT_START[SEC_COUNT] = {1, 1, 1, 0, 0, 0, 0};
int Section_Open[SEC_COUNT] = {1, 1, 1, 0, 0, 0, 0};
int Pending_Toggle = -1;

bool& Centre_Known = Nchw_Sheet_Places_Data.general_settings.known;
int& Centre_X = Nchw_Sheet_Places_Data.general_settings.x;
int& Centre_Y = Nchw_Sheet_Places_Data.general_settings.y;

// Working copies of the settings.
struct Work {
    int situation[4];  // persistent, accidental, North German Plain, seismic
    int altitude;      // 1 above NN + 1000 m, 2 up to
    int service_class;
    int din18800;      // 1 DIN 18800, 2 DIN 1055-100
    int gamma_g_set;
    int std_gamma_m, std_kmod, std_limits, std_concrete;
    double gamma_m[3];  // persistent, seismic, accidental
    double kmod[5];
    double kdef;
    double limits[6];
    double concrete[4][2];
    int off_gamma_m, off_kmod, off_limits, off_concrete;  // enabling of the number fields
};
Work W;
int Always_On = 1;

struct Colours_Record {
    int bar = 0, note = 0, grey = 0, white = 0;
};
Colours_Record Colours;

const Area_Choice_Entry SERVICE_CLASSES[3] = {{0, "1"}, {0, "2"}, {0, "3"}};

void Apply_Standards() {
    const int sc = W.service_class >= 0 && W.service_class < 3 ? W.service_class : 0;
    if (W.std_gamma_m)
        for (int i = 0; i < 3; ++i) W.gamma_m[i] = NCHW_STANDARD_GAMMA_M[i];
    if (W.std_kmod) {
        for (int i = 0; i < 5; ++i) W.kmod[i] = NCHW_STANDARD_KMOD[sc][i];
        W.kdef = NCHW_STANDARD_KDEF[sc];
    }
    if (W.std_concrete)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c) W.concrete[r][c] = NCHW_STANDARD_CONCRETE_FACTORS[r][c];
    if (W.std_limits)
        for (int i = 0; i < 6; ++i) W.limits[i] = NCHW_STANDARD_DEFLECTION_LIMITS[i];
    W.off_gamma_m = !W.std_gamma_m;
    W.off_kmod = !W.std_kmod;
    W.off_limits = !W.std_limits;
    W.off_concrete = !W.std_concrete;
}

// The standard font, or a narrower one when a text starting at x would run
// under the area's scroll bar.
int Fitting_Font(int area, int x, const char* text) {
    int visible_w = 0, visible_h = 0;
    Area_Get_Visible_Size(area, &visible_w, &visible_h);
    const int right = visible_w - 4;
    for (int font : {FONT_STANDARD, FONT_NARROW})
        if (visible_w <= 0 || x + Area_Text_Width_In_Font(text, font) <= right) return font;
    return FONT_SMALL;
}

void Text(int area, int x, int y, const char* text) {
    Area_Add_Text(area, x, y, text, Fitting_Font(area, x, text), BLACK_CI, 0);
}
void Check_Box(int area, int x, int y, const char* label, int* state) {
    Area_Add_Check_Box(area, x, y, label, Fitting_Font(area, x, label), BLACK_CI, state, &Always_On);
}
void Note(int area, int x, int* y, std::initializer_list<const char*> lines) {
    for (const char* l : lines) {
        Area_Add_Text(area, x, *y, l, FONT_SMALL, Colours.grey, 0);
        *y += 12;
    }
}

// A blue bar with its toggle; returns whether the section is open.
bool Bar(int area, int sec, int* y) {
    Area_Add_Rectangle(area, 15, *y, 310, *y + 13, Colours.bar);
    Area_Add_Text(area, 20, *y + 11, Section_Open[sec] ? "-" : "+", FONT_STANDARD | AREA_FONT_BOLD, Colours.white, 0);
    Area_Add_Text(area, 34, *y + 11, SECTION_TITLE[sec], FONT_STANDARD | AREA_FONT_BOLD, Colours.white, 0);
    Area_Add_Click_Area(area, 15, *y, 30, *y + 13, sec, &Pending_Toggle);
    if (!Section_Open[sec]) {
        *y += 20;
        return false;
    }
    *y += 30;
    return true;
}

// A table of number fields, one row per label, columns at the given x.
void Number_Rows(int area, int* y, const char* const* labels, int rows, double* values, int columns,
                 const int* xs, const char* format, int* enabled) {
    for (int r = 0; r < rows; ++r) {
        Text(area, 25, *y, labels[r]);
        for (int c = 0; c < columns; ++c)
            Area_Add_Number_Field(area, xs[c], *y, &values[r * columns + c], format, FONT_STANDARD, BLACK_CI,
                                  enabled);
        *y += 18;
    }
}

void Build(int area) {
    int y = 10;
    const int flags = Nchw_Settings_Flags;
    if ((flags & 32) && Bar(area, SEC_EUROCODE, &y)) {
        Text(area, 20, y, "automatische Einrichtung von Extremalbildungs-");
        Text(area, 20, y + 14, "vorschriften bei linearer Schnittgrößenermittlung:"_cp);
        y += 34;
        struct Box {
            const char* label;
            std::initializer_list<const char*> notes;
        };
        const Box boxes[4] = {
            {"ständige und vorübergeh. Bemessungssituation"_cp,
             {"Standardnachweis, unverzichtbarer Normalfall,", "Sonderlasten bleiben unberücksichtigt"_cp}},
            {"außergewöhnliche Bemessungssituation"_cp,
             {"nur relevant (dann aber unverzichtbar) wenn Lastfälle"_cp,
              "vom Typ Sonderlast definiert sind. Diese werden mit"_cp,
              "abgeminderten Sicherheitsfaktoren nachgewiesen."}},
            {"Sonderfall: Norddeutsche Tiefebene",
             {"außergewöhnliche Bemessungssituation für Orte der"_cp,
              "Norddeutschen Tiefebene mit 2.3-fachen Schneelasten", "und abgeminderten Sicherheitsfaktoren."}},
            {"Erdbeben",
             {"nur relevant (dann aber unverzichtbar) wenn Lastfälle"_cp, "vom Typ Erdbeben definiert sind."}},
        };
        for (int i = 0; i < 4; ++i) {
            Check_Box(area, 20, y, boxes[i].label, &W.situation[i]);
            y += 16;
            Note(area, 40, &y, boxes[i].notes);
            y += 6;
        }
    }
    if ((flags & 1) && Bar(area, SEC_ALTITUDE, &y)) {
        Text(area, 20, y, "Zur Festlegung der Kombinationsbeiwerte für"_cp);
        Text(area, 20, y + 14, "Schneeeinwirkungen nach DIN 1055-100.");
        Text(area, 20, y + 34, "Das Bauwerk wird erstellt");
        Area_Add_Radio_Button(area, 40, y + 52, "über NN + 1000m"_cp, FONT_STANDARD, BLACK_CI, 1, &W.altitude,
                              &Always_On);
        Area_Add_Radio_Button(area, 40, y + 70, "bis  NN + 1000m", FONT_STANDARD, BLACK_CI, 2, &W.altitude,
                              &Always_On);
        y += 90;
    }
    if ((flags & 16) && Bar(area, SEC_TIMBER, &y)) {
        Text(area, 20, y, "Nutzungsklasse des Bauwerks:");
        Area_Add_Choice_Field(area, 228, y, SERVICE_CLASSES, FONT_STANDARD, 3, 3, &W.service_class, &Always_On);
        y += 26;
    }
    if ((flags & 2) && Bar(area, SEC_DIN18800, &y)) {
        Text(area, 20, y, "Bei Nachweisen nach DIN 18800 werden die");
        Text(area, 20, y + 14, "Schnittgrößen kombiniert nach den Regeln"_cp);
        y += 32;
        Area_Add_Radio_Button(area, 30, y, "gemäß DIN 18800"_cp, FONT_STANDARD, BLACK_CI, 1, &W.din18800, &Always_On);
        y += 14;
        Note(area, 50, &y, {"Prinzip: Haupt- und Nebenkombinationen"});
        y += 4;
        Area_Add_Radio_Button(area, 30, y, "gemäß DIN 1055-100"_cp, FONT_STANDARD, BLACK_CI, 2, &W.din18800,
                              &Always_On);
        y += 14;
        Note(area, 50, &y, {"Prinzip: führende und nichtführ. Einwirkungen"_cp});
        y += 8;
    }
    if ((flags & 4) && Bar(area, SEC_DIN1045, &y)) {
        Text(area, 20, y, "Für Tragfähigkeitsnachweise nach DIN 1045-1"_cp);
        y += 18;
        Check_Box(area, 20, y, "standard", &W.std_concrete);
        y += 20;
        Text(area, 25, y, "Bemessungssituation");
        Text(area, 215, y, "└c"_cp);
        Text(area, 265, y, "└s"_cp);
        y += 18;
        const char* const rows[4] = {"ständig u. vorübergehend"_cp, "Ermüdungsnachweis", "Erdbeben",
                                     "außergewöhnlich"_cp};
        const int xs[2] = {205, 255};
        Number_Rows(area, &y, rows, 4, &W.concrete[0][0], 2, xs, "%5.2f", &W.off_concrete);
        y += 8;
    }
    if ((flags & 16) && Bar(area, SEC_DIN1052, &y)) {
        // Each "standard" box stands on the row of its table's heading.
        Text(area, 20, y, "Materialsicherheitsbeiwerte:");
        Check_Box(area, STANDARD_BOX_X, y, "standard", &W.std_gamma_m);
        y += 22;
        Text(area, 25, y, "Bemessungssituation");
        Text(area, 215, y, "└M"_cp);
        y += 18;
        // Rows in the order persistent, seismic, accidental, as stored.
        const char* const gm_rows[3] = {"ständig u. vorübergehend"_cp, "Erdbeben", "außergewöhnlich"_cp};
        const int x_one[1] = {205};
        Number_Rows(area, &y, gm_rows, 3, W.gamma_m, 1, x_one, "%5.2f", &W.off_gamma_m);
        y += 8;
        Text(area, 20, y, "Modifikationsbeiwerte:");
        Check_Box(area, STANDARD_BOX_X, y, "standard", &W.std_kmod);
        y += 22;
        Text(area, 25, y, "Lasteinwirkungsdauer");
        Text(area, 215, y, "kmod");
        y += 18;
        const char* const kmod_rows[5] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
        Number_Rows(area, &y, kmod_rows, 5, W.kmod, 1, x_one, "%5.2f", &W.off_kmod);
        // kdef under a heading of its own, apart from the kmod column.
        y += 6;
        Text(area, 215, y, "kdef");
        y += 18;
        const char* const kdef_row[1] = {"Verform.-beiwert:"};
        Number_Rows(area, &y, kdef_row, 1, &W.kdef, 1, x_one, "%5.2f", &W.off_kmod);
        y += 8;
        // The heading in two lines: in one it would run under the scroll bar.
        Text(area, 20, y, "Grenzwerte für Gebrauchstauglichkeits-"_cp);
        Text(area, 20, y + 14, "nachweise:");
        y += 32;
        Check_Box(area, 20, y, "nach Norm empfohlene Richtwerte verwenden", &W.std_limits);
        y += 22;
        const char* const heads[3] = {"für seltene Bemessungssituation:"_cp, nullptr,
                                      "für quasiständige Bemessungssituation:"_cp};
        const char* const lines[3] = {"w_Q,inst ≤ l /"_cp, "w_fin - w_G,inst ≤ l /"_cp, "w_fin - w_0 ≤ l /"_cp};
        for (int i = 0; i < 3; ++i) {
            if (heads[i]) {
                Text(area, 20, y, heads[i]);
                y += 18;
            }
            Text(area, 30, y, lines[i]);
            Area_Add_Number_Field(area, 160, y, &W.limits[2 * i], "%3.0f", FONT_STANDARD, BLACK_CI,
                                  &W.off_limits);
            Text(area, 200, y, "Kragarm: l  /");
            Area_Add_Number_Field(area, 285, y, &W.limits[2 * i + 1], "%3.0f", FONT_STANDARD, BLACK_CI,
                                  &W.off_limits);
            y += 18;
        }
        y += 8;
    }
    if ((flags & 8) && Bar(area, SEC_DIN1055, &y)) {
        Text(area, 20, y, "Teilsicherheitsbeiwerte └"_cp);
        Text(area, 20, y + 14, "für die Standardkombination nach DIN 1055-100"_cp);
        y += 32;
        Text(area, 25, y, "└G,sup / └G,inf ="_cp);
        const char* const sets[3] = {"1.35 / 1.00", "1.10 / 0.90", "1.05 / 0.95"};
        for (int i = 0; i < 3; ++i)
            Area_Add_Radio_Button(area, 150, y + 18 * i, sets[i], FONT_STANDARD, BLACK_CI, i + 1, &W.gamma_g_set,
                                  &Always_On);
        y += 60;
    }
}

void Take_Working_Copies() {
    if (Nchw_Snow_Switch == -1) Nchw_Snow_Switch = 0;
    W.altitude = Nchw_Snow_Switch == 1 ? 1 : Nchw_Snow_Switch == 0 ? 2 : 0;
    W.din18800 = Nchw_Din18800_Rule == 4 ? 1 : 2;
    if ((Nchw_Settings_Flags & 32) && !Nchw_Check_List.head) Nchw_Auto_Extr_Situations = 11;
    for (int i = 0; i < 4; ++i) W.situation[i] = (Nchw_Auto_Extr_Situations >> i) & 1;
    W.service_class = Nchw_Service_Class;
    W.gamma_g_set = Nchw_Din1055_Gamma_G_Set;
    W.std_gamma_m = Nchw_Standard_Gamma_M;
    W.std_kmod = Nchw_Standard_Kmod;
    W.std_limits = Nchw_Standard_Deflection_Limits;
    W.std_concrete = 0;
    W.gamma_m[0] = Nchw_Gamma_M_Persistent;
    W.gamma_m[1] = Nchw_Gamma_M_Seismic;
    W.gamma_m[2] = Nchw_Gamma_M_Accidental;
    std::memcpy(W.kmod, Nchw_Kmod_Table, sizeof W.kmod);
    W.kdef = Nchw_Kdef;
    std::memcpy(W.limits, Nchw_Deflection_Limits, sizeof W.limits);
    std::memcpy(W.concrete, Nchw_Concrete_Factors, sizeof W.concrete);
}

void Store_Working_Copies() {
    Nchw_Snow_Switch = W.altitude == 2 ? 0 : 1;
    Nchw_Din18800_Rule = W.din18800 == 1 ? 4 : 1;
    Nchw_Din1055_Gamma_G_Set = W.gamma_g_set;
    Nchw_Service_Class = W.service_class;
    Nchw_Standard_Gamma_M = W.std_gamma_m;
    Nchw_Standard_Kmod = W.std_kmod;
    Nchw_Gamma_M_Persistent = W.gamma_m[0];
    Nchw_Gamma_M_Seismic = W.gamma_m[1];
    Nchw_Gamma_M_Accidental = W.gamma_m[2];
    std::memcpy(Nchw_Kmod_Table, W.kmod, sizeof W.kmod);
    Nchw_Kdef = W.kdef;
    Nchw_Standard_Deflection_Limits = W.std_limits;
    std::memcpy(Nchw_Deflection_Limits, W.limits, sizeof W.limits);
    std::memcpy(Nchw_Concrete_Factors, W.concrete, sizeof W.concrete);
    Nchw_Auto_Extr_Situations =
        (Nchw_Settings_Flags & 32)
            ? W.situation[0] + 2 * W.situation[1] + 4 * W.situation[2] + 8 * W.situation[3]
            : 0;
}

void Resolve_Colours() {
    Colours.bar = Nearest_Color_Index(40, 80, 180);
    Colours.grey = Nearest_Color_Index(120, 120, 120);
    Colours.white = Nearest_Color_Index(255, 255, 255);
}

}  // namespace

void Nchw_General_Settings_Fill_Area(int area) {
    Resolve_Colours();
    Take_Working_Copies();
    Apply_Standards();
    if (!(Nchw_Settings_Flags & 32))
        for (int& s : W.situation) s = 0;
    Area_Clear(area);
    Build(area);
}

const char* Nchw_General_Settings_Invalid(const double* gamma_m, const double* kmod, double kdef,
                                          const double* limits, const double (*concrete)[2]) {
    for (int i = 0; i < 3; ++i)
        if (!Num_Is_Positive_Finite(gamma_m[i])) return "Die Materialsicherheitsbeiwerte └M müssen größer als 0 sein."_cp;
    for (int i = 0; i < 5; ++i)
        if (!Num_Is_Positive_Finite(kmod[i])) return "Die Modifikationsbeiwerte kmod müssen größer als 0 sein."_cp;
    if (!std::isfinite(kdef) || kdef < 0.0) return "Der Verformungsbeiwert kdef darf nicht negativ sein."_cp;
    for (int i = 0; i < 6; ++i)
        if (!Num_Is_Positive_Finite(limits[i])) return "Die Grenzwerte l / n brauchen einen Teiler n größer als 0."_cp;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            if (!Num_Is_Positive_Finite(concrete[r][c])) return "Die Teilsicherheitsbeiwerte └c und └s müssen größer als 0 sein."_cp;
    return nullptr;
}

void Nchw_General_Settings_Sheet() {
    if (Nchw_Settings_Flags == 0) return;
    Resolve_Colours();
    if (!Centre_Known) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Known = true;
    }
    int x1 = Centre_X - SHEET_W / 2, y1 = Centre_Y - SHEET_H / 2;
    int x2 = x1 + SHEET_W - 1, y2 = y1 + SHEET_H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Centre_X = (x1 + x2 + 1) / 2;
    Centre_Y = (y1 + y2 + 1) / 2;

    Take_Working_Copies();
    Pending_Toggle = -1;

    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Allgemeine Nachweiseinstellungen", 10, 1);
    Set_Windows_Break_Button(EVENT_BREAK);
    Set_Windows_OK_Button(EVENT_OK);  // Enter confirms, wherever the pointer is
    // The page first in the Tab order, the buttons last.
    const int events = Add_Escape_Area_to_PS(x1 + 10, y1 + 30, x2 - 10, y2 - 48, 0, EVENT_PAGE);
    Add_Single_Button_to_PS(x1 + 16, y2 - 38, 1, EVENT_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + SHEET_W / 2 - 18, y2 - 38, 1, 0, 0, Nchw_Help_Key);
    Add_Single_Button_to_PS(x2 - 52, y2 - 38, 1, EVENT_OK, "", SYMBOLIC_OK_RASTER, 0);
    // Keys reach the page's controls wherever the pointer is; the page's
    // first control has the keyboard focus first; the pointer stays.
    Set_KeyboardBreakEvent_to_PS(EVENT_PAGE);
    Set_Escape_Area_to_TabStop(events, 1);
    Set_Focus_to_Item_of_PS(events);
    const int area = Area_Create(x1 + 10, y1 + 30, x2 - 10, y2 - 48, 0, 1);
    if (Area* a = Area_Get(area)) a->focus = 1;
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code = EVENT_BREAK;
    for (;;) {
        if (area >= 0) {
            Area_Clear(area);
            if (Pending_Toggle >= 0 && Pending_Toggle < SEC_COUNT)
                Section_Open[Pending_Toggle] = !Section_Open[Pending_Toggle];
            Pending_Toggle = -1;
        }
        Apply_Standards();
        if (!(Nchw_Settings_Flags & 32))
            for (int& s : W.situation) s = 0;
        if (area >= 0) {
            Build(area);
            Area_Update(area);
        }
        code = Edit_Prop_Sheet();
        if ((Wt_Frame_Closed() && code != EVENT_OK) || code == -1) code = EVENT_BREAK;
        if (code == EVENT_BREAK) break;
        if (code == EVENT_OK) {
            const char* refused = Nchw_General_Settings_Invalid(W.gamma_m, W.kmod, W.kdef, W.limits, W.concrete);
            if (!refused) break;
            Init_Message();
            Set_Message_Title("Allgemeine Nachweiseinstellungen");
            Fill_Message(refused);
            Draw_Message();
            continue;
        }
        if (code == EVENT_PAGE && area >= 0) Area_Handle_Event(area);
    }
    Centre_X += dx;
    Centre_Y += dy;
    if (area >= 0) Area_Delete(area);
    Undefine_Prop_Sheet();
    if (code != EVENT_OK) return;

    Store_Working_Copies();
    Nchw_Update_All_Checks();
    if (Nchw_Current_Extr)
        Nchw_Show_Extr_Page(Nchw_Current_Extr);
    else if (Nchw_Current_Check)
        Nchw_Draw_Check_Type_Info();
}

void Nchw_General_Settings_Forget() {
    for (int sec = 0; sec < SEC_COUNT; ++sec) Section_Open[sec] = SECTION_OPEN_AT_START[sec];
    Pending_Toggle = -1;
    Centre_Known = false;
}
