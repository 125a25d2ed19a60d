// Capacity and stiffness of the fasteners that join each sheathing to the
// frame: one connection design per sheathing and frame member (outer ribs,
// inner ribs, top chord, bottom chord), scaled by the number of fastener
// rows, and the spacing and edge-distance rules of each sheathing.
// While an analysis runs, each distinct design is made once: a memo keyed
// by the whole connection record serves the repeats of later combinations.
#pragma once

struct Panel_Record;

#include "connections/vm_records.h"

// Frame members of Analysis_Results::connection_results[s][member].
inline constexpr int MEMBER_OUTER_RIBS = 0;
inline constexpr int MEMBER_INNER_RIBS = 1;
inline constexpr int MEMBER_TOP_CHORD = 2;
inline constexpr int MEMBER_BOTTOM_CHORD = 3;

struct Panel_Run_State;

// Fills the connection of sheathing s (member 1) with frame member `member`
// (member 2, MEMBER_*) of the panel for the load-duration class; seismic
// selects the γ_M of accidental situations for the frame member. Also
// stores that γ_M into panel.gamma_m[2].
void Fill_Panel_Connection(Panel_Record& panel, Vm_Connection* connection, int s, int duration_class, int member,
                           int seismic);

// Designs the four connections of each sheathing in use into
// the run's panel (results.connection_results); F_v,Rk, F_v,Rd and K_ser then hold
// the values of one fastener position across all rows; each result's
// required_spacing is the a1 the spacing rules ask (Judge_Sheathing_Spacings)
// and results.spacing_fault the first problem of the rules.
// Returns 0, 74 when a spacing or edge-distance rule fails on a member, or
// the design's error code; the last member that reported anything wins.
// While the memo is open, the designs of one duration class and seismic
// flag are served whole (results, spacing fault, code, code lists and the
// γ_M it leaves in the panel's gamma_m[2]) when the inputs they are made of
// are byte for byte those of the first and the code lists start empty.
// The design called is the run's (run.fastener_memo.design,
// Vm_Design_Connection unless a test points it at one with fixed results).
int Compute_Sheathing_Fastener_Capacity(Panel_Run_State& run, int duration_class, int seismic);

// Grows whenever Compute_Sheathing_Fastener_Capacity writes
// connection_results anew; the same number means they hold what they held.
// It counts over the whole process and keeps growing across resets of the
// run.
unsigned int Fastener_Results_Generation();

// The memo of one analysis (run.fastener_memo): Open_Fastener_Memo empties
// it and lets Compute_Sheathing_Fastener_Capacity serve a design whose
// connection record, design function and national annex equal one made
// since; a served design gives the result and return code of the first one
// and leaves the code lists of the connection library as that design left
// them. Close_Fastener_Memo empties it again; outside an open memo every
// call designs anew. The analysis opens it before its combinations and
// closes it after them, so no result outlives the analysis. The design
// must depend only on those three and either leave the code lists alone or
// empty their counts before it pushes (Vm_Design_Connection does). With
// run.fastener_memo.enabled false an open memo designs every time (for
// comparisons). A fresh run record holds the memo as at the program's
// start: closed, empty, no design counted, the real design, enabled.
void Open_Fastener_Memo(Panel_Run_State& run);
void Close_Fastener_Memo(Panel_Run_State& run);
// Designs made and designs served since the memo was last opened (they
// stay readable after it is closed).
int Fastener_Memo_Designs(const Panel_Run_State& run);
int Fastener_Memo_Hits(const Panel_Run_State& run);
