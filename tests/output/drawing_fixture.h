// Shared helpers of the drawing tests: memory files for the two targets of
// the drawing state, a fixture that starts from a clean state, and the
// graphic block read back through the output-list reader.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "output/oligraf.h"
#include "output/olireader.h"
#include "output/uoliplot.h"

// Everything written to a FILE* on memory. The drawing state is made to
// forget the file before it is closed.
struct Memory_File {
    char* data = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&data, &size);
    ~Memory_File() {
        if (file) {
            Plot_Release_Graphic_File(file);
            if (Plot_Get_State()->plot_file == file) Plot_Get_State()->plot_file = nullptr;
            std::fclose(file);
        }
        std::free(data);
    }
    // After the core closed the file itself (Plot_Close).
    void Closed() { file = nullptr; }
    std::string Text() {
        if (file) std::fflush(file);
        return std::string(data ? data : "", size);
    }
};

inline std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::vector<double> Numbers_Of(const std::string& line) {
    std::vector<double> numbers;
    std::istringstream in(line);
    double x;
    while (in >> x) numbers.push_back(x);
    return numbers;
}

inline int Count_Of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A clean drawing state before and after every test; a graphic memory file
// and a plot memory file at hand.
class Drawing_Test : public ::testing::Test {
protected:
    Memory_File graphic;
    Memory_File plot;
    size_t header_size = 0;    // graphic text of the block header
    size_t entities_at = 0;    // plot text up to the entities

    void SetUp() override { Plot_Reset_State(); }
    void TearDown() override { Plot_Reset_State(); }

    // Opens the plot (frame 0,0 - 100,100 at 1:100) and starts a block on
    // the graphic file for the frame.
    void Open_Both(double x1, double y1, double x2, double y2, double scale_x, double scale_y,
                   double rotation = 0.0) {
        ASSERT_EQ(Plot_Open(plot.file, 0, 0, 100, 100, 0.01, 0.0, "T"), PLOT_OK);
        entities_at = plot.Text().size();
        Open_Block(x1, y1, x2, y2, scale_x, scale_y, rotation);
    }
    void Open_Block(double x1, double y1, double x2, double y2, double scale_x, double scale_y,
                    double rotation = 0.0) {
        ASSERT_EQ(Plot_Begin_Oli_Graphic_XY(graphic.file, x1, y1, x2, y2, scale_x, scale_y,
                                            rotation, nullptr),
                  PLOT_OK);
        header_size = graphic.Text().size();
    }
    // What was drawn since the block or plot started.
    std::string Opcodes() { return graphic.Text().substr(header_size); }
    std::string Entities() { return plot.Text().substr(entities_at); }

    // The block ended with " -1" and read back; the reader must take it
    // without fault.
    Oli_Graphic_Block Read_Block() {
        std::string text = graphic.Text() + " -1\n";
        Oli_Document document;
        Oli_Read_Error error;
        EXPECT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &document, &error), OLI_READ_OK)
            << error.message;
        if (document.blocks.empty()) return Oli_Graphic_Block();
        return *document.blocks.back().graphic;
    }
};
