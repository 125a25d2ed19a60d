// Circle geometry: the lens of two overlapping circles, crossings of a
// circle with lines, segments, rays and polylines, the position of a point
// relative to a circle and the regular polygon of a circle's area.
//
// Crossings are found in the line frame of the line's direction and
// accepted at 5 decimals. Lines of zero length and non-finite values give
// no crossing.
#pragma once

// 1 when the circles (radii r1, r2, centres d apart) overlap or touch,
// with the lens area, its depth across and the common chord (the smaller
// circle's diameter when one lies within the other); 0 when they are apart
// or a value is negative or not finite (all outputs 0).
int Geo_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                       double* chord);
// The lens area alone (0 when apart).
double Geo_Circle_Overlap_Area(double r1, double r2, double d);
// 0: the line misses (outputs untouched); 1: it touches, the point in both
// slots; 2: two crossings, slot 0 the one nearer line point 0 along it.
int Geo_Intersect_Circle_Line(double xc, double yc, double r, const double* line_xs,
                              const double* line_ys, double* out_xs, double* out_ys);
// Crossings (0 to 2) that lie on the segment; a tangent gives 0. With
// with_ends 0 a segment that starts (first crossing) or ends (second
// crossing) on the circle reports none. Slots not filled are (0, 0).
int Geo_Intersect_Circle_Segment_Ends(double xc, double yc, double r, const double* seg_xs,
                                      const double* seg_ys, int with_ends, double* out_xs,
                                      double* out_ys);
int Geo_Intersect_Circle_Segment(double xc, double yc, double r, const double* seg_xs,
                                 const double* seg_ys, double* out_xs, double* out_ys);
// Crossings (0 to 2) on the ray from point 0 through point 1.
int Geo_Intersect_Circle_Ray(double xc, double yc, double r, const double* ray_xs,
                             const double* ray_ys, double* out_xs, double* out_ys);
// Crossings with the edges of the open polyline, edge by edge, into the
// caller's arrays (allocated, grown to hold every crossing, shrunk; freed
// and NULL when there is none). A crossing at a shared vertex can appear
// twice.
int Geo_Intersect_Circle_Polyline(int n, const double* xs, const double* ys, double xc,
                                  double yc, double r, double** out_xs, double** out_ys);
// The same into caller arrays of 11 entries: the scan stops before the next
// edge once 10 or more are stored.
int Geo_Intersect_Circle_Polyline_Max10(int n, const double* xs, const double* ys, double xc,
                                        double yc, double r, double* out_xs, double* out_ys);
// 1 inside, 0 outside (also for non-finite values), 2 on the circle (5
// decimals).
int Geo_Point_In_Circle(double xc, double yc, double r, double x, double y);
// The n vertices of the counter-clockwise regular polygon of area pi*r^2
// centred on (xc, yc), vertex 0 on the +x side. Result 0; nothing is
// written for n < 3.
int Geo_Circle_Equal_Area_Polygon(double r, double xc, double yc, int n, double* out_xs,
                                  double* out_ys);
