// The renderer of output lists and plot files: an output list becomes an A4
// PDF (or one page of it as a PNG picture) laid out as a calculation
// document: headings and bookmarks as the PDF outline, paragraphs wrapped to
// the text width of 17 cm with their inline markup (a heading never left at
// a page foot without the first lines of the table or text it heads),
// tables in a fixed-width font with their rules (each a character clear of
// the cells' text where the rows leave room), graphic blocks drawn from
// their opcodes inside their frames, the layout records (page breaks,
// reserved space, vertical moves, margins). The fill patterns 1..64 of the
// drawings (0 is opaque white) are defined here.
//
// Every page, the plots' pages among them, carries a header line with the
// contents entry in effect (the position and its title; cut with "…" when
// longer than the text width; none before the first entry) and the footer
// "Seite n von m", m the pages of the whole document; both stand in the
// margins, clear of the text area. A contents entry is an outline entry at
// the top level; the bookmarks and plots after it stand below it.
//
// A plot file (output/plotread.h) becomes a page of its own: its title as
// heading and PDF outline entry, its sheet at true size when it fits into
// the text area (else reduced, with a note giving the factor), drawn with
// the same line, area and text drawing as the graphic blocks.
//
// Opcodes that only set a style get these meanings: line kind 4 (1 thin,
// 3 wide), text attribute 8 (not 0: a white ground under the texts), text
// box 23 (a ground of the current filling, a frame); 16 draws nothing (its
// operand is a length in the writer's model units in one drawing and a bare
// 2 in another, so no drawing meaning fits both). Whole-number operands
// (styles, patterns, counts, alignments) out of their range, and arc radii
// of plot files beyond 1e9, are refused and named in the report.
// Stripe graphics are drawn as bands, each stripe in its own height.
//
// Faults of the list do not stop the rendering: what can be read is drawn,
// and the first fault is reported with its line number.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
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
    int error = 0;             // OLI_RENDER_NO_OUTPUT: the system's error number of the failed write (0 unknown)
    std::vector<std::string> warnings;  // every skipped item, "Zeile n: ..." (CP437)
};

// The beginning of the report's warning for a font file that could not be
// read (its path follows): the program names such files to the user.
inline constexpr const char* OLI_FONT_UNREAD_WARNING = "Schriftdatei nicht lesbar: ";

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
// of its own beside it, pass Oli_Pdf_Path(plot_path).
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
// A drawing that the list holds as well (its heading paragraph, then its
// graphic block; the heading's first and last words those of the plot's
// title, as "Ansicht Maßstab 1:25" and "Ansicht M 1:25") is shown once: on
// the plot's page, and taken out of the list with the room kept for it.
// The panel program passes its list and its "%s01.SPF" .. "%s03.SPF".
// OLI_RENDER_NO_OUTPUT when the list cannot be read, when there is neither a
// list nor a plot, or the PDF cannot be written.
int Oli_Render_With_Plots_Pdf(const char* list_path, const std::vector<std::string>& plot_paths,
                              const char* pdf_path, Oli_Render_Report* report);

// The printout of a list and its plots (as Oli_Render_With_Plots_Pdf) read
// once and drawn page by page for the viewer. NULL when it cannot be read
// (as OLI_RENDER_NO_OUTPUT above); faults go into the report, with the page
// count.
struct Oli_Printout;
struct Oli_Page_Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row after row (when copy)
    // copy false: the pixels are not copied; rows of stride pixels at data
    // hold them in their low 24 bits (0xRRGGBB), valid until the printout
    // draws its next picture.
    bool copy = true;
    const std::uint32_t* data = nullptr;
    int stride = 0;
    // rows > 0 (with copy false): only the page's rows [0, rows) are drawn
    // (the part of the page a screen shows); the rows below are undefined.
    int rows = 0;
};
// Read and laid out to its end at once.
Oli_Printout* Oli_Printout_Read(const char* list_path, const std::vector<std::string>& plot_paths,
                                Oli_Render_Report* report);
// Opened only (the plots are read): the list is read and laid out page by
// page as far as it is asked for (Oli_Printout_Lay_Out, a picture, the
// PDF), each page laid out once, so that page 1 stands before the rest of
// a long list is read. The pages, their pictures and the PDF are those of
// Oli_Printout_Read. NULL when the list cannot be opened; the report gets
// the plots' faults, those of the list as they are found (see
// Oli_Printout_Faults).
Oli_Printout* Oli_Printout_Open(const char* list_path, const std::vector<std::string>& plot_paths,
                                Oli_Render_Report* report);
// The same with the bytes of files as they were written (a path of the
// list or of a plot found among them is read from its bytes, its file is
// not opened; the others are read from their files). The printout shares
// the bytes; nothing changes them. When the list and every plot are given
// so, the plots are read on a thread of their own while the list's first
// page is laid out and drawn (their titles at once); their faults then
// come with Oli_Printout_Faults, not into the report of the opening. The
// list may also be given as it is still being written (growing, with no
// bytes): it is read as it grows, the layout waiting for the writer where
// it needs more (output/olireader.h).
struct Oli_Written {
    std::string path;
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<Oli_Growing_Text> growing = nullptr;
};
Oli_Printout* Oli_Printout_Open_Written(const char* list_path, const std::vector<std::string>& plot_paths,
                                        const std::vector<Oli_Written>& written, Oli_Render_Report* report);
// The faults of reading the list and its plots found so far (the list's
// first fault, else a plot's; all of them once the layout is complete),
// added to the report as Oli_Printout_Read reports them.
void Oli_Printout_Faults(const Oli_Printout* printout, Oli_Render_Report* report);
// Lays the printout out until the page (from 1) is complete, or to its end
// (page 0, or a page beyond the end). Returns the pages laid out so far.
int Oli_Printout_Lay_Out(const Oli_Printout* printout, int page);
// true once the layout has reached the end (the page count is known).
bool Oli_Printout_Complete(const Oli_Printout* printout);
// The page count once the layout is complete, else the pages laid out so
// far (the layout keeps, for each page, where its layout starts, so that any
// page is drawn at the same cost).
int Oli_Printout_Pages(const Oli_Printout* printout);
// How often the blocks read so far were moved to a larger room while the
// list was read step by step: 0 while the room made before the reading
// (one block per line that begins with a control word, at most 131072)
// holds them all, so that no step copies the blocks read before it.
int Oli_Printout_Block_Moves(const Oli_Printout* printout);
// The page starts the layout keeps: one for each page laid out, and the
// start of the page after them once a step of the layout reached into it.
// A start kept twice would put every later page's start on the page
// before it, and a page drawn from there lays out the pages between again.
int Oli_Printout_Kept_Starts(const Oli_Printout* printout);
// The PDF of the printout (as Oli_Render_With_Plots_Pdf gives it), from what
// was read and laid out already (the rest is read and laid out first); the
// report gets the faults of the reading as well.
int Oli_Printout_Pdf(const Oli_Printout* printout, const char* pdf_path, Oli_Render_Report* report);
// The same PDF in three steps, so that its pages can be drawn on another
// thread while the caller's thread shows the printout: Begin lays the
// printout out to its end (if it is not yet), takes the faults of the
// reading into the report and opens the PDF under its temporary name (NULL
// when it cannot be opened: the report names the file and the reason).
// Draw draws every page into it; it reads only the printout's document and
// plots, which nothing changes once the layout is complete, and stops where
// it stands once cancel (may be NULL) is set. End, on the thread that drew
// (or on Begin's thread after that one is joined), puts the PDF in place
// when it was drawn whole and keep is true, else removes the temporary file
// (the former PDF stays): its sync, rename and the directory's sync, their
// reason kept in the report (the file is synced once; a sync that failed
// is never tried again). It frees the job and returns as Oli_Printout_Pdf
// (OLI_RENDER_NO_OUTPUT for a PDF not put in place). The printout outlives
// the job.
struct Oli_Pdf_Job;
Oli_Pdf_Job* Oli_Printout_Pdf_Begin(const Oli_Printout* printout, const char* pdf_path, Oli_Render_Report* report);
void Oli_Pdf_Job_Draw(Oli_Pdf_Job* job, const std::atomic<bool>* cancel);
int Oli_Pdf_Job_End(Oli_Pdf_Job* job, bool keep, Oli_Render_Report* report);
// Page (from 1) drawn at dpi dots per inch (the drawings are drawn at that
// resolution, not scaled), laid out from where the page starts (the layout
// is made up to the page first). Its footer names the page count once the
// layout is complete, before that only the page. The picture's pixels are
// drawn into its buffer as it is (a picture used again allocates nothing).
// OLI_RENDER_OK or OLI_RENDER_NO_OUTPUT (also beyond the last page).
int Oli_Printout_Picture(const Oli_Printout* printout, int page, double dpi, Oli_Page_Picture* picture);
// The same page laid out from the document's beginning (the former way; a
// check of the kept page starts, and the bench's comparison).
int Oli_Printout_Picture_From_Start(const Oli_Printout* printout, int page, double dpi,
                                    Oli_Page_Picture* picture);
void Oli_Printout_Free(Oli_Printout* printout);
// Once a picture of the printout is shown (drawn in part: the rows a
// screen shows), the rest of its memory is made present on a thread of its
// own, so that a picture drawn whole later (a page scrolled through) does
// not wait for the system to give its pages. Nothing before the first
// picture.
void Oli_Printout_Prepare_Whole_Picture(const Oli_Printout* printout);

// The fonts of the rendering are the DejaVu faces (Sans and Sans Mono,
// each upright, bold, oblique and bold oblique), opened with FreeType from
// the directory WT_FONT_DIR names, else /usr/share/fonts/truetype/dejavu,
// on first use. An oblique or bold face whose file is not installed is the
// upright or regular face slanted or emboldened. A face without either
// file (missing, or no regular readable font) is the system's font of the
// family and a warning in the PDF's report ("Schriftdatei nicht lesbar:
// <Pfad> ...").
//
// Sets up the fonts (opens the faces, loads their first glyphs) on a thread
// of its own, so that the first preview does not wait for it; the first
// printout opened waits for the thread if it is not yet done. Once per
// process; the program calls it at its start.
void Oli_Prepare_Fonts_In_Background();
// Forgets the faces opened, so that the next rendering opens them again
// from the directory named then (for tests; no rendering may run meanwhile).
void Oli_Fonts_Reset();

// Makes the memory of a page picture of w x h pixels ready on a thread of
// its own (mapped, the pages of its first rows rows present; 0: all), so
// that the next picture of that size (Oli_Printout_Picture) finds it: the
// first picture of a process then waits less. The picture's caller calls
// it ahead of work that takes a while (the output set written), with the
// rows it will show first; the memory is freed at the end or when another
// size is prepared.
void Oli_Prepare_Page_Memory(int w, int h, int rows = 0);

// The PDF path of a list: its extension replaced by ".pdf" ("" for NULL).
std::string Oli_Pdf_Path(const char* list_path);

// A printout whose files are written under names of their own (an output
// set not yet in place), as a preview or a print shows it: the list and
// plots read from there, the PDF written to pdf, and then finish called
// with whether the PDF is complete (written false: the report's message
// names the file and the reason). finish puts the set in place or abandons
// it and says what failed itself; it returns true when the set is in place.
// The viewer and the print command then use pdf_final. A set may have its
// file work done apart (place): the viewer calls place on the thread that
// drew the PDF, right after the PDF is put in place under its name, with
// what finish would be given; place draws and says nothing, and the finish
// called after it on the screen's thread only says what place found.
struct Oli_Preview {
    std::string list;
    std::vector<std::string> plots;
    std::string pdf;
    std::string pdf_final;
    // The set's file work alone (syncs, marker, renames); empty: finish
    // does it.
    std::function<void(bool written, const Oli_Render_Report& report)> place;
    // Called once for every preview shown or printed: a viewer closed
    // before its PDF is complete leaves the PDF to be written, and finish
    // comes once it is (output/screens/oliview.h).
    std::function<bool(bool written, const Oli_Render_Report& report)> finish;
    // Called once by the viewer on the screen's thread when it has read
    // what its first pages need, before it draws them: a list still being
    // written may go behind the screen then. Empty: nothing to call.
    std::function<void()> page_one_read;
    // The list's and the plots' bytes as they were written (by the paths
    // above): the preview reads them from here and does not read the
    // files back. Empty: read from the files.
    std::vector<Oli_Written> written;
};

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
