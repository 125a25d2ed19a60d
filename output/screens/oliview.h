// Viewing and printing of output lists, and the viewer of table documents.
// An output list is rendered to a PDF beside it (same name, ".pdf"). The
// viewer is a sheet over the program's screen (in the window and headless
// alike) showing the rendered pages one below the other: page up and down
// (buttons, the keys Bild auf/ab, Pos1, Ende), the mouse wheel and the
// scroll bar, the zooms page width, whole page and 100 %, a page counter,
// "drucken" and "als PDF öffnen"; Esc or its close box closes it. The
// system's print command prints the PDF, the desktop's opener opens it;
// without either a message gives the PDF's full path.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "output/olipdf.h"  // Oli_Preview, Oli_Pdf_Path
#include "support/projpath.h"

// Renders the list and shows it in the viewer until the user closes it. The
// component names the calculation (title, messages); NULL allowed. The list
// is read and laid out once: the viewer's pages and the PDF come from that
// one layout; page 1 is read, laid out and shown first (a long list is read
// only as far as its first pages need). The rest of the list and its
// layout follow between the user's events, the PDF is drawn meanwhile on a
// worker thread; a busy mark beside the tools says what runs, and the page
// counter reads "Seite n von ..." until the page count is known. Every key
// and wheel step is answered meanwhile; "Ende" lays the rest out at once,
// "drucken" and "als PDF öffnen" finish the PDF first. A PDF that cannot be
// written is said, with the file and the reason, in a message over the
// viewer. 0 when the PDF was made (a fault of the list, found once it is
// read to its end, is reported as a message over the viewer and what could
// be read is shown), or when the viewer was closed before and the PDF is
// being finished without it (Oli_View_Poll_Finishing); -1 when the list
// could not be read or no PDF could be made. Without graphics mode the PDF
// is only made and its path written to standard error.
int Quick_OLI_View(const char* component, const char* list_path);
int Quick_OLI_View(const Proj_Base_Name* base, const char* list_path);
// Renders the list and hands the PDF to the print command ("lp", when a
// display is present): a command that fails is said with its reason (what
// it wrote to standard error, else its status) and the PDF's path; without
// the command the message names the PDF's path.
int Quick_OLI_Print(const char* component, const char* list_path);
int Quick_OLI_Print(const Proj_Base_Name* base, const char* list_path);

// Shows the preview (Oli_Preview, output/olipdf.h: its files under names
// of their own) in the viewer (print 0: page 1 laid out and shown first,
// the rest and the PDF while the user looks, as Quick_OLI_View; closed
// before the PDF is done, the set is finished without the viewer) or
// prints it (1). The list is read and laid out once. 0 when the PDF is in
// place or being finished, else -1. The bytes as written (preview.written)
// go to the printout, which lets them go once it has read them: a caller
// that moves its preview in keeps none of them.
int Oli_View_Preview(const char* component, Oli_Preview preview, int print);
// A viewer closed before its work was done leaves the work running: the
// rest of its layout made at once, the PDF drawn on by its worker, the set
// put in place after it, and the status line (Host().status_note) says so
// at the hand-over and when the set is in place. Every viewing, preview or
// printing first finishes the one before (they write the same files).
// Non-zero while such a finishing runs.
int Oli_View_Finishing_Pending();
// Waits at most wait_ms for the finishing's PDF (less when the user's input
// comes meanwhile: it is answered first); when it is done, puts the set in
// place (a failure said in a message). Non-zero while it still runs. For
// the program's loop, between the user's events.
int Oli_View_Poll_Finishing(int wait_ms);
// Finishes the pending work at once (the busy pointer meanwhile), before the
// program ends; nothing when none runs.
void Oli_View_Finish_Pending();
// Makes ready, on a thread of its own, what the viewer's first page needs
// (the memory of its picture and of its page on the screen), so that a
// caller that has work to do before the viewer (the preview writing its
// set) lets it be done meanwhile. Nothing without a window: a run without
// a screen (also the headless one) prepares nothing for one, here nor in
// the viewer.
void Oli_View_Prepare();
// How often memory was made ready ahead for the screen in this process
// (by Oli_View_Prepare and by the viewers once their page 1 showed).
int Oli_View_Preparations();
// Monotonic seconds (Wt_Monotonic_Seconds) at which the last viewer showed
// its first frame.
double Oli_Viewer_First_Frame_Time();
// When the last viewer was ready for input while the rest of its list was
// laid out and its PDF written (monotonic seconds): its first frame, each
// time it looked for a key or a wheel step, how long each one it answered
// took until its frame showed, and when that work was done (0 while not);
// and the pages whose pictures it drew, in turn (a page drawn again is
// named again), with the pages of the list laid out once each was drawn.
struct Oli_Viewer_Timing {
    double first_frame = 0.0;
    std::vector<double> looks;
    std::vector<double> answers;  // seconds
    double finished = 0.0;
    std::vector<int> pictures;
    std::vector<double> picture_at;  // when each was begun
    std::vector<int> laid_out;  // by picture
};
const Oli_Viewer_Timing& Oli_Viewer_Last_Timing();
// The page counter of the viewer as it was drawn last (0 before any).
int Oli_Viewer_Last_Page();
// Hands the PDF to the desktop's opener ("xdg-open", when a display is
// present), as the viewer's "als PDF öffnen" does: an opener that reports a
// fault within a few seconds is said with its reason and the PDF's path;
// without an opener the message names the PDF's path.
void Oli_Open_Pdf(const std::string& pdf);

// Writes the filling legend (patterns 0 .. 64) into the project's file with
// the legend suffix (".TMP" after the project base name) and shows it with
// Quick_OLI_View. A file that cannot be written is reported as a message.
void Plot_Show_Fill_Legend();

// ---- Table viewer ----------------------------------------------------------

// A table document read for the viewer: its lines as shown (CP437, without
// markup), captions first.
struct OLI_Table {
    std::vector<std::string> rows;
    int error_line = 0;  // first fault of the document, 0 none
};
// Colours of the viewer (RGB 0..255 each).
struct OLI_Table_Colours {
    int text[3];
    int background[3];
    int head_text[3];
    int head_background[3];
};

// Reads the document from the file's current position to its end; NULL for
// a NULL file.
OLI_Table* readOLITableFromFILE(FILE* file);
// Shows the table in a modal sheet under the title (headless: its rows
// echoed to standard error) and returns when it is closed. 0, or -1 for a
// NULL table.
int OLITablePropSheet(const char* title, int flags, OLI_Table* table, void* window);
void deleteOLITable(OLI_Table* table);
// Non-zero when the record was filled.
int getOLITableColours(OLI_Table_Colours* colours);
void setOLITableColours(const OLI_Table_Colours* colours);
