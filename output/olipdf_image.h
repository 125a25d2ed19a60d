// Page pictures and PNG pages of the renderer, the memory of their
// surfaces, and the reading of a list with its plots for one printout.
#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "output/olipdf.h"
#include "output/olipdf_graphics.h"
#include "output/olipdf_page.h"

namespace olipdf {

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

}  // namespace olipdf
