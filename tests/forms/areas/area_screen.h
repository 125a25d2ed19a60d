// Shared set-up of the area tests: one headless screen of 1024 x 768 for the
// whole test program (colour indices the areas cache stay valid), cleared
// before every test, and small helpers for pixels, scripts and pictures.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "kit/files.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

// Starts graphics mode and the property sheets once per process.
void Area_Test_Start_Screen();
// An invisible sheet over the whole screen for the areas of a test.
void Area_Test_Open_Sheet();

class AreaScreen : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;
    // RGB of a pixel of the frame buffer as 0xRRGGBB (-1 outside).
    static std::int64_t Rgb(int x, int y);
    // Runs an event script (must parse), wheel events on.
    static void Script(const std::string& text);
    // Picture pixels take the nearest palette colour within a tolerance.
    static bool Near(std::int64_t got, std::uint32_t want, int tolerance = 24);
    // Number of pixels of the rectangle whose RGB is the colour.
    static int Count(int x1, int y1, int x2, int y2, std::uint32_t rgb);
    // Pixels of a PNG file as 0xRRGGBB row after row; empty when unreadable.
    static std::vector<std::uint32_t> Read_Png(const std::string& path, int* w, int* h);
    // A 24-bit BMP in the test's directory; pixel(x, y) gives 0xRRGGBB.
    std::string Write_Bmp(const std::string& name, int w, int h,
                          std::uint32_t (*pixel)(int x, int y, void* ctx), void* ctx = nullptr);
    std::unique_ptr<Kit_Scratch> scratch;
    std::string dir;
};
