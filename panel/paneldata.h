// The panel record: everything about the wall panel being designed, in one
// static record (Panel_Data) that the pages edit in place, the analysis
// writes its results into and only the project file saves. The main job
// does not name it: the run it is handed carries a reference to it
// (Panel_Run_State::panel, run_state.h), and the functions that need only
// the panel take a record. Also its
// defaults and the values that follow from other inputs (standard rib
// spacing, rib count, members alike, product sizes, "wie Bpl. 1").
//
// Units: panel and member lengths in cm, sheathing and fastener dimensions
// in mm, forces in kN, line loads in kN/m, strengths in N/mm². Pairs: index
// 0 is "Beplankung 1", index 1 "Beplankung 2".
#pragma once

#include <cstdint>

#include "catalogues/free_material.h"
#include "connections/vm_records.h"
#include "nachweise/factors/fakt_lookup.h"

// The first problem of a sheathing's fasteners on the four frame members.
struct Spacing_Fault {
    int code;                 // 0 for none
    int sheathing;            // 0/1
    int member;               // 0 outer ribs, 1 inner ribs, 2 top chord, 3 bottom chord
    int rows;
    double d;                 // fastener diameter
    double spacing;           // a_v
    double a1_required;
    double a2;                // the larger a2 of sheathing and member
    double width;
    double edge_need;
    double row_space;
};

struct Stud_Catalogue;
struct Stud_Product;

inline constexpr int PANEL_GROUPS = 6;           // groups of a combination table
inline constexpr int PANEL_GROUP_RECORDS = 40;   // combinations per group
inline constexpr int PANEL_VALUE_PAIRS = 5;      // values_a / values_b entries
inline constexpr int PANEL_LOAD_CASES = 6;       // LF1 .. LF6
inline constexpr int PANEL_CHECKS = 10;          // entries of the check list
inline constexpr int PANEL_CHECK_NAME = 70;      // bytes of a check name
inline constexpr int PANEL_REMARK_SIZE = 32;     // bytes of a load-case remark
inline constexpr int PANEL_REMARK_DEFAULT = 30;  // blanks of the default remark
inline constexpr int PANEL_FREE_MATERIAL = -999; // sheathing_material of a free material
inline constexpr double PANEL_STANDARD_SPACING = 62.5;  // cm

struct Panel_Header {
    int sheathing2_on;            // "Beplankung 2"; the last sheathing in use
    int sheathing2_like_1;        // "wie Bpl. 1"
    int annex_mode;               // 1 EN 1995-1-1 with the annex in force, 0 DIN 1052:2008
    int inner_ribs_like_outer;    // "innen/außen gleich"
    int edges_shear_stiff;        // "Plattenränder allseitig schubsteif"
    double rib_count;             // number of ribs
    double kept_number;           // kept for the project file only
    int rib_material;             // Mat_Type of the outer ribs
    int chord_material;           // Mat_Type of the (top) chord
    int rib_grade;                // grade, or product index for -12 / -13
    int chord_grade;
    int vertical_loads_via_ribs;  // "Vertikallasten nur über Rippen weiterleiten"
    int chords_braced;            // "Gurte gegen Knicken gesichert"
    double panel_width;           // cm (axis)
    double panel_height;          // cm
    double rib_width;             // b of the ribs, cm
    double member_depth;          // h of ribs, chords and inner ribs, cm
    double chord_width;           // b of the (top) chord, cm
    double bottom_chord_width;    // cm
    double rib_spacing;           // a_r, cm
    double overhang_left;         // "Überstand links", cm
    double overhang_right;        // "Überstand rechts", cm
    int standard_spacing;         // rib_spacing is 62.5 cm
    int spruce_fir_pine;          // "Fichte, Tanne, Kiefer"
    int douglas_fir;              // "Douglasie"
    int fastener_product[2];      // first catalogue choice of the fastener dialog
    int fastener_size[2];         // second catalogue choice
    int free_fastener_params[2];  // "freie Parameter"
    int with_washer[2];           // "mit Unterlegscheibe"
    int capacity_class[2];        // special nails 1..3 as 0..2
    int letter_class[2];          // special nails A..F as 0..5
    int washer_auto[2];           // washer diameter from the screw
    int washer_kind[2];           // 1 "gepresst", 2 "gedreht"
    int chords_alike;             // "oben/unten gleich"
    int rib_orientation;          // 0 "liegend", 1 "hochkant" (LVL kinds 19, -11)
    int chord_orientation;
    int inner_rib_material;
    int bottom_chord_material;
    int inner_rib_orientation;
    int bottom_chord_orientation;
    int inner_rib_grade;
    int bottom_chord_grade;
    int half_bearing;             // "halbe Lagerung"
    double inner_rib_width;       // cm
};

// Per-sheathing options, eight pairs (16 ints).
struct Sheathing_Ints {
    int sheathing_material[2];    // Mat_Type 4..11, or -999 "Freies Mat."
    int sheathing_grade[2];
    int verification_method[2];   // 0 simplified, 1 exact, 2 design values
    int raise_capacity_a[2];      // rope-effect increase of F_v,Rk
    int raise_capacity_b[2];      // increase of the racking capacity
    int min_thickness_rule[2];
    int saturated_timber[2];
    int predrilled_small[2];      // hole not larger than the core diameter
};

// Per-sheathing values, twelve pairs (24 doubles).
struct Sheathing_Values {
    double sheathing_thickness[2];        // t, mm
    double fastener_spacing[2];           // a_v, mm
    double fastener_diameter[2];          // d, mm
    double fastener_d1[2];                // d1, mm
    double fastener_head_diameter[2];     // d_k, mm
    double fastener_length[2];            // l, mm
    double fastener_effective_length[2];  // l_ef, mm
    double vertical_joints[2];            // "Stöße vert."
    double horizontal_joints[2];          // "Stöße hor."
    double staple_crown_angle[2];         // degrees
    double washer_diameter[2];            // mm
    double fastener_tensile_strength[2];  // f_u, N/mm²
};

// Fastener codes, service classes and load options (20 unsigned ints).
struct Fastener_Codes {
    unsigned int fastener_kind[2];        // VmKat_Kind
    unsigned int fastener_rows[2];        // rows minus one
    unsigned int legacy_length_class[2];  // 0, 1, 2 for 40, 50, 60 mm (old files)
    unsigned int predrilled[2];
    unsigned int resin_coated[2];
    unsigned int stainless_steel[2];      // 0 carbon steel, 1 stainless
    unsigned int rib_service_class;       // 1..3 of the frame
    unsigned int sheathing_service_class[2];
    unsigned int snow_above_1000m;        // "Höhe NN>1000m"
    unsigned int kept_flags[2];           // kept for the project file only
    unsigned int imposed_duration_auto;   // "KLED auto"
    unsigned int imposed_duration_class;  // duration class of imposed loads by hand
};

struct Combination_Record {
    int used;
    int seismic;              // seismic or accidental (equilibrium: always 1)
    int position;             // number within its group
    int duration_class;
    double e_left;            // kN/m
    double e_right;           // kN/m
    double values_a[PANEL_VALUE_PAIRS];  // [0] F_c at the edge, [1] F_c inside, kN
    double values_b[PANEL_VALUE_PAIRS];
    double f_v;               // kN
    int slots[6];             // load cases taking part, -1 free
    double factor_a[6];       // partial factor per load case
    double factor_b[6];       // combination factor per load case
    double marker;            // -1 after reading; combined vertical capacity
    double mean_sill_stress;
};

struct Combination_Group {
    int used;
    int duration_class;       // the group's key
    int flag;
    double kmod_ribs;
    double kmod_sheathing1;
    double kmod_sheathing2;
    Combination_Record records[PANEL_GROUP_RECORDS];
};

struct Combination_Table {
    Combination_Group groups[PANEL_GROUPS];
};

struct Load_Case_Record {
    char remark[PANEL_REMARK_SIZE];  // "Bemerkung", at most 30 characters
    int active;
    int type_index;           // index of Load_Type_Name
    int number;               // type_index + 1
    int duration_class;
    double e_left;            // E_kl, kN/m
    double e_right;           // E_kr, kN/m
    double f_c_right;         // F_c,kr, kN
    double f_c_inner;         // F_c,ki, kN
    double f_v;               // F_v,k, kN
    double kept_value;        // kept for the project file only
    double reserve_1;
    double reserve_2;
    double psi_lead;
    double psi_acc;
    double gamma_sup;
    double gamma_inf;
    Fakt_Factor_Request factor_request;  // filled by Set_Design_Situations
};

// Bits of Print_Settings::print_options.
inline constexpr int PRINT_PLOT_ELEVATION = 0;
inline constexpr int PRINT_PLOT_LONGITUDINAL = 1;
inline constexpr int PRINT_PLOT_CROSS = 2;
inline constexpr int PRINT_GOVERNING_ONLY = 3;
inline constexpr int PRINT_ANCHORS_SLS = 4;
inline constexpr int PRINT_ANCHORS_ULS = 5;
inline constexpr int PRINT_ANNEX_PARAMETERS = 6;
inline constexpr int PRINT_SCALE_OPTIMAL = 7;

struct Print_Settings {
    int kept_print_flags[2];  // kept for the project file only
    int print_options;        // bits above
    int edge_field_line_load_only;
    double elevation_width, elevation_height;  // cm
    double section_width, section_height;
    double cross_width, cross_height;
};

// The checks of the last analysis as the utilisation page lists them: the
// kind of each entry (its code CHECK_*, by which the page finds the kind's
// rules, whatever place the entry has), its name and its largest
// utilisation.
struct Check_List {
    int count;                                    // 0..10
    char names[PANEL_CHECKS][PANEL_CHECK_NAME];
    double utilisations[PANEL_CHECKS];
    int codes[PANEL_CHECKS];
};

struct Governing_Pair {
    int group;    // 0..5
    int record;   // 0..39
};

// CHECK-KIND: the codes of the check kinds, indices of
// Analysis_Results::governing, in the order of the check list (the rows of
// the check kinds' table, check_kinds.h); PANEL_CHECK_KINDS counts them.
inline constexpr int CHECK_RACKING = 0;
inline constexpr int CHECK_SILL = 1;
inline constexpr int CHECK_CHORD = 2;
inline constexpr int CHECK_OUTER_STUDS = 3;
inline constexpr int CHECK_INNER_STUDS = 4;
inline constexpr int CHECK_ULS_DEFORMATION = 5;
inline constexpr int CHECK_SLS_DEFORMATION = 6;
inline constexpr int PANEL_CHECK_KINDS = 7;
static_assert(PANEL_CHECK_KINDS <= PANEL_CHECKS, "CHECK-KIND: the check list holds an entry of every kind");

// Racking values of one sheathing.
struct Racking_Sheathing {
    double fastener_rd;   // smallest F_v,Rd of one fastener position over the four members, N
    double f_v_d, f_c_d;  // design in-plane shear and compression strengths, N/mm²
    double f_v_k, f_c_k;  // characteristic values, kN/m²
    double capacity_h;    // racking capacity, kN/m
    double capacity_v;    // vertical capacity, kN/m
    // The factors the values above were formed with, for the list: the
    // in-plane tension strength (kN/m², design N/mm²), the k_mod and gamma_M
    // of the sheathing (f_d = k_mod f_k / gamma_M), the factor c_i of the
    // fastener candidate, and of the member design that gave fastener_rd
    // (MEMBER_*): its F_v,Rk of one position (N), the k_mod of the sheathing
    // and of the frame member it took, its gamma_M and its method (0
    // simplified, 1 exact, 2 design values).
    double f_t_k, f_t_d;
    double k_mod, gamma_m;
    double c_i;
    int fastener_member;
    int fastener_method;
    double fastener_rk;
    double fastener_kmod[2];
    double fastener_gamma;
};

// Racking check ("Scheibenbeanspruchung") of one design combination. Index
// [s] is the sheathing; the sheathing-2 entries are written only with two
// sheathings. Capacities in kN/m (= N/mm).
struct Racking_Result {
    int mode_h[2];        // governing mode of capacity_h: 0 fasteners, 1 shear, 2 buckling
    int mode_v[2];        // the same for capacity_v
    Racking_Sheathing sheathing[2];
    double h_fastener[2], h_shear[2], h_buckling[2];  // candidates of capacity_h
    double v_fastener[2], v_shear[2], v_buckling[2];  // candidates of capacity_v
    double utilisation;
    double racking_ratio;     // horizontal force against racking capacity
    double vertical_ratio;    // vertical load against vertical capacity, -1 not used
    double capacity_h_total;  // combined capacities of the panel
    double capacity_v_total;
    // The first spacing or edge-distance problem of the sheathing fasteners
    // (code 0: none); the check then fails whatever the ratios say.
    Spacing_Fault spacing;
    // 1 when the panel is narrower than H/4 (text 75): it fails as bracing
    // whatever the ratios say.
    int width_fault;
    // 1 where capacity_h of the sheathing was divided by 1.2 (horizontal
    // joint and W <= H/2).
    int joint_reduction[2];
    // Two sheathings of different kind: the share beta of the weaker one
    // and, under the annex, the ratio rho of their K_ser / a_v that chose
    // it (0 without); alike sheathings add up (beta 1).
    double combination_factor;
    double stiffness_ratio;
    // A seismic combination: the gamma_M the fastener designs took and
    // gamma_M,A of the accidental situation; each sheathing's fastener
    // value is scaled by gamma_M / gamma_M,A (factor 1 otherwise).
    int seismic;
    double gamma_m_design[2];
    double gamma_m_accidental;
    double seismic_factor[2];
    // The rib spacing a_r the buckling candidates took: the widest bay of
    // the rib layout, mm.
    double rib_bay;
};

// Stretches of line loads a counted rib load lists (four variable load
// cases, each split where its line load changes sign).
inline constexpr int PANEL_RIB_STRETCHES = 8;

// What a check of vertical forces counted on one rib, as it entered the
// force (kN, kN/m, mm): the loads of the side that governs, each variable
// part only where it presses on that rib, and the chord model that carries
// the line load to the rib. force = point_load + line_force +
// stretch_force + racking.
struct Counted_Rib_Load {
    int formed;              // 1 when the force could be formed
    int sides;               // 2 when the loads from the right (mirror image) differ, else 1
    int mirrored;            // 1 when the side from the right governs
    int rib;                 // the rib, 0 the left end .. ribs - 1 the right end
    int ribs;                // ribs of the chord model
    double point_load;       // point loads counted on the rib
    double point_dropped;    // point loads of variable parts left out (lifting)
    double q_left, q_right;  // line load counted over the whole width, at the left and right end (kN/m)
    double q_left_dropped, q_right_dropped;  // line loads of variable parts left out
    // Support force of the chord, continuous over the ribs, at this rib:
    // line_force = (c_left q_left + c_right q_right) span / 1000.
    double c_left, c_right;
    double span;             // the rib spacing, mm
    double line_force;
    double stretch_force;    // stretches of line loads changing sign, counted where they press
    double racking_factor;   // k_H of the racking term (edge ribs; 0 for inner ribs)
    double racking;          // k_H H / W |F_v|
    double force;
    // The stretches that make stretch_force: each stretch x0 .. x1 (cm)
    // with q0 .. q1 (kN/m) and its support force at this rib (kN), counted
    // because it presses here.
    int stretches;
    double stretch_x0[PANEL_RIB_STRETCHES], stretch_x1[PANEL_RIB_STRETCHES];
    double stretch_q0[PANEL_RIB_STRETCHES], stretch_q1[PANEL_RIB_STRETCHES];
    double stretch_part[PANEL_RIB_STRETCHES];
};

// Sill pressure ("Schwellenpressung"). Stresses N/mm², forces N, areas mm².
struct Sill_Result {
    double stress_left, stress_right;  // under the two end studs
    double stress_inner;               // under an inner stud (0 with two ribs)
    double force_edge, force_inner;    // N
    double overturning_factor;
    double load_factor;                // 1.0
    double kc90;
    double vertical_capacity;          // the record's marker, kN/m
    double fc90_d;
    double horizontal_force;           // f_v, kN
    double point_load_edge, point_load_inner;  // kN
    double area_left, area_right, area_inner;  // mm²
    double kmod;
    double utilisation;
    double fc90_k;                     // N/mm², of the sill
    double gamma_m;                    // of the frame
    double raise;                      // factor on f_c,90,d (1.0 or 1.2)
    Counted_Rib_Load counted_edge, counted_inner;
    double clear_distance;             // l_1 of k_c,90: the smallest clear distance of the ribs, mm
};

// Compression chord ("Druckgurt"). Lengths mm, stresses N/mm².
struct Chord_Result {
    double stress;
    double force;             // N
    double horizontal_force;  // kN
    double kc, beta_c;
    double fc0_k;             // kN/m²
    double fc0_d;
    double k_inst;
    double slenderness, rel_slenderness;
    double area;              // mm²
    double panel_height;      // mm
    double buckling_length;   // the panel width, mm
    double e005;              // kN/m²
    double radius;            // radius of gyration, mm
    double kmod;
    double utilisation;
    double gamma_m;           // of the frame
    // E_0,mean (kN/m²) that e005 was formed from by the grade's ratio; 0
    // where e005 is a product's table value.
    double e0_mean;
};

// Edge or inner studs ("Vertikale Rippen außen/innen").
struct Stud_Result {
    double stress;
    double force;             // N
    double horizontal_force;  // kN
    double kc, beta_c;
    double fc0_k;             // kN/m²
    double fc0_d;
    double k_inst;
    double slenderness, rel_slenderness;
    double area;              // mm²
    double buckling_length;   // the panel height, mm
    double radius;            // mm
    double kmod;
    double utilisation;
    double gamma_m;           // of the frame
    Counted_Rib_Load counted;
    double e005;              // kN/m², E_0,05 of the buckling factor
    double e0_mean;           // kN/m², as Chord_Result's
};

// Horizontal deflection of the panel head ("Verformung Tragfähigkeit" /
// "Verformung Gebrauchstauglichkeit").
struct Deformation_Result {
    double u_fastener;        // u1, mm
    double u_shear;           // u2, mm
    double u_strain;          // u3, mm
    double u_bearing;         // u4, mm
    double utilisation;
    double force;             // F, N
    double u_total;           // u, mm
    double e_modulus;         // E, N/mm²
    double g_modulus;         // G, N/mm²
    double limit;             // mm
    double stiffness;         // K, N/mm
    double area;              // mean section, mm²
    double load_factor;       // 1.0
    double bearing_stress;    // N/mm²
    double clear_distance;    // mm
    double kc90;
    double bearing_strength;  // N/mm²
    double panel_stiffness;   // F/u, N/mm; 0 when u is 0 (printed "---")
    // Each sheathing as one spring of those side by side (index 1 only
    // with two sheathings); stiffness and g_modulus above are sheathing 1's.
    int sheathings;                  // 1 or 2
    double sheathing_stiffness[2];   // K of one fastener position (n fasteners), N/mm
    double sheathing_g_modulus[2];   // G, N/mm²
    double sheathing_spacing[2];     // a_v, mm
    double sheathing_thickness[2];   // t, mm
    // The values behind the design values and the terms: the panel (mm),
    // the joints, the slip moduli and densities the fastener designs took,
    // the mean values and the partial factors they were divided by.
    double width, height;             // B, H
    double ribs;                      // n
    double joints_h[2], joints_v[2];  // n_h, n_v per sheathing
    double k_ser[2];                  // K_ser of one position, mean over the fastener lines
    double k_ser_member[2][4];        // of each member (outer ribs, inner ribs, top, bottom chord)
    double rho_m_member[2][4][2];     // mean densities of sheathing and member it took (kg/m³)
    double gamma_sheathing[2];        // gamma_M the slip and shear values were divided by (1 at serviceability)
    double gamma_sheathing_own[2];    // the sheathing's own gamma_M in that mean
    double g_mean[2];                 // N/mm²
    double e_rib, e_chord;            // E_0,mean of the outer ribs and the top chord, N/mm²
    double e_mean;                    // their mean weighted by length, N/mm²
    double gamma_frame;               // gamma_M of E and f_c,90 (1 at serviceability)
    double fc90_k;                    // N/mm²
    double rib_area, chord_area_top, chord_area_bottom;  // mm²
    double bearing_force;             // N: the edge force of the sill check (ultimate) or H/B F (serviceability)
    double bearing_area_left, bearing_area_right;  // mm²
};

// Results of the last analysis; they live until the next run overwrites
// them. A run writes the records only of the combinations it examines.
static_assert(PANEL_GROUP_RECORDS <= 64, "one bit per combination of a group in Analysis_Results::written");

struct Analysis_Results {
    double kv1;                        // edge-connection factor of the racking capacity
    double kv2;                        // sheathing factor of the racking capacity
    int sls_deformation_done;
    Vm_Result connection_results[2][4];  // per sheathing and frame member
    // The fastener designs the output list prints: those of the design
    // combination that governs the racking check (fastener_pair), or, when
    // no design combination was examined, of one design without load
    // (fastener_pair -1, -1: characteristic values only, no design value).
    Vm_Result fastener_results[2][4];
    Governing_Pair fastener_pair;
    Governing_Pair governing[PANEL_CHECK_KINDS];  // indices CHECK_*
    // CHECK-KIND: the result array of each kind, one entry per combination.
    Racking_Result racking[PANEL_GROUPS][PANEL_GROUP_RECORDS];
    Sill_Result sill[PANEL_GROUPS][PANEL_GROUP_RECORDS];
    Chord_Result chord[PANEL_GROUPS][PANEL_GROUP_RECORDS];
    Stud_Result outer_studs[PANEL_GROUPS][PANEL_GROUP_RECORDS];
    Stud_Result inner_studs[PANEL_GROUPS][PANEL_GROUP_RECORDS];
    Deformation_Result uls_deformation[PANEL_GROUPS][PANEL_GROUP_RECORDS];  // design_table
    Deformation_Result sls_deformation[PANEL_GROUPS][PANEL_GROUP_RECORDS];  // service_table
    // The entries of the seven arrays above a run has written since the last
    // run over all combinations: bit r of written[check][g] for the entry
    // [g][r] of the check's array (CHECK_* order). A run over all
    // combinations clears exactly these entries, so every other one stays
    // as zero as in a fresh record.
    std::uint64_t written[PANEL_CHECK_KINDS][PANEL_GROUPS];
    Spacing_Fault spacing_fault;       // of the last design combination, code 0 for none
    // 1 when the panel is narrower than a quarter of its height (text 75 of
    // the connection library, PANEL_ERROR_MIN_WIDTH): the racking check
    // fails by that rule, its utilisations are shown all the same.
    int width_fault;
};

struct Panel_Record {
    Panel_Header header;
    Sheathing_Ints sheathing_ints;
    Sheathing_Values sheathing_values;
    Fastener_Codes fastener_codes;
    double gamma_m[6];        // sheathing 1, sheathing 2, ribs, two fixed, steel
    Combination_Table design_table;
    Combination_Table service_table;
    Combination_Table equilibrium_table;  // built for the output list, never saved
    double kept_values[8];    // kept for the project file only
    Load_Case_Record load_cases[PANEL_LOAD_CASES];
    Print_Settings print_settings;
    Check_List check_list;
    Analysis_Results results;
    int input_mode;           // 1 characteristic loads, 0 design loads
    int self_weight_auto;
    Free_Material_Record free_materials[2];
    char* remarks;            // "Vorbemerkungen" (Mem_ heap), NULL for none
    int catalogue_headers[9]; // fastener catalogue editions found in the project file
};

// The program's one panel; the screens edit it and hand it to the run.
extern Panel_Record Panel_Data;

// Clears the record (freeing the remarks) and gives it its defaults: the
// panel 200 x 240 cm, two OSB sheathings t = 12 mm with staples
// 1.83 / 45 mm at 50 mm, k_mod 0.8 in every design group, six active load
// cases with zero loads and 30-blank remarks.
void Set_Panel_Defaults(Panel_Record& panel);
// The cross-section of a new panel's outer ribs (and of every member's
// depth), cm: what Set_Panel_Defaults sets, and what a rib takes back when
// it leaves a catalogue product whose sizes are not known.
inline constexpr double PANEL_DEFAULT_RIB_WIDTH = 6.0;
inline constexpr double PANEL_DEFAULT_MEMBER_DEPTH = 14.0;

// Establishes the values that follow from other inputs, in this order:
// inner rib width as the outer one ("innen/außen gleich"); sizes of
// catalogue products (outer ribs, then differing inner ribs of the outer
// product's height); 62.5 cm with the standard spacing; the rib count from
// the clear width; the bottom chord width as the top one ("oben/unten
// gleich"); sheathing 2 as sheathing 1 ("wie Bpl. 1"). Runs after reading
// the project file and within Normalise_Panel_Data (panel/analysis.h).
// Applying it twice changes nothing more.
void Apply_Derived_Values(Panel_Record& panel);

// The product table of a catalogue member kind (-12 wall studs, -13
// joists), or NULL for every other material.
Stud_Catalogue* Panel_Product_Table(int material);
// Row `index` of that table, or NULL outside it.
const Stud_Product* Panel_Product(int material, int index);

// true when group (0..PANEL_GROUPS - 1) and record (0..PANEL_GROUP_RECORDS - 1)
// name a combination of the tables.
bool Panel_Valid_Combination(int group, int record);
// Whether the panel has inner ribs (more than the two at its edges): their
// studs are checked, their loads reach the sill.
bool Panel_Has_Inner_Ribs(const Panel_Record& panel);

// Name of load type 0..6 ("Eigengewicht" .. "Schnee NN>1000m", code page
// 437); "" outside.
const char* Load_Type_Name(int index);
