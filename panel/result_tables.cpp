// The result tables of the panel's output list: combination tables, the
// characteristic load cases, anchor forces in the edge ribs, the sheathing
// and fastener description and the fastener capacities of one sheathing.
#include "panel/result_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmkat.h"
#include "connections/vm_axparam.h"
#include "connections/vm_gamma.h"
#include "connections/vm_penetration.h"
#include "connections/vm_predicates.h"
#include "output/oliheads.h"
#include "output/olicells.h"
#include "output/olipara.h"
#include "output/olitable.h"
#include "output/oliwrite.h"
#include "panel/analysis.h"
#include "panel/combinations.h"
#include "panel/matfactors.h"
#include "panel/member_checks.h"
#include "panel/paneldata.h"
#include "panel/racking.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"
#include "panel/run_state.h"
#include "panel/vertical_parts.h"
#include "platform/cp437.h"
#include "support/urto.h"

namespace {


// Collects the results of the writes: any negative one makes the whole -1.
struct Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

constexpr double EMPTY_LIMIT = 0.00001;

bool Near_Zero(double v) { return v > -EMPTY_LIMIT && v < EMPTY_LIMIT; }

void Set_Text(char* target, std::size_t size, const char* text) {
    std::snprintf(target, size, "%s", text);
}

// One column: heading, kind (unit), width, decimals, values.
void Set_Column(Oli_Column* column, const char* heading, const char* kind, int width,
                int decimals, const void* data) {
    Set_Text(column->heading, sizeof column->heading, heading);
    Set_Text(column->kind, sizeof column->kind, kind);
    column->width = width;
    column->decimals = decimals;
    column->data = data;
}

// Text slots of `slot` bytes per row, each text cut to slot - 1 bytes.
void Put_Slot(std::vector<char>* slots, int slot, int row, const char* text) {
    std::snprintf(slots->data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(slot),
                  static_cast<std::size_t>(slot), "%s", text ? text : "");
}

// The listed combinations of a table in table order.
struct Listed {
    int group;
    int record;
};

// Whether a row of a used group is listed: used and not empty.
bool Is_Listed(const Combination_Record& record) { return record.used && !Combination_Is_Empty(record); }

std::vector<Listed> Listed_Combinations(const Combination_Table& table) {
    std::vector<Listed> rows;
    for (int g = 0; g < PANEL_GROUPS; ++g) {
        const Combination_Group& group = table.groups[g];
        if (!group.used) continue;
        for (int r = 0; r < PANEL_GROUP_RECORDS; ++r)
            if (Is_Listed(group.records[r])) rows.push_back({g, r});
    }
    return rows;
}

}  // namespace

const char* Entered_Combinations_From_The_Right() {
    return "Eingegebene Kombinationen: F╬\\v,d╬r > 0 von links, < 0 von rechts, jede auch in Gegenrichtung mit den vertikalen Lasten wie eingegeben (nicht gespiegelt); andere vertikale Lasten der Gegenrichtung als eigene Kombination eingeben"_cp;
}

int Listed_Combination_Number(const Combination_Table& table, int group, int record) {
    // Counted up to the record, without listing the table (each chapter
    // asks for every combination it prints).
    int number = 0;
    for (int g = 0; g < PANEL_GROUPS && g <= group; ++g) {
        const Combination_Group& rows = table.groups[g];
        if (!rows.used) continue;
        for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
            const bool listed = Is_Listed(rows.records[r]);
            if (g == group && r == record) return listed ? number + 1 : 0;
            if (listed) ++number;
        }
    }
    return 0;
}

namespace {

const char* Symbol_F_V_R() { return Vm_Annex_EC5 ? "F╬\\v,R"_cp : "R╬\\"_cp; }
const char* Symbol_F_Ax_R() { return Vm_Annex_EC5 ? "F╬\\ax,R"_cp : "R╬\\ax,"_cp; }

double Density_Of(int type, int grade, double thickness, const Free_Material_Record* record) {
    double rho = 0.0;
    Mat_Get_Density(type, grade, thickness, &rho, record);
    return rho;
}

// The eccentricity test of one row under DIN 1052 (W, H in cm).
void Test_Eccentricity(Panel_Run_State& run, double e_left, double e_right) {
    if (Vm_Annex_EC5) return;
    const double w = run.panel().header.panel_width;
    const double h = run.panel().header.panel_height;
    double t = 0.0;
    if (std::fabs(e_left + e_right) >= EMPTY_LIMIT)
        t = std::fabs(w / 2.0 - (e_left + 2.0 * e_right) * (w / 3.0) / (e_left + e_right));
    // A resultant exactly at the sixth (a triangular load) is not flagged:
    // the margin keeps the rounding of the formula from deciding it.
    const double margin = 1e-9 * (std::fabs(w) + std::fabs(h) + 1.0);
    if (t > w / 6.0 + margin || t > h / 6.0 + margin) run.analysis.eccentricity_flag = 1;
}

// The design or serviceability combination table.
int Write_Combination_Table(Panel_Run_State& run, FILE* file, const Combination_Table& table, bool design) {
    const std::vector<Listed> rows = Listed_Combinations(table);
    if (!design && rows.empty()) return 0;
    Status st;
    st += Oli_Heading(file, 2, "%s",
                      design ? " Schnittgrößenkombinationen für Tragfähigkeitsnachweise"_cp
                             : " Schnittgrößenkombinationen für Gebrauchstauglichkeitsnachweise"_cp);
    const std::size_t n = rows.size();
    std::vector<double> f_v(n), e_l(n), e_r(n), f_1(n), f_2(n), k_r(n), k_b1(n), k_b2(n);
    std::vector<char> seismic(n * 2, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const Combination_Group& group = table.groups[rows[i].group];
        const Combination_Record& record = group.records[rows[i].record];
        f_v[i] = record.f_v;
        e_l[i] = record.e_left;
        e_r[i] = record.e_right;
        f_1[i] = record.values_a[0];
        f_2[i] = record.values_a[1];
        k_r[i] = group.kmod_ribs;
        k_b1[i] = group.kmod_sheathing1;
        k_b2[i] = group.kmod_sheathing2;
        seismic[i * 2] = record.seismic ? '*' : ' ';
        Test_Eccentricity(run, record.e_left, record.e_right);
    }
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(10, &cols);
    int c = 0;
    Set_Column(&cols[c++], "Nr", "ZZ", 3, 0, nullptr);
    if (design) {
        Set_Column(&cols[c++], "F╬\\v,d╬r"_cp, "kN", 7, 3, f_v.data());
        Set_Column(&cols[c++], "E╬\\dl╬r"_cp, "kN/m", 7, 3, e_l.data());
        Set_Column(&cols[c++], "E╬\\dr╬r"_cp, "kN/m", 7, 3, e_r.data());
        Set_Column(&cols[c++], "F╬\\1c,d╬r"_cp, "kN", 7, 3, f_1.data());
        Set_Column(&cols[c++], "F╬\\2c,d╬r"_cp, "kN", 7, 3, f_2.data());
        Set_Column(&cols[c++], "k╬\\mod,r╬r"_cp, "-", 5, 3, k_r.data());
        Set_Column(&cols[c++], "k╬\\mod,b1╬r"_cp, "-", 5, 3, k_b1.data());
        if (run.panel().header.sheathing2_on)
            Set_Column(&cols[c++], "k╬\\mod,b2╬r"_cp, "-", 5, 2, k_b2.data());
        Set_Column(&cols[c++], "A", "TXT", 2, 0, seismic.data());
    } else {
        Set_Column(&cols[c++], "F╬\\v,k╬r"_cp, "kN", 7, 3, f_v.data());
        Set_Column(&cols[c++], "E╬\\kl╬r"_cp, "kN/m", 7, 3, e_l.data());
        Set_Column(&cols[c++], "E╬\\kr╬r"_cp, "kN/m", 7, 3, e_r.data());
        Set_Column(&cols[c++], "F╬\\1c,k╬r"_cp, "kN", 7, 3, f_1.data());
        Set_Column(&cols[c++], "F╬\\2c,k╬r"_cp, "kN", 7, 3, f_2.data());
    }
    st += OliTabelle(file, c, static_cast<int>(n), cols, nullptr, nullptr, 0, 0, nullptr, nullptr,
                     0, nullptr);
    Alloc_Free(&cols);
    return st.result;
}

// Which anchor-force table.
enum Anchor_Kind { ANCHOR_SLS, ANCHOR_ULS, ANCHOR_EQU };

// The two directions of the horizontal load: as entered (F_v > 0 pushes
// from the left, the left anchor is pulled) and reversed.
constexpr int ANCHOR_DIRECTIONS = 2;
const char* const Direction_Text[ANCHOR_DIRECTIONS] = {"links", "rechts"};

// Forces on the two anchors (kN, compression positive).
struct Anchor_Pair {
    double left = 0.0, right = 0.0;
};

// The integral of q · f over x0 .. x1 (m) for the line load q of a part,
// q0 at x0 to q1 at x1, and f linear: Simpson's rule is exact for it.
template <class Lever>
double Line_Integral(double x0, double x1, double q0, double q1, Lever f) {
    if (!(x1 > x0)) return 0.0;
    const double m = (x0 + x1) / 2.0;
    return (x1 - x0) / 6.0 * (q0 * f(x0) + 2.0 * (q0 + q1) * f(m) + q1 * f(x1));
}

// One vertical part (vertical_parts.h) on the anchors. The panel stands on
// its two anchors at the ends of the axis width: a line load and the point
// loads of the inner ribs go to the anchors by their lever arms on the rib
// positions of the one rib layout, an edge-rib load stands on each edge
// rib. With edge_only only the edge bays reach the anchors (the bay of the
// layout, the last one up to 1.5 a_r): the line load of each edge bay as
// its reaction at the anchor; the inner bays' line loads and the inner
// ribs' point loads go down the inner ribs.
Anchor_Pair Part_Share(const Panel_Record& panel, const Vertical_Part& part, bool edge_only) {
    const double w = panel.header.panel_width / 100.0;
    if (part.kind == VERTICAL_EDGE_RIBS) return {part.force, part.force};
    Anchor_Pair a;
    // A panel without width has no lever arms to speak of.
    if (!(w > 0.0)) return a;
    const int n = Panel_Rib_Count(panel);
    const bool edge_bays = edge_only && n > 2;
    if (part.kind == VERTICAL_INNER_RIBS) {
        if (edge_bays) return a;
        for (int k = 1; k < n - 1; ++k) {
            double x = Panel_Rib_Position(panel, k) / 100.0;
            if (part.mirrored) x = w - x;
            a.left += part.force * (w - x) / w;
            a.right += part.force * x / w;
        }
        return a;
    }
    const double x0 = part.x0 / 100.0, x1 = part.x1 / 100.0;
    const auto q = [&](double x) { return part.q0 + (part.q1 - part.q0) * (x - x0) / (x1 - x0); };
    // The part of the stretch inside lo .. hi.
    const auto over = [&](double lo, double hi, auto f) {
        const double from = std::max(lo, x0), to = std::min(hi, x1);
        return to > from ? Line_Integral(from, to, q(from), q(to), f) : 0.0;
    };
    if (edge_bays) {
        const double first = Panel_Rib_Position(panel, 1) / 100.0;
        const double last = w - Panel_Rib_Position(panel, n - 2) / 100.0;
        a.left = over(0.0, first, [&](double x) { return (first - x) / first; });
        a.right = over(w - last, w, [&](double x) { return (x - (w - last)) / last; });
        return a;
    }
    a.left = over(0.0, w, [&](double x) { return (w - x) / w; });
    a.right = over(0.0, w, [&](double x) { return x / w; });
    return a;
}

// The horizontal load F_v at the head, from the left (direction 0) or from
// the right (1): -+ F_v H / W.
Anchor_Pair Horizontal_Share(const Panel_Record& panel, double f_v, int direction) {
    const Panel_Header& h = panel.header;
    const double w = h.panel_width / 100.0;
    if (!(w > 0.0)) return {};
    const double fv = direction == 0 ? f_v : -f_v;
    const double m = fv * (h.panel_height / 100.0) / w;
    return {-m, m};
}

// Anchor forces of one combination, the horizontal load from the left
// (direction 0) or from the right (1). by_load_cases: the combination was
// built from the load cases; each vertical part of a variable load case
// counts on an anchor by the rule (all, only lifting, only pressing), and
// from the right the load cases with a horizontal force are their mirror
// images. Otherwise the combination is taken as entered.
Anchor_Pair Anchor_Forces(const Panel_Record& panel, const Combination_Record& r, bool edge_only, int direction,
                          bool by_load_cases, Vertical_Rule rule) {
    Vertical_Parts parts;
    Combination_Vertical_Parts(panel, r, by_load_cases, direction == 1, &parts);
    Anchor_Pair a = Horizontal_Share(panel, r.f_v, direction);
    for (int i = 0; i < parts.count; ++i) {
        const Anchor_Pair share = Part_Share(panel, parts.part[i], edge_only);
        if (Vertical_Part_Counts(parts.part[i], share.left, rule)) a.left += share.left;
        if (Vertical_Part_Counts(parts.part[i], share.right, rule)) a.right += share.right;
    }
    return a;
}

// The governing force of one anchor: its value, table row (or
// combination) and direction.
struct Anchor_Extreme {
    double force = 0.0;
    int row = 0;  // 0: none yet
    int group = 0, record = 0;
    int direction = 0;
};

// Of forces equal but for rounding the first row holds (Panel_Larger_Beyond_Rounding).
void Track_Least(Anchor_Extreme* least, double force, int row, int direction) {
    if (least->row == 0 || Panel_Larger_Beyond_Rounding(least->force, force)) *least = {force, row, 0, 0, direction};
}
void Track_Most(Anchor_Extreme* most, double force, int row, int direction) {
    if (most->row == 0 || Panel_Larger_Beyond_Rounding(force, most->force)) *most = {force, row, 0, 0, direction};
}

// The largest compression of each anchor from the strength combinations
// (design_table, built from the load cases), the parts of load cases with
// a horizontal force counted only where they press.
void Compression_From_Strength_Combinations(const Panel_Record& panel, bool edge_only, Anchor_Extreme most[2]) {
    const Combination_Table& table = panel.design_table;
    for (const Listed& row : Listed_Combinations(table)) {
        const Combination_Record& r = table.groups[row.group].records[row.record];
        const bool horizontal = !Near_Zero(r.f_v);
        for (int d = 0; d < (horizontal ? ANCHOR_DIRECTIONS : 1); ++d) {
            const Anchor_Pair a = Anchor_Forces(panel, r, edge_only, d, true, VERTICAL_FOR_COMPRESSION);
            for (int side = 0; side < 2; ++side) {
                const double force = side == 0 ? a.left : a.right;
                if (most[side].row == 0 || Panel_Larger_Beyond_Rounding(force, most[side].force))
                    most[side] = {force, 1, row.group, row.record, horizontal ? d : -1};
            }
        }
    }
}

// A force as the anchor tables print it (two decimals, rounded as the
// table's cells are): the text beside a table quotes the table's figure.
std::string Figure(double force) {
    std::string text;
    formatNumber(force, OLI_NUMBER_FIXED, 0, 0, 2, &text);
    return text;
}

// "Horizontalkraft von links" of a row, "" without horizontal load.
std::string Direction_Words(int direction) {
    if (direction < 0) return std::string();
    return ", Horizontalkraft von "_cp + std::string(Direction_Text[direction]);
}

// "Anker links: größter Zug F = -17.56 kN (Nr 3, Horizontalkraft von rechts);"
// and "Anker links: größter Druck F = 10.52 kN (Nr 1, Horizontalkraft von
// links)", two paragraphs. In the
// equilibrium table the tension comes from its rows and the compression
// from the strength combinations, each naming its table. A table of
// entered design combinations proves neither freedom from tension nor the
// largest tension: either line says what the table's note says.
int Write_Anchor_Governing(const Panel_Record& panel, FILE* file, const char* side, Anchor_Kind kind, const Anchor_Extreme& least,
                           const Anchor_Extreme& most, bool directions) {
    auto origin = [&](const Anchor_Extreme& e) {
        char text[80];
        std::snprintf(text, sizeof text, "Nr %d%s", e.row, directions ? Direction_Words(e.direction).c_str() : "");
        return std::string(text);
    };
    char tension[320], compression[320];
    if (kind == ANCHOR_EQU && least.force < 0.0)
        std::snprintf(tension, sizeof tension, "größter Zug F = %s kN (Tabelle EQU, %s)"_cp, Figure(least.force).c_str(),
                      origin(least).c_str());
    else if (kind == ANCHOR_EQU)
        std::snprintf(tension, sizeof tension, "kein Zug, kleinste Kraft F = %s kN (Tabelle EQU, %s)", Figure(least.force).c_str(),
                      origin(least).c_str());
    else if (least.force < 0.0 && kind == ANCHOR_ULS)
        std::snprintf(tension, sizeof tension,
                      "größter Zug F = %s kN (%s) aus den eingegebenen Kombinationen; der größte Zug nur mit einer Kombination mit günstig wirkender ständiger Last (γ╬\\G╬r = 0.9 bzw. 1.0) nachgewiesen"_cp,
                      Figure(least.force).c_str(), origin(least).c_str());
    else if (least.force < 0.0)
        std::snprintf(tension, sizeof tension, "größter Zug F = %s kN (%s)"_cp, Figure(least.force).c_str(), origin(least).c_str());
    else if (kind == ANCHOR_ULS)
        std::snprintf(tension, sizeof tension,
                      "kleinste Kraft F = %s kN (%s) aus den eingegebenen Kombinationen; Zugfreiheit nur mit einer Kombination mit günstig wirkender ständiger Last (γ╬\\G╬r = 0.9 bzw. 1.0) nachgewiesen"_cp,
                      Figure(least.force).c_str(), origin(least).c_str());
    else
        std::snprintf(tension, sizeof tension, "kein Zug, kleinste Kraft F = %s kN (%s)", Figure(least.force).c_str(),
                      origin(least).c_str());
    if (kind == ANCHOR_EQU) {
        if (most.row == 0)
            std::snprintf(compression, sizeof compression, "%s",
                          "kein Druck aus Kombinationen der Tragfähigkeit"_cp);
        else
            std::snprintf(compression, sizeof compression,
                          "größter Druck F = %s kN (Kombination der Tragfähigkeit %s%s)"_cp, Figure(most.force).c_str(),
                          Format_Combination_Formula(panel, most.group, most.record, 160),
                          Direction_Words(most.direction).c_str());
    } else if (most.force > 0.0) {
        std::snprintf(compression, sizeof compression, "größter Druck F = %s kN (%s)"_cp, Figure(most.force).c_str(),
                      origin(most).c_str());
    } else {
        std::snprintf(compression, sizeof compression, "%s", "kein Druck");
    }
    // Two paragraphs: the tension and the compression each with its origin
    // whole (one paragraph holds at most OLI_TEXT_MAX characters, and a
    // long combination formula would cut the second origin's direction).
    const int first = Oli_Paragraph(file, "Anker %s: %s;", side, tension);
    const int second = Oli_Paragraph(file, "Anker %s: %s", side, compression);
    return first < 0 || second < 0 ? -1 : 0;
}

int Write_Anchor_Forces(const Panel_Record& panel, FILE* file, Anchor_Kind kind) {
    const Combination_Table& table = kind == ANCHOR_SLS   ? panel.service_table
                                     : kind == ANCHOR_ULS ? panel.design_table
                                                          : panel.equilibrium_table;
    const std::vector<Listed> rows = Listed_Combinations(table);
    if (rows.empty()) return 0;
    const bool edge_only = panel.print_settings.edge_field_line_load_only != 0;
    // The equilibrium combinations are built from the load cases: a
    // variable load case counts its vertical parts on an anchor only where
    // they are unfavourable for it: where they lift when the anchor is
    // pulled (its force with the lifting parts alone below zero), else
    // where they press. The other tables are entered and count all.
    const bool by_load_cases = kind == ANCHOR_EQU;
    // One row per combination and direction; a combination without
    // horizontal load has one.
    std::vector<double> number, left, right;
    constexpr int DIRECTION_SLOT = 8;
    constexpr int FORMULA_SLOT = 80;
    std::vector<char> directions, formulas;
    Anchor_Extreme least[2], most[2];  // left, right anchor
    bool any_horizontal = false;
    // The printed figures of each combination's rows: a combination whose
    // rows repeat an earlier one's says so ("wie Nr 3").
    std::vector<std::string> printed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Combination_Record& r = table.groups[rows[i].group].records[rows[i].record];
        const bool horizontal = !Near_Zero(r.f_v);
        any_horizontal = any_horizontal || horizontal;
        const int count = horizontal ? ANCHOR_DIRECTIONS : 1;
        Anchor_Pair pair[ANCHOR_DIRECTIONS];
        std::string figures;
        for (int d = 0; d < count; ++d) {
            Anchor_Pair& a = pair[d];
            a = Anchor_Forces(panel, r, edge_only, d, by_load_cases, by_load_cases ? VERTICAL_FOR_TENSION : VERTICAL_ALL);
            if (by_load_cases) {
                const Anchor_Pair pressed = Anchor_Forces(panel, r, edge_only, d, true, VERTICAL_FOR_COMPRESSION);
                if (!(a.left < 0.0)) a.left = pressed.left;
                if (!(a.right < 0.0)) a.right = pressed.right;
            }
            figures += Figure(a.left) + " " + Figure(a.right) + ";";
        }
        std::string formula =
            kind == ANCHOR_EQU ? Format_Equilibrium_Formula(panel, rows[i].group, rows[i].record, FORMULA_SLOT) : "";
        if (kind == ANCHOR_EQU) {
            for (std::size_t j = 0; j < i; ++j)
                if (printed[j] == figures) {
                    const std::string same = " (wie Nr " + std::to_string(j + 1) + ")";
                    // The remark stands whole: the formula gives way to it.
                    if (formula.size() + same.size() > static_cast<std::size_t>(FORMULA_SLOT - 1))
                        formula.resize(static_cast<std::size_t>(FORMULA_SLOT - 1) - same.size());
                    formula += same;
                    break;
                }
        }
        printed.push_back(figures);
        for (int d = 0; d < count; ++d) {
            const Anchor_Pair& a = pair[d];
            // The side the force comes from: F_v,d > 0 as entered from the
            // left, F_v,d < 0 from the right; d = 1 the other one.
            const int from = r.f_v < 0.0 ? 1 - d : d;
            const int row = static_cast<int>(number.size());
            number.push_back(static_cast<double>(i + 1));
            left.push_back(a.left);
            right.push_back(a.right);
            directions.resize(directions.size() + DIRECTION_SLOT, '\0');
            Put_Slot(&directions, DIRECTION_SLOT, row, horizontal ? Direction_Text[from] : "-");
            if (kind == ANCHOR_EQU) {
                formulas.resize(formulas.size() + FORMULA_SLOT, '\0');
                Put_Slot(&formulas, FORMULA_SLOT, row, formula.c_str());
            }
            const int direction = horizontal ? from : -1;
            Track_Least(&least[0], a.left, static_cast<int>(i + 1), direction);
            Track_Least(&least[1], a.right, static_cast<int>(i + 1), direction);
            Track_Most(&most[0], a.left, static_cast<int>(i + 1), direction);
            Track_Most(&most[1], a.right, static_cast<int>(i + 1), direction);
        }
    }
    // The compression of the anchors comes from the strength combinations,
    // as the sill and the studs take theirs.
    if (kind == ANCHOR_EQU) {
        most[0] = most[1] = Anchor_Extreme{};
        Compression_From_Strength_Combinations(panel, edge_only, most);
    }
    Status st;
    st += Oli_Heading(
        file, 2, "%s",
        kind == ANCHOR_SLS
            ? " Ankerkräfte in den Randrippen für Gebrauchstauglichkeitsnachweise (Zugkräfte negativ)"_cp
            : " Ankerkräfte in den Randrippen für Tragfähigkeitsnachweise (Zugkräfte negativ)"_cp);
    if (kind == ANCHOR_ULS)
        st += Oli_Paragraph(
            file, "%s",
            "Die Ankerkräfte folgen aus den eingegebenen Bemessungskombinationen; für abhebende Kräfte ist eine Kombination mit günstig wirkender ständiger Last (γ╬\\G╬r = 0.9 bzw. 1.0) einzugeben."_cp);
    if (kind == ANCHOR_EQU)
        st += Oli_Paragraph(
            file, "%s",
            "Veränderliche Lastfälle: ihre vertikalen Anteile zählen jeder für sich für den Zug nur abhebend, für den Druck nur drückend (günstige Anteile veränderlicher Einwirkungen = 0)"_cp);
    if (kind == ANCHOR_EQU)
        st += Oli_Paragraph(
            file, "%s",
            "Spalten F╬\\links╬r, F╬\\rechts╬r: ein Zug ist der Zug der Kombination EQU (für die Verankerung); ein Druck ist nur zur Information angegeben"_cp);
    if (kind == ANCHOR_EQU)
        st += Oli_Paragraph(
            file, "%s",
            "Für die Bemessung auf Druck gilt der größte Druck unter der Tabelle, aus den Kombinationen der Tragfähigkeit (wie Schwelle und Rippen)"_cp);
    if (kind == ANCHOR_EQU)
        st += Oli_Paragraph(
            file, "%s",
            "Vertikale Anteile: die Linienlast (bei Vorzeichenwechsel ihr abhebender und ihr drückender Abschnitt), die Lasten der Randrippen, die Lasten der Innenrippen"_cp);
    if (edge_only)
        st += Oli_Paragraph(
            file, "%s",
            "Von Linienlasten wird nur der Anteil des Randfeldes berücksichtigt; Lasten der Innenfelder und Punktlasten der Innenrippen gehen über die Innenrippen ab"_cp);
    st += Oli_Paragraph(file, "%s",
                        edge_only ? "Horizontalkraft wie eingegeben (F╬\\v,d╬r > 0 von links, < 0 von rechts) und in Gegenrichtung"_cp
                                  : "Horizontalkraft wie eingegeben (F╬\\v,d╬r > 0 von links, < 0 von rechts) und in Gegenrichtung; Punktlasten der Innenrippen nach ihren Hebelarmen auf die Anker verteilt"_cp);
    if (by_load_cases)
        st += Oli_Paragraph(
            file, "%s",
            "Horizontalkraft in Gegenrichtung: Lastfälle mit Horizontalkraft an der Tafelmitte gespiegelt (Linienlast links und rechts, Lasten der Rand- und Innenrippen getauscht)"_cp);
    else if (any_horizontal)
        st += Oli_Paragraph(file, "%s", Entered_Combinations_From_The_Right());
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(5, &cols);
    int c = 0;
    Set_Column(&cols[c++], "Nr", "-", 3, 0, number.data());
    Set_Column(&cols[c++], "H von", "TXT", DIRECTION_SLOT - 1, DIRECTION_SLOT, directions.data());
    Set_Column(&cols[c], "F╬\\links╬r"_cp, "kN", 7, 2, left.data());
    cols[c++].underline_mode = -1;
    Set_Column(&cols[c], "F╬\\rechts╬r"_cp, "kN", 7, 2, right.data());
    cols[c++].underline_mode = -1;
    if (kind == ANCHOR_EQU) Set_Column(&cols[c++], "Kombination EQU", "TXT", FORMULA_SLOT, 0, formulas.data());
    st += OliTabelle(file, c, static_cast<int>(number.size()), cols, nullptr, nullptr,
                     kind == ANCHOR_SLS ? 0 : 9999, 0, nullptr, nullptr, 0, nullptr);
    Alloc_Free(&cols);
    st += Write_Anchor_Governing(panel, file, "links", kind, least[0], most[0], any_horizontal);
    st += Write_Anchor_Governing(panel, file, "rechts", kind, least[1], most[1], any_horizontal);
    return st.result;
}

// ---- Sheathing and fasteners ----------------------------------------------------------

// Text of the fastener's steel and drilling: "aus rostfreiem Stahl, vorgebohrt".
int Write_Steel_Line(const Panel_Record& panel, FILE* file, int s) {
    const Fastener_Codes& fc = panel.fastener_codes;
    return Oli_Paragraph(file, "%s, %s",
                         fc.stainless_steel[s] ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl",
                         fc.predrilled[s] ? "vorgebohrt" : "nicht vorgebohrt");
}

int Write_Spruce_Line(const Panel_Record& panel, FILE* file) {
    if (!panel.header.spruce_fir_pine) return 0;
    return Oli_Paragraph(file, "%s", "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
}

int Write_Washer_Line(const Panel_Record& panel, FILE* file, int s) {
    if (!panel.header.with_washer[s] || !(panel.sheathing_values.washer_diameter[s] > 1.0))
        return 0;
    return Oli_Paragraph(file, "Unterlegscheibe d = %.0lf mm",
                         panel.sheathing_values.washer_diameter[s]);
}

int Write_Fastener_Lines(const Panel_Record& panel, FILE* file, int s) {
    const Panel_Header& h = panel.header;
    const Sheathing_Values& sv = panel.sheathing_values;
    const Sheathing_Ints& si = panel.sheathing_ints;
    const Fastener_Codes& fc = panel.fastener_codes;
    const int kind = static_cast<int>(fc.fastener_kind[s]);
    const char* name = VmKat_Get_Type_Name(kind, 0);
    const double d = sv.fastener_diameter[s], l = sv.fastener_length[s];
    const double dk = sv.fastener_head_diameter[s], lef = sv.fastener_effective_length[s];
    const char* drilled = fc.predrilled[s] ? ", vorgebohrt" : ", nicht vorgebohrt";
    const char* saturated = si.saturated_timber[s] ? ", Bauholz mit Fasersättigung"_cp : "";
    Status st;
    if (Vm_Is_Special_Nail_Kind(kind)) {
        st += Oli_Paragraph(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf mm%s"_cp,
                            name, d, l, dk, lef, drilled);
        if (si.predrilled_small[s])
            st += Oli_Paragraph(file, "Vorgebohrt mit Bohrlochdurchmesser %s Kerndurchmesser",
                                "≤"_cp);
    } else if (Vm_Is_Nail(kind)) {
        st += Oli_Paragraph(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm%s%s"_cp, name, d, l, dk,
                            drilled, saturated);
    } else if (Vm_Is_SPAX_Screw(kind)) {
        if (kind == VMKAT_SPAX_FULL_THREAD)
            st += Oli_Paragraph(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm"_cp, name, d, l, dk);
        else
            st += Oli_Paragraph(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf mm"_cp,
                                name, d, l, dk, lef);
        st += Write_Steel_Line(panel, file, s);
        st += Write_Spruce_Line(panel, file);
        st += Write_Washer_Line(panel, file, s);
    } else if (Vm_Is_ASSY_Screw(kind)) {
        st += Oli_Paragraph(file, "%s, %.0lf x %.0lf mm, d╬\\k╬r = %.1lf mm%s"_cp, name, d, l, dk,
                            h.douglas_fir ? ", Douglasie" : "");
        st += Write_Steel_Line(panel, file, s);
        st += Write_Spruce_Line(panel, file);
        if (h.with_washer[s] && sv.washer_diameter[s] > 1.0) {
            if (kind == VMKAT_ASSY_CYLINDER_HEAD)
                st += Write_Washer_Line(panel, file, s);
            else if (kind == VMKAT_ASSY_COUNTERSUNK)
                st += Oli_Paragraph(file, "%s Unterlegscheibe d = %.0lf mm",
                                    h.washer_kind[s] == 1 ? "gepresste" : "gedrehte",
                                    sv.washer_diameter[s]);
        }
    } else if (kind == VMKAT_STAPLE) {
        st += Oli_Paragraph(file, "%s, %.2lf x %.0lf mm, br = %.1lf mm, Klammerrücken-Faserwinkel %s°%s%s"_cp, name, d, l, dk,
                            Oli_Used_Figure(sv.staple_crown_angle[s]).c_str(), fc.resin_coated[s] ? ", geharzt" : "",
                            saturated);
    } else if (Vm_Is_Wood_Screw(kind)) {
        st += Oli_Paragraph(
            file,
            "%s, %.1lf x %.0lf mm, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf%s, M╬\\yk╬r im Gewindeteil auf 50%% abgem."_cp,
            name, d, l, dk, lef, drilled);
        st += Write_Washer_Line(panel, file, s);
    }
    return st.result;
}

int Write_Method_Line(const Panel_Record& panel, FILE* file, int s) {
    const int kind = static_cast<int>(panel.fastener_codes.fastener_kind[s]);
    const bool annex = panel.header.annex_mode != 0;
    const char* suffix = VmKat_Get_Approval_Suffix(kind);
    const char* method = "";
    switch (panel.sheathing_ints.verification_method[s]) {
    case 0:
        method = annex ? "Vereinfachter Nachweis nach NA.8.2.4"
                       : "Vereinfachter Nachweis nach DIN 1052:2008, 12.2(2)";
        break;
    case 1:
        method = annex ? "Genauer Nachweis nach DIN EN 1995-1-1, 8.2.2"
                       : "Genauer Nachweis nach DIN 1052:2008, Anhang G.2";
        break;
    case 2: method = "Bemessungswerte-Verfahren"; break;
    default: break;
    }
    return Oli_Paragraph(file, "%s%s, Abstand a╬\\v╬r = %.0lf mm, %d-reihig"_cp, method, suffix,
                         panel.sheathing_values.fastener_spacing[s],
                         static_cast<int>(panel.fastener_codes.fastener_rows[s]) + 1);
}

int Write_Joint_Lines(const Panel_Record& panel, FILE* file, int s) {
    const double hj = panel.sheathing_values.horizontal_joints[s];
    const double vj = panel.sheathing_values.vertical_joints[s];
    const bool h_on = hj != 0.0, v_on = vj != 0.0;
    Status st;
    if (h_on && v_on)
        st += Oli_Paragraph(file, "%.0lf horizontale%s, %.0lf vertikale%s %s", hj, hj <= 1 ? "r" : "",
                            vj, vj <= 1 ? "r" : "", (hj > 1 || vj > 1) ? "Stöße"_cp : "Stoß"_cp);
    else if (h_on)
        st += Oli_Paragraph(file, "%.0lf horizontale%s", hj, hj > 1 ? " Stöße"_cp : "r Stoß"_cp);
    else if (v_on)
        st += Oli_Paragraph(file, "%.0lf vertikale%s", vj, vj > 1 ? " Stöße"_cp : "r Stoß"_cp);
    // What the racking check does at a horizontal joint (the one rule of
    // Racking_Joint_Reduction), and why.
    if (h_on) {
        const Panel_Header& h = panel.header;
        const double half = h.panel_height / 2.0;
        if (Racking_Joint_Reduction(panel, s))
            st += Oli_Paragraph(
                file, "Horizontaler Stoß und B = %.1f cm ≤ H/2 = %.1f cm: Tragfähigkeit der Scheibe f╬\\v0d╬r durch 1.2 geteilt%s"_cp,
                h.panel_width, half, Vm_Annex_EC5 ? " (NA.20)" : "");
        else if (Vm_Annex_EC5 && h.panel_width <= half)
            st += Oli_Paragraph(file, "%s",
                                "Keine Abminderung nach (NA.20): im nationalen Anhang nicht vorgesehen"_cp);
        else
            st += Oli_Paragraph(file, "Keine Abminderung bei horizontalem Stoß: B = %.1f cm > H/2 = %.1f cm"_cp,
                                h.panel_width, half);
    }
    return st.result;
}

// Name of a free material's kind; empty for kinds without one.
const char* Free_Kind_Name(int kind) {
    switch (kind) {
    case 4: return "OSB";
    case 5: return "Gipskarton";
    case 6: return "Sperrholz";
    case 7: return "Spanplatte";
    case 8: return "Faserplatte";
    default: return "";
    }
}

// A small table of a free material: a label column and value columns.
int Write_Value_Table(FILE* file, const char* first_heading, const char* const* headings,
                      int value_columns, int decimals, const char* const* labels,
                      const double* const* values, int rows) {
    constexpr int LABEL_SLOT = 40;
    std::vector<char> label_slots(static_cast<std::size_t>(rows) * LABEL_SLOT, '\0');
    std::vector<std::vector<double>> columns(static_cast<std::size_t>(value_columns),
                                             std::vector<double>(static_cast<std::size_t>(rows)));
    for (int r = 0; r < rows; ++r) {
        Put_Slot(&label_slots, LABEL_SLOT, r, labels[r]);
        for (int c = 0; c < value_columns; ++c)
            columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = values[r][c];
    }
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(value_columns + 1, &cols);
    Set_Column(&cols[0], first_heading, "TXT", 21, LABEL_SLOT, label_slots.data());
    for (int c = 0; c < value_columns; ++c)
        Set_Column(&cols[c + 1], headings[c], "-", 10, decimals,
                   columns[static_cast<std::size_t>(c)].data());
    const int result = OliTabelle(file, value_columns + 1, rows, cols, nullptr, nullptr, 0,
                                  OLI_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr);
    Alloc_Free(&cols);
    return result;
}

int Write_Free_Material(const Panel_Record& panel, FILE* file, int s) {
    const Free_Material_Record& m = panel.free_materials[s];
    Status st;
    st += Oli_Heading(file, 2, "Benutzerdefinierte Parameter %s %s", Free_Kind_Name(m.material_kind),
                      m.name);
    const char* const directions[] = {"parallel", "senkrecht"};
    const char* const plate = "Plattenbeanspruchung";
    const char* const diaphragm = "Scheibenbeanspruchung";

    st += Oli_Paragraph(file, "%s", "Steifigkeitskennwerte [N/mm²]"_cp);
    const char* const stiff_labels[] = {"E-modul E╬\\mean╬r"_cp, "Schubmodul G╬\\mean╬r"_cp};
    const double* plate_stiff[] = {&m.e_mean[0], &m.g_mean[0]};
    st += Write_Value_Table(file, plate, directions, 2, 0, stiff_labels, plate_stiff, 2);
    const double* diaphragm_stiff[] = {&m.e_mean[2], &m.g_mean[2]};
    st += Write_Value_Table(file, diaphragm, directions, 2, 0, stiff_labels, diaphragm_stiff, 2);

    st += Oli_Paragraph(file, "%s", "Festigkeitskennwerte [N/mm²]"_cp);
    const char* const plate_labels[] = {"Biegung f╬\\m,k╬r"_cp, "Druck f╬\\c,k╬r"_cp,
                                        "Schub f╬\\v,k╬r"_cp};
    const double* plate_strength[] = {&m.f_m_k[0], &m.f_c_k[0], &m.f_v_k[0]};
    st += Write_Value_Table(file, plate, directions, 2, 2, plate_labels, plate_strength, 3);
    const char* const diaphragm_labels[] = {"Biegung f╬\\m,k╬r"_cp, "Zug f╬\\t,k╬r"_cp,
                                            "Druck f╬\\c,k╬r"_cp, "Schub f╬\\v,k╬r"_cp};
    const double* diaphragm_strength[] = {&m.f_m_k[2], &m.f_t_k[2], &m.f_c_k[2], &m.f_v_k[2]};
    st += Write_Value_Table(file, diaphragm, directions, 2, 2, diaphragm_labels, diaphragm_strength,
                            4);

    // k_mod by service class (columns) and load-duration class (rows).
    st += Oli_Paragraph(file, "%s", "Modifikationsbeiwerte k╬\\mod╬r"_cp);
    const char* const classes[] = {"1", "2", "3"};
    const char* const durations[] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
    double kmod_rows[5][3];
    const double* kmod[5];
    for (int dc = 0; dc < 5; ++dc) {
        for (int sc = 0; sc < 3; ++sc) kmod_rows[dc][sc] = m.k_mod[sc][dc];
        kmod[dc] = kmod_rows[dc];
    }
    st += Write_Value_Table(file, "Nutzungsklasse", classes, 3, 2, durations, kmod, 5);
    st += Oli_Paragraph(file, "%s", "Verformungsbeiwerte k╬\\def╬r"_cp);
    const char* const kdef_label[] = {"k╬\\def╬r"_cp};
    const double* kdef[] = {m.k_def};
    st += Write_Value_Table(file, "Nutzungsklasse", classes, 3, 2, kdef_label, kdef, 1);

    if (m.embedding_formula)
        st += Oli_Paragraph(
            file,
            "Lochleibungsspannung wird mit benutzerdefinierter Formel berechnet: f╬\\h,k╬r = %.2lf d╬/(%.2lf)╬r t╬/(%.2lf)╬r ρ╬/(%.2lf)╬r"_cp,
            m.embedding_coeffs[0], m.embedding_coeffs[1], m.embedding_coeffs[2],
            m.embedding_coeffs[3]);
    return st.result;
}

}  // namespace

void Clear_Eccentricity_Flag(Panel_Run_State& run) { run.analysis.eccentricity_flag = 0; }
int Get_Eccentricity_Flag(const Panel_Run_State& run) { return run.analysis.eccentricity_flag; }

int Write_ULS_Combination_Table(Panel_Run_State& run, FILE* file) {
    return Write_Combination_Table(run, file, run.panel().design_table, true);
}

int Write_SLS_Combination_Table(Panel_Run_State& run, FILE* file) {
    return Write_Combination_Table(run, file, run.panel().service_table, false);
}

int Write_Characteristic_Force_Table(const Panel_Record& panel, FILE* file) {
    Status st;
    st += Oli_Heading(file, 2, "%s", " Charakteristische Schnittgrößen"_cp);
    constexpr int TYPE_SLOT = 20;
    constexpr int REMARK_SLOT = PANEL_REMARK_SIZE + 1;
    std::vector<double> number, f_v, e_l, e_r, f_r, f_i;
    std::vector<int> active;
    for (int i = 0; i < PANEL_LOAD_CASES; ++i)
        if (panel.load_cases[i].active) active.push_back(i);
    const int n = static_cast<int>(active.size());
    std::vector<char> types(static_cast<std::size_t>(n) * TYPE_SLOT, '\0');
    std::vector<char> remarks(static_cast<std::size_t>(n) * REMARK_SLOT, '\0');
    for (int row = 0; row < n; ++row) {
        const int i = active[static_cast<std::size_t>(row)];
        const Load_Case_Record& lc = panel.load_cases[i];
        number.push_back(i + 1);
        f_v.push_back(lc.f_v);
        e_l.push_back(lc.e_left);
        e_r.push_back(lc.e_right);
        f_r.push_back(lc.f_c_right);
        f_i.push_back(lc.f_c_inner);
        const int type = (i == 3 && panel.fastener_codes.snow_above_1000m) ? 6 : i;
        Put_Slot(&types, TYPE_SLOT, row, Load_Type_Name(type));
        char remark[REMARK_SLOT];
        std::memcpy(remark, lc.remark, PANEL_REMARK_SIZE);
        remark[PANEL_REMARK_SIZE] = '\0';
        Put_Slot(&remarks, REMARK_SLOT, row, remark);
    }
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(8, &cols);
    Set_Column(&cols[0], "LF", "-", 3, 0, number.data());
    Set_Column(&cols[1], "Typ", "TXT", 18, TYPE_SLOT, types.data());
    Set_Column(&cols[2], "F╬\\v,c╬r"_cp, "kN", 7, 3, f_v.data());
    Set_Column(&cols[3], "E╬\\cl╬r"_cp, "kN/m", 7, 3, e_l.data());
    Set_Column(&cols[4], "E╬\\cr╬r"_cp, "kN/m", 7, 3, e_r.data());
    Set_Column(&cols[5], "F╬\\c,r╬r"_cp, "kN", 7, 3, f_r.data());
    Set_Column(&cols[6], "F╬\\c,i╬r"_cp, "kN", 7, 3, f_i.data());
    Set_Column(&cols[7], "Bemerkung", "TXT", 32, REMARK_SLOT, remarks.data());
    st += OliTabelle(file, 8, n, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Alloc_Free(&cols);
    const Load_Case_Record& imposed = panel.load_cases[2];
    if (imposed.active)
        st += Oli_Paragraph(file, "LF %d, %s Lasteinwirkungsdauer %s", 3, "Nutzlasten",
                            Duration_Class_Name(static_cast<unsigned int>(imposed.duration_class)));
    return st.result;
}

int Write_Anchor_Forces_SLS(const Panel_Record& panel, FILE* file) { return Write_Anchor_Forces(panel, file, ANCHOR_SLS); }
int Write_Anchor_Forces_ULS(const Panel_Record& panel, FILE* file) { return Write_Anchor_Forces(panel, file, ANCHOR_ULS); }
int Write_Anchor_Forces_EQU(const Panel_Record& panel, FILE* file) { return Write_Anchor_Forces(panel, file, ANCHOR_EQU); }

int Write_Sheathing_And_Fasteners(const Panel_Record& panel, FILE* file, int s, unsigned int entered_class) {
    if (s < 0 || s > 1) return -1;
    const Panel_Header& h = panel.header;
    const Sheathing_Ints& si = panel.sheathing_ints;
    const Sheathing_Values& sv = panel.sheathing_values;
    Status st;
    if (h.sheathing2_on)
        st += Oli_Heading(file, 2, "Beplankung Seite %d", s + 1);
    else
        st += Oli_Heading(file, 2, "%s", "Einseitige Beplankung");
    st += Oli_Paragraph(file, "%s",
                        Vm_Annex_EC5 ? "Die Berechnung erfolgt entsprechend DIN EN 1995-1-1, 9.2.4╬r"_cp
                                     : "Die Berechnung erfolgt entsprechend DIN 1052:2008, 8.7╬r"_cp);
    st += Oli_Paragraph(
        file, "%s", "Stöße sind entsprechend DIN EN 1995-1-1, 10.8.1 und 10.8.2 auszuführen╬r"_cp);

    const int material = si.sheathing_material[s];
    const int grade = si.sheathing_grade[s];
    const Free_Material_Record* record = &panel.free_materials[s];
    const char* name = Mat_Get_Display_Name(material, grade, record);
    st += Oli_Paragraph(file, "%s mit %s╬\\k╬r = %.0lf kg/m╬/3╬r, %s, t = %.1lf mm"_cp,
                        name ? name : "", "ρ"_cp,
                        Density_Of(material, grade, sv.sheathing_thickness[s], record),
                        Service_Class_Text(panel.fastener_codes.sheathing_service_class[s]),
                        sv.sheathing_thickness[s]);
    // The board's service class where it is not the one entered or not
    // that of the frame: the checks take the board's own.
    const unsigned int board_class = panel.fastener_codes.sheathing_service_class[s];
    const unsigned int frame_class = panel.fastener_codes.rib_service_class;
    if (entered_class > 2 && board_class == 1)
        st += Oli_Paragraph(file, "╬bEingegeben Nutzungsklasse %u: %s ist für Nutzungsklasse 3 nicht vorgesehen, gerechnet mit Nutzungsklasse 1╬r"_cp,
                            entered_class, name ? name : "");
    if (board_class >= 1 && board_class <= 3 && frame_class >= 1 && frame_class <= 3 && board_class < frame_class)
        st += Oli_Paragraph(
            file, "╬bBeplankung in Nutzungsklasse %u, Rippen und Gurte in Nutzungsklasse %u: die Beplankung wird mit ihrer eigenen Nutzungsklasse gerechnet (k╬\\mod╬r)╬r"_cp,
            board_class, frame_class);
    st += Write_Fastener_Lines(panel, file, s);
    st += Write_Method_Line(panel, file, s);
    if (si.raise_capacity_a[s]) {
        if (h.annex_mode)
            st += Oli_Paragraph(file, "F╬\\v,Rk╬r wird gemäß DIN EN 1995-1-1, %s erhöht"_cp, "8.2.2(2)");
        else
            st += Oli_Paragraph(file, "R╬\\k╬r wird gemäß DIN 1052:2008, %s erhöht"_cp, "12.5.3 (9)");
    }
    st += Write_Joint_Lines(panel, file, s);
    st += Oli_Paragraph(file, "%s",
                        (Vm_Annex_EC5 || h.vertical_loads_via_ribs)
                            ? "Vertikale Lasten werden ausschließlich über Rippen weitergeleitet"_cp
                            : "Vertikale Lasten werden über Rippen und Beplankung weitergeleitet"_cp);
    if (material == PANEL_FREE_MATERIAL) st += Write_Free_Material(panel, file, s);
    return st.result;
}

namespace {

// The fastener chapter's values come from the design of this pair (the
// racking check's governing combination); false without one.
bool Fastener_Pair_Valid(const Panel_Record& panel) {
    const Governing_Pair& p = panel.results.fastener_pair;
    return p.group >= 0 && p.group < PANEL_GROUPS && p.record >= 0 && p.record < PANEL_GROUP_RECORDS;
}

// The line that says whose design values the chapter shows: the governing
// combination of the racking check with its load-duration class, or no
// combination at all (material values only).
int Write_Fastener_Source_Line(const Panel_Record& panel, FILE* file) {
    if (!Fastener_Pair_Valid(panel))
        return Oli_Paragraph(file, "%s",
                             "Ohne Lastkombination: Material- und charakteristische Werte, kein Bemessungswert"_cp);
    const Governing_Pair& p = panel.results.fastener_pair;
    const Combination_Group& g = panel.design_table.groups[p.group];
    const int duration = g.duration_class;
    // Combinations built from the load cases are not printed as a table:
    // their formula names them (it ends in the load-duration class). An
    // entered one is named by its row in the printed table.
    if (panel.input_mode == 1)
        return Oli_Paragraph(file, "Werte der für die Scheibenbeanspruchung maßgebenden Lastkombination %s"_cp,
                             Format_Combination_Formula(panel, p.group, p.record, 255));
    return Oli_Paragraph(file, "Werte der für die Scheibenbeanspruchung maßgebenden Lastkombination %d (Lasteinwirkungsdauer %s)"_cp,
                         Listed_Combination_Number(panel.design_table, p.group, p.record),
                         Duration_Class_Name(static_cast<unsigned int>(duration < 0 ? 0 : duration)));
}

// Without a combination: the characteristic capacity of one fastener
// position and gamma_M, no design value.
int Write_Characteristic_Capacity(FILE* file, const Vm_Result& r, const char* x, int kind, int rows) {
    const char* per = kind == VMKAT_STAPLE ? "Klammer" : "Scherfläche"_cp;
    return Oli_Paragraph(file, "╬b%sk╬r╬b = %.1lf N╬r ╬bje %s╬r, γ╬\\M╬r = %.2lf, %sd╬r ohne Lastkombination nicht bestimmt"_cp,
                         x, r.f_v_rk / rows, per, r.gamma_m_pin, x);
}

// "M_yk = <rule> = <figures> = <value> Nmm" by the rule the design formed
// the value with (handed out with it); the figures only where they give the
// value again, else the rule's name alone.
std::string Yield_Moment_Text(const Vm_Result& r, double d) {
    const std::string dd = Oli_Used_Figure(d), fu = Oli_Used_Figure(r.f_u);
    char text[320];
    const double m = r.m_y_rk;
    const auto agrees = [m](double formed) { return std::fabs(formed - m) <= 0.5 + 1e-6 * std::fabs(m); };
    switch (r.yield_moment_rule) {
    case VM_MY_RULE_NAIL:
        if (agrees(0.3 * r.f_u * std::pow(d, 2.6)))
            std::snprintf(text, sizeof text, "M╬\\yk╬r = 0.3 f╬\\uk╬r d╬/2.6╬r = 0.3 ∙ %s ∙ %s╬/2.6╬r = %.0lf Nmm%s"_cp,
                          fu.c_str(), dd.c_str(), m, Vm_Annex_EC5 ? " (DIN EN 1995-1-1, 8.3.1.1, Gl. (8.14))"_cp : "");
        else
            std::snprintf(text, sizeof text, "M╬\\yk╬r = 0.3 f╬\\uk╬r d╬/2.6╬r = %.0lf Nmm"_cp, m);
        break;
    case VM_MY_RULE_STAPLE:
        if (agrees(150.0 * d * d * d))
            std::snprintf(text, sizeof text, "M╬\\yk╬r = 150 d╬/3╬r = 150 ∙ %s╬/3╬r = %.0lf Nmm (Klammer%s; f╬\\uk╬r geht nicht ein)"_cp,
                          dd.c_str(), m, Vm_Annex_EC5 ? ", DIN EN 1995-1-1/NA, NCI zu 8.4"_cp : "");
        else
            std::snprintf(text, sizeof text, "M╬\\yk╬r = 150 d╬/3╬r = %.0lf Nmm (Klammer)"_cp, m);
        break;
    case VM_MY_RULE_SCREW:
        if (agrees(0.15 * r.f_u * std::pow(d, 2.6)))
            std::snprintf(text, sizeof text, "M╬\\yk╬r = 0.15 f╬\\uk╬r d╬/2.6╬r = 0.15 ∙ %s ∙ %s╬/2.6╬r = %.0lf Nmm"_cp,
                          fu.c_str(), dd.c_str(), m);
        else
            std::snprintf(text, sizeof text, "M╬\\yk╬r = 0.15 f╬\\uk╬r d╬\\ef╬r╬/2.6╬r = %.0lf Nmm"_cp, m);
        break;
    case VM_MY_RULE_TABLE:
        std::snprintf(text, sizeof text, "M╬\\yk╬r = %.0lf Nmm (Wert der Zulassung für d = %s mm)"_cp, m, dd.c_str());
        break;
    case VM_MY_RULE_CORE:
        std::snprintf(text, sizeof text, "M╬\\yk╬r = 0.3 f╬\\uk╬r d╬\\Kern╬r╬/2.6╬r = %.0lf Nmm"_cp, m);
        break;
    case VM_MY_RULE_FIXED:
        std::snprintf(text, sizeof text, "M╬\\yk╬r = %.0lf Nmm (Wert des Produkts)"_cp, m);
        break;
    default: std::snprintf(text, sizeof text, "M╬\\yk╬r = %.0lf Nmm"_cp, m); break;
    }
    return text;
}

// The rule of the board's embedding strength f_h,1,k with its figures, for
// the boards whose rule is a power law of d and t: written only where the
// figures give the value the design took (else nothing).
int Write_Board_Embedding_Rule(FILE* file, int material, double d, double t, double f_h1) {
    struct Rule {
        int material;
        double c, e_d, e_t;
        const char* name;
    };
    static const Rule rules[] = {
        {MAT_GIPSKARTON, 3.9, -0.6, 0.7, "Gipskartonplatte"},
        {MAT_FERMACELL, 7.0, -0.7, 0.9, "Gipsfaserplatte"},
        {MAT_OSB, 65.0, -0.7, 0.1, "OSB, nicht vorgebohrt"},
        {MAT_OSB, 50.0, -0.6, 0.2, "OSB, vorgebohrt"},
        {MAT_SPANPLATTE, 65.0, -0.7, 0.1, "Spanplatte, nicht vorgebohrt"},
        {MAT_SPANPLATTE, 50.0, -0.6, 0.2, "Spanplatte, vorgebohrt"},
        {MAT_FASERPLATTE, 30.0, -0.3, 0.6, "Faserplatte"},
    };
    if (!(d > 0.0) || !(t > 0.0) || !(f_h1 > 0.0)) return 0;
    for (const Rule& r : rules) {
        if (r.material != material) continue;
        const double value = r.c * std::pow(d, r.e_d) * std::pow(t, r.e_t);
        if (std::fabs(value - f_h1) > 1e-9 * f_h1) continue;
        return Oli_Paragraph(
            file, "f╬\\h,1,k╬r = %s d╬/%s╬r t╬/%s╬r = %s ∙ %s╬/%s╬r ∙ %s╬/%s╬r = %.2lf N/mm╬/2╬r (%s)"_cp,
            Oli_Used_Figure(r.c).c_str(), Oli_Used_Figure(r.e_d).c_str(), Oli_Used_Figure(r.e_t).c_str(),
            Oli_Used_Figure(r.c).c_str(), Oli_Used_Figure(d).c_str(), Oli_Used_Figure(r.e_d).c_str(),
            Oli_Used_Figure(t).c_str(), Oli_Used_Figure(r.e_t).c_str(), f_h1, r.name);
    }
    return 0;
}

// The rule of a free board material's f_h,1,k, c d^a t^b rho^e with the
// factor and exponents of its record, written only where the figures give
// the value the design took: 1 written, 0 not, -1 a write failed.
int Write_Free_Embedding_Rule(FILE* file, const Free_Material_Record& m, double d, double t, double rho, double f_h1) {
    if (!m.embedding_formula || !(d > 0.0) || !(t > 0.0) || !(f_h1 > 0.0)) return 0;
    const double* c = m.embedding_coeffs;
    if (c[3] != 0.0 && !(rho > 0.0)) return 0;
    const double value = c[0] * std::pow(d, c[1]) * std::pow(t, c[2]) * (c[3] != 0.0 ? std::pow(rho, c[3]) : 1.0);
    if (std::fabs(value - f_h1) > 1e-9 * f_h1) return 0;
    std::string names = Oli_Used_Figure(c[0]), figures = Oli_Used_Figure(c[0]);
    const char* symbols[3] = {"d", "t", "ρ╬\\k╬r"_cp};
    const double values[3] = {d, t, rho};
    char part[96];
    for (int i = 0; i < 3; ++i) {
        if (c[i + 1] == 0.0) continue;
        const std::string e = Oli_Used_Figure(c[i + 1]);
        std::snprintf(part, sizeof part, " %s╬/%s╬r"_cp, symbols[i], e.c_str());
        names += part;
        std::snprintf(part, sizeof part, " ∙ %s╬/%s╬r"_cp, Oli_Used_Figure(values[i]).c_str(), e.c_str());
        figures += part;
    }
    return Oli_Paragraph(file, "f╬\\h,1,k╬r = %s = %s = %.2lf N/mm╬/2╬r (Lochleibungsformel des freien Materials)"_cp,
                         names.c_str(), figures.c_str(), f_h1) < 0 ? -1 : 1;
}

// The rule of the frame member's f_h,2,k for nails, staples and small
// screws in solid or glued timber, 0.082 rho_k d^-0.3 (not predrilled) or
// 0.082 (1 - 0.01 d) rho_k (predrilled), written only where the figures
// give the value the design took.
int Write_Timber_Embedding_Rule(FILE* file, double d, double rho, double f_h2) {
    if (!(d > 0.0) || !(rho > 0.0) || !(f_h2 > 0.0)) return 0;
    const char* clause = Vm_Annex_EC5 ? ", DIN EN 1995-1-1, 8.3.1.1"_cp : "";
    const std::string dd = Oli_Used_Figure(d), rr = Oli_Used_Figure(rho);
    if (std::fabs(0.082 * rho * std::pow(d, -0.3) - f_h2) <= 1e-9 * f_h2)
        return Oli_Paragraph(
            file, "f╬\\h,2,k╬r = 0.082 ρ╬\\k╬r d╬/-0.3╬r = 0.082 ∙ %s ∙ %s╬/-0.3╬r = %.2lf N/mm╬/2╬r (Holz, nicht vorgebohrt%s)"_cp,
            rr.c_str(), dd.c_str(), f_h2, clause);
    if (std::fabs(0.082 * (1.0 - 0.01 * d) * rho - f_h2) <= 1e-9 * f_h2)
        return Oli_Paragraph(
            file, "f╬\\h,2,k╬r = 0.082 (1 - 0.01 d) ρ╬\\k╬r = 0.082 ∙ (1 - 0.01 ∙ %s) ∙ %s = %.2lf N/mm╬/2╬r (Holz, vorgebohrt%s)"_cp,
            dd.c_str(), rr.c_str(), f_h2, clause);
    return 0;
}

// The simplified method's way to F_v,Rk of one fastener: the rule with each
// factor the design handed out (the board's factor c, the legs of a staple,
// 0.7 of gypsum fibre boards, the reduction k, the factor of the embedding
// strengths), the root, the increase of shear-stiff edges, and the value.
int Write_Simplified_Rule(FILE* file, const Vm_Result& r, double d, const char* x, const char* per, double value,
                          bool staple, double crown_angle) {
    if (!r.simplified_formed) return 0;
    std::string names, figures, why;
    char part[160];
    const auto factor = [&](double v, const char* name, const char* figure_format, const char* reason) {
        names += name;
        names += " ";
        std::snprintf(part, sizeof part, figure_format, v);
        figures += part;
        figures += " ∙ "_cp;
        if (reason && *reason) {
            why += why.empty() ? "" : ", ";
            why += reason;
        }
    };
    if (r.simplified_panel_factor != 1.0) {
        std::snprintf(part, sizeof part, "c = %.1f Beiwert der Platte", r.simplified_panel_factor);
        const std::string reason = part;
        factor(r.simplified_panel_factor, "c", "%.1f", reason.c_str());
    }
    if (r.simplified_legs != 1.0) factor(r.simplified_legs, "n", "%.0f", "n = 2 Schenkel");
    if (r.simplified_fibre_factor != 1.0) factor(r.simplified_fibre_factor, "0.7", "%.1f", "0.7 für Gipsfaserplatten"_cp);
    std::snprintf(part, sizeof part, "k = %.3f Abminderung der Dicken und Einschlagtiefe"_cp, r.simplified_reduction);
    const std::string k_reason = part;
    factor(r.simplified_reduction, "k", "%.3f", k_reason.c_str());
    if (r.simplified_beta_factor != 1.0) {
        names += "√(2β/(1+β)) "_cp;
        std::snprintf(part, sizeof part, "%.3f ∙ "_cp, r.simplified_beta_factor);
        figures += part;
    }
    const std::string dd = Oli_Used_Figure(d);
    std::snprintf(part, sizeof part, "√(2 ∙ %.0f ∙ %.2f ∙ %s)"_cp, r.m_y_rk, r.simplified_f_h, dd.c_str());
    figures += part;
    std::string increase_name, increase_figure;
    if (r.edge_increase != 1.0) {
        std::snprintf(part, sizeof part, " ∙ %.1f"_cp, r.edge_increase);
        increase_name = part;
        increase_figure = part;
        std::snprintf(part, sizeof part, "%.1f für allseitig schubsteif verbundene Plattenränder"_cp, r.edge_increase);
        why += why.empty() ? "" : ", ";
        why += part;
    }
    // The staple crown at less than 30° to the grain (the design's factor).
    const std::string angle = Oli_Used_Figure(crown_angle);
    if (staple && r.crown_factor != 1.0) {
        std::snprintf(part, sizeof part, " ∙ %.1f"_cp, r.crown_factor);
        increase_name += part;
        increase_figure += part;
        std::snprintf(part, sizeof part, "%.1f für Klammerrücken-Faserwinkel %s° < 30°"_cp, r.crown_factor, angle.c_str());
        why += why.empty() ? "" : ", ";
        why += part;
    } else if (staple) {
        std::snprintf(part, sizeof part, "Klammerrücken-Faserwinkel %s° ≥ 30°: ohne Faktor 0.7"_cp, angle.c_str());
        why += why.empty() ? "" : ", ";
        why += part;
    }
    Status st;
    st += Oli_Paragraph(file, "%sk╬r = %s√(2 M╬\\yk╬r f╬\\h,k╬r d)%s = %s%s = %.1lf N je %s"_cp, x, names.c_str(),
                        increase_name.c_str(), figures.c_str(), increase_figure.c_str(), value, per);
    st += Oli_Paragraph(file, "%s", why.c_str());
    return st.result;
}

// The exact method's way from the governing failure mode to F_v,Rk of one
// fastener: the value of one leg (one shear plane), times the legs of a
// staple, the factor of a crown at less than 30° to the grain and the
// increase of shear-stiff panel edges, plus the rope share; the factors as
// the design took them. The design-value method (design set) gives the
// same chain of design values: F_v,Rd,1 of one leg, F_v,Rd.
int Write_Leg_Lines(const Panel_Record& panel, FILE* file, const Vm_Result& r, int s, const char* x,
                    const char* per, double rk, bool design_set = false) {
    const double leg = design_set && r.legs > 0.0 && r.crown_factor > 0.0 && r.edge_increase > 0.0
                           ? r.f_v_rd_pin / (r.legs * r.crown_factor * r.edge_increase)
                           : r.f_v_rk_leg;
    if (!(r.legs > 0.0) || !(leg > 0.0)) return 0;
    if (design_set && !Near_Zero(r.rope_effect)) return 0;
    const char* k = design_set ? "d" : "k";
    Status st;
    const bool staple = r.legs > 1.0;
    st += Oli_Paragraph(file, "%s nach %s%s: %s%s,1╬r = %.1lf N"_cp, staple ? "Je Schenkel" : "Je Scherfläche"_cp,
                        Vm_Get_Equation_Reference(design_set ? r.equation_d : r.equation),
                        design_set ? " mit Bemessungswerten" : "", x, k, leg);
    std::string factors, rules;
    char part[200];
    if (staple) {
        std::snprintf(part, sizeof part, "%.0f ∙ "_cp, r.legs);
        factors += part;
        std::snprintf(part, sizeof part, "%.0f Schenkel%s", r.legs, Vm_Annex_EC5 ? " (DIN EN 1995-1-1, 8.4 (5))" : "");
        rules += part;
    }
    if (r.crown_factor != 1.0) {
        std::snprintf(part, sizeof part, "%.1f ∙ "_cp, r.crown_factor);
        factors += part;
        std::snprintf(part, sizeof part, "%s%.1f für Klammerrücken-Faserwinkel %s° < 30°%s"_cp, rules.empty() ? "" : ", ",
                      r.crown_factor, Oli_Used_Figure(panel.sheathing_values.staple_crown_angle[s]).c_str(),
                      Vm_Annex_EC5 ? " (DIN EN 1995-1-1, 8.4 (5))" : "");
        rules += part;
    } else if (staple) {
        // The angle that leaves the 0.7 out, so that its absence is seen.
        std::snprintf(part, sizeof part, "%sKlammerrücken-Faserwinkel %s° ≥ 30°: ohne Faktor 0.7%s"_cp,
                      rules.empty() ? "" : ", ", Oli_Used_Figure(panel.sheathing_values.staple_crown_angle[s]).c_str(),
                      Vm_Annex_EC5 ? " (DIN EN 1995-1-1, 8.4 (5))" : "");
        rules += part;
    }
    if (r.edge_increase != 1.0) {
        std::snprintf(part, sizeof part, "%.1f ∙ "_cp, r.edge_increase);
        factors += part;
        std::snprintf(part, sizeof part, "%s%.1f für allseitig schubsteif verbundene Plattenränder (%s)"_cp,
                      rules.empty() ? "" : ", ", r.edge_increase,
                      Vm_Annex_EC5 ? "DIN EN 1995-1-1, 9.2.4.2 (5)"_cp : "DIN 1052:2008, 10.6 (4)");
        rules += part;
    }
    const double delta = r.rope_effect;
    char rope[96] = "";
    if (!Near_Zero(delta)) std::snprintf(rope, sizeof rope, " + %s%sk╬r %.1lf N"_cp, "Δ"_cp, x, delta);
    // The equation, then its factors' rules (one paragraph holds at most
    // OLI_TEXT_MAX characters).
    if (!factors.empty() || rope[0]) {
        st += Oli_Paragraph(file, "%s%s╬r = %s%.1lf N%s = %.1lf N je %s"_cp, x, k, factors.c_str(), leg, rope, rk, per);
        if (!rules.empty()) st += Oli_Paragraph(file, "%s", rules.c_str());
    }
    return st.result;
}

// k_mod of the connection from those of the sheathing and the frame member
// by the root rule, and how F_v,Rd follows from it.
// The design-value method takes k_mod,1 and k_mod,2 into the embedding
// strengths of each member instead. gamma_symbol: "M" or "M,A" (the factor
// of the seismic situation put in place of that of the design).
int Write_Kmod_Line(FILE* file, const Vm_Result& r, const char* x, int method, const char* gamma_symbol) {
    const double root = std::sqrt(std::max(r.k_mod_1 * r.k_mod_2, 0.0));
    const char* clause = Vm_Annex_EC5 ? "; DIN EN 1995-1-1, 2.3.2.1 (2), Gl. (2.6)"_cp : "";
    if (method == 2)
        return Oli_Paragraph(
            file, "k╬\\mod,1╬r = %.3lf, k╬\\mod,2╬r = %.3lf (1 Beplankung, 2 Holz): %sd╬r aus den Bemessungswerten f╬\\h,1,d╬r, f╬\\h,2,d╬r und M╬\\y,d╬r"_cp,
            r.k_mod_1, r.k_mod_2, x);
    return Oli_Paragraph(
        file, "k╬\\mod╬r = %s(k╬\\mod,1╬r ∙ k╬\\mod,2╬r) = %s(%.3lf ∙ %.3lf) = %.3lf (1 Beplankung, 2 Holz%s), %sd╬r = k╬\\mod╬r %sk╬r / %s╬\\%s╬r"_cp,
        "√"_cp, "√"_cp, r.k_mod_1, r.k_mod_2, root, clause, x, x, "γ"_cp, gamma_symbol);
}

// The line of a fastening in more than one row: the racking check takes n
// fasteners per position (f = n F_v,Rd / a_v).
int Write_Rows_Line(FILE* file, int rows) {
    if (rows < 2) return 0;
    return Oli_Paragraph(file, "%d Reihen: die Scheibe rechnet mit n = %d Verbindungsmitteln je Abstand a╬\\v╬r"_cp, rows,
                         rows);
}

}  // namespace

int Write_Fastener_Capacities(const Panel_Record& panel, FILE* file, int s) {
    if (s < 0 || s > 1) return -1;
    const Panel_Header& h = panel.header;
    const Sheathing_Ints& si = panel.sheathing_ints;
    const Sheathing_Values& sv = panel.sheathing_values;
    const Fastener_Codes& fc = panel.fastener_codes;
    // The designs of the combination that governs the racking check, not
    // those of whichever combination the analysis examined last.
    const bool with_design_value = Fastener_Pair_Valid(panel);
    // The connection the racking check takes: that of the frame member
    // with the smallest F_v,Rd (the outer ribs without a combination).
    const Racking_Result* racking =
        with_design_value ? &panel.results.racking[panel.results.fastener_pair.group][panel.results.fastener_pair.record]
                          : nullptr;
    int member = racking ? racking->sheathing[s].fastener_member : 0;
    if (member < 0 || member > 3) member = 0;
    const Vm_Result& r = panel.results.fastener_results[s][member];
    const int kind = static_cast<int>(fc.fastener_kind[s]);
    Status st;
    st += Oli_Heading(file, 2, "Verbindungsmittel Beplankung %d", s + 1);
    if (!Vm_Is_Nail_Or_Screw(kind) && kind != VMKAT_STAPLE) return st.result;
    st += Write_Fastener_Source_Line(panel, file);
    if (member != 0)
        st += Oli_Paragraph(
            file, "Maßgebend ist der Anschluss an %s (kleinstes %sd╬r der Anschlüsse an Rand-, Innenrippen, Ober- und Untergurt)"_cp,
            member == 1 ? "die Innenrippen" : member == 2 ? "den Obergurt" : "den Untergurt", Symbol_F_V_R());
    const int member_material[4] = {h.rib_material, h.inner_rib_material, h.chord_material, h.bottom_chord_material};
    const int member_grade[4] = {h.rib_grade, h.inner_rib_grade, h.chord_grade, h.bottom_chord_grade};

    // Penetration into the outer ribs.
    int material_1 = si.sheathing_material[s];
    int grade_1 = si.sheathing_grade[s];
    const Free_Material_Record* record = &panel.free_materials[s];
    const double rho_sheathing = Density_Of(material_1, grade_1, sv.sheathing_thickness[s], record);
    if (material_1 == PANEL_FREE_MATERIAL) {
        material_1 = record->material_kind;
        grade_1 = PANEL_FREE_MATERIAL;
    }
    const double rho_rib = Density_Of(h.rib_material, h.rib_grade, 0.0, nullptr);
    const double rho_chord = Density_Of(h.chord_material, h.chord_grade, 0.0, nullptr);
    const double rho_frame = std::fmin(rho_rib, rho_chord);
    double depth = 0.0;
    const int penetration = Vm_Calc_Thickness_Reduction(
        kind, sv.fastener_tensile_strength[s], 1, sv.fastener_diameter[s], sv.fastener_length[s],
        90.0, static_cast<int>(fc.predrilled[s]), static_cast<int>(fc.stainless_steel[s]), 0, 0,
        sv.sheathing_thickness[s], h.member_depth * 10.0, rho_sheathing, rho_frame, material_1,
        h.rib_material, grade_1, h.rib_grade, nullptr, nullptr, &depth, nullptr, nullptr, nullptr,
        nullptr);
    if (penetration == 0) {
        st += Oli_Paragraph(
            file, "%s",
            "Verbindungsmittel endet in der Beplankung ⇒ längeres Verbindungsmittel wählen! ╬bNachweis kann nicht geführt werden!╬r"_cp);
        return st.result;
    }
    if (penetration == 4)
        st += Oli_Paragraph(
            file, "%s",
            "Verbindungsmittel ist zu lang ⇒ kürzeres Verbindungsmittel wählen! ╬bNachweis kann nicht geführt werden!╬r"_cp);
    else
        // t_2 as in DIN EN 1995-1-1, 8.3.1: t stays the board's thickness.
        st += Oli_Paragraph(file, "Verbindungsmittel endet in der Rippe, Einschlagtiefe t╬\\2╬r = %.0lf mm"_cp,
                            depth);

    if (h.edges_shear_stiff && si.sheathing_material[s] == MAT_FERMACELL)
        st += Oli_Paragraph(
            file, "%s",
            "Gipsfaserplatte: F╬\\v,Rk╬r ohne die Erhöhung um 1.2 für allseitig schubsteif verbundene Plattenränder (Ansatz dieses Programms)"_cp);
    if (h.edges_shear_stiff && si.sheathing_material[s] != MAT_FERMACELL) {
        // The design-value method raises its F_v,Rd (it forms no F_v,Rk).
        if (Vm_Annex_EC5)
            st += Oli_Paragraph(
                file, "F╬\\v,R%s╬r wird gemäß DIN EN 1995-1-1, 9.2.4.2 (5) erhöht (Plattenränder allseitig schubsteif verbunden)"_cp,
                si.verification_method[s] == 2 ? "d" : "k");
        else
            st += Oli_Paragraph(file, "Erhöhung von R╬\\%s╬r gemäß DIN 1052:2008, 10.6 (4) um 20%%, s.a. 8.7.5 (8)"_cp,
                                si.verification_method[s] == 2 ? "d" : "k");
    }
    const char* x = Symbol_F_V_R();
    if (si.raise_capacity_a[s] == 1 &&
        Vm_Is_Rope_Effect_Applicable(kind, static_cast<int>(fc.resin_coated[s]),
                                     static_cast<int>(fc.predrilled[s]), 0, si.sheathing_material[s],
                                     h.chord_material))
        st += Oli_Paragraph(
            file,
            "f╬\\1k, Tab. 14╬r = %.2lf N/mm╬/2╬r, f╬\\2k╬r = %.2lf N/mm╬/2╬r, %sk╬r = %.2lf N, ⇒ %s%s╬r╬b = %.2lf N"_cp,
            r.withdrawal_parameter, r.head_parameter, Symbol_F_Ax_R(), r.f_ax_rk, "Δ"_cp, x,
            r.rope_effect);

    const int method = si.verification_method[s];
    // The embedding strengths the capacity was formed with, and beta from
    // exactly these: characteristic values, or the design values of the
    // design-value method. (The design record keeps one beta for both
    // and the later design overwrites it.)
    const bool design = method == 2;
    const double f_h1 = design ? r.f_h1_d : r.f_h1_k, f_h2 = design ? r.f_h2_d : r.f_h2_k;
    const double beta = f_h1 > 0.0 && std::isfinite(f_h2 / f_h1) ? f_h2 / f_h1 : 0.0;
    const char* k_or_d = design ? "d" : "k";
    char embedding[200];
    std::snprintf(embedding, sizeof embedding,
                  "f╬\\h,1,%s╬r = %.2f N/mm╬/2╬r, f╬\\h,2,%s╬r = %.2f N/mm╬/2╬r, %s = f╬\\h,2,%s╬r / f╬\\h,1,%s╬r = %.3f"_cp,
                  k_or_d, f_h1, k_or_d, f_h2, "β"_cp, k_or_d, k_or_d, beta);
    if (Vm_Is_SPAX_Screw(kind) || Vm_Is_ASSY_Screw(kind)) {
        st += Oli_Paragraph(file, "M╬\\y%s╬r = %.0lf Nmm, %s"_cp, k_or_d, design ? r.m_y_d : r.m_y_rk, embedding);
    } else {
        const double d = sv.fastener_diameter[s];
        st += Oli_Paragraph(file, "d = %s mm, f╬\\uk╬r = %s N/mm╬/2╬r, %s"_cp, Oli_Used_Figure(d).c_str(),
                            Oli_Used_Figure(r.f_u).c_str(), Yield_Moment_Text(r, d).c_str());
        // The board's f_h,1,k by its rule (a free material by the formula
        // of its record), the frame member's f_h,2,k by the timber rule.
        int board_rule = 0;
        if (si.sheathing_material[s] == PANEL_FREE_MATERIAL)
            board_rule = Write_Free_Embedding_Rule(file, *record, d, sv.sheathing_thickness[s], rho_sheathing, r.f_h1_k);
        if (board_rule == 0)
            st += Write_Board_Embedding_Rule(file, material_1, d, sv.sheathing_thickness[s], r.f_h1_k);
        else
            st += board_rule;
        st += Write_Timber_Embedding_Rule(file, d, Density_Of(member_material[member], member_grade[member], 0.0, nullptr),
                                          r.f_h2_k);
        if (design) {
            // The design values the method takes: f_h,i,d = k_mod,i f_h,i,k /
            // gamma_M,i of each member, M_y,d = M_y,k / gamma_M of the steel.
            const double g1 = r.f_h1_d > 0.0 ? r.k_mod_1 * r.f_h1_k / r.f_h1_d : 0.0;
            const double g2 = r.f_h2_d > 0.0 ? r.k_mod_2 * r.f_h2_k / r.f_h2_d : 0.0;
            const double gs = r.m_y_d > 0.0 ? r.m_y_rk / r.m_y_d : 0.0;
            st += Oli_Paragraph(file, "f╬\\h,1,k╬r = %.2f N/mm╬/2╬r, f╬\\h,2,k╬r = %.2f N/mm╬/2╬r"_cp, r.f_h1_k, r.f_h2_k);
            st += Oli_Paragraph(
                file, "f╬\\h,1,d╬r = k╬\\mod,1╬r f╬\\h,1,k╬r / %s╬\\M,1╬r = %.3lf ∙ %.2lf / %.2lf = %.2lf N/mm╬/2╬r (Beplankung)"_cp,
                "γ"_cp, r.k_mod_1, r.f_h1_k, g1, r.f_h1_d);
            st += Oli_Paragraph(
                file, "f╬\\h,2,d╬r = k╬\\mod,2╬r f╬\\h,2,k╬r / %s╬\\M,2╬r = %.3lf ∙ %.2lf / %.2lf = %.2lf N/mm╬/2╬r (Holz)"_cp,
                "γ"_cp, r.k_mod_2, r.f_h2_k, g2, r.f_h2_d);
            st += Oli_Paragraph(file, "M╬\\y,d╬r = M╬\\yk╬r / %s╬\\M,s╬r = %.0lf / %.2lf = %.0lf Nmm (Stahl), %s = f╬\\h,2,d╬r / f╬\\h,1,d╬r = %.3f"_cp,
                                "γ"_cp, r.m_y_rk, gs, r.m_y_d, "β"_cp, beta);
        } else {
            st += Oli_Paragraph(file, "%s", embedding);
        }
    }

    // The results hold one position of n fasteners side by side; the
    // chapter gives the capacity of one fastener.
    const int rows = static_cast<int>(fc.fastener_rows[s]) + 1;
    if (!with_design_value) {
        if (method == 1)
            st += Write_Leg_Lines(panel, file, r, s, x, kind == VMKAT_STAPLE ? "Klammer" : "Scherfläche"_cp,
                                  r.f_v_rk / rows);
        else if (method == 0)
            st += Write_Simplified_Rule(file, r, sv.fastener_diameter[s], x,
                                        kind == VMKAT_STAPLE ? "Klammer" : "Scherfläche"_cp,
                                        r.f_v_rk / rows - r.rope_effect, kind == VMKAT_STAPLE,
                                        sv.staple_crown_angle[s]);
        // The design-value method forms no F_v,Rk: without a combination
        // it has no capacity to show.
        if (method == 2)
            st += Oli_Paragraph(file, "%sd╬r mit Bemessungswerten ohne Lastkombination nicht bestimmt"_cp, x);
        else
            st += Write_Characteristic_Capacity(file, r, x, kind, rows);
        st += Write_Rows_Line(file, rows);
        return st.result;
    }
    // The capacity of one fastener. A seismic combination under the annex
    // takes gamma_M,A of the accidental situation in place of the factor of
    // the design, as the racking check does.
    const bool seismic = racking && racking->seismic && racking->seismic_factor[s] != 1.0 &&
                         racking->gamma_m_accidental > 0.0;
    const double rk = r.f_v_rk / rows, rd = r.f_v_rd / rows * (seismic ? racking->seismic_factor[s] : 1.0);
    const double delta = r.rope_effect;
    const bool with_delta = !Near_Zero(delta);
    const double before = rk - delta;
    const char* per = kind == VMKAT_STAPLE ? "Klammer" : "Scherfläche"_cp;
    const double gamma = seismic ? racking->gamma_m_accidental : r.gamma_m_pin;
    const char* gamma_symbol = seismic ? "M,A" : "M";
    if (method == 1) st += Write_Leg_Lines(panel, file, r, s, x, per, rk);
    if (method == 0)
        st += Write_Simplified_Rule(file, r, sv.fastener_diameter[s], x, per, before, kind == VMKAT_STAPLE,
                                    sv.staple_crown_angle[s]);
    st += Write_Kmod_Line(file, r, x, method, gamma_symbol);
    if (seismic)
        st += Oli_Paragraph(file, "Erdbeben: %s╬\\M,A╬r = %.2lf der Erdbebensituation statt %s╬\\M╬r = %.2lf der Bemessung"_cp,
                            "γ"_cp, gamma, "γ"_cp, r.gamma_m_pin);
    if (method == 2) {
        // The design values' own chain; the method forms no F_v,Rk.
        st += Write_Leg_Lines(panel, file, r, s, x, per, rd, true);
        st += Oli_Paragraph(file, "Maßgebend ist %s mit Bemessungswerten, ╬b%sd╬r╬b = %.1lf N je %s╬r%s"_cp,
                            Vm_Get_Equation_Reference(r.equation_d), x, rd, per, " ");
    } else if (method == 1) {
        const char* label = Vm_Get_Equation_Reference(r.equation);
        if (!with_delta) {
            st += Oli_Paragraph(
                file,
                "Maßgebend ist %s, γ╬\\%s╬r = %.2lf, ╬b%sk╬r╬b = %.1lf N, ╬b%sd╬r╬b = %.1lf N je %s╬r%s"_cp,
                label, gamma_symbol, gamma, x, rk, x, rd, per, " ");
        } else {
            st += Oli_Paragraph(
                file,
                "Maßgebend ist %s, γ╬\\%s╬r = %.2lf, ╬b%sk╬r╬b = %.1lf N + Δ%sk╬r╬b (%.1lf N) = %.1lf N, ╬b%sd╬r╬b = %.1lf N"_cp,
                label, gamma_symbol, gamma, x, before, x, delta, rk, x, rd);
            st += Oli_Paragraph(file, "je %s╬r%s"_cp, per, " ");
        }
    } else {
        // The reduction the simplified rule took (a later routine of the
        // design may set `reduction` anew).
        const double reduction = r.simplified_formed ? r.simplified_reduction : r.reduction;
        if (reduction < 1.0)
            st += Oli_Paragraph(file, "Abminderung von %sk╬r mit f = %.3lf da t╬\\vorh╬r < t╬\\req╬r"_cp,
                                x, reduction);
        if (!with_delta)
            st += Oli_Paragraph(
                file, "╬b%sk╬r╬b = %.1lf N, ╬b%sd╬r╬b = %.1lf N╬r ╬bje %s╬r, γ╬\\%s╬r = %.2lf%s"_cp, x, rk,
                x, rd, per, gamma_symbol, gamma, " ");
        else
            st += Oli_Paragraph(
                file,
                "╬b%sk╬r╬b = %.1lf N + Δ%sk╬r╬b (%.1lf N) = %.1lf N, ╬b%sd╬r╬b = %.1lf N je %s╬r, γ╬\\%s╬r = %.2lf"_cp,
                x, before, x, delta, rk, x, rd, per, gamma_symbol, gamma);
    }
    st += Write_Rows_Line(file, rows);
    return st.result;
}
