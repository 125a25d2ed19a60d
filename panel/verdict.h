// Whether the result of the last analysis may be stated as a verdict
// ("Alle Nachweise erfüllt", the per cent bars), and why not: a project
// read as damaged (until it is saved), or a panel without any loaded design
// combination (a new or empty project file among them). The output list's
// summary and the utilisation page ask here alike.
#pragma once

struct Panel_Record;

struct Panel_Run_State;

// Why there is no verdict; PANEL_VERDICT_GIVEN when there is one.
inline constexpr int PANEL_VERDICT_GIVEN = 0;
inline constexpr int PANEL_NO_VERDICT_DAMAGED = 1;          // project (or its actions or checks section)
                                                            // read as damaged, not saved since
inline constexpr int PANEL_NO_VERDICT_NO_COMBINATIONS = 2;  // no design combination with loads
inline constexpr int PANEL_NO_VERDICT_EMPTY_FILE = 3;       // the same, from an empty project file
inline constexpr int PANEL_NO_VERDICT_ANNEX_DAMAGED = 4;    // the chosen national annex read as damaged
inline constexpr int PANEL_NO_VERDICT_CATALOGUE_DAMAGED = 5;  // a fastener catalogue file or the checks'
                                                              // factor file read as damaged

// The reason for the panel as it stands (the run's panel, after the analysis or
// Normalise_Panel_Data made its combinations; the project file's state).
// A damaged read goes first (the project file or the actions or checks
// section a host read from it, then the chosen national annex while the
// design follows it, then a fastener catalogue file or the factor file
// "nachweis.val"); then no design combination that is used and carries a
// load.
int Panel_Verdict_Reason(const Panel_Run_State& run);

// The text of a reason, code page 437, in a static buffer; "" for
// PANEL_VERDICT_GIVEN. The damaged read names its line when it is known:
// "Kein Nachweis: Projektdatei beschädigt gelesen, Zeile 7"; a damaged annex
// names its file and line: "Kein Nachweis: nationaler Anhang
// NAD/Deutschland.NAD beschädigt gelesen, Zeile 238"; a damaged section
// "Kein Nachweis: W1_01.inp (EINWIRK-2003) beschädigt gelesen, Zeile 12";
// the factor file "Kein Nachweis: Faktordatei nachweis.val beschädigt
// gelesen, Zeile 5".
const char* Panel_No_Verdict_Text(const Panel_Run_State& run, int reason);

// What the user does about it (code page 437); "" for PANEL_VERDICT_GIVEN.
const char* Panel_No_Verdict_Input(const Panel_Run_State& run, int reason);

// Number of design combinations in use that carry a load.
int Panel_Loaded_Design_Combinations(const Panel_Record& panel);

// 1 when the data the analysis stood on were read whole, so that the list
// and the utilisation page may say "erfüllt" or "nicht erfüllt": a verdict,
// or no verdict only for want of loads. 0 for every reason of data read as
// damaged (the project file, the annex, a catalogue): then no verdict word
// and no per cent bar anywhere.
int Panel_Verdict_Words_Allowed(const Panel_Run_State& run);

// For tests: when the run's verdict_reason_override (run_state.h) is set,
// Panel_Verdict_Reason returns what it returns.
