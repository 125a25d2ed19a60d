// Blocks shared by the bridge templates of the load-structuring assistant:
// answers, the question page and the generator blocks.
#include "nachweise/assistant/assist_road_blocks.h"

#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_model.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

constexpr int FIELD_MARGIN = 9;  // a field's frame begins this far left of it
constexpr int BOUND_NOTE_X = 172;  // the bound of girders times fields, right of the field
int Editable = 1;                // every box of a page is always editable

struct Box {
    Assist_Bridge_Switch which;
    const char* text;
};

const Box Boxes[ASSIST_BRIDGE_SWITCHES] = {
    {ASSIST_G1, "Eigengewicht G1"},
    {ASSIST_G2, "Eigengewicht G2"},
    {ASSIST_G3, "Eigengewicht G3"},
    {ASSIST_EARTH_PRESSURE, "hor. Erddruck aus Bodeneigengewicht"},
    {ASSIST_PRESTRESS_IMMEDIATE, "Vorspannung mit sofortigem Verbund"},
    {ASSIST_PRESTRESS_SUBSEQUENT, "Vorspannung mit nachträgl. Verbund"_cp},
    {ASSIST_PRESTRESS_UNBONDED, "Vorspannung ohne Verbund"},
    {ASSIST_PRESTRESS_EXTERNAL, "externe Vorspannung"},
    {ASSIST_SETTLEMENT_PROBABLE, "wahrscheinliche Stützensenkung"_cp},
    {ASSIST_SETTLEMENT_POSSIBLE, "mögliche Stützensenkung"_cp},
    {ASSIST_BEARING_CHANGE, "Lagerwechsel"},
    {ASSIST_TEMPERATURE, "Temperatur"},
    {ASSIST_WIND, "Windlasten"},
    {ASSIST_FOOTWAY, "Gehwegflächenlasten"_cp},
};

bool Offered(const Assist_Bridge_Layout& layout, Assist_Bridge_Switch which) {
    switch (which) {
        case ASSIST_EARTH_PRESSURE:
        case ASSIST_PRESTRESS_UNBONDED:
        case ASSIST_PRESTRESS_EXTERNAL:
            return layout.ec1;
        case ASSIST_FOOTWAY:
            return layout.footway;
        default:
            return true;
    }
}

// A label at x 10 with its field at x, the label kept clear of the field.
void Count_Row(int area, int y, const char* label, int x, double* field, const char* format) {
    Assist_Page_Label(area, 10, y, label, ASSIST_FONT, BLACK_CI, x - FIELD_MARGIN);
    Assist_Page_Field(area, x, y, field, format);
}

void Build_Page(const Assist_Bridge_Layout& layout, Assist_Bridge_Answers_Record& a, int area) {
    Assist_Page_Label(area, 10, 25, "Basiskennwerte der Brücke"_cp, ASSIST_BOLD, BLACK_CI, ASSIST_PAGE_RIGHT);
    Count_Row(area, 46, "Anzahl Hauptträger"_cp, 140, &a.main_girders, "%2.0f");
    Count_Row(area, 64, "Anzahl Lagerachsen", 140, &a.bearing_axes, "%2.0f");
    Count_Row(area, 82, "Anzahl Felder", 140, &a.fields, "%2.0f");
    char bound[40];
    // The multiplication dot of the help file (∙ 0xF9); 0xFA is drawn as ³.
    std::snprintf(bound, sizeof bound, "(HT∙Felder ≤ %d)"_cp, ASSIST_GIRDER_FIELD_BOUND);
    Assist_Page_Label(area, BOUND_NOTE_X, 82, bound, ASSIST_FONT, BLACK_CI, ASSIST_PAGE_RIGHT);

    int heading = layout.heading_y;
    if (layout.lane_label) {
        constexpr int COUNT_Y = 100;
        if (a.lanes > ASSIST_LANE_ROOM) a.lanes = ASSIST_LANE_ROOM;
        Count_Row(area, COUNT_Y, layout.lane_label, 140, &a.lanes, "%2.0f");
        const int n = Assist_Lane_Count(a.lanes);
        if (n > 0 && layout.position_kinds > 0) {
            int y = COUNT_Y + 22, last = COUNT_Y;
            for (int kind = 0; kind < layout.position_kinds && kind < ASSIST_POSITION_KINDS; ++kind) {
                for (int k = 1; k <= n; ++k, y += 18) {
                    char text[64];
                    std::snprintf(text, sizeof text, layout.position_texts[kind], k);
                    Count_Row(area, y, text, 235, &a.positions[kind][k - 1], "%3.0f");
                    last = y;
                }
                y = last + 28;
            }
            heading = last + 28;
        }
    }

    Assist_Page_Label(area, 10, heading, "Folgende Lastarten werden berücksichtigt"_cp, ASSIST_BOLD, BLACK_CI,
                      ASSIST_PAGE_RIGHT);
    int y = heading + 21, last = heading;
    for (const Box& box : Boxes) {
        if (!Offered(layout, box.which)) continue;
        const int font = Assist_Label_Font(box.text, 30, ASSIST_FONT, ASSIST_PAGE_RIGHT);
        Area_Add_Check_Box(area, 30, y, box.text, font, BLACK_CI, &a.switches[box.which], &Editable);
        last = y;
        y += 18;
    }

    y = last + layout.count_gap;
    // The prestress count is there (and editable) only for bonded prestress.
    if (Assist_Bridge_Bonded(&a)) {
        Count_Row(area, y, "Anzahl Vorspannungslastfälle"_cp, 199, &a.prestress_cases, "%2.0f");
        y += 18;
    }
    if (layout.ec1) {
        Count_Row(area, y, "Anzahl Erdbebenlastfälle"_cp, 199, &a.seismic_cases, "%2.0f");
        y += 18;
    }
    Count_Row(area, y, "Anzahl Sonderlastfälle"_cp, 199, &a.accidental_cases, "%2.0f");
}

void Permanent(const Assist_Bridge_Answers_Record& a, bool ec1, Assist_Bridge_G1 g1) {
    const int* s = a.switches;
    const bool earth = ec1 && s[ASSIST_EARTH_PRESSURE];
    if (!s[ASSIST_G1] && !s[ASSIST_G2] && !s[ASSIST_G3] && !earth) return;
    Einw_Action* action = Assist_Add_Action("ständige Lasten"_cp, 1, 1);
    if (!action) return;
    if (s[ASSIST_G1]) {
        Einw_Folder* f = Assist_Bridge_Folder("G1", action, 0, nullptr);
        if (!f) return;
        switch (g1) {
            case ASSIST_G1_MAIN_GIRDER:
                Assist_Bridge_Loadcase(action, f, "Eg Hauptträger"_cp);
                break;
            case ASSIST_G1_PER_GIRDER:
            {
                int girders = 0, fields = 0;
                Assist_Bridge_Girders_Fields(&a, &girders, &fields);
                Assist_Add_Loadcases(action, f, girders, "Eg (HT %d)", 0, false, 0);
            }
                break;
            case ASSIST_G1_HT:
                Assist_Bridge_Loadcase(action, f, "Eg (HT)");
                break;
        }
    }
    if (s[ASSIST_G2]) {
        Einw_Folder* f = Assist_Bridge_Folder("G2", action, 1, nullptr);
        Assist_Bridge_Loadcase(action, f, "Eg Kappen");
        Assist_Bridge_Loadcase(action, f, "Eg Belag");
    }
    if (s[ASSIST_G3]) {
        Einw_Folder* f = Assist_Bridge_Folder("G3", action, 2, nullptr);
        Assist_Bridge_Loadcase(action, f, "Eg Lärmschutzwand"_cp);
    }
    if (earth) {
        Einw_Folder* f = Assist_Bridge_Folder("horizontaler Erddruck", action, 3, nullptr);
        Assist_Bridge_Loadcase(action, f, "aus EG Boden + Auflast");
    }
}

void Prestress(const Assist_Bridge_Answers_Record& a, bool ec1) {
    struct Kind {
        Assist_Bridge_Switch which;
        bool ec1_only;
        const char* folder;
        int category;
        const char* format;
    };
    const Kind kinds[] = {
        {ASSIST_PRESTRESS_IMMEDIATE, false, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d"},
        {ASSIST_PRESTRESS_SUBSEQUENT, false, "mit nachträglichem Verbund"_cp, 5, "Vorsp.m.ntr.Verbund %d"},
        {ASSIST_PRESTRESS_UNBONDED, true, "ohne Verbund", 25, "Vorsp. ohne Verbund %d"},
        {ASSIST_PRESTRESS_EXTERNAL, true, "Extern", 26, "Vorspannung extern %d"},
    };
    auto set = [&](const Kind& k) { return a.switches[k.which] && (ec1 || !k.ec1_only); };
    bool any = false;
    for (const Kind& k : kinds) any = any || set(k);
    if (!any) return;
    Einw_Action* action = Assist_Add_Action("Vorspannung", 5, 10);
    if (!action) return;
    for (const Kind& k : kinds) {
        if (!set(k)) continue;
        Einw_Folder* f = Assist_Bridge_Folder(k.folder, action, k.category, nullptr);
        Assist_Add_Loadcases(action, f, Assist_Count(a.prestress_cases), k.format, 0, false, 0);
    }
}

void Settlement(const Assist_Bridge_Answers_Record& a) {
    struct Kind {
        Assist_Bridge_Switch which;
        const char* folder;
        int category;
        const char* format;
    };
    const Kind kinds[] = {
        {ASSIST_SETTLEMENT_PROBABLE, "wahrsch. Stützensenkung"_cp, 6, "wahrsch. Δs (Achse %d)"_cp},
        {ASSIST_SETTLEMENT_POSSIBLE, "mögliche Stützensenkung"_cp, 7, "mögliche Δs (Achse %d)"_cp},
        {ASSIST_BEARING_CHANGE, "Lagerwechsel", 8, "Lagerwechsel (Achse %d)"},
    };
    bool any = false;
    for (const Kind& k : kinds) any = any || a.switches[k.which];
    if (!any) return;
    Einw_Action* action = Assist_Add_Action("Stützensenkung"_cp, 2, 10);
    if (!action) return;
    for (const Kind& k : kinds) {
        if (!a.switches[k.which]) continue;
        Einw_Folder* f = Assist_Bridge_Folder(k.folder, action, k.category, nullptr);
        Assist_Add_Loadcases(action, f, Assist_Count(a.bearing_axes), k.format, 0, false, 0);
    }
}

// A load case named exactly so: the name is its own format, a '%' in it
// stands for itself. Letter 0: additive, else group mode 2 with the letter.
void Named_Loadcase(Einw_Action* action, Einw_Folder* folder, const char* name, int letter) {
    if (!folder) return;
    char format[2 * EINW_NAME_WIDTH + 2];
    int n = 0;
    for (const char* c = name; *c && n < 2 * EINW_NAME_WIDTH; ++c) {
        if (*c == '%') format[n++] = '%';
        format[n++] = *c;
    }
    format[n] = '\0';
    Assist_Add_Loadcases(action, folder, 1, format, 0, false, letter);
}

// Load cases of one alternative set: group mode 2, letter 1, no group text.
void Alternative_Loadcase(Einw_Action* action, Einw_Folder* folder, const char* name) {
    Named_Loadcase(action, folder, name, 1);
}

void Temperature(const Assist_Bridge_Answers_Record& a) {
    if (!a.switches[ASSIST_TEMPERATURE]) return;
    Einw_Action* action = Assist_Add_Action("Temperaturlasten", 2, 9);
    if (!action) return;
    Einw_Folder* uniform = Assist_Bridge_Folder("gleichmäßige Temperatur"_cp, action, 9, nullptr);
    Alternative_Loadcase(action, uniform, "Temperatur T+");
    Alternative_Loadcase(action, uniform, "Temperatur T-");
    Einw_Folder* gradient = Assist_Bridge_Folder("ungleichmäßige Temperatur"_cp, action, 10, nullptr);
    Alternative_Loadcase(action, gradient, "Temperatur ΔT+"_cp);
    Alternative_Loadcase(action, gradient, "Temperatur ΔT-"_cp);
}

void Wind(const Assist_Bridge_Answers_Record& a) {
    if (!a.switches[ASSIST_WIND]) return;
    Einw_Action* action = Assist_Add_Action("Windlasten", 2, 8);
    if (!action) return;
    Einw_Folder* f = Assist_Bridge_Folder("alternative Windlasten", action, 11, nullptr);
    Alternative_Loadcase(action, f, "Wind von links");
    Alternative_Loadcase(action, f, "Wind von rechts");
}

void Accidental(const Assist_Bridge_Answers_Record& a, bool ec1) {
    const int seismic = ec1 ? Assist_Count(a.seismic_cases) : 0;
    const int accidental = Assist_Count(a.accidental_cases);
    if (seismic <= 0 && accidental <= 0) return;
    Einw_Action* action = Assist_Add_Action("außergewöhnliche Lasten "_cp, 6, 11);
    if (!action) return;
    if (seismic > 0) {
        Einw_Folder* f = Assist_Bridge_Folder("Lasten aus Erdbeben", action, 18, nullptr);
        Assist_Add_Loadcases(action, f, seismic, "Erdbeben (%d)", 0, false, 0);
    }
    if (accidental > 0) {
        Einw_Folder* f = Assist_Bridge_Folder("Sonderlasten", action, 19, nullptr);
        Assist_Add_Loadcases(action, f, accidental, "Sonderlast (%d)", 0, false, 0);
    }
}

}  // namespace

void Assist_Reset_Bridge_Answers(Assist_Bridge_Answers_Record* answers, int footway, int rebuild_pending) {
    if (!answers) return;
    Assist_Bridge_Answers_Record& a = *answers;
    a = Assist_Bridge_Answers_Record{};
    for (Assist_Bridge_Switch s :
         {ASSIST_G1, ASSIST_G2, ASSIST_PRESTRESS_SUBSEQUENT, ASSIST_SETTLEMENT_PROBABLE, ASSIST_TEMPERATURE})
        a.switches[s] = 1;
    a.switches[ASSIST_FOOTWAY] = footway ? 1 : 0;
    a.main_girders = 1;
    a.bearing_axes = 3;
    a.fields = 2;
    a.lanes = 2;
    for (auto& kind : a.positions)
        for (double& p : kind) p = 20;
    a.prestress_cases = 1;
    a.lanes_shown = 2;
    a.prestress_row_shown = 1;
    a.rebuild_pending = rebuild_pending ? 1 : 0;
}

bool Assist_Bridge_Bonded(const Assist_Bridge_Answers_Record* answers) {
    return answers && (answers->switches[ASSIST_PRESTRESS_IMMEDIATE] || answers->switches[ASSIST_PRESTRESS_SUBSEQUENT]);
}

void Assist_Bridge_Page(const Assist_Bridge_Layout* layout, Assist_Bridge_Answers_Record* answers, int area,
                        int build) {
    if (!layout || !answers) return;
    Assist_Bridge_Answers_Record& a = *answers;
    // The rows a lane count asks for; above nine the page sets it to nine.
    const int rows = layout->lane_label ? Assist_Lane_Count(a.lanes) : 0;
    const int bonded = Assist_Bridge_Bonded(&a) ? 1 : 0;
    // Girders and fields beyond their bound show the bounded counts.
    int girders = 0, fields = 0;
    Assist_Bridge_Girders_Fields(&a, &girders, &fields);
    bool bounded = false;
    if (Assist_Count(a.main_girders) > girders) {
        a.main_girders = girders;
        bounded = true;
    }
    if (Assist_Count(a.fields) > fields) {
        a.fields = fields;
        bounded = true;
    }
    if (!build) {
        const bool rebuild = a.rebuild_pending || rows != a.lanes_shown || bonded != a.prestress_row_shown;
        a.rebuild_pending = 0;
        a.lanes_shown = rows;
        a.prestress_row_shown = bonded;
        if (!rebuild) {
            if (bounded) Area_Update(area);
            return;
        }
        Area_Clear(area);
    } else {
        a.lanes_shown = rows;
        a.prestress_row_shown = bonded;
    }
    Build_Page(*layout, a, area);
    if (!build) Area_Update(area);
}

void Assist_Bridge_Girders_Fields(const Assist_Bridge_Answers_Record* answers, int* girders, int* fields) {
    int g = answers ? Assist_Count(answers->main_girders) : 0;
    int f = answers ? Assist_Count(answers->fields) : 0;
    if (g > ASSIST_GIRDER_COUNT_BOUND) g = ASSIST_GIRDER_COUNT_BOUND;
    int most = ASSIST_GIRDER_FIELD_BOUND / (g > 0 ? g : 1);
    if (most > ASSIST_GIRDER_COUNT_BOUND) most = ASSIST_GIRDER_COUNT_BOUND;
    if (f > most) f = most;
    if (girders) *girders = g;
    if (fields) *fields = f;
}

Einw_Folder* Assist_Bridge_Folder(const char* name, Einw_Action* action, int category, Einw_Folder* parent) {
    if (!action) return nullptr;
    Einw_Folder* f = Assist_Add_Folder(name, action, EINW_FOLDER_BRIDGE);
    if (!f) return nullptr;
    f->bridge_category = category;
    f->parent = parent;
    return f;
}

void Assist_Bridge_Loadcase(Einw_Action* action, Einw_Folder* folder, const char* name) {
    Named_Loadcase(action, folder, name, 0);
}

void Assist_Bridge_Left_Right(Einw_Action* action, Einw_Folder* folder, const char* left, const char* right,
                              bool per_girder, const Assist_Bridge_Answers_Record* answers) {
    if (!folder || !answers) return;
    int girders = 0, fields = 0;
    Assist_Bridge_Girders_Fields(answers, &girders, &fields);
    if (!per_girder) girders = 1;
    for (int h = 1; h <= girders && !Assist_Run_Stopped(); ++h)
        for (int f = 1; f <= fields && !Assist_Run_Stopped(); ++f)
            for (const char* format : {left, right}) {
                char name[64];
                if (per_girder)
                    std::snprintf(name, sizeof name, format, h, f);
                else
                    std::snprintf(name, sizeof name, format, f);
                Assist_Bridge_Loadcase(action, folder, name);
            }
}

void Assist_Bridge_Generate(const Assist_Bridge_Answers_Record* answers, bool ec1, Assist_Bridge_G1 g1,
                            Assist_Bridge_Traffic_Fct traffic) {
    Assist_Begin_Run();
    if (answers) {
        const Assist_Bridge_Answers_Record& a = *answers;
        Permanent(a, ec1, g1);
        Prestress(a, ec1);
        Settlement(a);
        Temperature(a);
        Wind(a);
        Einw_Action* action = Assist_Add_Action("Verkehrslasten", 2, 5);
        if (action && traffic) traffic(&a, action);
        Accidental(a, ec1);
    }
    Assist_End_Run(ASSIST_BRIDGE_VIEW_NORM);
}
