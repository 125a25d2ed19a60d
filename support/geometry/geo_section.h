// Cross-section values of a plane polygon: area, perimeter, centroid, first
// and second moments of area about the coordinate axes, and about the
// centroid the principal-axis angle with the equivalent rectangle.
//
// Moments are signed by the orientation (positive counter-clockwise); area
// and perimeter never are. A polygon of fewer than 3 points or with a
// non-finite coordinate gives area, perimeter and moments 0 and a NaN
// centroid; a polygon of zero area has no centroid either (NaN).
#pragma once

#include "support/geometry/geo_polygon.h"

double Geo_Poly_Area(int n, const double* xs, const double* ys);
double Geo_Poly_Perimeter(int n, const double* xs, const double* ys);
// Result 0; the centroid in the outputs.
int Geo_Poly_Centroid(int n, const double* xs, const double* ys, double* xc, double* yc);
Geo_Point Geo_Poly_Centroid_Point(int n, const double* xs, const double* ys);
// S_x = integral of y dA, S_y = integral of x dA.
double Geo_Poly_Static_Moment_X(int n, const double* xs, const double* ys);
double Geo_Poly_Static_Moment_Y(int n, const double* xs, const double* ys);
// I_x = integral of y^2 dA, I_y = of x^2, I_xy = of x*y.
double Geo_Poly_Inertia_X(int n, const double* xs, const double* ys);
double Geo_Poly_Inertia_Y(int n, const double* xs, const double* ys);
double Geo_Poly_Inertia_XY(int n, const double* xs, const double* ys);
// Moves the polygon in place onto its centroid and gives the rectangle of
// the same area whose second moments stand in the ratio of the principal
// moments (width along the principal axis at -angle from x), and the angle
// within +-pi/4. When every axis is principal (I_x = I_y and I_xy = 0 up
// to a relative 1e-10) the angle is 0 and the rectangle a square. Result 0. Without a centroid
// nothing is moved and all three outputs are NaN.
int Geo_Poly_Centroidal_Values(int n, double* xs, double* ys, double* width, double* height,
                               double* angle);
