// Base of the plane geometry library: the polygon convention, orientation,
// world <-> local transforms (also rounded to device pixels), bounding box,
// extent in a direction, rectangle corners and two vertex clean-ups.
//
// A polygon is a count n and two caller-owned arrays xs[n], ys[n]; it is
// closed implicitly (the edge n-1 -> 0 belongs to it, the first vertex is
// never repeated). Angles are radians, counter-clockwise from +x. No
// operation keeps state or reports an error.
#pragma once

struct Geo_Point {
    double x;
    double y;
};

// 1 when every coordinate of the n points is finite (also for n <= 0 or
// missing arrays with n <= 0); 0 when one is NaN or infinite, or an array
// is missing for n > 0.
int Geo_All_Finite(int n, const double* xs, const double* ys);
// true for a polygon of at least 3 points, both arrays given and every
// coordinate finite.
bool Geo_Usable_Polygon(int n, const double* xs, const double* ys);

// Reverses the vertex order in place when the signed area has the other
// sign than wanted (lowest bit of positive: 1 counter-clockwise, 0
// clockwise). Zero area is never reversed; the new vertex 0 is the old n-1.
void Geo_Orient_Polygon(int n, double* xs, double* ys, int positive);
void Geo_Orient_Positive(int n, double* xs, double* ys);
void Geo_Orient_Negative(int n, double* xs, double* ys);
// Copies (x, c - y) into the outputs and makes the copy counter-clockwise.
void Geo_Orient_Polygon_Flipped(int n, const double* xs, const double* ys, double c,
                                double* out_xs, double* out_ys);

// World to local in place: origin (x0, y0), local x axis at angle, scale.
void Geo_Transform_To_Local(double* xs, double* ys, int n, double x0, double y0,
                            double angle, double scale);
// Local to world in place, the inverse of Geo_Transform_To_Local (scale != 0).
void Geo_Transform_To_Global(double* xs, double* ys, int n, double x0, double y0,
                             double angle, double scale);
// Geo_Transform_To_Local in place, then every coordinate rounded half away
// from zero into the int arrays. Values beyond the int range are held at
// its ends; a NaN gives 0.
void Geo_Transform_To_Local_Int(double* xs, double* ys, int n, double x0, double y0,
                                double angle, double scale, int* ixs, int* iys);

// Axis-parallel box; n <= 0 leaves (1e100, 1e100, -1e100, -1e100). Result 0.
int Geo_Bounding_Box(int n, const double* xs, const double* ys, double* minx, double* miny,
                     double* maxx, double* maxy);
// Extent of the points along the direction angle; 2e100 for n <= 0.
double Geo_Width_In_Direction(int n, const double* xs, const double* ys, double angle);
// Corners of the axis-parallel rectangle centred on (xc, yc), counter-
// clockwise from the lower left.
void Geo_Rect_Corners(double width, double height, double xc, double yc, double* xs,
                      double* ys);
// 2*b - a: a mirrored at b.
double Geo_Mirror_Value(double a, double b);
// Keeps the vertices that do not turn right (decided on the input), moved
// to the front in their order; returns their count.
int Geo_Drop_Right_Turns(int n, double* xs, double* ys);
// Drops every vertex equal to its successor at 5 decimals (the last one is
// compared with vertex 0); returns the count left.
int Geo_Drop_Duplicate_Vertices(int n, double* xs, double* ys);
