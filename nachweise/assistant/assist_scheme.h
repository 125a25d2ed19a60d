// The generation scheme that every template of the load-structuring
// assistant follows: one run resets the action and load-case ids, creates
// actions, folders, load-case blocks, alternative groups and imperfections
// strictly in the order the template asks for them, and ends with the
// template's view norm. A constructor that fails (it has said so in its
// message box) stops the run: nothing further is created.
#pragma once
#include "platform/fontcodes.h"

struct Einw_Action;
struct Einw_Folder;

// Room for the lanes of one vehicle class and for crane runways.
inline constexpr int ASSIST_LANE_ROOM = 9;

// The number of load cases of a count answer: c rounded up when c > 0
// (1.2 gives 2, 0.3 gives 1), else 0. Counts beyond what a list can hold
// are bounded to 100000.
int Assist_Count(double answer);
// A count answer of lanes or runways as rows: Assist_Count bounded to the
// room of the answers.
int Assist_Lane_Count(double answer);

// Starts a run: last issued action and load-case ids 0 while their lists are
// empty, group counter 0, numbers from 1 (after the highest number of a
// list that is not empty), the run not stopped.
void Assist_Begin_Run();
// Whether a constructor failed in this run.
bool Assist_Run_Stopped();
// Forgets the last run: group counter and numbers 0, not stopped, as at the
// program's start.
void Assist_Forget_Run();
// An action with the name padded to 24 (or cut), its kind and category,
// open; none when the run is stopped or the constructor failed.
Einw_Action* Assist_Add_Action(const char* name, int kind, int category);
// A folder of the action with the name padded to 31, the type, no parent.
Einw_Folder* Assist_Add_Folder(const char* name, Einw_Action* action, int type);
// Forms the next alternative group with its text (the counter stays at 10
// once it is there) and returns its letter 1..10.
int Assist_Form_Group(const char* text);
// Load cases k = 1 .. count of the action (and folder), each named by
// format with the arguments (first, k) when 'two' is set, else (k); group
// letter 0 means additive (mode 1, letter 1), else mode 2 with that letter.
void Assist_Add_Loadcases(Einw_Action* action, Einw_Folder* folder, int count, const char* format, int first,
                          bool two, int group_letter);
// An action block of the building and steel tables: the action when the
// count answer is above 0, its group when 'group_text' is not none, then its
// load cases named by format with (k).
void Assist_Add_Block(double answer, const char* name, int kind, int category, const char* format,
                      const char* group_text);
// Roof, snow and wind answers of a template, each count with its switch
// "alternativ" (1 at start).
struct Assist_Roof_Snow_Wind {
    double roof = 0;
    int roof_alternative = 1;
    double snow = 0;
    int snow_alternative = 1;
    double wind = 0;
    int wind_alternative = 1;
};
// The blocks "Dachlasten" (category 6), "Schneelasten" (7) and "Windlasten"
// (8), each forming its group when its switch is set.
void Assist_Add_Roof_Snow_Wind(const Assist_Roof_Snow_Wind& answers, const char* roof_group_text);
// Imperfections "Imperfektion (n)" n = 1 .. count.
void Assist_Add_Imperfections(double answer);
// Ends a run: the automatic load-duration classes of the new actions are
// derived from their kind and category, and the view norm is set.
void Assist_End_Run(int view_norm);

// ---- Question pages ------------------------------------------------------------------

inline constexpr int ASSIST_FONT = FONT_STANDARD;
inline constexpr int ASSIST_BOLD = FONT_STANDARD | FONT_FLAG_BOLD;
inline constexpr int ASSIST_PAGE_RIGHT = 276;  // the content's right edge beside the slider

struct Assist_Page_Colours {
    int black, blue, green, red;
};
// Black, blue (0, 0, 220), green (0, 170, 0), red (220, 0, 0).
Assist_Page_Colours Assist_Colours();

// A label at x 60 and, when 'field' is not none, its count field "%3.0f" at
// x 16 on the same row; always editable.
void Assist_Page_Row(int area, int y, const char* label, int font, int colour, double* field,
                     int limit = ASSIST_PAGE_RIGHT);
// A number field in black; always editable.
void Assist_Page_Field(int area, int x, int y, double* field, const char* format);
// The check box "alternativ"; always editable.
void Assist_Page_Switch(int area, int x, int y, int colour, int* state);

// A label of a question page that must end before x 'limit' (content
// pixels): it takes a narrower face where the standard one would cross it.
// The bold flag of 'font' stays. Returns the font used.
int Assist_Label_Font(const char* text, int x, int font, int limit);
int Assist_Page_Label(int area, int x, int y, const char* text, int font, int colour, int limit);

// The two header lines of the question pages at y 25 and 41; the words
// "Anzahl der Lastfälle" are drawn a second time exactly over their place in
// the first line.
void Assist_Page_Header(int area);

// Whether the question pages show the imperfections row: the management
// sheet lets imperfections be added and the library offers some.
bool Assist_Imperfections_Offered();
