// Renderer of output lists to PDF and PNG pages with cairo (see olipdf.h):
// the entry points that read a file and render it whole.
#include "output/olipdf.h"

#include <string>
#include <vector>

#include "output/olipdf_internal.h"
#include "output/plotread.h"

using namespace olipdf;

int Oli_Render_Document_Pdf(const Oli_Document& document, const char* pdf_path, Oli_Render_Report* report) {
    return Render_Pdf(&document, {}, pdf_path, "Ausgabeliste", report);
}

int Oli_Render_Pdf(const char* list_path, const char* pdf_path, Oli_Render_Report* report) {
    Oli_Document document;
    if (!Read_List(list_path, &document, report)) return OLI_RENDER_NO_OUTPUT;
    return Oli_Render_Document_Pdf(document, pdf_path, report);
}

int Oli_Render_Document_Png(const Oli_Document& document, int page, double dpi, const char* png_path,
                            Oli_Render_Report* report) {
    return Render_Png(&document, {}, page, dpi, png_path, report);
}

int Oli_Render_Png(const char* list_path, int page, double dpi, const char* png_path, Oli_Render_Report* report) {
    Oli_Document document;
    if (!Read_List(list_path, &document, report)) return OLI_RENDER_NO_OUTPUT;
    return Oli_Render_Document_Png(document, page, dpi, png_path, report);
}

int Plot_Render_Pdf(const char* plot_path, const char* pdf_path, Oli_Render_Report* report) {
    std::vector<Plot_Item> plots;
    if (!plot_path || !Read_Plot(plot_path, false, &plots, report)) return OLI_RENDER_NO_OUTPUT;
    return Render_Pdf(nullptr, plots, pdf_path, "Zeichnung", report);
}

int Plot_Render_Png(const char* plot_path, double dpi, const char* png_path, Oli_Render_Report* report) {
    std::vector<Plot_Item> plots;
    if (!plot_path || !Read_Plot(plot_path, false, &plots, report)) return OLI_RENDER_NO_OUTPUT;
    return Render_Png(nullptr, plots, 1, dpi, png_path, report);
}

int Plot_Render_Drawing_Png(const Plot_Drawing& drawing, double dpi, const char* png_path,
                            Oli_Render_Report* report) {
    std::vector<Plot_Item> plots(1);
    plots[0].name = "Zeichnung";
    plots[0].drawing = drawing;
    return Render_Png(nullptr, plots, 1, dpi, png_path, report);
}

int Oli_Render_With_Plots_Pdf(const char* list_path, const std::vector<std::string>& plot_paths,
                              const char* pdf_path, Oli_Render_Report* report) {
    Oli_Document document;
    bool have_list = false;
    std::vector<Plot_Item> plots;
    if (!Read_Printout(list_path, plot_paths, &document, &have_list, &plots, report)) return OLI_RENDER_NO_OUTPUT;
    return Render_Pdf(have_list ? &document : nullptr, plots, pdf_path, "Ausgabeliste", report);
}

std::string Oli_Pdf_Path(const char* list_path) {
    if (!list_path || !*list_path) return std::string();
    std::string path = list_path;
    std::size_t sep = path.find_last_of("/\\");
    std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) path.resize(dot);
    return path + ".pdf";
}
