// Reading a plot file (the drawings "%s01.SPF" .. "%s03.SPF" for the
// plan-editing tool, written by the graphics core) back into a model that
// the renderer draws: the header with title and paper size, the tables of
// colours, pens, line types, fonts, fillings and the coordinate system, and
// the entities (lines, areas of rings with straight and arc edges, texts).
//
// What the tables mean to the renderer: paper lengths are centimetres;
// pen widths, dash lengths, font heights and hatch spacings are paper
// millimetres. A pen row is "pen width colour" (colour 0 is black, 1..N the
// colour table); a line-type row "index pairs flag" and its dash and gap
// lengths; a font row "index «label» 0 flag height width 3 slant 1"; a
// filling row "index angle families" and per family "kind spacing pen flag"
// (kind 0 lines at the angle, kind 1 at right angles to it). A spacing no
// wider than the pen draws the area solid in the pen's colour.
//
// Faults do not stop the reader: what was read before stays in the model,
// skipped entities are listed, and the first fault is reported with its
// line number (codes of olireader.h).
#pragma once
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "output/olireader.h"

struct Plot_Read_Pen {
    double width_mm = 0.25;
    int colour = 0;
};

struct Plot_Read_Font {
    double height_mm = 2.5;
    double slant_deg = 0.0;
};

struct Plot_Read_Hatch {
    int kind = 0;            // 0 lines at the filling's angle, 1 at right angles
    double spacing_mm = 1.0;
    int pen = 0;
};

struct Plot_Read_Filling {
    double angle_deg = 0.0;
    std::vector<Plot_Read_Hatch> families;
};

// One boundary of an area: edge i runs from point i to point i+1 (the last
// back to point 0); bulge 0 is straight, else the radius of a circular arc
// turning left (counter-clockwise) for a positive value.
struct Plot_Read_Ring {
    std::vector<double> xs, ys, bulges;
};

enum Plot_Read_Entity_Kind { PLOT_ENTITY_LINE, PLOT_ENTITY_AREA, PLOT_ENTITY_TEXT };

struct Plot_Read_Entity {
    int kind = PLOT_ENTITY_LINE;
    int line = 0;               // line number of the command (from 1)
    int pen = 0;
    int line_type = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line
    int filling = 0;                          // an area
    std::vector<Plot_Read_Ring> rings;        // the outline, then the holes
    int font = 0;                             // a text
    int alignment = 7;                        // 1..9 as on a keypad
    double angle_deg = 0.0;
    std::string text;                         // CP437
};

struct Plot_Drawing {
    std::string title;                        // CP437
    double paper_w = 0.0, paper_h = 0.0;      // cm
    std::map<int, int> colours;               // index -> 0xRRGGBB
    std::map<int, Plot_Read_Pen> pens;
    std::map<int, std::vector<double>> line_types;  // dash and gap lengths in mm; empty: solid
    std::map<int, Plot_Read_Font> fonts;
    std::map<int, Plot_Read_Filling> fillings;
    bool has_coordinates = false;
    double ratio = 0.0;                       // 100 / paper units per model unit
    double origin_x = 0.0, origin_y = 0.0;    // paper position of the model origin
    std::vector<Plot_Read_Entity> entities;
    std::vector<std::string> warnings;        // skipped items, "Zeile n: ..." (CP437)
};

// Parses a whole plot file. Returns OLI_READ_OK or the code of the first
// fault, described in *error (optional); the model holds what was read.
// A text that is not a plot file at all (first line) reads nothing.
int Plot_Read_Drawing(FILE* file, Plot_Drawing* drawing, Oli_Read_Error* error);
int Plot_Read_Drawing_Text(const char* data, std::size_t size, Plot_Drawing* drawing,
                           Oli_Read_Error* error);
// The title of the plot file's bytes as Plot_Read_Drawing_Text reads it
// (drawing.title: "" for a text that is no plot file), read alone.
std::string Plot_Read_Title_Text(const char* data, std::size_t size);
// The colour of a pen as 0xRRGGBB (black for an unknown pen or colour).
int Plot_Pen_Rgb(const Plot_Drawing& drawing, int pen);
