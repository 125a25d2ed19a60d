// The one table of the panel's input limits, the walk over a record's
// values with their names, and the limits of the sheathing materials.
#include "panel/input_rules.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/holzgueten.h"
#include "platform/cp437.h"
#include "panel/run_state.h"
#include "platform/host.h"
#include "support/numtool.h"

namespace {

// Loads of a wall panel, kN or kN/m, both signs: ten meganewtons is beyond
// any panel.
constexpr double LOAD_LIMIT = 10000.0;

// The table. Names are the labels of the pages and dialogs; the loads and
// the free material's values get their row and column when walked.
const Input_Rule Rules[INPUT_FIELD_COUNT] = {
    /* IN_PANEL_WIDTH */ {"Breite", "cm", 10, 2000, 1, 0, INPUT_REFUSE},
    /* IN_PANEL_HEIGHT */ {"Höhe"_cp, "cm", 10, 1000, 1, 0, INPUT_REFUSE},
    /* IN_RIB_WIDTH */ {"Breite b der Rippen", "cm", 1, 50, 1, 0, INPUT_REFUSE},
    /* IN_INNER_RIB_WIDTH */ {"Breite b der inneren Rippen", "cm", 1, 50, 1, 0, INPUT_REFUSE},
    /* IN_CHORD_WIDTH */ {"Breite b der Gurte", "cm", 1, 50, 1, 0, INPUT_REFUSE},
    /* IN_BOTTOM_CHORD_WIDTH */ {"Breite b des unteren Gurts", "cm", 1, 50, 1, 0, INPUT_REFUSE},
    /* IN_MEMBER_DEPTH */ {"Höhe h der Rippen und Gurte"_cp, "cm", 1, 50, 1, 0, INPUT_REFUSE},
    /* IN_RIB_SPACING */ {"Rippenabstand ar", "cm", 10, 250, 1, 0, INPUT_REFUSE},
    /* IN_OVERHANG_LEFT */ {"Überstand links"_cp, "cm", 0, 100, 1, 0, INPUT_REFUSE},
    /* IN_OVERHANG_RIGHT */ {"Überstand rechts"_cp, "cm", 0, 100, 1, 0, INPUT_REFUSE},
    /* IN_GAMMA_STEEL */ {"Teilsicherheitsbeiwert Stahl", "", 0.5, 3, 2, 0, INPUT_REFUSE},
    /* IN_SHEATHING_THICKNESS */ {"Dicke t", "mm", 1, 100, 1, 0, INPUT_CLAMP_MATERIAL},
    /* IN_HORIZONTAL_JOINTS */ {"Stöße hor."_cp, "", 0, 9, 0, 1, INPUT_CLAMP_JOINTS},
    /* IN_VERTICAL_JOINTS */ {"Stöße vert."_cp, "", 0, 9, 0, 1, INPUT_CLAMP_RANGE},
    /* IN_FASTENER_SPACING */ {"Abstand av", "mm", 10, 150, 1, 0, INPUT_CLAMP_RANGE},
    /* IN_FASTENER_DIAMETER */ {"Durchmesser d", "mm", 0.5, 50, 2, 0, INPUT_REFUSE},
    /* IN_FASTENER_D1 */ {"Kerndurchmesser d1", "mm", 0.5, 50, 2, 0, INPUT_REFUSE},
    /* IN_FASTENER_LENGTH */ {"Länge l"_cp, "mm", 5, 1000, 1, 0, INPUT_REFUSE},
    /* IN_FASTENER_HEAD */ {"Kopfdurchmesser dk", "mm", 0, 100, 2, 0, INPUT_REFUSE},
    /* IN_FASTENER_THREAD */ {"wirksame Länge lef"_cp, "mm", 0, 1000, 1, 0, INPUT_REFUSE},
    /* IN_WASHER_DIAMETER */ {"Durchmesser der Unterlegscheibe du", "mm", 0, 200, 1, 0, INPUT_REFUSE},
    /* IN_STAPLE_ANGLE */ {"Klammerrücken-Faserwinkel β"_cp, "°"_cp, 0, 90, 1, 0, INPUT_REFUSE},
    /* IN_TENSILE_STRENGTH */ {"Zugfestigkeit fuk", "N/mm²"_cp, 100, 2500, 0, 0, INPUT_REFUSE},
    // Drawing sizes: at 1 cm or below a drawing is not plotted.
    /* IN_ELEVATION_WIDTH */ {"Breite der Ansicht", "cm", 0.5, 18, 1, 0, INPUT_REFUSE},
    /* IN_ELEVATION_HEIGHT */ {"Höhe der Ansicht"_cp, "cm", 0.5, 25, 1, 0, INPUT_REFUSE},
    /* IN_SECTION_WIDTH */ {"Breite des Längsschnitts"_cp, "cm", 0.5, 18, 1, 0, INPUT_REFUSE},
    /* IN_SECTION_HEIGHT */ {"Höhe des Längsschnitts"_cp, "cm", 0.5, 25, 1, 0, INPUT_REFUSE},
    /* IN_CROSS_WIDTH */ {"Breite des Querschnitts", "cm", 0.5, 18, 1, 0, INPUT_REFUSE},
    /* IN_CROSS_HEIGHT */ {"Höhe des Querschnitts"_cp, "cm", 0.5, 25, 1, 0, INPUT_REFUSE},
    /* IN_LOAD_FORCE */ {"F", "kN", -LOAD_LIMIT, LOAD_LIMIT, 3, 0, INPUT_REFUSE},
    /* IN_LOAD_LINE */ {"E", "kN/m", -LOAD_LIMIT, LOAD_LIMIT, 3, 0, INPUT_REFUSE},
    /* IN_GROUP_KMOD */ {"kmod", "", 0, 2, 2, 0, INPUT_REFUSE},
    /* IN_FREE_E_MEAN */ {"Emean", "N/mm²"_cp, 1, 100000, 0, 0, INPUT_REFUSE},
    /* IN_FREE_G_MEAN */ {"Gmean", "N/mm²"_cp, 1, 100000, 0, 0, INPUT_REFUSE},
    /* IN_FREE_STRENGTH */ {"f", "N/mm²"_cp, 0, 500, 2, 0, INPUT_REFUSE},
    // k_mod of the sheathings offered: 0.15 (gypsum plasterboard, service
    // class 2, permanent) to 1.10 (instantaneous) in the standard's tables;
    // the upper limit keeps the files written before.
    /* IN_FREE_KMOD */ {"kmod", "", 0.15, 1.2, 2, 0, INPUT_REFUSE},
    /* IN_FREE_KDEF */ {"kdef", "", 0, 4, 2, 0, INPUT_REFUSE},
    /* IN_FREE_GAMMA_M */ {"Sicherheitsbeiwert γM"_cp, "", 1.0, 2.0, 2, 0, INPUT_REFUSE},
    /* IN_FREE_DENSITY */ {"Rohdichte ρk"_cp, "kg/m³"_cp, 50, 3000, 0, 0, INPUT_REFUSE},
    /* IN_FREE_EMBEDDING_FACTOR */ {"Faktor der Lochleibungsformel", "", 0, 1000, 2, 0, INPUT_REFUSE},
    /* IN_FREE_EMBEDDING_EXPONENT */ {"Exponent", "", -5, 5, 2, 0, INPUT_REFUSE},
};

std::string Number_Text(double value, int decimals) {
    char text[64];
    Input_Format_Number(value, decimals, text, sizeof text);
    return text;
}

// A number without the zeros that end its fraction ("10.0" -> "10",
// "0.50" -> "0.5"): a limit, not a typed value.
std::string Trimmed(std::string number) {
    if (number.find('.') != std::string::npos && number.find_first_of("eE") == std::string::npos) {
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
    }
    return number;
}

std::string With_Unit(const std::string& number, const Input_Rule& rule) {
    return rule.unit && *rule.unit ? number + " " + rule.unit : number;
}

void Copy(const std::string& text, char* out, std::size_t size) {
    if (out && size > 0) std::snprintf(out, size, "%s", text.c_str());
}

// The walk over a record's values, for every user: visit(field, value,
// name) where name() makes the value's full name, so that a visitor that
// only checks formats nothing. A visit returns false to end the walk; the
// walk then returns false.
// The k_mod and k_def of a service class: with the panel's service class
// (1..3) only that class's are walked (the other classes may stay empty);
// without one (0) every class's that is not 0 (a record of the store).
template <class Visit>
bool Walk_Free_Material(Visit& visit, Free_Material_Record& m, const std::string& prefix, bool all,
                        int service_class) {
    // The dialog's rows: loading and direction of each stiffness and strength.
    static const char* const directions[4] = {"Plattenbeanspruchung parallel", "Plattenbeanspruchung rechtwinklig",
                                              "Scheibenbeanspruchung parallel", "Scheibenbeanspruchung rechtwinklig"};
    struct Row {
        int field;
        double* values;
        const char* name;
    };
    const Row rows[6] = {{IN_FREE_E_MEAN, m.e_mean, "Emean"},        {IN_FREE_G_MEAN, m.g_mean, "Gmean"},
                         {IN_FREE_STRENGTH, m.f_m_k, "Biegung fm,k"}, {IN_FREE_STRENGTH, m.f_t_k, "Zug ft,k"},
                         {IN_FREE_STRENGTH, m.f_c_k, "Druck fc,k"},   {IN_FREE_STRENGTH, m.f_v_k, "Schub fv,k"}};
    for (int j = 0; j < 4; ++j)
        for (const Row& row : rows)
            if (!visit(row.field, &row.values[j],
                       [&] { return prefix + row.name + " " + directions[j]; }))
                return false;
    static const char* const durations[5] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
    const bool known = service_class >= 1 && service_class <= 3;
    for (int c = 0; c < 3; ++c) {
        if (known && c + 1 != service_class) continue;
        for (int d = 0; d < 5; ++d)
            if ((known || m.k_mod[c][d] != 0) &&
                !visit(IN_FREE_KMOD, &m.k_mod[c][d], [&] {
                    return prefix + "kmod " + durations[d] + ", Nutzungsklasse " + std::to_string(c + 1);
                }))
                return false;
        if ((known || m.k_def[c] != 0) &&
            !visit(IN_FREE_KDEF, &m.k_def[c], [&] { return prefix + "kdef Nutzungsklasse " + std::to_string(c + 1); }))
            return false;
    }
    if (!visit(IN_FREE_GAMMA_M, &m.gamma_m, [&] { return prefix + Rules[IN_FREE_GAMMA_M].name; })) return false;
    if (!visit(IN_FREE_DENSITY, &m.density, [&] { return prefix + Rules[IN_FREE_DENSITY].name; })) return false;
    if (all || m.embedding_formula) {
        static const char* const names[4] = {nullptr, "Exponent von d", "Exponent von t", "Exponent von ρ"_cp};
        for (int i = 0; i < 4; ++i)
            if (!visit(i == 0 ? IN_FREE_EMBEDDING_FACTOR : IN_FREE_EMBEDDING_EXPONENT, &m.embedding_coeffs[i],
                       [&] { return prefix + (i == 0 ? Rules[IN_FREE_EMBEDDING_FACTOR].name : names[i]); }))
                return false;
    }
    return true;
}

// The name of a row of a combination table as the refusals write it.
std::string Combination_Row_Name(bool design, int group, int record) {
    std::string name = std::string(design ? "Tragfähigkeit"_cp : "Gebrauchstauglichkeit") + " Gruppe " +
                       std::to_string(group + 1);
    if (record >= 0) name += ", Kombination " + std::to_string(record + 1);
    return name;
}

// The five loads of a row with the page's column names: the symbols with
// the subscripts of the characteristic ("v,k", "kl", ...) or of the design
// values ("v,d", "dl", ...).
template <class Visit, class Row_Name>
bool Walk_Loads(Visit& visit, double* const values[5], const Row_Name& row, bool design) {
    static const char* const characteristic[5] = {"Fv,k", "Ekl", "Ekr", "Fc,kr", "Fc,ki"};
    static const char* const design_names[5] = {"Fv,d", "Edl", "Edr", "Fc,dr", "Fc,di"};
    for (int c = 0; c < 5; ++c)
        if (!visit(c == 1 || c == 2 ? IN_LOAD_LINE : IN_LOAD_FORCE, values[c],
                   [&] { return row() + ": " + (design ? design_names[c] : characteristic[c]); }))
            return false;
    return true;
}

// tables: false leaves out the loads of the combination tables (their
// k_mod stay).
template <class Visit>
bool Walk_Record(Panel_Record& p, int walk_kind, Visit& visit, bool tables = true) {
    Panel_Header& h = p.header;
    double* const header[] = {&h.panel_width,        &h.panel_height,   &h.rib_width,    &h.inner_rib_width,
                              &h.chord_width,        &h.bottom_chord_width, &h.member_depth, &h.rib_spacing,
                              &h.overhang_left,      &h.overhang_right, &p.gamma_m[5]};
    for (int f = IN_PANEL_WIDTH; f <= IN_GAMMA_STEEL; ++f)
        if (!visit(f, header[f - IN_PANEL_WIDTH], [f] { return std::string(Rules[f].name); })) return false;

    Sheathing_Values& sv = p.sheathing_values;
    const int sheathings = walk_kind == INPUT_WALK_FILE || h.sheathing2_on ? 2 : 1;
    for (int s = 0; s < sheathings; ++s) {
        double* const values[] = {&sv.sheathing_thickness[s],  &sv.horizontal_joints[s],
                                  &sv.vertical_joints[s],      &sv.fastener_spacing[s],
                                  &sv.fastener_diameter[s],    &sv.fastener_d1[s],
                                  &sv.fastener_length[s],      &sv.fastener_head_diameter[s],
                                  &sv.fastener_effective_length[s], &sv.washer_diameter[s],
                                  &sv.staple_crown_angle[s],   &sv.fastener_tensile_strength[s]};
        for (int f = IN_SHEATHING_THICKNESS; f <= IN_TENSILE_STRENGTH; ++f)
            if (!visit(f, values[f - IN_SHEATHING_THICKNESS], [f, s] {
                    return std::string(Rules[f].name) + " (Beplankung " + std::to_string(s + 1) + ")";
                }))
                return false;
    }

    Print_Settings& ps = p.print_settings;
    double* const plots[] = {&ps.elevation_width, &ps.elevation_height, &ps.section_width,
                             &ps.section_height,  &ps.cross_width,      &ps.cross_height};
    for (int f = IN_ELEVATION_WIDTH; f <= IN_CROSS_HEIGHT; ++f)
        if (!visit(f, plots[f - IN_ELEVATION_WIDTH], [f] { return std::string(Rules[f].name); })) return false;

    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = p.load_cases[k];
        double* const values[5] = {&lc.f_v, &lc.e_left, &lc.e_right, &lc.f_c_right, &lc.f_c_inner};
        if (!Walk_Loads(visit, values, [k] { return std::string(Input_Load_Case_Name(k)); }, false)) return false;
    }
    // The analysis reads a group and a row only when it is used; the file
    // holds every row and is checked whole.
    const bool in_use = walk_kind != INPUT_WALK_FILE;
    for (int t = 0; t < 2; ++t) {
        const bool design = t == 1;
        Combination_Table& table = design ? p.design_table : p.service_table;
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            Combination_Group& group = table.groups[g];
            if (in_use && !group.used) continue;
            for (int r = 0; tables && r < PANEL_GROUP_RECORDS; ++r) {
                Combination_Record& rec = group.records[r];
                if (in_use && !rec.used) continue;
                const auto row = [design, g, r] { return Combination_Row_Name(design, g, r); };
                double* const values[5] = {&rec.f_v, &rec.e_left, &rec.e_right, &rec.values_a[0], &rec.values_a[1]};
                if (!Walk_Loads(visit, values, row, design)) return false;
                // The second values of the pair are the file's, not a column of the page.
                for (int i = 0; i < 2; ++i)
                    if (!visit(IN_LOAD_FORCE, &rec.values_b[i],
                               [&] { return row() + ": zweiter Wert " + std::to_string(i + 1); }))
                        return false;
            }
            static const char* const members[3] = {"Rippen", "Beplankung 1", "Beplankung 2"};
            double* const kmods[3] = {&group.kmod_ribs, &group.kmod_sheathing1, &group.kmod_sheathing2};
            for (int m = 0; m < 3; ++m)
                if (!visit(IN_GROUP_KMOD, kmods[m],
                           [&] { return Combination_Row_Name(design, g, -1) + ": kmod " + members[m]; }))
                    return false;
        }
    }

    // A free material is the analysis's to refuse: a new one is all 0 until
    // its dialog has been filled, and the program writes it so.
    if (walk_kind == INPUT_WALK_FILE) return true;
    for (int s = 0; s < sheathings; ++s)
        if (p.sheathing_ints.sheathing_material[s] == PANEL_FREE_MATERIAL &&
            !Walk_Free_Material(visit, p.free_materials[s],
                                "Freies Material (Beplankung " + std::to_string(s + 1) + "): ", false,
                                static_cast<int>(p.fastener_codes.sheathing_service_class[s])))
            return false;
    return true;
}

// The visitor of the public walks: every value with its name.
struct Named_Visit {
    void (*visit)(const Input_Slot&, void*);
    void* context;
    template <class Name>
    bool operator()(int field, double* value, const Name& name) const {
        Input_Slot slot;
        slot.field = field;
        slot.value = value;
        std::snprintf(slot.name, sizeof slot.name, "%s", name().c_str());
        visit(slot, context);
        return true;
    }
};

// The visitor of the walk of refused values: names and visits only a value
// outside its rule, and walks on.
struct Refused_Visit {
    void (*visit)(const Input_Slot&, void*);
    void* context;
    template <class Name>
    bool operator()(int field, double* value, const Name& name) const {
        const Input_Rule& rule = Rules[field];
        const double v = *value;
        if (v >= rule.lower && v <= rule.upper && (!rule.whole || v == std::floor(v))) return true;
        if (Input_Value_Allowed(rule, v)) return true;
        Input_Slot slot;
        slot.field = field;
        slot.value = value;
        std::snprintf(slot.name, sizeof slot.name, "%s", name().c_str());
        visit(slot, context);
        return true;
    }
};

// The check's visitor: stops at the first value outside its rule and names
// only that one.
struct First_Refused {
    Input_Slot* slot;
    template <class Name>
    bool operator()(int field, double* value, const Name& name) const {
        const Input_Rule& rule = Rules[field];
        const double v = *value;
        // Inside the limits (which a NaN never is) and whole where asked:
        // allowed without the comparison at the shown decimals.
        if (v >= rule.lower && v <= rule.upper && (!rule.whole || v == std::floor(v))) return true;
        if (Input_Value_Allowed(rule, v)) return true;
        if (slot) {
            slot->field = field;
            slot->value = value;
            std::snprintf(slot->name, sizeof slot->name, "%s", name().c_str());
        }
        return false;
    }
};
}  // namespace

const Input_Rule& Input_Rule_Of(int field) {
    if (field < 0 || field >= INPUT_FIELD_COUNT) field = 0;
    return Rules[field];
}

int Input_Value_Allowed(const Input_Rule& rule, double value) {
    if (!std::isfinite(value)) return 0;
    // Compared at the decimals the field shows, as the user sees the limit.
    if (Num_Round(value - rule.lower, rule.decimals) < 0) return 0;
    if (Num_Round(value - rule.upper, rule.decimals) > 0) return 0;
    if (rule.whole && value != std::floor(value)) return 0;
    return 1;
}

void Input_Format_Number(double value, int decimals, char* out, std::size_t size) {
    Num_Format_Shown(value, decimals, out, size);
}

void Input_Range_Sentence(const Input_Rule& rule, char* out, std::size_t size) {
    const std::string low = Trimmed(Number_Text(rule.lower, rule.decimals));
    const std::string high = Trimmed(Number_Text(rule.upper, rule.decimals));
    if (rule.whole)
        Copy("Zulässig ist eine ganze Zahl von "_cp + low + " bis " + With_Unit(high, rule) + ".", out, size);
    else
        Copy("Zulässig sind Werte von "_cp + low + " bis " + With_Unit(high, rule) + ".", out, size);
}

void Input_Refusal_Reason(const Input_Rule& rule, const char* name, double value, char* out, std::size_t size) {
    std::string why;
    if (!std::isfinite(value))
        why = "ist keine Zahl.";
    else if (Num_Round(value - rule.lower, rule.decimals) < 0)
        why = "ist zu klein.";
    else if (Num_Round(value - rule.upper, rule.decimals) > 0)
        why = "ist zu groß."_cp;
    else
        why = "ist keine ganze Zahl.";
    // A fraction is shown with the digits it has, not rounded to a whole.
    const bool fraction = rule.whole && std::isfinite(value) && value != std::floor(value);
    const std::string shown = Number_Text(value, fraction ? 6 : rule.decimals);
    const std::string number = fraction ? Trimmed(shown) : shown;
    Copy(std::string(name ? name : rule.name) + ": " + (std::isfinite(value) ? With_Unit(number, rule) + " " : "") +
             why,
         out, size);
}

void Input_Refusal_Text(const Input_Rule& rule, const char* name, double value, char* out, std::size_t size) {
    char reason[200], range[160];
    Input_Refusal_Reason(rule, name, value, reason, sizeof reason);
    Input_Range_Sentence(rule, range, sizeof range);
    Copy(std::string(reason) + " " + range, out, size);
}

const char* Input_Load_Case_Name(int load_case) {
    static const char* const names[PANEL_LOAD_CASES] = {"Eigengewicht", "ständige Lasten"_cp, "Nutzlasten",
                                                        "Schnee",       "Wind",               "Erdbeben"};
    return load_case >= 0 && load_case < PANEL_LOAD_CASES ? names[load_case] : "Lastfall";
}

void Input_Walk_Record(Panel_Record& p, int walk_kind, void (*visit)(const Input_Slot&, void*), void* context) {
    if (!visit) return;
    Named_Visit named{visit, context};
    Walk_Record(p, walk_kind, named);
}

namespace {
// True when every load of both combination tables that the walk visits
// (walk_kind) lies within the load limit (a NaN does not): then each is inside its rule (IN_LOAD_FORCE and
// IN_LOAD_LINE, both up to LOAD_LIMIT either way, fractions allowed). The
// tables hold nearly all values of a record; one pass over them without
// branches, two loads side by side at a time (the compiler's vectors of two
// doubles: a comparison gives all bits set in a lane that holds, none for
// a NaN).
using Load_Pair = double __attribute__((vector_size(16)));
using Lane_Bits = std::int64_t __attribute__((vector_size(16)));

Load_Pair Pair_At(const double* first) {
    Load_Pair v;
    std::memcpy(&v, first, sizeof v);
    return v;
}

Lane_Bits Within(Load_Pair v, Lane_Bits magnitude, Load_Pair limit) {
    Load_Pair m;
    const Lane_Bits bits = std::bit_cast<Lane_Bits>(v) & magnitude;
    std::memcpy(&m, &bits, sizeof m);
    return m <= limit;
}

bool Table_Loads_Inside(const Panel_Record& p, int walk_kind) {
    static_assert(offsetof(Combination_Record, e_right) == offsetof(Combination_Record, e_left) + 8 &&
                      offsetof(Combination_Record, values_a) == offsetof(Combination_Record, e_left) + 16,
                  "e_left, e_right and the first two values_a of a row lie side by side");
    static_assert(PANEL_GROUP_RECORDS % 2 == 0, "rows are taken in pairs for their f_v");
    const Lane_Bits magnitude = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
    const Load_Pair limit = {LOAD_LIMIT, LOAD_LIMIT};
    Lane_Bits inside = {-1, -1};
    const bool in_use = walk_kind != INPUT_WALK_FILE;
    for (const Combination_Table* table : {&p.service_table, &p.design_table})
        for (const Combination_Group& g : table->groups) {
            if (in_use && !g.used) continue;
            for (int i = 0; i < PANEL_GROUP_RECORDS; i += 2) {
                const Combination_Record& r = g.records[i];
                const Combination_Record& s = g.records[i + 1];
                // Only the rows the walk visits; a row left out passes as inside.
                const Lane_Bits taken = {in_use && !r.used ? 0 : -1LL, in_use && !s.used ? 0 : -1LL};
                const Load_Pair forces = {r.f_v, s.f_v};
                const Lane_Bits first = Within(Pair_At(&r.e_left), magnitude, limit) &
                                        Within(Pair_At(&r.values_a[0]), magnitude, limit) &
                                        Within(Pair_At(&r.values_b[0]), magnitude, limit);
                const Lane_Bits second = Within(Pair_At(&s.e_left), magnitude, limit) &
                                         Within(Pair_At(&s.values_a[0]), magnitude, limit) &
                                         Within(Pair_At(&s.values_b[0]), magnitude, limit);
                // Both lanes of a row's pairs must hold; the forces' lanes
                // are one row each.
                const std::int64_t row_r = first[0] & first[1], row_s = second[0] & second[1];
                const Lane_Bits rows = {row_r, row_s};
                inside &= (rows & Within(forces, magnitude, limit)) | ~taken;
            }
        }
    return inside[0] != 0 && inside[1] != 0;
}
}  // namespace

void Input_Walk_Refused(Panel_Record& record, int walk, void (*visit)(const Input_Slot&, void*), void* context) {
    if (!visit) return;
    Refused_Visit refused{visit, context};
    // The tables' loads are walked only when one of them may be refused.
    Walk_Record(record, walk, refused, !Table_Loads_Inside(record, walk));
}

int Input_First_Refused(Panel_Record& record, int walk, Input_Slot* slot) {
    First_Refused check{slot};
    // The tables' loads are walked only when one of them may be refused.
    return Walk_Record(record, walk, check, !Table_Loads_Inside(record, walk)) ? 0 : 1;
}

void Input_Walk_Free_Material(Free_Material_Record& record, const char* prefix, int all, int service_class,
                              void (*visit)(const Input_Slot&, void*), void* context) {
    if (!visit) return;
    Named_Visit named{visit, context};
    Walk_Free_Material(named, record, prefix ? prefix : "", all != 0, service_class);
}

int Input_Sheathing_Thickness_Limits(int material, int grade, double* low, double* high) {
    double l = 0, u = 0;
    switch (material) {
        case MAT_OSB: l = 6, u = 25; break;
        case MAT_KERTO_S: l = 21, u = 75; break;
        case MAT_KERTO_Q: grade == 1 ? (l = 27, u = 69) : (l = 21, u = 24); break;
        default: return 0;
    }
    if (low) *low = l;
    if (high) *high = u;
    return 1;
}

const char* Input_Sheathing_Thickness_Reason(int material, int grade) {
    switch (material) {
        case MAT_OSB: return "OSB-Platten: 6 bis 25 mm";
        case MAT_KERTO_S: return "Kerto-S: 21 bis 75 mm";
        case MAT_KERTO_Q: return grade == 1 ? "Kerto-Q dieser Sorte: 27 bis 69 mm" : "Kerto-Q dieser Sorte: 21 bis 24 mm";
        default: return nullptr;
    }
}

namespace {
int Clamp_Between(double* value, double low, double high) {
    if (!value) return 0;
    const double before = *value;
    if (!(*value >= low))
        *value = low;
    else if (*value > high)
        *value = high;
    return *value != before || std::isnan(before);
}
}  // namespace

int Input_Clamp_Sheathing_Thickness(int material, int grade, double* thickness) {
    double low = 0, high = 0;
    if (!Input_Sheathing_Thickness_Limits(material, grade, &low, &high)) return 0;
    return Clamp_Between(thickness, low, high);
}

int Input_Clamp_To_Rule(int field, double* value) {
    const Input_Rule& r = Input_Rule_Of(field);
    return Clamp_Between(value, r.lower, r.upper);
}

void Input_Note(Panel_Run_State& run, const char* text) {
    if (!text) text = "";
    std::snprintf(run.last_note, sizeof run.last_note, "%s", text);
    if (Host().status_note) Host().status_note(text);
}

const char* Input_Last_Note(const Panel_Run_State& run) { return run.last_note; }

void Input_Forget_Notes(Panel_Run_State& run) { run.last_note[0] = '\0'; }

void Input_Note_Joint_Limit(Panel_Run_State& run, int sheathing, double typed) {
    char number[32];
    Input_Format_Number(typed, 0, number, sizeof number);
    const std::string text = std::string(Input_Rule_Of(IN_HORIZONTAL_JOINTS).name) + " (Beplankung " +
                             std::to_string(sheathing + 1) + "): " + number +
                             " wurde zu 1 (bei allseitig schubsteifen Plattenrändern ist höchstens ein "
                             "horizontaler Stoß zulässig)."_cp;
    Input_Note(run, text.c_str());
}
