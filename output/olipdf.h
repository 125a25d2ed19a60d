// The renderer of output lists and plot files: an output list becomes an A4
// PDF (or one page of it as a PNG picture) laid out as a calculation
// document: headings and bookmarks as the PDF outline, paragraphs wrapped to
// the text width of 17 cm with their inline markup, tables in a fixed-width
// font with their rules, graphic blocks drawn from their opcodes inside
// their frames, the layout records (page breaks, reserved space, vertical
// moves, margins). The fill patterns 1..64 of the drawings (0 is opaque
// white) are defined here.
//
// A plot file (output/plotread.h) becomes a page of its own: its title as
// heading and PDF outline entry, its sheet at true size when it fits into
// the text area (else reduced, with a note giving the factor), drawn with
// the same line, area and text drawing as the graphic blocks.
//
// Opcodes that only set a style get these meanings: line kind 4 (1 thin,
// 3 wide), text attribute 8 (not 0: a white ground under the texts), text
// box 23 (a ground of the current filling, a frame); 16 draws nothing.
// Stripe graphics are drawn as bands, each stripe in its own height.
//
// Faults of the list do not stop the rendering: what can be read is drawn,
// and the first fault is reported with its line number.
#pragma once
#include <string>
#include <vector>

#include "output/olireader.h"

struct _cairo;

// Results beside OLI_READ_* (olireader.h).
inline constexpr int OLI_RENDER_OK = 0;
inline constexpr int OLI_RENDER_WARNING = 20;   // drawn, but something was skipped
inline constexpr int OLI_RENDER_NO_OUTPUT = -1; // the PDF or PNG could not be written

struct Oli_Render_Report {
    int pages = 0;
    int code = OLI_RENDER_OK;  // the first fault: OLI_READ_* or OLI_RENDER_WARNING
    int line = 0;              // its line number (from 1), 0 when unknown
    std::string message;       // German, CP437
    std::vector<std::string> warnings;  // every skipped item, "Zeile n: ..." (CP437)
};

// Renders the list file to a PDF (written under a temporary name and renamed
// over the target only when complete). Returns OLI_RENDER_OK, the code of the
// first fault (the PDF holds what could be drawn), or OLI_RENDER_NO_OUTPUT.
int Oli_Render_Pdf(const char* list_path, const char* pdf_path, Oli_Render_Report* report);
int Oli_Render_Document_Pdf(const Oli_Document& document, const char* pdf_path,
                            Oli_Render_Report* report);
// One page (from 1) of the list as a PNG picture at dpi dots per inch.
// OLI_RENDER_NO_OUTPUT also when the list has fewer pages.
int Oli_Render_Png(const char* list_path, int page, double dpi, const char* png_path,
                   Oli_Render_Report* report);
int Oli_Render_Document_Png(const Oli_Document& document, int page, double dpi,
                            const char* png_path, Oli_Render_Report* report);

// A plot file on an A4 page: as a PDF (written like the list's PDF) or as a
// PNG picture at dpi dots per inch. OLI_RENDER_NO_OUTPUT also when the plot
// file cannot be opened (report code OLI_READ_FILE). For a PDF of each plot
// of its own beside it, pass Oli_Pdf_Path(plot_path) (output/oliview.h).
// Plot_Render_Drawing_Png draws a drawing already read.
int Plot_Render_Pdf(const char* plot_path, const char* pdf_path, Oli_Render_Report* report);
int Plot_Render_Png(const char* plot_path, double dpi, const char* png_path, Oli_Render_Report* report);
struct Plot_Drawing;
int Plot_Render_Drawing_Png(const Plot_Drawing& drawing, double dpi, const char* png_path,
                            Oli_Render_Report* report);
// The whole printout in one PDF: the output list (NULL or "": none) and
// after it each plot file in the order given, each on a page of its own.
// Plot files that do not exist are left out without a fault (their drawing
// was not chosen); a plot file that is damaged is drawn as far as it can be
// read and reported like a fault of the list (message with the file name).
// The panel program passes its list and its "%s01.SPF" .. "%s03.SPF" (its
// list holds the same drawings as graphic blocks already; the plot pages
// show them on the plot's own sheet).
// OLI_RENDER_NO_OUTPUT when the list cannot be read, when there is neither a
// list nor a plot, or the PDF cannot be written.
int Oli_Render_With_Plots_Pdf(const char* list_path, const std::vector<std::string>& plot_paths,
                              const char* pdf_path, Oli_Render_Report* report);

// Fills the current path of the cairo context (the path is used up) with
// fill pattern n (0 opaque white, 1..64; others as 0) in the colour: eight
// grey tones of the colour, then hatches at 45, 135 degrees, cross-hatches,
// horizontal and vertical lines, square grids and dots, each in eight
// spacings from 3 to 0.6 mm, drawn on white.
void Oli_Fill_Area(_cairo* cr, int n, double r, double g, double b);
inline constexpr int OLI_FILL_PATTERNS = 64;
// Points of A4 and of the text area.
inline constexpr double OLI_PT_PER_CM = 72.0 / 2.54;
inline constexpr double OLI_PAGE_W = 21.0 * OLI_PT_PER_CM;
inline constexpr double OLI_PAGE_H = 29.7 * OLI_PT_PER_CM;
inline constexpr double OLI_LEFT = 2.0 * OLI_PT_PER_CM;
inline constexpr double OLI_TOP = 2.0 * OLI_PT_PER_CM;
inline constexpr double OLI_TEXT_W = 17.0 * OLI_PT_PER_CM;
inline constexpr double OLI_BOTTOM = 27.0 * OLI_PT_PER_CM;  // lowest text line
