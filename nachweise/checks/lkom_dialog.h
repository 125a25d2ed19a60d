// Generation dialog of load collectives: running the generation from the
// dialog with its progress line in the sheet (Esc cancels, the collectives
// found so far stay), the choice of the adoption mode, and taking the
// result into the check (generate now) or into a stored rule.
#pragma once

#include "nachweise/checks/lkom_adopt_sheet.h"
#include "nachweise/factors/checks_records/nchw_model.h"

// A run estimated beyond this many seconds asks before it starts.
inline constexpr double LKOM_CONFIRM_SECONDS = 180.0;

// Asks "Die Generierung untersucht" / "etwa <n> Fälle und dauert
// voraussichtlich" / "<m> Minuten. Trotzdem starten?" (hours from two hours
// on) when `combinations` at `rate` per second take longer than
// LKOM_CONFIRM_SECONDS; "Nein" is the default. 1 to start (also without
// asking), 0 not to.
int Lkom_Confirm_Long_Generation(double combinations, double rate);

// Runs the loaded rule (lkom_genrule.h) from the sheet whose top left corner
// is at left, top: a run estimated beyond LKOM_CONFIRM_SECONDS (the
// combinations it will walk at the rate of the last long run) asks first
// and returns -1 when the answer is no. The progress line stands 20 pixels
// right of the left edge and 385 below the top and shows, for DIN 1055-100
// and Eurocode, the combinations examined out of the expected total and the
// time left; Esc ends the run with what was kept so far; the actions'
// leading flags stay as they were. Afterwards the progress position is back
// to the screen centre, the total to none and the observer to the screen's
// default. Returns N_GENERATED_LKOMS_EXIST.
int Lkom_Dialog_Generate(int left, int top);

// Takes the result of the dialog into the check. Mode 0: without
// Lkom_Keep_Existing the check's collectives are freed; when the holder has
// collectives the edited rule (if any) is freed, the holder's collectives
// are appended to the check's list in their order, take the check and
// raise its count, and all the check's collectives are numbered 1, 2, ...
// in list order; the holder ends empty. Mode 1: without Lkom_Keep_Existing
// the check's collectives are freed, the holder is emptied and the working
// state is stored into the edited rule or a new one. Mode 2 (and a
// cancelled dialog) only empties the holder. Returns the rule that remains
// (mode 1), else none. Without a check only the holder is emptied.
Nchw_Genrule* Lkom_Adopt_Generated(Nchw_Check* check, int mode, Nchw_Genrule* edited);

// The dialog "Generierung von Lastkollektiven" for the rule, or for a new
// rule when none is given (the check: the current check, else the check of
// the current extremisation rule or collective, else the first check whose
// type allows collectives in the current calculation mode). The sheet
// shows the check and the rule's settings; OK (event 2, also Enter) runs
// the generation with the progress line in the sheet and adopts the result
// in the initial adoption mode; break (event 3, also Esc) changes nothing.
// With no check that can take collectives only the message is shown.
// Returns the adoption mode, or -1 for a break or a refusal.
int Lkom_Edit_Generation_Dialog(Nchw_Genrule* rule);
