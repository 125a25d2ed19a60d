// The records of one connection design (input Vm_Connection, output
// Vm_Result, the user-defined screw block), the error and hint code lists,
// the partial-factor records of aluminium and steel, the connection partial
// factor and the defaults the two callers (panel analysis, fastener page)
// give a connection.
//
// The design code pointer Vm_Annex_EC5 and the basic predicates live with the
// catalogues, which read them too (catalogues/vm_annex.h, included here):
// Vm_Annex_EC5 set means DIN EN 1995-1-1 with that annex part, NULL means
// DIN 1052:2008.
//
// Units: lengths mm, angles degrees, strengths N/mm², densities kg/m³,
// forces N (kN when result_in_kn is set).
#pragma once
#include "catalogues/free_material.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_codes.h"

// Geometry of a user-defined screw (ASSY kind 43, SPAX kind 44). The driver
// copies it into the main fields of the connection (Vm_Apply_User_Screw_*).
struct Vm_User_Screw {
    char name[100];            // at most 26 characters, NUL-terminated; never read
    int init_flag;             // set to 1 when the block is initialised
    int head_shape;            // SPAX head: 1, 2 or 4 the countersunk family
    int thread_layout;         // 0/2 one thread at the point, 1 a second under the head
    int spacing_rule;          // 1 or 2: spacings of a timber member from this block
    int steel_kind;            // 0 carbon steel, 1 stainless
    int washer;                // 0 no washer
    int reserved[3];
    double d;
    double dk;
    double d1;
    double length;
    double head_thread_length;
    double l_ef;
    double washer_diameter;
    double axis_grain_angle;
};

// The input record of one design. A caller clears it (Vm_Clear_Connection)
// before it fills it: every field it does not set is 0.
struct Vm_Connection {
    int kind;                  // fastener kind (VmKat kind code)
    int catalogue_row;         // chosen row of the kind's catalogue
    int reserved_3;
    int reserved_4;
    int predrilled;            // "vorgebohrt"
    int fitted_hole;           // 0: holes in metal plates d + 1, else d
    int use_thread_diameter;   // bolts: yield moment from the thread diameter
    int fastener_count;        // n of the axially loaded group
    int reserved_9;
    int species_spruce;        // "Fichte, Tanne, Kiefer"
    int species_douglas;       // "Douglasie"
    int min_thickness_rule;    // minimum thickness by the nail rule for softwood
    int steel_grade;           // >= 0: f_u from the steel grade, else f_uk
    int reserved_flag;         // set to 1 by the callers, not read
    int service_class_1;       // 1..3
    int service_class_2;       // 1..3
    int load_duration;         // 0..7, handed to the k_mod lookup
    int predrilled_narrow;     // hole not above the core diameter
    int bolt_clearance;        // bolts: plate spacings with d + 1 even when fitted
    double d;                  // nominal diameter (connectors: connector diameter)
    double d1;                 // core diameter
    double d_ef;               // diameter of the lateral capacity
    double dk;                 // head diameter (staples: crown width)
    double length;             // fastener length
    double l_ef;               // effective (threaded or penetration) length
    double bolt_d;             // bolt diameter of a connector joint
    int shear_planes;          // 1 or 2
    int method;                // 0 simplified, 1 exact, 2 design values
    int increase_9_2_4_2;      // capacity x 1.2 for shear-stiff panel edges
    int rope_effect;           // add the rope effect
    int increase_2;            // second switch of the x 1.2 increase
    int material_1;            // material type of member 1 (head side)
    int material_2;            // material type of member 2 (point side)
    int grade_1;               // -999 or 14: user-defined material_record
    int grade_2;
    int resin_coated;          // "geharzt"
    int wet_timber;            // timber at fibre saturation when driven
    int steel_kind;            // 0 carbon steel, 1 stainless
    double t1;
    double t2;
    double load_grain_angle_1;
    double load_grain_angle_2;
    double crown_angle_1;      // staple crown to grain, member 1
    double crown_angle_2;
    double axis_grain_angle;   // fastener axis to grain
    double moisture_content;   // % at installation
    double gamma_m_1;
    double gamma_m_2;
    double gamma_m_connection;
    double washer_diameter;    // outer washer diameter, -1 none
    double f_uk;               // tensile strength of the wire
    double kmod_given;         // used when kmod_from_materials is 0 and >= 1e-7
    int result_in_kn;          // forces in kN instead of N
    int kmod_from_materials;   // k_mod of each member from its material
    int plate_side_washer;     // bolts with a plate as member 1: washer check there
    int ec5_axial_option;      // screw groups: n^0.9/n
    Vm_User_Screw user_screw_assy;
    Vm_User_Screw user_screw_spax;
    Free_Material_Record material_record;  // user-defined material of member 1
};

// The output record of one design; the design overwrites it whole.
struct Vm_Result {
    double f_v_rk_pin;
    double f_v_rk_connector;
    double f_v_rd_connector;
    double f_v_rd_pin;
    double gamma_m_pin;
    double gamma_m_connector;
    double reduction;
    double f_u;
    double beta;               // f_h,2 / f_h,1
    double penetration_eff;
    double f_v_rk;             // pin + connector
    double f_v_rd;
    double ax_head_parameter;  // axial capacity by EN 1995, its parts:
    double ax_thread_1;
    double ax_withdrawal;
    double ax_head_side;
    double ax_thread_length_1;
    double ax_length;
    double ax_f_ax_rk;
    double f_ax_rk;
    double f_ax_rd;
    double withdrawal_parameter;
    double head_parameter;
    double rope_effect;        // share included in f_v_rk_pin
    double ax_k_d;
    double ax_withdrawal_parameter;
    double reserved_21;
    double ax_unit_factor;
    double panel_factor;
    double plate_factor;
    double rho_k_1;
    double rho_k_2;
    double ax_group_factor;
    double k_alpha;
    double k3;
    double k1;
    double k2;
    double a3t;
    double k90;
    double f_h0_k;
    double m_y_rk;             // N·mm
    double f_h1_k;
    double f_h2_k;
    double m_y_d;
    double f_h1_d;
    double f_h2_d;
    double t_req_1;
    double t_req_2;
    double plate_ratio;
    double k_mod_1;
    double k_mod_2;
    int equation_d;            // governing equation, design set (30 aluminium bearing)
    int equation;              // governing equation, characteristic set
    int spacing_code_1;
    int spacing_code_2;
    int penetration_case;
    int reserved_51;
    int ax_tension_governs;
    int reserved_53[3];
    double spacing_1[6];       // a1, a2, a3,t, a3,c, a4,t, a4,c of member 1
    double spacing_2[6];
    double reserved_56[10];
    double required_spacing;
    double k_ser;              // N/mm per fastener
    double comp_kappa_c;       // compression of fully threaded approval screws:
    double comp_lambda_k;
    double comp_phi;
    double comp_n_ki_k;
    double comp_n_pl_k;
    double comp_n_pl_d;
    double comp_f_y_k;
    double comp_c_h;
    double comp_e_steel;
    double comp_i_core;
    double comp_gamma_m1;
    double comp_buckling_k;
    double comp_withdrawal_k;
    double comp_buckling_d;
    double comp_withdrawal_d;
    double comp_f_ax_k;
    double comp_f_ax_d;
    double comp_f_c_rk;
    double comp_f_c_rd;
    int comp_buckling_governs_k;
    int comp_buckling_governs_d;
    int plate_case;            // 0 thin, 1 interpolated, 2 thick plate
    int reserved_61;
    double alu_f_u;            // aluminium bearing check:
    double alu_gamma;
    double alu_k1;
    double alu_alpha_b;
    double alu_f_b_rk;
    double alu_f_b_rd;
    double reserved_68;
    int hint_code;             // last hint set by a routine, 0 none
    int reserved_70;
    // How the exact method formed f_v_rk_pin of a pin (the list prints each
    // factor): the governing failure mode's value of one leg or shear plane
    // without rope share (N, kN with result_in_kn), the legs it stands for
    // (2 for a staple), the factor of a staple crown at less than 30° to the
    // grain (0.7, else 1) and the increase of panel-edge fasteners (1.2,
    // else 1): f_v_rk_pin = f_v_rk_leg * legs * edge_increase * crown_factor
    // + rope_effect. Zero where the design did not run that far.
    double f_v_rk_leg;
    double legs;
    double crown_factor;
    double edge_increase;
    // The rule m_y_rk was formed by (VM_MY_RULE_*), handed out with it.
    int yield_moment_rule;
    // How the simplified method formed f_v_rk_pin before the increase of
    // panel-edge fasteners: simplified_panel_factor * simplified_legs *
    // simplified_fibre_factor * simplified_reduction * simplified_beta_factor *
    // sqrt(2 m_y_rk simplified_f_h d), each factor 1 where its rule does not
    // apply (the panel factor c of the board, the two legs of a staple, 0.7
    // of gypsum fibre boards, sqrt(2 beta / (1 + beta)) of timber to
    // timber). simplified_formed 0 where the simplified method did not run.
    int simplified_formed;
    double simplified_reduction;
    double simplified_panel_factor;
    double simplified_legs;
    double simplified_fibre_factor;
    double simplified_beta_factor;
    double simplified_f_h;
};

// Rules of the characteristic yield moment.
enum {
    VM_MY_RULE_NONE = 0,
    VM_MY_RULE_NAIL = 1,        // 0.3 f_u,k d^2.6
    VM_MY_RULE_STAPLE = 2,      // 150 d^3, f_u,k does not enter
    VM_MY_RULE_SCREW = 3,       // 0.15 f_u,k d^2.6
    VM_MY_RULE_TABLE = 4,       // the approval's table by d
    VM_MY_RULE_CORE = 5,        // 0.3 f_u,k d_core^2.6 (bolt core)
    VM_MY_RULE_FIXED = 6,       // a fixed value of the product
};

// Partial factors of aluminium: gamma_m the material factor, gamma_m_bearing
// that of the bearing check. Nothing in the program creates one; the pointer
// stays NULL unless a caller provides a record.
struct Vm_Alu_Factor_Record {
    double reserved;
    double gamma_m;
    double gamma_m_bearing;
};
extern Vm_Alu_Factor_Record* Vm_Alu_Factors;

// Partial factors of steel: gamma_m_screw that of the screw steel; readers
// use 1.1 while the pointer is NULL.
struct Vm_Steel_Factor_Record {
    double reserved[3];
    double gamma_m_screw;
};
extern Vm_Steel_Factor_Record* Vm_Steel_Factors;

// Capacity of each code list.
constexpr int VM_CODE_LIST_SIZE = 500;

// The lists are read directly and written only through Vm_Push_Error and
// Vm_Push_Hint (Vm_Clear_Code_Lists clears up to the furthest entry they
// wrote).
extern int Vm_Error_List[VM_CODE_LIST_SIZE];
extern int Vm_Error_Count;
extern int Vm_Hint_List[VM_CODE_LIST_SIZE];
extern int Vm_Hint_Count;

// Appends a code; a full list (or a count outside 0..499) drops it.
void Vm_Push_Error(int code);
void Vm_Push_Hint(int code);
// Both lists and both counts to 0.
void Vm_Clear_Code_Lists();
// Both counts to 0, the contents stay.
void Vm_Reset_Code_Counts();
// What one run leaves in the library, back as at the program's start: both
// code lists cleared (Vm_Clear_Code_Lists), no aluminium and no steel
// factor record (a caller's record is not freed).
void Vm_Reset_Run_State();

// Partial factor of connections: the annex part's connection factor, 1.3
// without one.
double Vm_Get_Gamma_M_Connection();

// 0 when the design may read the aluminium factors it needs, else
// VM_ERROR_NO_ALU_FACTORS: a member of material type 16 while Vm_Alu_Factors
// is NULL. A NULL connection gives 0.
int Vm_Check_Alu_Factors(const Vm_Connection* connection);

// Every byte of the record 0.
void Vm_Clear_Connection(Vm_Connection* connection);
// Every byte 0, then both partial factors of the result 1.0.
void Vm_Reset_Result(Vm_Result* result);
// Stores the hint code in the result and returns 0.0: the value of a design
// that ends early with that hint.
double Vm_End_With_Hint(Vm_Result* result, int code);

// The fixed fields the panel analysis sets in every connection it designs:
// fastener_count 1, reserved_flag 1, shear_planes 1, steel_grade 0, both
// load-grain angles 0, axis_grain_angle 90, kmod_given -1,
// kmod_from_materials 1. Other fields are left as they are.
void Vm_Set_Panel_Connection_Defaults(Vm_Connection* connection);
// The fixed fields of the fastener page: load_duration 2, shear_planes 1,
// fastener_count 1, reserved_flag 1, steel_grade 0, axis_grain_angle 90,
// kmod_given 0 and kmod_from_materials 0 (k_mod still comes from the
// materials, 0 being below the threshold of kmod_given).
void Vm_Set_Fastener_Page_Defaults(Vm_Connection* connection);
// Wire tensile strength of a kind: the user's value for staples, wood screws
// and the special nails, 600 N/mm² for every other kind (plain nails too).
double Vm_Default_Wire_Strength(int kind, double user_f_uk);
