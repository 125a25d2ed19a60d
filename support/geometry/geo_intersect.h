// Intersections of lines, segments, rays and outlines, all under one
// crossing rule: a line is vertical when its x values differ by less than
// 1e-5 (slope 1e100), slopes closer than 1e-5 are parallel, and range tests
// are made on differences rounded to a fixed number of decimals.
//
// Outlines are polygons with a closed flag (0: open polyline of n-1 edges;
// otherwise n edges, the last back to vertex 0). An open outline needs 2
// points, a closed one 3. Lines or segments of zero length and non-finite
// coordinates give no crossing.
//
// Allocating operations take the addresses of the caller's x and y array
// pointers: the arrays are (re)allocated through Alloc_Or_Exit, grown as
// crossings come, shrunk to the count, or freed (pointers NULL) when nothing
// is found. The result is the count.
#pragma once

// ---- Helpers shared by the geometry files ------------------------------

// v lies between a and b (either order) at digits decimals.
int Geo_Between(double v, double a, double b, int digits);
// The two points are equal at digits decimals.
int Geo_Equal_At(double x1, double y1, double x2, double y2, int digits);

// A line in the slope form of the crossing rule. ok is 0 for a line of
// zero length or with a non-finite coordinate; such a line crosses nothing.
struct Geo_Line_Form {
    int ok;
    int vertical;
    double x, y;  // the first point
    double m;     // slope (1e100 when vertical)
    double t;     // x * m
    double c;     // y - t
};
Geo_Line_Form Geo_Form_Of_Line(double x1, double y1, double x2, double y2);
// The crossing rule for line A against line B: 1 with the crossing, 0 when
// parallel (or one of them unusable, or the crossing is not finite).
int Geo_Cross_Forms(const Geo_Line_Form& a, const Geo_Line_Form& b, double* x, double* y);

// Growing list of crossings in the caller's two arrays.
struct Geo_Point_List {
    double** px;
    double** py;
    int count;
    int cap;
};
// (Re)allocates both arrays to cap entries (at least 1) and empties the list.
void Geo_List_Open(Geo_Point_List* list, double** px, double** py, int cap);
// Appends a point, growing both arrays when they are full.
void Geo_List_Add(Geo_Point_List* list, double x, double y);
// Shrinks both arrays to the count, or frees them when it is 0; returns it.
int Geo_List_Close(Geo_Point_List* list);
// Frees both arrays (when set) and returns 0: the empty result.
int Geo_List_Empty(double** px, double** py);

// ---- Lines and segments ------------------------------------------------

// 0 with the crossing of the lines P1P2 and P3P4; 1 when parallel (or not
// formed), point (0, 0).
int Geo_Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4, double* x, double* y);
// 1 when the crossing lies on both segments (ends included, 5 decimals).
// The crossing is written whenever the lines cross; (0, 0) otherwise.
int Geo_Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* x, double* y);
// 1 when the ray from P1 through P2 meets the segment P3P4.
int Geo_Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x, double* y);
// 1 when the infinite line crosses the segment (8 decimals); 0 when not; 2
// when both are parallel and the segment lies on the line (point (0, 0)).
int Geo_Intersect_Line_Segment(double* x, double* y, const double* line_xs,
                               const double* line_ys, const double* seg_xs,
                               const double* seg_ys);
// 1 when the two parallel segments overlap, with the common part (each
// segment taken as the diagonal of positive slope of its box); else 0 and
// the outputs are left alone.
int Geo_Collinear_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x_from, double* y_from, double* x_to,
                          double* y_to);

// ---- Outlines ------------------------------------------------------------

// Crossings of the infinite line with the outline (edges parallel to the
// line give none); a crossing equal to the one before it at 6 decimals is
// not stored again.
int Geo_Intersect_Line_Polygon(int n, const double* xs, const double* ys, int closed,
                               const double* line_xs, const double* line_ys, double** out_xs,
                               double** out_ys);
// The same into caller arrays of at least 10 entries (5 decimals), at most 10.
int Geo_Intersect_Line_Polygon_Max10(int n, const double* xs, const double* ys, int closed,
                                     const double* line_xs, const double* line_ys,
                                     double* out_xs, double* out_ys);
// Crossings of the segment P1P2 with the outline, in edge order; a vertex
// crossing is stored once per edge. For a closed outline a last crossing
// equal to the first is dropped.
int Geo_Intersect_Segment_Polygon(int n, const double* xs, const double* ys, int closed,
                                  double x1, double y1, double x2, double y2, double** out_xs,
                                  double** out_ys);
// The same into caller arrays of at least 10 entries, at most 10, no drop.
int Geo_Intersect_Segment_Polygon_Max10(int n, const double* xs, const double* ys, int closed,
                                        double x1, double y1, double x2, double y2,
                                        double* out_xs, double* out_ys);
// Crossings between two outlines, edge by edge of A; every crossing found is
// kept, however many there are.
int Geo_Intersect_Polygons(int na, const double* xa, const double* ya, int closed_a, int nb,
                           const double* xb, const double* yb, int closed_b, double** out_xs,
                           double** out_ys);
// Crossings between edges of one outline away from their shared vertices.
int Geo_Count_Self_Intersections(int n, const double* xs, const double* ys, int closed);
