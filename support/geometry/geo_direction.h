// Directions of lines and what is built on them: the library's two angle
// conventions, angle between and mean of two directions, points along a
// line, offset segments, projections and point-line distances.
//
// A line runs from P1 = (x1, y1) to P2 = (x2, y2); it is vertical when
// -1e-5 < x2 - x1 < 1e-5. Its frame has theta = Geo_Line_Angle(P1, P2),
// u = x cos theta + y sin theta along it and v = y cos theta - x sin theta
// across it (v grows to the left). A zero-length line points at 3*pi/2.
#pragma once

// Direction of P1 -> P2 in (-pi/2, 3*pi/2).
double Geo_Line_Angle(double x1, double y1, double x2, double y2);
// Direction of P1 -> P2 in [0, 2*pi).
double Geo_Line_Angle_2Pi(double x1, double y1, double x2, double y2);
// Angle in [0, pi] between P1 -> P2 and P3 -> P4; NaN when one of them has
// zero length.
double Geo_Angle_Between(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4);
// Mean direction of a and b in degrees: negative values are raised by whole
// turns (360 and more are not reduced); when the two lie more than 180
// apart the mean bisects the smaller angle. NaN for non-finite input.
double Geo_Mean_Angle_Deg(double a, double b);
// The same in radians.
double Geo_Mean_Angle_Rad(double a, double b);
// x raised by whole turns while it is negative at 4 decimals; NaN stays NaN,
// -infinity gives NaN.
double Geo_Make_Angle_Nonnegative(double x);
// The point at distance d from P1 (from_end 0) or from P2, along P1 -> P2.
void Geo_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                          double* x, double* y);
// The point at d from P1 (d > 0) or back from P2 (d <= 0) on the line
// through P1 and P2; result 1 when |d| exceeds the length of P1P2, else 0.
int Geo_Point_On_Segment(double x1, double y1, double x2, double y2, double d, double* x,
                         double* y);
// 1 when (x, y) lies on the line through P1 and P2 at digits decimals
// (compared in y; a vertical line holds no point of finite y).
int Geo_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                      int digits);
// Moves both end points by d across the segment (d > 0: to its left).
void Geo_Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d);
// Replaces every point by its orthogonal projection onto the line P1 P2.
void Geo_Project_On_Line(int n, double* xs, double* ys, double x1, double y1, double x2,
                         double y2);
// Perpendicular distance (>= 0) of (x, y) from the line through P1 and P2.
double Geo_Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2);
