// The PDF job a worker thread draws and the printout it is handed (the
// threads and their locks are described in olipdf_worker.cpp).
#pragma once
#include <string>
#include <vector>

#include "output/olipdf.h"
#include "output/olipdf_graphics.h"

namespace olipdf {

// The document and plots drawn whole into the PDF (total: the pages as laid
// out already, 0: counted here).
int Render_Pdf(const Oli_Document* document, const std::vector<Plot_Item>& plots, const char* pdf_path,
               const char* title, Oli_Render_Report* report, int total = 0);

}  // namespace olipdf
