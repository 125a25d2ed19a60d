// Constructions that change the size of an outline, in place: scaling and
// growing about the centroid, pushing vertices out along their bisectors,
// and the parallel offset of a polyline or polygon.
//
// The operations about the centroid leave a polygon without one (fewer than
// 3 points, zero area, non-finite coordinates) unchanged.
#pragma once

// Result 0; every vertex v becomes c + factor*(v - c), c the centroid.
int Geo_Scale_About_Centroid(int n, double* xs, double* ys, double factor);
// Result 0; every coordinate more than half a unit of the 4th decimal from
// the centroid's moves away from it by dx (x) or dy (y).
int Geo_Grow_About_Centroid(int n, double* xs, double* ys, double dx, double dy);
// Result 0; every vertex moves by |d| along the bisector of its corner, to
// the outside.
int Geo_Offset_Vertices(int n, double* xs, double* ys, double d);
// Parallel offset in place by d to the left of the direction of travel;
// n > 0 is an open polyline of n vertices, n < 0 a closed polygon of |n|.
// The vertices become the crossings of neighbouring moved edges (parallel
// neighbours: the midpoint). Counts -1 to 1 and beyond +-99, and
// non-finite values, leave the points unchanged.
void Geo_Offset_Polyline(double* xs, double* ys, int n, double d);
