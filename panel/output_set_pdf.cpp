// The PDF of one output set: the list and its plot files through the
// document renderer.
#include "panel/output_set_pdf.h"

#include <cerrno>

#include "output/olipdf.h"

bool Output_Set_Render_Pdf(const std::string& list_path, const std::vector<std::string>& plot_paths,
                           const std::string& pdf_path) {
    Oli_Render_Report report;
    errno = 0;
    return Oli_Render_With_Plots_Pdf(list_path.c_str(), plot_paths, pdf_path.c_str(), &report) != OLI_RENDER_NO_OUTPUT;
}
