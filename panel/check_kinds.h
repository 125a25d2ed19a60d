// The kinds of check of the panel, one row each: what the analysis runs
// per combination, what the check list and the utilisation page say of it.
// Each kind's chapter in the output list is the list's own row of the same
// code (check_chapters.h), so the analysis links without the list's writer.
// Every place a new kind must touch carries the word CHECK-KIND (the source
// tour lists them); a row left out or one too many fails the build here.
#pragma once

#include "panel/paneldata.h"

struct Panel_Run_State;

// The combination table a check runs over.
enum Check_Table {
    CHECK_TABLE_DESIGN,   // design_table, in the design loop
    CHECK_TABLE_SERVICE,  // service_table, in the serviceability loop
};

struct Panel_Check_Kind {
    int code;           // CHECK_*: its place in the table, the check list and the results
    const char* name;   // the check list's line (utilisation page), code page 437
    Check_Table table;
    // The fastener designs of the combination governing it are the ones the
    // output list prints (results.fastener_results).
    bool keeps_fasteners;
    // Whether the panel has the check.
    bool (*applies)(const Panel_Record& panel);
    // The utilisation of combination (group, record) of its table; keeps the
    // combination's result in the panel's results.
    double (*compute)(Panel_Run_State& run, int group, int record);
    // Empties count entries of its results from (group, first) on.
    void (*clear)(Analysis_Results& results, int group, int first, int count);
    // Whether compute writes every member of its entry of the panel's
    // results whenever the check applies: a stale entry of an earlier run
    // then needs no emptying before it is written again. A kind that leaves
    // a member unwritten (for this panel) answers false, or the list would
    // print an earlier run's figure; NULL counts as false.
    bool (*writes_whole_entry)(const Panel_Record& panel);
    // A spacing or edge-distance fault of the fasteners, or a panel
    // narrower than H/4, fails this check whatever its utilisation: the
    // utilisation page names the rule beside its bar.
    bool failed_by_layout_rules;
};

// CHECK-KIND: the kinds in the order of the check list (row i has code i);
// check_kinds.cpp proves at compile time that every row is in its place.
extern const Panel_Check_Kind Panel_Check_Kinds[PANEL_CHECK_KINDS];

// Whether the panel has the check (CHECK_*): a panel of fewer than three
// ribs has no inner studs; every other check applies (also a number
// outside the table).
bool Panel_Check_Applies(const Panel_Record& panel, int check);
