// The graphics core: the one process-wide drawing state with its two
// targets, the plot file (tables and entities for the plan-editing tool) and
// the graphic stream (opcode lines of a graphic block in an output list);
// opening and closing a plot, the pen, filling, line type, font and layer
// settings, the colour state and its lightening, object brackets, the
// graphic-stream handle, model/paper conversion and the drawn bounds.
//
// Every number the core writes is first rounded to the decimals it is
// printed with (Num_Round), so that no "-0.000000" reaches a file, and is
// written in the C numeric locale. The plot-file entity commands live in
// output/uoliplot_file.h; both share the state of output/uoliplot_state.h.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the state is global and unguarded.
#pragma once
#include <cstdarg>
#include <cstdio>

#include "output/uoliplot_state.h"

// Puts every field back to its value at program start; an open plot file is
// dropped without being closed (for tests that start from a clean state).
void Plot_Reset_State();

// ---- Opening and closing ---------------------------------------------------

// Header writer: writes the header of a plot up to "*EOT" and its empty
// line. offset_x/offset_y are model lengths (-xmin, -ymin), width/height
// paper lengths. Returns PLOT_OK or PLOT_ERR_WRITE.
typedef int (*Plot_Header_Writer)(FILE* file, const char* title, double offset_x,
                                  double offset_y, double width, double height);

// Starts a plot on file (the core closes it in Plot_Close) for the model
// frame (x1, y1)-(x2, y2) at scale (paper units per model unit), sized for
// the rotation (radians): writes the grey (Plot_Open), colour
// (Plot_Open_Colour) or given header, then "*ENTITIES", "-setcoorsys 0" and
// "-setlayer 0", and sets pen, filling, line type and font to 0. The title is
// formatted with printf rules, at most 255 characters. With no file plot
// output is off and nothing is written. A plot still open is closed first.
// A non-finite frame, rotation or scale or a scale <= 0 is refused
// (PLOT_ERR_VALUE): nothing is written and Plot_Close reports the error.
int Plot_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
              double rotation, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
int Plot_Open_Colour(FILE* file, double x1, double y1, double x2, double y2, double scale,
                     double rotation, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
int Plot_Open_With_Header(FILE* file, double x1, double y1, double x2, double y2, double scale,
                          double rotation, const char* title, Plot_Header_Writer header_writer);

// Ends the plot: writes "*EOI" and an empty line and closes the file.
// 0 when there was no plot (nothing is done) and when the plot was written
// whole; otherwise the first error of the plot (PLOT_ERR_WRITE also for a
// failed flush or close, PLOT_ERR_VALUE when an entity was refused). A file
// made by Plot_Create_File replaces its target only when the plot is
// complete (else PLOT_ERR_RENAME when the rename fails); after an error the
// temporary file is removed and the old target stays as it was.
int Plot_Close();

// Opens a new temporary file beside path for writing, to be handed to one of
// the Plot_Open operations; Plot_Close renames it to path when the plot is
// complete. NULL when the file cannot be made. A file made earlier and never
// handed to a plot is closed and removed first.
FILE* Plot_Create_File(const char* path);

// German text of a result of this core ("" for PLOT_OK and unknown codes).
const char* Plot_Error_Text(int code);

// ---- Settings --------------------------------------------------------------
// All clamp their argument; only Plot_Set_Layer writes.

void Plot_Set_Pen(int n);       // < 0 gives 0, else at most 7N+6
void Plot_Set_Filling(int n);   // < 0 gives -1 (no filling), else at most 3N+2
void Plot_Set_Linetype(int n);  // 0 .. 3
void Plot_Set_Font(int n);      // 0 .. 11
// Writes "-setlayer %d" with n clamped to 0 .. 4 (nothing without a plot);
// the layer is not stored.
void Plot_Set_Layer(int n);
void Plot_Set_Fill(int on);
// Graphic stream: " 20  %d" with the index while filling is on, else " 20  0".
void Plot_Write_Fill(int index);
int Plot_Set_Colour_Groups(int on);
int Plot_Get_Colour_Groups();
void Oli_Set_Format_Version(int version);
int Oli_Get_Format_Version();
// true above format version 334: texts and headings are written as
// paragraphs ("#SHOWPARA"), up to it as tables and "#SHOWGRAFIC" headings.
bool Oli_Paragraph_Generation();
void Plot_Set_Dimension_Mode(int bits);
void Plot_Dimension_Alternation_Off();
void Plot_Dimension_Alternation_On();

// ---- Colours ---------------------------------------------------------------
// The stored colours change always; the opcode lines go to the graphic
// stream only, and only while colour groups are on.

void Plot_Set_Line_Colour(int r, int g, int b);            // "50 r g b", lightened
void Plot_Set_Line_Colour_Packed(int c);
void Plot_Set_Line_Lightness(double p);                    // "50" of line_rgb lightened by p
void Plot_Set_Fill_Colour(int r, int g, int b);            // "51 r g b", lightened
void Plot_Set_Fill_Colour_Packed(int c);
// fill_lightness = p; the line colour becomes the fill colour and "50" is
// written for it lightened by the line lightness.
void Plot_Set_Fill_Lightness(double p);
// Lightness (HSL) times 1 + p / 100, in place; a grey stays grey, p = 0
// changes nothing, a lightness of 0 or less gives black, every channel ends
// in 0 .. 255. A non-finite p changes nothing.
void Plot_Lighten_Rgb(int* r, int* g, int* b, double p);
// The packed colour lightened by p (darkened by p) as the nearest palette
// index of the screen (the host's nearest colour, platform/host.h); without
// a screen the nearest of the palette's sixteen standard colours, 0 .. 15.
int Plot_Lighter_Colour_Index(int c, double p);
int Plot_Darker_Colour_Index(int c, double p);
// r | g << 8 | b << 16, each clamped to 0 .. 255.
int Plot_Pack_Rgb(int r, int g, int b);
// Unpacks into the outputs given.
void Plot_Unpack_Rgb(int c, int* r_out, int* g_out, int* b_out);
void Plot_Write_Colour_Group_Begin();  // "61"
void Plot_Write_Colour_Group_Fill();   // "59"
void Plot_Write_Colour_Group_End();    // "60"
// While colour groups are on: colour_index = index; with filling on
// "61", "62 index", "59", " 20  filling", "60"; without it "20 0".
void Plot_Write_Colour_Index_Fill(int index, int filling);

// ---- Object brackets and the graphic-stream handle -------------------------

// " 30" (and " 52" with colour groups); saves pen, filling, line type and
// font while a plot is open, and always the text angle and rotation.
void Plot_Begin_Object();
// " 31" (and " 53"); restores what Plot_Begin_Object saved. No nesting.
void Plot_End_Object();
// " 38 n lengths 0": kind 1 .. 4 a dash pattern, any other kind solid.
void Plot_Set_Dash_Pattern(int kind);
// Saves the graphic-stream handle and sets the new one / restores it (one level).
void Plot_Push_Graphic_File(FILE* file);
void Plot_Pop_Graphic_File();
// Forgets file as graphic stream (current and saved handle) before its
// owner closes it, so that no later primitive writes to a closed document.
// 1 when a handle was cleared, else 0 (also for NULL).
int Plot_Release_Graphic_File(FILE* file);
// printf to the graphic stream in the C numeric locale; 0 and nothing
// written when no stream is set. Numbers should be passed through
// Plot_Print_Value first.
int Plot_Graphic_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- Geometry --------------------------------------------------------------

// The model point turned into the system rotated by angle (radians):
// (x cos a + y sin a, y cos a - x sin a).
void Plot_Rotate_Point(double x, double y, double angle, double* x_out, double* y_out);
// Graphic-stream coordinates of a model point: rotated by the block's
// rotation, times scale_x and scale_y; only the outputs given are written.
void Plot_Model_To_Paper(double x, double y, double* x_out, double* y_out);
// First index i whose scale 1 : denominators[i] fits the needed size into
// the available one (min(avail_w / need_w, avail_h / need_h) > 1 /
// denominators[i]; a needed length <= 0 fits any scale). When none fits (or
// n <= 0) the message output is set to mode 0, the message that the scale
// is too small is logged and -1 is returned.
int Plot_Choose_Scale(double avail_w, double avail_h, double need_w, double need_h, int n,
                      const double* denominators);
// len / scale_x and len / scale_y (0 while a scale is 0, before any block).
void Plot_Paper_To_Model_Length(double len, double* x_out, double* y_out);
// The drawn-bounds box: back to (1e100, 1e100, -1e100, -1e100); grown by n
// model points (non-finite points are skipped); copied into the outputs given.
void Plot_Reset_Bounds();
void Plot_Extend_Bounds(int n, const double* xs, const double* ys);
void Plot_Get_Bounds(double* xmin_out, double* ymin_out, double* xmax_out, double* ymax_out);
