// What the six bridge templates of the load-structuring assistant share (road
// bridges, railway bridges, footbridges): their answers, the layout of their
// question pages and the blocks of their generators. Bridge load structures
// carry their combination behaviour in bridge-specific folders with a bridge
// category, not in actions or group letters; every bridge generator ends
// with view norm 5.
#pragma once

#include "nachweise/assistant/assist_scheme.h"

struct Einw_Action;
struct Einw_Folder;

// The switches of a bridge page, in the order of its check boxes.
enum Assist_Bridge_Switch {
    ASSIST_G1,
    ASSIST_G2,
    ASSIST_G3,
    ASSIST_EARTH_PRESSURE,
    ASSIST_PRESTRESS_IMMEDIATE,   // with immediate bond
    ASSIST_PRESTRESS_SUBSEQUENT,  // with subsequent bond
    ASSIST_PRESTRESS_UNBONDED,
    ASSIST_PRESTRESS_EXTERNAL,
    ASSIST_SETTLEMENT_PROBABLE,
    ASSIST_SETTLEMENT_POSSIBLE,
    ASSIST_BEARING_CHANGE,
    ASSIST_TEMPERATURE,
    ASSIST_WIND,
    ASSIST_FOOTWAY,
    ASSIST_BRIDGE_SWITCHES
};

// Kinds of position per lane or track: tandem, LM3 (road EC1), SLW (road
// DIN 1072), UIC71, SW/0, SW/2 (railways), in the order of the template.
inline constexpr int ASSIST_POSITION_KINDS = 3;
inline constexpr int ASSIST_BRIDGE_VIEW_NORM = 5;

// One bridge template's answers, kept for the run. Switches are 0/1, counts
// are edited as numbers.
struct Assist_Bridge_Answers_Record {
    int switches[ASSIST_BRIDGE_SWITCHES];
    double main_girders;
    double bearing_axes;
    double fields;  // spans
    double lanes;   // lanes or tracks; room for nine
    double positions[ASSIST_POSITION_KINDS][ASSIST_LANE_ROOM];
    double prestress_cases;
    double seismic_cases;
    double accidental_cases;
    int lanes_shown;          // lane rows when the page was last built
    int prestress_row_shown;  // 0/1: the prestress count row was shown
    int rebuild_pending;      // 0/1: the next event of the page rebuilds it
};

// Initial answers: G1, G2, prestress with subsequent bond, probable
// settlement and temperature set, the footway as given, the other switches
// clear; 1 main girder, 3 bearing axes, 2 fields, 2 lanes, 20 positions of
// every kind in every lane, 1 prestress load case, no seismic and no
// accidental load cases; page state: lanes shown 2, prestress row shown.
void Assist_Reset_Bridge_Answers(Assist_Bridge_Answers_Record* answers, int footway, int rebuild_pending);

// Main girders times fields is at most this: the templates make load cases
// per girder and field (left and right), so the product sets their number.
// Each count alone is at most what its two-digit field shows.
inline constexpr int ASSIST_GIRDER_FIELD_BOUND = 500;
inline constexpr int ASSIST_GIRDER_COUNT_BOUND = 99;

// The counts of main girders and fields the templates build with: each
// from 0 to ASSIST_GIRDER_COUNT_BOUND, and the fields at most the product
// bound divided by the girders (by 1 without girders).
void Assist_Bridge_Girders_Fields(const Assist_Bridge_Answers_Record* answers, int* girders, int* fields);

// Whether the page offers the prestress count: a bonded prestress is chosen.
bool Assist_Bridge_Bonded(const Assist_Bridge_Answers_Record* answers);

// The layout of one bridge page.
struct Assist_Bridge_Layout {
    const char* lane_label;                             // "Anzahl Spuren", "Anzahl Gleise"; none: no lanes
    int position_kinds;                                 // 0 .. 3
    const char* position_texts[ASSIST_POSITION_KINDS];  // each with the lane's %d
    int heading_y;                                      // of the box heading without lane rows
    bool ec1;       // earth pressure, prestress without bond and external, seismic count
    bool footway;   // footway box
    int count_gap;  // from the last box to the first count row
};

// Builds (build 1) or refreshes (build 0) a bridge page. A refresh rebuilds
// and publishes the page only when a rebuild is pending, the lane rows
// change or the choice of bonded prestress changes. A lane count above nine
// is set to nine while the page is built.
void Assist_Bridge_Page(const Assist_Bridge_Layout* layout, Assist_Bridge_Answers_Record* answers, int area, int build);

// G1 load cases of a template.
enum Assist_Bridge_G1 {
    ASSIST_G1_MAIN_GIRDER,  // "Eg Hauptträger"
    ASSIST_G1_PER_GIRDER,   // "Eg (HT %d)" per main girder
    ASSIST_G1_HT            // "Eg (HT)"
};

// Creates the traffic folders and load cases of a template under its action
// "Verkehrslasten".
typedef void (*Assist_Bridge_Traffic_Fct)(const Assist_Bridge_Answers_Record* answers, Einw_Action* traffic);

// The generator of a bridge template: a run with the blocks permanent,
// prestress, settlement, temperature, wind, traffic (always) and
// accidental, then view norm 5. 'ec1' adds earth pressure, prestress without
// bond and external prestress, and seismic load cases.
void Assist_Bridge_Generate(const Assist_Bridge_Answers_Record* answers, bool ec1, Assist_Bridge_G1 g1,
                            Assist_Bridge_Traffic_Fct traffic);

// A bridge-specific folder of the action with its bridge category (0..26)
// under the parent folder (none: directly under the action).
Einw_Folder* Assist_Bridge_Folder(const char* name, Einw_Action* action, int category, Einw_Folder* parent);
// One load case named exactly so (additive).
void Assist_Bridge_Loadcase(Einw_Action* action, Einw_Folder* folder, const char* name);
// Load cases left then right for each field f, named by the two formats with
// (h, f) for each main girder h when 'per_girder' is set, else with (f).
void Assist_Bridge_Left_Right(Einw_Action* action, Einw_Folder* folder, const char* left, const char* right,
                              bool per_girder, const Assist_Bridge_Answers_Record* answers);
