// Load pictures: uniform and trapezoidal line loads as rows of downward
// arrows with outline and blanked label, and member loads drawn along a
// member from two end values (arrows along it, horizontal, vertical or at
// right angles to it). Load heights are model units, text heights paper cm.
#pragma once

// One arrow per 0.2 cm of paper (at least two intervals); nothing when the
// segment is vertical (|x2 - x1| < 0.00001).
void Plot_Uniform_Load(double x1, double y1, double x2, double y2, double q, double text_height,
                       const char* text);
// One arrow per 2 cm of paper (at least two intervals), heights from q1 to
// q2 (negated in blocks whose y axis runs down); nothing when vertical.
void Plot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                         double text_height, const char* text);
// Arrows of the segment length along the member, one per 300 units; the row
// stops at a station without load when q2 is 0.
void Plot_Member_Load_Axial(double x1, double y1, double x2, double y2, double q1, double q2);
// Arrows onto the member (one interval per 200 units) from a load line.
void Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1,
                                 double q2);
void Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
