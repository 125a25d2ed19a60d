// The chapter of each check kind in the output list, one row per kind and
// keyed by its code (CHECK_*): the list's half of a kind, whose analysis
// half is its row of check_kinds.h. The analysis never reaches these rows,
// so it links without the list's writer.
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

struct List_Status;
struct Panel_Run_State;

struct Panel_Check_Chapter {
    int code;           // CHECK_*: the kind whose chapter this is
    const char* title;  // the chapter's heading, code page 437
    // The kind takes the vertical loads of a combination part by part (only
    // where they press): its chapter says so.
    bool vertical_parts;
    // k_mod of the kind's result at (group, record) for the governing line
    // of its chapter; NULL when the line names none.
    double (*kmod)(const Analysis_Results& results, int group, int record);
    // The head, from the result at (group, record) of its table, written
    // once, from the first combination printed; and the lines of the
    // combination (group, record), ending in its utilisation line. Both
    // write paragraphs only (the output list captures them to say once what
    // combinations share; check_chapter.h has what the chapters share).
    void (*head)(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
    void (*lines)(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
};

// CHECK-KIND: the chapter of the kind of this code; NULL for a code no
// kind has. check_chapters.cpp proves at compile time that every code of
// the kinds' table has exactly one chapter.
const Panel_Check_Chapter* Panel_Check_Chapter_Of(int code);
