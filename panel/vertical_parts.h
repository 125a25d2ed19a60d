// The vertical loads of a combination part by part: the line load of each
// load case (split where it changes sign into its lifting and its pressing
// stretch), its edge-rib loads and its inner-rib loads. A part of a
// variable load case may act or not, so every check counts it only where it
// is unfavourable for that check; a load case with a horizontal force acts
// from either side, and from the other side it is its own mirror image
// about the panel's centre. The anchor forces and the sill and stud checks
// take their vertical loads from here.
#pragma once

#include "panel/paneldata.h"

enum Vertical_Part_Kind { VERTICAL_LINE, VERTICAL_EDGE_RIBS, VERTICAL_INNER_RIBS };

struct Vertical_Part {
    Vertical_Part_Kind kind;
    // A part of a variable load case (LF3 .. LF6): counts only where it is
    // unfavourable. Permanent parts and entered combinations always count.
    bool variable;
    // VERTICAL_LINE: the stretch x0 < x1 (cm from the left end rib's axis)
    // with the line load q0 at x0 to q1 at x1 (kN/m), of one sign.
    double x0, x1, q0, q1;
    // VERTICAL_EDGE_RIBS: the load on each edge rib; VERTICAL_INNER_RIBS: on
    // each inner rib (kN).
    double force;
    // VERTICAL_INNER_RIBS of a mirrored load case: the loads stand at the
    // mirror images W - x of the inner ribs' axes, W the panel's axis width
    // (header.panel_width).
    bool mirrored;
};

inline constexpr int VERTICAL_PARTS_MAX = 4 * (PANEL_LOAD_CASES + 1);

struct Vertical_Parts {
    int count = 0;
    Vertical_Part part[VERTICAL_PARTS_MAX];
};

// The load case k (0 .. 5) is variable (LF3 .. LF6) and carries a
// horizontal force: it acts from the left as entered and from the right as
// its mirror image.
bool Load_Case_Acts_From_Both_Sides(const Panel_Record& panel, int k);

// The vertical parts of combination r into *out. by_load_cases: r was
// built from the load cases (its slots and factors name them): each
// variable load case's parts times its factors, and what r holds beyond
// them (the permanent load cases) as one block of parts that always count;
// with mirrored the load cases acting from both sides are taken from the
// right (line-load ends exchanged, inner-rib loads at the mirrored axes). Otherwise, or when r names no load case in
// its slots, r is taken as entered: its own values, parts that always
// count, never mirrored. Parts without load are
// left out. A line load's stretches lie within 0 .. the panel's axis width
// (header.panel_width, cm).
void Combination_Vertical_Parts(const Panel_Record& panel, const Combination_Record& r, bool by_load_cases,
                                bool mirrored, Vertical_Parts* out);

// Whether a check counts the part whose force at the place checked is
// `force`: parts that always count, and variable ones that act in the
// direction the check fears (compression: pressing, force > 0; tension:
// lifting, force < 0).
enum Vertical_Rule { VERTICAL_ALL, VERTICAL_FOR_TENSION, VERTICAL_FOR_COMPRESSION };
bool Vertical_Part_Counts(const Vertical_Part& part, double force, Vertical_Rule rule);
