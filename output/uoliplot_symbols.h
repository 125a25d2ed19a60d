// Detail symbols of connections and reinforced parts: fasteners by type
// (nut with washer from the side, hexagons from above, bolt or screw from
// the side, dowel cross) and the annotation of a reinforcement position
// along a line (bar line, area per metre, diameter and spacing, cover, steel
// grade and position number).
#pragma once

// Type 0 / 1 nut with washer facing left / right, 2 hexagon, 3 hexagon with
// an inner hexagon, 4 / 5 bolt or screw from the side with / without the
// tip hook (shank length `length`), 6 / 7 dowel cross with / without a
// leader; any other type only the object and its line width. w is the size
// in model units; the first argument is not read.
void Plot_Fastener_Symbol(int unused, int type, double w, double x, double y, double length);

// Bar diameters (mm) and steel grade names of the reinforcement label.
inline constexpr int PLOT_REBAR_DIAMETER_COUNT = 10;
inline constexpr int PLOT_REBAR_GRADE_COUNT = 3;

// Annotation of a reinforcement position along P1-P2 with the paper size
// factor s: grade index 0 .. 2 ("BSt 220/340", "BSt 420S", "BSt 500S"),
// diameter index 0 .. 9 (6 .. 28 mm), spacing (cm), area (cm² per metre),
// cover (m), a further value v and the position number (none for 0 or
// less). An index outside its table prints "?". Nothing for a line shorter
// than 5 model units.
void Plot_Rebar_Label(double x1, double y1, double x2, double y2, double s, int grade,
                      int diameter, double spacing, double area, double cover, double v,
                      int position);
