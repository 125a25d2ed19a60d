// The state one run of the panel leaves behind, in one record: the run's
// identity and paths, the project file read or saved last, the marks of the
// last analysis and every memo and mark a run keeps between calls (the
// fastener designs, k_mod and the catalogue's answers of the open analysis,
// the notes of the input rules, the outcome of the last analysis, the
// eccentricity flag of the result tables, the verdict override, the output
// set being staged). The program's start
// holds one record and hands it to every function of the main job; the
// record made anew in place (Reset_Panel_Run, run_reset.h) puts all of it
// back but the panel. The panel record the run works on is not part of
// it: the run carries a reference to it, set once where the run is made;
// every function of the main job reaches the panel through `panel()`,
// which gives it read-only through a const run.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "connections/vm_design.h"
#include "connections/vm_panel.h"
#include "connections/vm_records.h"
#include "panel/main.h"
#include "panel/paneldata.h"

struct Stud_Catalogue;
struct NAD_EC5_Params;

// Identity and paths, set at start-up (Set_Run_Identity and the start).
struct Panel_Run_Identity {
    char component_id[COMPONENT_ID_SIZE];          // "Bauteilkennung", base of every file name (UTF-8)
    char component_name[COMPONENT_ID_CHARS + 1];   // the identifier in code page 437, for titles
    int file_id;                                   // third argument, 0 when not a number
    char project_file_path[PROJECT_PATH_SIZE];     // "%s_%02d.inp"
    char output_list_path[PROJECT_PATH_SIZE];      // "%s_%02d.oli"
    char position_title[POSITION_TITLE_SIZE];      // frame title, or empty
    std::string project_directory;                 // of a position without title file (CP437), else empty
    char private_data_path[PRIVATE_PATH_SIZE];     // the component's private data directory
};

// What the reader saw of the project file at its last read or save, to
// tell a later change by another program (projfile.cpp).
struct Panel_File_Seen {
    bool known = false;  // false: nothing recorded (no read yet)
    bool exists = false;
    struct stat st = {};
};

// The copy of a damaged file kept beside it at the first save, as made
// last (projfile.cpp).
struct Panel_Window_Copy {
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
};

// The project file read or saved last (see projfile.h for each value) and
// what the reader keeps of it.
struct Panel_Project_File_State {
    int version;
    int damaged;
    int damaged_line;
    int empty;
    int lines;
    int read_stopped;
    int resumed_line;
    int save_failed;
    char refused_field[80];         // the first field whose value was refused, or empty
    std::string open_fault;         // why the file could not be opened, or empty
    std::string damaged_original;   // the bytes of a damaged file as read
    bool damaged_original_known;    // damaged_original holds the whole file
    Panel_File_Seen seen;
    Panel_Window_Copy kept_window;
    std::string lock_lost_said;     // of a lock file still lost: what was said of it last, or empty
    std::vector<std::string> lock_news;  // what is to be said of the lock file: title, lines; empty when nothing
};

// The last answer one place got from the catalogues or the annex, kept
// within the analysis it was asked in (run number `now`, 0 outside one).
// Key holds everything else the answer depends on and compares with ==; no
// answer is found outside an analysis or from an earlier one.
template <class Key, class Value>
struct Run_Answer {
    unsigned int run = 0;
    Key key{};
    Value value{};
    const Value* Find(unsigned int now, const Key& k) const {
        return now != 0 && run == now && key == k ? &value : nullptr;
    }
    void Keep(unsigned int now, const Key& k, const Value& v) {
        run = now;
        key = k;
        value = v;
    }
};

// ---- The memo of the fastener designs of one analysis (sheathing_capacity.cpp)

// The effect of one design on a code list: whether it emptied the count,
// and the codes in the list after it (codes[first .. first + count)).
struct Fastener_Code_Effect {
    bool emptied;
    int first;
    int count;
};

using Panel_Connection_Design_Function = int (*)(Vm_Connection connection, Vm_Result* result);

struct Fastener_Memo_Entry {
    Panel_Connection_Design_Function design;
    const NAD_EC5_Params* annex;
    Vm_Connection connection;
    Vm_Result result;
    int code;
    Fastener_Code_Effect errors;
    Fastener_Code_Effect hints;
};

// The outcome of one fastener design pass for one duration class and
// seismic flag: the designs of each sheathing in use scaled by the rows,
// with their required spacings, the spacing fault, the code, the γ_M of the
// bottom chord it leaves in the panel's gamma_m[2] and the code lists it
// leaves when it starts from empty ones.
struct Fastener_Outcome {
    int duration_class;
    int seismic;
    Vm_Result results[2][4];
    Spacing_Fault fault;
    int code;
    double gamma_bottom_chord;
    int errors_first, errors_count;
    int hints_first, hints_count;
};

// What an outcome depends on besides its duration class and seismic flag:
// the inputs the connections and the spacing rules read (the header, the
// sheathing ints and values, the fastener codes, the free materials, γ_M of
// both sheathings and of steel), the design function and the annex.
struct Fastener_Outcome_Inputs {
    Panel_Header header;
    Sheathing_Ints sheathing_ints;
    Sheathing_Values sheathing_values;
    Fastener_Codes fastener_codes;
    Free_Material_Record free_materials[2];
    double gamma_m[3];  // sheathing 1, sheathing 2, steel
    Panel_Connection_Design_Function design;
    const NAD_EC5_Params* annex;
};

// Two sheathings, four members, six duration classes, with and without
// seismic factors: the most distinct designs one analysis can ask for.
inline constexpr int FASTENER_MEMO_SIZE = 2 * 4 * 6 * 2;
inline constexpr int FASTENER_MEMO_CODES = 4096;
// Eight duration classes and the seismic flag with room to spare.
inline constexpr int FASTENER_OUTCOMES = 24;

struct Panel_Fastener_Memo {
    // The connection design the panel calls; tests may point it at one with
    // fixed results. false in `enabled` makes an open memo design every
    // time (for comparisons).
    Panel_Connection_Design_Function design = Vm_Design_Connection;
    bool enabled = true;
    bool open = false;
    Fastener_Memo_Entry entries[FASTENER_MEMO_SIZE];
    int count = 0;
    int codes[FASTENER_MEMO_CODES];
    int codes_used = 0;
    int designs_made = 0;
    int designs_served = 0;
    // The entry that last served each sheathing and member; only a place to
    // look first.
    int slot_hints[2][4] = {};
    Fastener_Outcome outcomes[FASTENER_OUTCOMES];
    int outcome_count = 0;
    Fastener_Outcome_Inputs outcome_key;
    // The outcome whose designs the panel's results.connection_results holds
    // now, or -1.
    int outcome_in_results = -1;
};

// ---- The memo of k_mod of one analysis (matfactors.cpp)

// Everything Set_Group_Kmod reads: the group's duration class, material and
// grade of the four frame members and both sheathings, the service classes
// and whether sheathing 2 is on.
struct Kmod_Key {
    int duration_class;
    int members[8];                   // material, grade: top chord, bottom chord, outer ribs, inner ribs
    int sheathings[4];                // material, grade of sheathing 1 and 2
    unsigned int service_classes[3];  // ribs, sheathing 1, sheathing 2
    int sheathing2_on;
    bool operator==(const Kmod_Key&) const = default;
};

struct Kmod_Entry {
    Kmod_Key key;
    double ribs, sheathing1, sheathing2;
};

inline constexpr int KMOD_ENTRIES = 16;

struct Panel_Kmod_Memo {
    Kmod_Entry entries[KMOD_ENTRIES];
    int count = 0;
    bool open = false;
    // The number of the analysis now open, 0 outside one (Panel_Run).
    unsigned int run_number = 0;
};

// ---- The catalogue's answers of one analysis (the checks)

struct Sheathing_Key {  // material, grade, thickness of a sheathing
    int material, grade;
    double t;
    bool operator==(const Sheathing_Key&) const = default;
};
struct Grade_Key {  // material and grade of a member
    int material, grade;
    bool operator==(const Grade_Key&) const = default;
};
// The bearing values of a chord: material, grade, service class,
// orientation, clear distance and width.
struct Bearing_Key {
    int material, grade, service_class, orientation;
    double clear_distance, width;
    bool operator==(const Bearing_Key&) const = default;
};
struct Bearing_Values {
    double kc90, fc90k;
};
struct Sheathing_Strengths {
    double f_t_k = 0, f_c_k = 0, f_v_k = 0;  // kN/m²
};
// The bearing strength of both chords: material, grade, orientation of
// each and the service class.
struct Fc90_Key {
    int top[3], bottom[3];
    int service_class;
    bool operator==(const Fc90_Key&) const = default;
};
struct Timber_Pair {
    double fc0k, e005, e0mean;
};

// The last chord solved, with every input it was solved from: the sill and
// both stud checks of one combination ask for the same chord.
struct Chord_Memo {
    double key[7];  // L, first, last, rib spacing, count, q1, q2
    int n;          // supports solved, 0 for none
    double forces[VM_CHORD_SUPPORTS];
};

// The support forces of unit line loads at the chord's left and right end
// (the model's coefficients of every rib), with the supports they were
// solved for: they depend on the panel's geometry alone, so every
// combination of an analysis asks for the same.
struct Unit_Chord_Memo {
    double width;                 // L, mm
    int n;                        // supports solved, 0 for none
    double x[VM_CHORD_SUPPORTS];  // the support axes, mm
    double left[VM_CHORD_SUPPORTS], right[VM_CHORD_SUPPORTS];
};

// The vertical forces on the studs of one design combination (group,
// record): the sill and both stud checks of a combination ask for them in
// turn. The edge stud's without the racking term; formed false when they
// could not be formed.
struct Combination_Key {
    int group, record;
    bool operator==(const Combination_Key&) const = default;
};
struct Stud_Forces_Memo {
    bool formed = false;
    Counted_Rib_Load edge{}, inner{};
};

// The buckling chain of a member: its material and slenderness and the
// f_c,0,k and E_0,05 it is formed from. Equal when every value has the same
// bits (the same bits give the same chain).
struct Buckling_Key {
    int material;
    double lambda, fc0k, e005;
    bool operator==(const Buckling_Key& k) const {
        return material == k.material && std::memcmp(&lambda, &k.lambda, sizeof lambda) == 0 &&
               std::memcmp(&fc0k, &k.fc0k, sizeof fc0k) == 0 && std::memcmp(&e005, &k.e005, sizeof e005) == 0;
    }
};
struct Buckling_Values {
    double beta_c, lambda, lambda_rel, k_inst, k_c;
};

// The rib axes of the chord model (mm from the left end rib), as the panel's
// width and rib spacing give them; n 0 without a frame geometry.
struct Rib_Axes_Key {
    double width, spacing;  // header.panel_width, header.rib_spacing, cm
    bool operator==(const Rib_Axes_Key& k) const {
        return std::memcmp(&width, &k.width, sizeof width) == 0 &&
               std::memcmp(&spacing, &k.spacing, sizeof spacing) == 0;
    }
};
struct Rib_Axes_Values {
    int n;
    double x[VM_CHORD_SUPPORTS];
};

// Values of the panel common to both deformation checks (deformation.cpp).
// Two sheathings are two springs side by side, each with its own
// fasteners, spacing, joints, shear modulus and thickness: the panel's slip
// and shear stiffnesses are the sums of theirs.
struct Panel_Stiffness {
    double W, H;       // mm
    double n;          // rib count
    double L;          // length of all fastener lines, mm
    int sheets;        // 1 or 2
    double K[2];       // mean stiffness of one fastener position per sheathing, N/mm
    double G[2];       // in-plane shear modulus per sheathing, kN/m²
    double t[2];       // thickness per sheathing, mm
    double a_v[2];     // fastener spacing per sheathing, mm
    double n_h[2], n_v[2];  // joints per sheathing
    double E;          // mean modulus of studs and chords, kN/m²
    double A;          // mean section of studs and chords, mm²
    double e_rib, e_top;  // kN/m²
    double rib_area, chord_area_top, chord_area_bottom;  // mm²
    double kc90;
    double fc90_k;     // kN/m²
    double clear_distance;
};

// Panel_Stiffness as last formed within the analysis `run`, with every
// input it was formed from: the header, the sheathing options and values,
// the shear modulus of a free material, the frame's service class, the slip moduli of the
// fastener designs and the rib product table.
struct Stiffness_Memo {
    unsigned int run = 0;
    Panel_Header header;
    Sheathing_Ints sheathing_ints;
    Sheathing_Values sheathing_values;
    double free_g_mean[2];  // free_materials[s].g_mean[3]
    unsigned int rib_service_class;
    double k_ser[2][4];
    const Stud_Catalogue* rib_table;
    Panel_Stiffness value;
};

// What the racking capacities of a sheathing are formed from: the fastener
// value (N), the design strengths f_v,d, f_t,d, f_c,d (N/mm²), the
// thickness and the fastener spacing (mm), k_v1 and k_v2, the widest rib
// bay (mm), the panel's width and height (cm) and whether an annex is in
// force. Equal when every value has the same bits.
struct Racking_Capacity_Key {
    double fastener, f_v_d, f_t_d, f_c_d, t, kv1, kv2, spacing, rib_bay, width, height;
    bool annex;
    bool operator==(const Racking_Capacity_Key& k) const {
        return annex == k.annex && std::memcmp(&fastener, &k.fastener, 11 * sizeof(double)) == 0;
    }
};
static_assert(offsetof(Racking_Capacity_Key, height) == 10 * sizeof(double), "the key's doubles lie side by side");
// The racking capacity (h) and the vertical capacity (v) of a sheathing,
// kN/m, with the governing mode and the three candidates of each.
struct Racking_Capacities {
    double h = 0;
    int mode_h = 0;
    double h_fastener = 0, h_shear = 0, h_buckling = 0;
    double v = 0;
    int mode_v = 0;
    double v_fastener = 0, v_shear = 0, v_buckling = 0;
};

struct Panel_Check_Answers {
    // deformation.cpp: shear modulus of each sheathing, E_mean of the ribs
    // and of the top chord, the bearing values of the top chord.
    Run_Answer<Sheathing_Key, double> shear_modulus[2];
    Run_Answer<Grade_Key, double> rib_e, chord_e;
    Run_Answer<Bearing_Key, Bearing_Values> chord_bearing;
    // The values common to both checks, with everything they were formed
    // from (deformation.cpp).
    Stiffness_Memo stiffness;
    // member_checks.cpp: f_c,0,k and E_0,05 of outer ribs, inner ribs and
    // chord; the sill's bearing values; the last chord solved and the
    // chord's unit solutions; the stud forces of the last design
    // combination asked.
    Run_Answer<Grade_Key, Timber_Pair> timber[3];
    // the buckling chains of outer ribs, inner ribs and chord; the rib axes.
    Run_Answer<Buckling_Key, Buckling_Values> buckling[3];
    Run_Answer<Rib_Axes_Key, Rib_Axes_Values> rib_axes;
    Run_Answer<Bearing_Key, Bearing_Values> sill_bearing;
    Chord_Memo last_chord = {};
    Unit_Chord_Memo unit_chord = {};
    Run_Answer<Combination_Key, Stud_Forces_Memo> stud_forces;
    // racking.cpp: in-plane strengths of each sheathing, the bearing
    // strength of the chords.
    Run_Answer<Sheathing_Key, Sheathing_Strengths> strengths[2];
    Run_Answer<Fc90_Key, double> fc90;
    // racking.cpp: the capacities of each sheathing.
    Run_Answer<Racking_Capacity_Key, Racking_Capacities> racking_capacities[2];
};

// Marks of the last analysis: the product tables of the outer and inner
// ribs (NULL when they are not catalogue products), whether a check met a
// capacity or stiffness of 0 (Panel_Mark_Zero_Capacity), the text of the
// first input the input check refused, whether a result table met an
// eccentric load.
struct Panel_Analysis_Marks {
    Stud_Catalogue* rib_product_table;
    Stud_Catalogue* inner_rib_product_table;
    bool zero_capacity_seen;
    char input_fault[340];
    int eccentricity_flag;
    // The service class entered for a sheathing board that the
    // normalisation computed in class 1 (boards are not for class 3); 0
    // none. Kept until the sheathing's class is other than 1.
    unsigned int sheathing_class_entered[2];
};

// ---- The outcome of the last analysis (analysis.cpp)

// What the last analysis came to, as its readers take it: the output
// list, the utilisation page and the main job read it rather than analyse
// anew. Every analysis (Compute_Panel_Checks, Analyse_Panel) fills it.
struct Panel_Check_Outcome {
    // Analyses this run has made, refused ones too.
    unsigned long analyses = 0;
    // The last analysis asked for every combination and every check.
    bool all_asked = false;
    // It got past the input tests (its checks ran, its check list stands).
    bool checked = false;
    // Its code (as Compute_Panel_Checks returns it) and the largest
    // utilisation of the checks it listed (0 when it was refused).
    int code = 0;
    double total = 0.0;
    // Per check (CHECK_*): whether it examined a combination, the
    // utilisation of the last one it examined, and the largest.
    bool examined[PANEL_CHECK_KINDS] = {};
    double last[PANEL_CHECK_KINDS] = {};
    double maximum[PANEL_CHECK_KINDS] = {};
};

// ---- The output set being written (output_list.cpp, plots.cpp)

struct Staged_Plot {
    std::string target;  // "W101.SPF"
    std::string staged;  // "W1_01.W101.SPF.wt~"
};
// The first plot file of the set that could not be written: its name, the
// PLOT_ERR_* code (PLOT_OK: none) and the system's reason (0 unknown).
struct Plot_Set_Fault {
    std::string target;
    int code = 0;
    int error = 0;
    unsigned long order = 0;  // Atomic_Last_Failure_Order of its write (0 none)
};

struct Panel_Output_State {
    std::vector<Staged_Plot> plots;   // complete, not yet in place
    Plot_Set_Fault fault;             // the first fault of the set
    std::string open_plot_target;     // the plot being written
    std::string open_plot_staged;     // and its staged name
    bool set_open = false;            // a set is being written
    // The verdict words ("Nachweis erfüllt") are written in the list.
    bool verdicts_stated = true;
    // What the last recovery of an interrupted output set found
    // (OUTPUT_SET_*, 0: no marker) and the files it could not bring back.
    int recovery_result = 0;
    std::vector<std::string> recovery_lost;
};

// ---- Which thread touches which fields ---------------------------------------
// A run is the screen's thread's (or a test's one thread), with one
// exception: while the rest of a preview's list is written on a thread of
// its own (the list's writer, Stream_Output_Preview in output_list.cpp),
// from the writer's start until a thread joined it (Output_Preview_Written,
// or the PDF worker's place of the set), the run is shared:
// - the writer's: every field it writes, `analysis`, `checks`, the memos
//   (`fastener_memo`, `kmod_memo`, `answers`), `output` and `last_note`,
//   and the panel's results; no other thread reads or writes them then;
// - read by both, written by neither: the panel's input, `identity`, the
//   fields of `project_file` the list states (damaged and the file's
//   facts) and `verdict_reason_override` (the screen's thread reads the
//   identity for the viewer's title, the writer the rest for the list);
// - the screen's thread's alone: the lock's look between the viewer's
//   events writes `project_file.lock_lost_said` and `lock_news` and reads
//   the identity; the writer never touches those two.
// `list_writer` names the writer while it owns the run; the places that
// write the writer's fields or the ones both read (an analysis, the output
// set's begin, a read, save or reset of the run) check with
// Panel_Run_Check_Writer that no other thread does, and the lock's look
// with Panel_Run_Check_Not_Writer that the writer does not: a fault of
// that kind ends the program with a message naming the fields, in every
// build, rather than race unseen.
struct Panel_Run_State {
    // The panel this run reads, analyses and writes (the program's one
    // record, Panel_Data, or a test's).
    explicit Panel_Run_State(Panel_Record& record) : panel_(record) {}
    Panel_Run_State(const Panel_Run_State&) = delete;
    Panel_Run_State& operator=(const Panel_Run_State&) = delete;

    // The panel, writable through a run that may change, read-only through
    // a const one: a function handed a const run cannot change its panel.
    // Its input read by both threads while a list's writer runs, its
    // results the writer's.
    Panel_Record& panel() { return panel_; }
    const Panel_Record& panel() const { return panel_; }

    // Read by both threads while a writer runs; written at the start only.
    Panel_Run_Identity identity = {};
    // The screen's thread's; while a writer runs it reads the damage
    // fields, and the screen's thread writes only the lock's two.
    Panel_Project_File_State project_file = {};
    // The writer's while it runs (the list's chapters read and fill them).
    Panel_Analysis_Marks analysis = {};
    Panel_Check_Outcome checks;
    Panel_Fastener_Memo fastener_memo;
    Panel_Kmod_Memo kmod_memo;
    Panel_Check_Answers answers;
    Panel_Output_State output;
    // The last note of the normalisation for the user (Input_Note).
    char last_note[256] = {};
    // Replaces the reason the analysis gives for no verdict (verdict.h);
    // NULL: the analysis's own. Read by the writer while it runs.
    int (*verdict_reason_override)() = nullptr;
    // The list's writer while it owns the run (set by the writer at its
    // start, cleared by the thread that joined it); no id: no writer.
    std::atomic<std::thread::id> list_writer{};

private:
    Panel_Record& panel_;
};

// Ends the program with a message naming the fields when the calling
// thread is not the run's list writer while one owns the run: the fields
// the writer owns, or reads, are written by another thread. Nothing when
// no writer owns the run, or the caller is the writer.
inline void Panel_Run_Check_Writer(const Panel_Run_State& run, const char* fields) {
    const std::thread::id writer = run.list_writer.load();
    if (writer == std::thread::id() || writer == std::this_thread::get_id()) return;
    std::fprintf(stderr,
                 "Interner Fehler: %s des Laufs von einem anderen Thread als dem Schreiber der Ausgabeliste "
                 "geschrieben, solange dieser den Lauf besitzt\n",
                 fields);
    std::fflush(stderr);
    std::abort();
}

// Ends the program with a message naming the fields when the calling
// thread is the run's list writer: fields the screen's thread keeps for
// itself while the writer runs are written by the writer.
inline void Panel_Run_Check_Not_Writer(const Panel_Run_State& run, const char* fields) {
    if (run.list_writer.load() != std::this_thread::get_id()) return;
    std::fprintf(stderr, "Interner Fehler: %s des Laufs vom Schreiber der Ausgabeliste geschrieben\n", fields);
    std::fflush(stderr);
    std::abort();
}

// Marks the run: a check met a capacity or stiffness of 0 (or one that
// cannot be formed). The checks call it; Compute_Panel_Checks clears the
// mark at its start.
inline void Panel_Mark_Zero_Capacity(Panel_Run_State& run) { run.analysis.zero_capacity_seen = true; }
