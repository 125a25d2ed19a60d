// Area questions about polygons: point in polygon, length of an outline
// inside a polygon, sampled common area of two polygons, and the part of a
// polygon on the left of a directed line.
//
// Polygons are closed and need 3 points; fewer points or a non-finite
// coordinate give the neutral result (outside, length 0, area 0).
#pragma once

// 0 outside, 1 inside, 2 on the boundary (within 1e-5 of an edge or a
// vertex).
int Geo_Point_In_Polygon(int n, const double* xs, const double* ys, double x, double y);
// Length of the closed outline A (walked from its last vertex to vertex 0
// first) that lies inside polygon B or on its boundary.
double Geo_Length_Inside_Polygon(int na, const double* xa, const double* ya, int nb,
                                 const double* xb, const double* yb);
// Common area of A and B sampled on a grid of at most 100 x 200 cells over
// their joint bounding box, with the extent of the cells hit (-2e100 when
// none). 1 when the area is larger than 0, else 0.
int Geo_Overlap_Area_Sampled(int na, const double* xa, const double* ya, int nb,
                             const double* xb, const double* yb, double* area, double* width,
                             double* height);
// The sampled common area, or 0.
double Geo_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                        const double* yb);
// Keeps the part of the polygon on the left of the line from point 0 to
// point 1: the vertices clearly left of it (4 decimals) and the crossings
// of the edges with it, in order, into the caller's arrays ((re)allocated,
// grown to hold them all, not shrunk), with their number in count. 1 when
// the line crosses an edge, else 0. Unusable input: count 0, result 0,
// arrays untouched.
int Geo_Clip_Polygon_By_Line(int n, const double* xs, const double* ys, const double* line_xs,
                             const double* line_ys, int* count, double** out_xs,
                             double** out_ys);
