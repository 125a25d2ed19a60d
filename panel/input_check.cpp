// The ranges of the panel's inputs, for the project-file reader and for the
// analysis.
#include "panel/input_check.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/holzgueten.h"
#include "catalogues/vmkat.h"
#include "platform/cp437.h"

namespace {

char Fault_Text[160];

// Largest magnitude of a load, kN or kN/m.
constexpr double MAX_LOAD = 1.0e4;
// Most ribs of a panel (10 cm spacing over 100 m).
constexpr double MAX_RIBS = 1001;

enum Kind { RANGE, LOAD };

// How a field's name is formed from its label and numbers; the text is only
// formatted when a fault names the field.
enum Naming { PLAIN, SHEATHING, LOAD_CASE, KMOD, COMBINATION };

struct Field {
    const char* label;
    double* value;
    Kind kind;
    double low, high;
    Naming naming = PLAIN;
    int first = 0, second = 0;
};

// The field's name (code page 437), e.g. "Plattendicke (Bpl. 1)" or
// "Last (Kombination 2.7)", cut to name_size.
void Field_Name(const Field& f, char* name, std::size_t name_size) {
    switch (f.naming) {
    case PLAIN: std::snprintf(name, name_size, "%s", f.label); break;
    case SHEATHING: std::snprintf(name, name_size, "%s (Bpl. %d)", f.label, f.first); break;
    case LOAD_CASE: std::snprintf(name, name_size, "%s (LF%d)", f.label, f.first); break;
    case KMOD: std::snprintf(name, name_size, "k_mod (%s, Gruppe %d)", f.label, f.first); break;
    case COMBINATION: std::snprintf(name, name_size, "Last (%s %d.%d)", f.label, f.first, f.second); break;
    }
}

bool Inside(const Field& f) {
    const double v = *f.value;
    if (!std::isfinite(v)) return false;
    if (f.kind == LOAD) return std::fabs(v) <= MAX_LOAD;
    return v >= f.low && v <= f.high;
}

// Calls visit(field) for every value with a range; with all_sheathings
// false the values of sheathing 2 only when it is on. Names are the labels
// of the pages (code page 437) with the sheathing, load case or
// combination.
template <typename Visit>
void For_Each_Field(Panel_Record& p, bool all_sheathings, Visit visit) {
    Panel_Header& h = p.header;
    const Field header[] = {
        {"Wandbreite", &h.panel_width, RANGE, 10, 10000},
        {"Wandhöhe"_cp, &h.panel_height, RANGE, 10, 2000},
        {"Rippenbreite", &h.rib_width, RANGE, 0.5, 100},
        {"Rippenbreite innen", &h.inner_rib_width, RANGE, 0.5, 100},
        {"Querschnittshöhe"_cp, &h.member_depth, RANGE, 0.5, 200},
        {"Gurtbreite", &h.chord_width, RANGE, 0.5, 100},
        {"Gurtbreite unten", &h.bottom_chord_width, RANGE, 0.5, 100},
        {"Rippenabstand", &h.rib_spacing, RANGE, 1, 1000},
        {"Überstand links"_cp, &h.overhang_left, RANGE, 0, 1000},
        {"Überstand rechts"_cp, &h.overhang_right, RANGE, 0, 1000},
        {"Teilsicherheitsbeiwert Stahl", &p.gamma_m[5], RANGE, 0.5, 3},
    };
    for (const Field& f : header) visit(f);

    Sheathing_Values& sv = p.sheathing_values;
    const int sheathings = all_sheathings || h.sheathing2_on ? 2 : 1;
    for (int s = 0; s < sheathings; ++s) {
        const struct {
            const char* label;
            double* value;
            double low, high;
        } rows[] = {
            {"Plattendicke", &sv.sheathing_thickness[s], 1, 200},
            {"Verbindungsmittelabstand", &sv.fastener_spacing[s], 1, 1000},
            {"Durchmesser d", &sv.fastener_diameter[s], 0.5, 50},
            {"Durchmesser d1", &sv.fastener_d1[s], 0, 50},
            {"Kopfdurchmesser", &sv.fastener_head_diameter[s], 0, 100},
            {"Länge"_cp, &sv.fastener_length[s], 1, 1000},
            {"wirksame Länge"_cp, &sv.fastener_effective_length[s], 0, 1000},
            {"Stösse vert."_cp, &sv.vertical_joints[s], 0, 100},
            {"Stösse hor."_cp, &sv.horizontal_joints[s], 0, 100},
            {"Klammerwinkel", &sv.staple_crown_angle[s], 0, 90},
            {"Unterlegscheibe", &sv.washer_diameter[s], -1, 200},
            {"Zugfestigkeit", &sv.fastener_tensile_strength[s], 0, 3000},
        };
        for (const auto& row : rows) visit(Field{row.label, row.value, RANGE, row.low, row.high, SHEATHING, s + 1});
    }

    Print_Settings& ps = p.print_settings;
    const Field plots[] = {
        {"Zeichnungsgröße Ansicht"_cp, &ps.elevation_width, RANGE, 0.5, 500},
        {"Zeichnungsgröße Ansicht"_cp, &ps.elevation_height, RANGE, 0.5, 500},
        {"Zeichnungsgröße Längsschnitt"_cp, &ps.section_width, RANGE, 0.5, 500},
        {"Zeichnungsgröße Längsschnitt"_cp, &ps.section_height, RANGE, 0.5, 500},
        {"Zeichnungsgröße Querschnitt"_cp, &ps.cross_width, RANGE, 0.5, 500},
        {"Zeichnungsgröße Querschnitt"_cp, &ps.cross_height, RANGE, 0.5, 500},
    };
    for (const Field& f : plots) visit(f);

    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = p.load_cases[k];
        const struct {
            const char* label;
            double* value;
        } loads[] = {{"E_kl", &lc.e_left}, {"E_kr", &lc.e_right}, {"F_c,kr", &lc.f_c_right},
                     {"F_c,ki", &lc.f_c_inner}, {"F_v,k", &lc.f_v}};
        for (const auto& load : loads) visit(Field{load.label, load.value, LOAD, 0, 0, LOAD_CASE, k + 1});
    }
    for (Combination_Table* table : {&p.design_table, &p.service_table}) {
        const char* which = table == &p.design_table ? "Kombination" : "Gebrauchstauglichkeit";
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            Combination_Group& group = table->groups[g];
            for (double* kmod : {&group.kmod_ribs, &group.kmod_sheathing1, &group.kmod_sheathing2})
                visit(Field{which, kmod, RANGE, 0, 2, KMOD, g + 1});
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                Combination_Record& rec = group.records[r];
                for (double* x : {&rec.e_left, &rec.e_right, &rec.f_v, &rec.values_a[0], &rec.values_a[1],
                                  &rec.values_b[0], &rec.values_b[1]})
                    visit(Field{which, x, LOAD, 0, 0, COMBINATION, g + 1, r + 1});
            }
        }
    }
}

void Set_Fault(const char* name, const char* value) {
    // A long name or value is cut at the buffer's end.
    const std::string text = "Unzulässiger Wert für "_cp + std::string(name) + ": " + value;
    std::snprintf(Fault_Text, sizeof Fault_Text, "%s", text.c_str());
}

void Set_Fault(const char* name, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    Set_Fault(name, text);
}

bool Known_Kind(unsigned int kind) { return kind <= static_cast<unsigned int>(VMKAT_KIND_MAX); }

}  // namespace

int Panel_Material_Code_Known(int code) {
    return code == MAT_BENUTZER || (code >= MAT_STEICO_JOIST && code <= MAT_NADELHOLZ_OHNE_KLASSE) ||
           (code >= MAT_NADELHOLZ && code <= MAT_STEICO_LVL);
}

int Panel_Input_Check() {
    Fault_Text[0] = '\0';
    Panel_Data.check_list.count = 0;
    const Panel_Header& h = Panel_Data.header;
    const struct {
        const char* name;
        int code;
    } materials[] = {
        {"Material Rippen", h.rib_material},           {"Material Rippen innen", h.inner_rib_material},
        {"Material Gurt", h.chord_material},           {"Material Gurt unten", h.bottom_chord_material},
        {"Material Bpl. 1", Panel_Data.sheathing_ints.sheathing_material[0]},
        {"Material Bpl. 2", Panel_Data.sheathing_ints.sheathing_material[h.sheathing2_on ? 1 : 0]},
    };
    for (const auto& m : materials) {
        if (!Panel_Material_Code_Known(m.code)) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", m.code);
            Set_Fault(m.name, text);
            return PANEL_ERROR_INPUT;
        }
    }
    const Fastener_Codes& fc = Panel_Data.fastener_codes;
    const int sheathings = h.sheathing2_on ? 2 : 1;
    for (int s = 0; s < sheathings; ++s) {
        char name[48];
        if (fc.fastener_rows[s] > PANEL_MAX_FASTENER_ROWS || !Known_Kind(fc.fastener_kind[s]) ||
            fc.sheathing_service_class[s] < 1 || fc.sheathing_service_class[s] > 3) {
            std::snprintf(name, sizeof name, "Verbindungsmittel (Bpl. %d)", s + 1);
            Set_Fault(name, "Art, Reihen oder Nutzungsklasse");
            return PANEL_ERROR_INPUT;
        }
    }
    if (fc.rib_service_class < 1 || fc.rib_service_class > 3) {
        Set_Fault("Nutzungsklasse", static_cast<double>(fc.rib_service_class));
        return PANEL_ERROR_INPUT;
    }
    bool refused = false;
    For_Each_Field(Panel_Data, false, [&refused](const Field& f) {
        if (refused || Inside(f)) return;
        char name[64];
        Field_Name(f, name, sizeof name);
        Set_Fault(name, *f.value);
        refused = true;
    });
    if (refused) return PANEL_ERROR_INPUT;
    // The overhangs leave a wall between them, with at least two ribs.
    if (!(h.overhang_left + h.overhang_right < h.panel_width)) {
        Set_Fault("Überstände"_cp, h.overhang_left + h.overhang_right);
        return PANEL_ERROR_INPUT;
    }
    if (!(h.rib_count >= 2 && h.rib_count <= MAX_RIBS)) {
        Set_Fault("Rippenanzahl", h.rib_count);
        return PANEL_ERROR_INPUT;
    }
    return 0;
}

const char* Panel_Input_Fault_Text() { return Fault_Text; }

int Panel_Refuse_Implausible(Panel_Record& record, const Panel_Record& defaults, char* name, int name_size) {
    int replaced = 0;
    if (name && name_size > 0) name[0] = '\0';
    const char* base = reinterpret_cast<const char*>(&record);
    const char* default_base = reinterpret_cast<const char*>(&defaults);
    For_Each_Field(record, true, [&](const Field& f) {
        if (Inside(f)) return;
        const std::ptrdiff_t offset = reinterpret_cast<const char*>(f.value) - base;
        std::memcpy(f.value, default_base + offset, sizeof(double));
        if (replaced++ == 0 && name && name_size > 0) {
            // Formed at its old length first, so that a long name is cut as before.
            char full[64];
            Field_Name(f, full, sizeof full);
            std::snprintf(name, static_cast<std::size_t>(name_size), "%s", full);
        }
    });
    return replaced;
}
