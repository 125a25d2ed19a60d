// Partial material factors gamma_M and modification factors k_mod of the
// panel's sheathings and frame, and the names of the load-duration classes.
//
// Load-duration classes: 0 "ständig", 1 "lang", 2 "mittel", 3 "kurz",
// 4 "sehr kurz", 5 "kurz/sehr kurz", 6 "außergewöhnlich", 7 "Erdbeben",
// 8 "frei".
#pragma once

struct Panel_Record;

struct Panel_Run_State;

// The name of a load-duration class; "undefiniert" for any other code
// (negative codes included). One static buffer, overwritten by every call.
char* Duration_Class_Name(unsigned int code);

// "Nutzungsklasse 1" .. "Nutzungsklasse 3", "undefiniert" for any other class.
const char* Service_Class_Text(unsigned int service_class);

// gamma_M of sheathing 1, of sheathing 2 (only while it is on) and of the
// ribs into panel.gamma_m[0..2]; a free sheathing material takes its
// record's factor. seismic: the annex's factor for accidental situations.
// Empties the connection design's error and hint lists. Returns 0.
int Get_Panel_Material_Factors(Panel_Record& panel, int seismic);

// k_mod of the frame (geometric mean of top chord, bottom chord, outer and
// inner ribs), of sheathing 1 and of sheathing 2 (only while it is on) for
// the duration class of design group 0..5. A member without a k_mod counts
// with 0. Other groups are ignored.
void Set_Group_Kmod(Panel_Run_State& run, int group);

// The memos of one analysis run: the analysis opens them around its
// combinations and closes them after them; the catalogues and the annex do
// not change in between. While open, Set_Group_Kmod answers a repeated
// question from the values it made before within the run, keyed on every
// input it reads (duration class, materials and grades of the frame and the
// sheathings, service classes, sheathing 2 on); a free sheathing material
// is always asked anew. Outside a run every call asks the catalogue.
void Open_Run_Memos(Panel_Run_State& run);
void Close_Run_Memos(Panel_Run_State& run);
// The number of the run now open (each Open_Run_Memos starts a new one),
// 0 outside a run; the key of the catalogue's answers kept within a run
// (Run_Answer, run_state.h).
unsigned int Panel_Run(const Panel_Run_State& run);

// k_mod of the free material of sheathing 0 or 1 in its service class, as
// Mat_Get_Kmod answers a user-defined material: classes 0..4 from the
// record's table, 5 the mean of "kurz" and "sehr kurz" (but "kurz" while an
// EN 1995 annex part is in force whose class-5 switch is clear), 6 and 7
// (accidental, seismic) "sehr kurz". 0 for any other class and for a
// service class outside 1..3.
double Free_Material_Kmod(const Panel_Record& panel, int sheathing, int duration_class);
