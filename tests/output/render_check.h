// Checks of rendered pages shared by the renderer's tests: temporary files,
// the text and outline of a PDF as a reader extracts them, and pixels of a
// PNG page.
#pragma once
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

#include "kit/files.h"
#include "platform/rwbproc.h"

inline std::string Temp_Path(const char* name) {
    return "/tmp/olirender_" + std::to_string(getpid()) + "_" + name;
}

inline bool Have(const char* program) { return access(program, X_OK) == 0; }

// Text of the PDF (pages first..last, 0: all) through pdftotext.
inline std::string Pdf_Text(const std::string& pdf, int first = 0, int last = 0) {
    std::string out = pdf + ".txt";
    std::string f = std::to_string(first), l = std::to_string(last);
    std::vector<const char*> argv = {"pdftotext", "-layout"};
    if (first > 0) {
        argv.insert(argv.end(), {"-f", f.c_str(), "-l", l.c_str()});
    }
    argv.push_back(pdf.c_str());
    argv.push_back(out.c_str());
    argv.push_back(nullptr);
    EXPECT_EQ(RWBSpawnv(RWB_SPAWN_WAIT, "/usr/bin/pdftotext", argv.data()), 0);
    std::string text = Kit_Read_File(out);
    std::remove(out.c_str());
    return text;
}

// The PDF string at data[at] (a literal string or UTF-16 hexadecimal, as
// cairo writes outline titles) as UTF-8.
inline std::string Pdf_String_At(const std::string& data, std::size_t at) {
    std::string t;
    if (data[at] == '(') {
        for (std::size_t i = at + 1; i < data.size() && data[i] != ')'; ++i) t += data[i];
    } else if (data[at] == '<') {
        std::size_t end = data.find('>', at);
        std::string hex = data.substr(at + 1, end - at - 1);
        std::u32string u;
        for (std::size_t i = 4; i + 4 <= hex.size(); i += 4)
            u += static_cast<char32_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
        for (char32_t c : u) {
            if (c < 0x80) t += static_cast<char>(c);
            else if (c < 0x800) {
                t += static_cast<char>(0xC0 | (c >> 6));
                t += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                t += static_cast<char>(0xE0 | (c >> 12));
                t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                t += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    return t;
}

// Titles of the PDF outline as UTF-8, in the order of the file.
inline std::vector<std::string> Outline_Titles(const std::string& pdf) {
    std::vector<std::string> titles;
    std::string data = Kit_Read_File(pdf);
    std::size_t at = 0;
    while ((at = data.find("/Title ", at)) != std::string::npos) {
        at += 7;
        titles.push_back(Pdf_String_At(data, at));
    }
    return titles;
}

// The texts appear in the text in this order.
inline void Expect_In_Order(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& p : parts) {
        std::size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << "fehlt oder in falscher Reihenfolge: " << p << "\n" << text;
        at = found + p.size();
    }
}

// A PNG page read back for pixel checks at its dots per inch (72: one pixel
// per point).
struct Page_Pixels {
    cairo_surface_t* surface = nullptr;
    double dpi = 72.0;
    explicit Page_Pixels(const std::string& png, double dots = 72.0) : dpi(dots) {
        surface = cairo_image_surface_create_from_png(png.c_str());
    }
    ~Page_Pixels() { cairo_surface_destroy(surface); }
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    // RGB of the pixel at page centimetres.
    unsigned At_Cm(double x_cm, double y_cm) const {
        int x = static_cast<int>(x_cm * dpi / 2.54), y = static_cast<int>(y_cm * dpi / 2.54);
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
            y >= cairo_image_surface_get_height(surface))
            return 0xFFFFFF;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        const unsigned* row = reinterpret_cast<const unsigned*>(data + y * stride);
        return row[x] & 0xFFFFFF;
    }
    // Darkest and lightest pixel in a box of page centimetres (0 black ..
    // 765 white).
    int Darkest(double x1, double y1, double x2, double y2) const { return Extreme(x1, y1, x2, y2, false); }
    int Lightest(double x1, double y1, double x2, double y2) const { return Extreme(x1, y1, x2, y2, true); }
    int Extreme(double x1, double y1, double x2, double y2, bool light) const {
        int best = light ? 0 : 765;
        for (double y = y1; y <= y2; y += 0.02)
            for (double x = x1; x <= x2; x += 0.02) {
                unsigned c = At_Cm(x, y);
                int v = static_cast<int>((c >> 16) + ((c >> 8) & 255) + (c & 255));
                best = light ? std::max(best, v) : std::min(best, v);
            }
        return best;
    }
};

inline constexpr unsigned WHITE = 0xFFFFFF, BLACK = 0x000000, RED = 0xFF0000;
