// Graphic blocks, pictures, fill patterns and plot pages of the renderer.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "output/olipdf.h"
#include "output/olipdf_page.h"
#include "output/plotread.h"

namespace olipdf {

struct Plot_Item {
    std::string name;  // file name without its folder
    Plot_Drawing drawing;
};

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

}  // namespace olipdf
