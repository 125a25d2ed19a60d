// What the renderer's files share and nothing outside them sees (the
// program's interface is olipdf.h): the constants of the page, the state a
// rendering carries from page to page (Renderer), the places its layout can
// start again from, and the functions each file offers the others, grouped
// by the file that defines them. The files and how they stand:
//
//   olipdf_faces.cpp     the fonts' faces (FreeType, cairo) and their set-up
//   olipdf_page.cpp      the flow of the blocks over the pages: text,
//                        paragraphs, tables, headings, header and footer
//   olipdf_graphics.cpp  graphic blocks, pictures, fill patterns, plot pages
//   olipdf_image.cpp     page pictures and PNG pages, their surfaces' memory,
//                        the reading of a printout
//   olipdf_worker.cpp    the printout laid out step by step and the PDF job
//                        a worker thread draws (its head lists the threads)
//   olipdf.cpp           the entry points that read a file and render it
//
// Each file keeps its own state (faces, locks, threads, spare memory)
// static and reaches another file's only through the functions below.
#pragma once
#include <cairo-pdf.h>
#include <cairo.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "output/olimarkup.h"
#include "output/olipdf.h"
#include "output/olireader.h"
#include "output/plotread.h"

namespace olipdf {

// The two families of the renderer's fonts (olipdf_faces.cpp opens them).
constexpr const char* SANS = "DejaVu Sans";
constexpr const char* MONO = "DejaVu Sans Mono";

constexpr double CM = OLI_PT_PER_CM;
constexpr double MONO_ADVANCE = 0.6021;  // advance of DejaVu Sans Mono per point of size
constexpr double SANS_AVERAGE = 0.50;    // mean advance of running DejaVu Sans text

// Page positions and lengths are held to a range cairo draws safely (a
// stray value of a damaged file must not stop the rest of the document).
constexpr double MAX_PT = 2000.0;
// Largest magnitude of a whole-number operand (style, pattern, count).
constexpr int OLI_MAX_STYLE = 1000000;

// Characters per line of the text kinds 0..10; any other kind 96.
constexpr int CHARS_PER_LINE[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

// ---- Renderer state -------------------------------------------------------

struct Margins {
    double left = 0.0, right = 0.0;  // points inside the text area
};

// Where the layout stands: everything the pages after it depend on.
struct Flow_State {
    int page = 1;               // current page (from 1)
    double y = OLI_TOP;         // next free position on the page
    bool page_used = false;     // something was drawn on the page
    Margins margins;
    std::vector<Margins> margin_stack;
    double slots[10] = {};
    int slot_pages[10] = {};
    // Columns: after a return to a stored position, blocks stand beside what
    // was written below that position; the lowest of the columns so far.
    bool columns = false;
    double column_bottom = 0.0;
    // Bottom of the last line of text drawn on the page: a move up ends there.
    double ink_bottom = 0.0;
    // The last line of a paragraph drawn (its page, baseline, bottom and the
    // right end of its ink), and a move up that asked to go into it: the
    // next line stands beside it, on its baseline, when it begins right of
    // that ink and nothing else came between (a mark in the right margin).
    int line_page = 0;
    double line_baseline = 0.0, line_bottom = 0.0, line_right = 0.0, line_height = 0.0;
    bool beside = false;
    double beside_y = 0.0;
    std::string entry;          // contents entry in effect (CP437, plain)
    std::string page_entry;     // the one the page's header shows
};

// A place where the layout can start again: a block (the plots count on
// after the blocks), inside it a paragraph and its line, a body row of a
// table or a band of a stripe graphic, with the state there.
struct Page_Start {
    std::size_t block = 0;
    std::size_t part = 0;       // paragraph, body row or band (0: the block's start)
    std::size_t line = 0;       // line of the paragraph
    double local = 0.0;         // the table's top on its page; the graphic's scale
    bool break_pending = false; // a page break waits for the block
    Flow_State state;
};

// What the layout of a table needs of all its rows, found once per table:
// its longest row (characters) and, per character column, whether some row
// shows a glyph there.
struct Table_Facts {
    int longest = 1;  // at least 1
    int widest = 0;   // 0 for a table without text
    std::vector<char> written;
};
using Table_Facts_Memo = std::map<const Oli_Table_Block*, Table_Facts>;

struct Renderer : Flow_State {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool pdf = true;
    int target_page = 0;        // PNG: the page written (from 1)
    double dpi = 72.0;
    std::string png_path;       // PNG: the file written ("" none)
    std::vector<std::uint32_t>* picture = nullptr;  // or the page's pixels (0xRRGGBB)
    int picture_w = 0, picture_h = 0;
    bool picture_copy = true;   // the pixels copied into picture, else only pointed at
    const std::uint32_t* picture_data = nullptr;
    int picture_stride = 0;     // pixels
    int picture_rows = 0;       // only the rows [0, picture_rows) of the page drawn (0: all)
    bool stop_after_target = false;  // a picture whose page count is not wanted
    int layout_until = 0;       // a layout pass that stops once this page is done (0: none)
    // A list read only in part: the blocks from this one on are not to be
    // laid out yet (those before it have all they look ahead to); reaching
    // it stops the pass (starved).
    std::size_t block_limit = SIZE_MAX;
    bool starved = false;
    bool png_written = false;
    bool png_failed = false;
    // PDF: the drawing elements of the page so far (cairo's output of the
    // page at its end takes the longer the more there are).
    std::size_t page_elements = 0;
    std::vector<int> outline;   // open bookmark levels (outline ids)
    // The outline entry of the current contents entry: the bookmarks and
    // plots after it stand below it (the root before the first entry).
    int outline_base = CAIRO_PDF_OUTLINE_ROOT;
    int total_pages = 0;        // pages of the whole document (0: not known)
    Oli_Render_Report* report = nullptr;
    // Laying out: the last place to start again from, and for each page
    // the place its layout starts from (starts[p - 1] for page p).
    std::vector<Page_Start>* starts = nullptr;
    Page_Start last;
    // Drawing from a kept page start (NULL: from the beginning); inside the
    // first block, the part to begin with until that block has taken it.
    const Page_Start* from = nullptr;
    const Page_Start* at = nullptr;
    // The tables' facts: the printout's, kept from picture to picture, or
    // the renderer's own.
    Table_Facts_Memo own_facts;
    Table_Facts_Memo* facts = &own_facts;
    // Heights of short paragraph blocks measured in this pass (the headings
    // ahead of a drawing or a table are measured from each block before
    // them): the width they were measured at and their height.
    std::map<const Oli_Block*, std::pair<double, double>> heading_heights;
    // Set by another thread: the drawing stops where it stands.
    const std::atomic<bool>* cancel = nullptr;
};

struct Text_Style {
    const char* face = SANS;
    double size = 10.0;
    bool italic = false;
};

// A piece of a laid-out line.
struct Piece {
    int kind = OLI_SPAN_TEXT;  // OLI_SPAN_TEXT, OLI_SPAN_LINE, OLI_SPAN_RECT
    unsigned attributes = 0;
    std::string utf8;
    double x = 0.0, width = 0.0;
    bool space = false;        // a blank between words
    Oli_Span object;
};

// A plot file read for a page of its own.
struct Plot_Item {
    std::string name;  // file name without its folder
    Plot_Drawing drawing;
};

// Beyond the page, what an image rendering may be given: the page starts
// to keep while laying out (page 0), the kept start to draw the page from,
// and a surface of an earlier picture to draw on again (kept there for the
// next one).
struct Image_Job {
    std::vector<Page_Start>* keep_starts = nullptr;
    const Page_Start* from = nullptr;
    cairo_surface_t** surface = nullptr;
    Table_Facts_Memo* facts = nullptr;  // the tables' facts to use and keep
    Oli_Page_Picture* view = nullptr;   // the picture told where the pixels are (copied or not)
    std::size_t block_limit = SIZE_MAX;  // the first block not read far enough (Renderer)
};

// ---- olipdf_faces.cpp -----------------------------------------------------

// Makes the face of the family (SANS or MONO) in the style the context's
// font (the system's font of the family when the face's file is missing).
void Use_Face(cairo_t* cr, const char* family, bool italic, bool bold);
// Says in the report which font files are missing (once per rendering).
void Report_Missing_Faces(Oli_Render_Report* report);
// Whoever renders first: the set-up is done before its text is measured.
void Fonts_Ready();
// From Begin to End the calling thread renders with the PDF worker's faces
// (a FreeType library and faces of their own, never the screen's); one
// thread at a time, a second one waits at Begin.
void Worker_Faces_Begin();
void Worker_Faces_End();

// ---- olipdf_page.cpp ------------------------------------------------------

// The value held to the range cairo draws safely (NaN gives 0).
double Page_Pt(double v);
// Characters per line of the text kind, and the font size of its running text.
int Chars_Per_Line(int kind);
double Sans_Size(int kind);

// Notes the place as the last one to start again from (only while the
// page starts are being kept).
void Mark(Renderer& r, std::size_t block, std::size_t part, std::size_t line, double local,
          bool break_pending = false);
// The part of the block to start with (0, 0 for the whole block); the
// kept start is taken.
void Take_Start(Renderer& r, std::size_t* part, std::size_t* line, double* local);
// A warning of the line into the rendering's report.
void Warn(Renderer& r, int line, const std::string& text);
// Left edge and width of the text between the margins in effect.
double Left(const Renderer& r);
double Width(const Renderer& r);
// The CP437 text without its markup, as UTF-8.
std::string Plain_Text(const std::string& cp437_text);
// True when the rendering has passed the page it was asked for.
bool Past_Target(const Renderer& r);
// The rows of the picture's surface that the page is drawn into set white.
void White_Rows(Renderer& r);
// Room for height points below y; a new page when it does not fit (unless
// the page is still empty).
void Need(Renderer& r, double height);
// Ends the page and begins the next.
void New_Page(Renderer& r);
// The style's face at its size (smaller for indices and exponents) as the
// context's font; the size chosen in size_out.
void Select(cairo_t* cr, const Text_Style& style, unsigned attributes, double* size_out);
// The baseline shift of indices and exponents.
double Rise(const Text_Style& style, unsigned attributes);
// The advance of the UTF-8 text in the style (measured once per context).
double Advance(cairo_t* cr, const Text_Style& style, unsigned attributes, const std::string& utf8);
// The spans as pieces of a line, measured.
std::vector<Piece> Pieces(cairo_t* cr, const Text_Style& style, const std::vector<Oli_Span>& spans);
// A caption of the group (0, 1 bold and larger, 2 in the size of small text).
void Caption(Renderer& r, const std::string& text, int group);
// The list (none: NULL) and the plots after it, each plot on a page of its
// own; from the beginning, or from the kept page start r.from.
void Render_All(Renderer& r, const Oli_Document* document, const std::vector<Plot_Item>& plots);
// A reading fault into the report.
void Take_Read_Error(const Oli_Read_Error& error, Oli_Render_Report* report);
// Reads the list from its file; false (said in the report) when it cannot be opened.
bool Read_List(const char* path, Oli_Document* document, Oli_Render_Report* report);
// The report's code (OLI_RENDER_OK without a report).
int Finish_Code(const Oli_Render_Report* report);

// ---- olipdf_graphics.cpp --------------------------------------------------

// Points per frame unit of a graphic block in the room left on the page (0
// for a frame without size).
double Graphic_Scale(const Renderer& r, const Oli_Block& block, double room);
// A graphic block in its frame (a stripe graphic in bands).
void Graphic(Renderer& r, const Oli_Block& block, std::size_t index);
// The first fault of the rendering (a plot's faults name its file).
void Take_Fault(Oli_Render_Report* report, int code, int line, const std::string& message);
// A plot on a page of its own.
void Plot_Page(Renderer& r, const Plot_Item& item);
// Reads the plot file into plots (a file missing is passed over when
// missing_ok); false when it cannot be read (said in the report).
bool Read_Plot(const std::string& path, bool missing_ok, std::vector<Plot_Item>* plots,
               Oli_Render_Report* report);

// ---- olipdf_image.cpp -----------------------------------------------------

// Keeps the surface of a printout freed for the next one (the one kept
// before is freed).
void Keep_Spare_Surface(cairo_surface_t* surface);
// Makes the whole memory of a picture surface present on a thread of its
// own (the surface's memory mapped for it, Page_Surface; nothing for one
// of cairo's own): a page drawn whole later does not wait for the system
// to give its lower rows. The memory is unmapped only after that thread.
void Prepare_Whole_Surface(cairo_surface_t* surface);
// Page (from 1) as a PNG file or into the picture; page 0 draws nothing and
// only counts the pages (report->pages). total is the document's page count
// for the footer (0: counted here first; below 0: not known yet).
int Render_Image(const Oli_Document* document, const std::vector<Plot_Item>& plots, int page, double dpi,
                 const char* png_path, std::vector<std::uint32_t>* picture, int* picture_w, int* picture_h,
                 int total, Oli_Render_Report* report, const Image_Job& job = Image_Job());
// Pages of the document as the PDF lays it out (a layout pass that draws nothing).
int Count_Pdf_Pages(const Oli_Document* document, const std::vector<Plot_Item>& plots);
// The page (from 1) as a PNG file.
int Render_Png(const Oli_Document* document, const std::vector<Plot_Item>& plots, int page, double dpi,
               const char* png_path, Oli_Render_Report* report);
// The words of a title without markup, and whether two titles name the
// same drawing (their first and last words).
std::vector<std::string> Title_Words(const std::string& cp437_text);
bool Same_Drawing(const std::vector<std::string>& a, const std::vector<std::string>& b);
// Takes out of the list each drawing that a plot shows on a page of its own.
void Drop_Plotted_Drawings(Oli_Document* document, const std::vector<Plot_Item>& plots);
// The list (none: NULL or "") and its plots read for one printout.
bool Read_Printout(const char* list_path, const std::vector<std::string>& plot_paths, Oli_Document* document,
                   bool* have_list, std::vector<Plot_Item>* plots, Oli_Render_Report* report);

// ---- olipdf_worker.cpp ----------------------------------------------------

// The document and plots drawn whole into the PDF (total: the pages as laid
// out already, 0: counted here).
int Render_Pdf(const Oli_Document* document, const std::vector<Plot_Item>& plots, const char* pdf_path,
               const char* title, Oli_Render_Report* report, int total = 0);

}  // namespace olipdf
