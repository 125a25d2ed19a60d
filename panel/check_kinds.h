// The kinds of check of the panel, one row each: what the analysis runs
// per combination, what the check list, the utilisation page and the
// output list's chapters say of it. A new kind is a row here and its
// compute function.
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

struct List_Status;
struct Panel_Run_State;

// The combination table a check runs over.
enum Check_Table {
    CHECK_TABLE_DESIGN,   // design_table, in the design loop
    CHECK_TABLE_SERVICE,  // service_table, in the serviceability loop
};

struct Panel_Check_Kind {
    int code;           // CHECK_*: its place in the table, the check list and the results
    const char* name;   // the check list's line (utilisation page), code page 437
    const char* title;  // the heading of its chapter in the output list, code page 437
    Check_Table table;
    // It takes the vertical loads of a combination part by part (only where
    // they press): its chapter says so.
    bool vertical_parts;
    // The fastener designs of the combination governing it are the ones the
    // output list prints (results.fastener_results).
    bool keeps_fasteners;
    // Whether the panel has the check.
    bool (*applies)(const Panel_Record& panel);
    // The utilisation of combination (group, record) of its table; keeps the
    // combination's result in the panel's results.
    double (*compute)(Panel_Run_State& run, int group, int record);
    // k_mod of its result at (group, record) for the governing line of its
    // chapter; NULL when the line names none.
    double (*kmod)(const Analysis_Results& results, int group, int record);
    // Empties count entries of its results from (group, first) on.
    void (*clear)(Analysis_Results& results, int group, int first, int count);
    // Its chapter in the output list (check_chapter.h has what the chapters
    // share): the head, from the result at (group, record) of its table,
    // written once, from the first combination printed; and the lines of
    // the combination (group, record), ending in its utilisation line.
    // Both write paragraphs only (the output list captures them to say
    // once what combinations share).
    void (*chapter_head)(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
    void (*chapter_lines)(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
    // A spacing or edge-distance fault of the fasteners, or a panel
    // narrower than H/4, fails this check whatever its utilisation: the
    // utilisation page names the rule beside its bar.
    bool failed_by_layout_rules;
};

// The kinds in the order of the check list (row i has code i).
extern const Panel_Check_Kind Panel_Check_Kinds[PANEL_CHECK_KINDS];

// Whether the panel has the check (CHECK_*): a panel of fewer than three
// ribs has no inner studs; every other check applies (also a number
// outside the table).
bool Panel_Check_Applies(const Panel_Record& panel, int check);
