// Drawing in widget coordinates: lines, frames, filled boxes, circles,
// arcs, polygons, discs and dimension lines given in model units, mapped
// through one process-wide transform (scale, shift, rotation) to area
// pixels and added as items to Widget_Area. With the default transform
// (no shift, no rotation, scale 1) model units are area pixels.
//
// Mapping of a model point: u = x s - x0, v = y s - y0,
// X = u cos a + v sin a, Y = v cos a - u sin a, each rounded to the nearest
// pixel, halves away from zero. Lines take Widget_Text_Color, filled shapes
// Widget_Background.
#pragma once

// The transform (defaults 0, 0, 0, 1); it stays until set again, so a page
// that changes it sets it back. The scale must not be 0.
void Widget_Set_Transform(double x0, double y0, double angle, double scale);
double Widget_Get_Scale();
// Lines are added only while on is 1 (1 initially); filled shapes and
// dimension lines ignore it.
void Widget_Set_Lines(int on);
// The mapping in place, unrounded / its inverse (a scale of 0 leaves the
// point unchanged).
void Widget_Transform_Point(double* x, double* y);
void Widget_Untransform_Point(double* x, double* y);
// Distance in pixels between the two mapped points (unrounded).
double Widget_Distance(double x1, double y1, double x2, double y2);

void Widget_Add_Line(double x1, double y1, double x2, double y2);
// Four lines around the rectangle of two corners.
void Widget_Add_Frame(double x1, double y1, double x2, double y2);
// A filled rectangle of the two mapped corners.
void Widget_Fill_Rect(double x1, double y1, double x2, double y2);
// 72 lines through the vertices at 0, 5, ..., 355 degrees.
void Widget_Add_Circle(double x, double y, double r);
// Open chain through the points at t1, t1 + 5 degrees, ... while below t2
// (radians); nothing when t2 <= t1. At most 73 points (a full turn) are
// joined: a longer arc stops there.
void Widget_Add_Arc(double x, double y, double r, double t1, double t2);
constexpr int WIDGET_ARC_POINTS_MAX = 73;
// Closed outline of n points; nothing for n < 1.
void Widget_Add_Polygon(int n, const double* xs, const double* ys);
// A disc as centred rectangles (16 for r below 10, 64 from 100, else 32).
void Widget_Fill_Disc(double x, double y, double r);
// A filled polygon: the mapped points are kept (the previous filled polygon
// is replaced) and drawn by Widget_Draw_Polygon at every redraw of the area.
void Widget_Fill_Polygon(int n, const double* xs, const double* ys);
// Drawing callback of that item: the kept polygon moved by (x1, y1), filled
// in Widget_Background.
void Widget_Draw_Polygon(int x1, int y1, int x2, int y2, void* data);
// Dimension line between (x1, y1) and (x2, y2) with extension lines 5
// pixels beyond the line on one side and g model units on the other; the
// modes 0, 1 and 3 first adjust the points for a rotated or shifted
// drawing. Added whatever Widget_Set_Lines says.
void Widget_Add_Dimension(int mode, double x1, double y1, double x2, double y2, double g);
