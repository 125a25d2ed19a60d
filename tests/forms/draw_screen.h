// Shared set-up of the drawing, pop-up and field tests: one headless screen
// for the whole test program (started once, so colour indices stay valid),
// cleared to black before every test, with an invisible sheet over it for
// the areas, and helpers for pixels, scripts, pictures and area items.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "kit/files.h"

class DrawScreen : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;
    // Palette index of the frame buffer at (x, y); -1 outside.
    static int Px(int x, int y);
    // RGB of a frame-buffer pixel as 0xRRGGBB, -1 outside.
    static std::int64_t Rgb(int x, int y);
    // Pixels of the rectangle (both corners included) that are not black.
    static int Inked(int x1, int y1, int x2, int y2);
    // Loads an event script (it must parse).
    static void Script(const std::string& text);
    // Items of an area, of one kind or all.
    static std::vector<Area_Item*> Items(int area, int kind = 0);
    // A 24-bit BMP in the test's directory; pixel(x, y) gives 0xRRGGBB.
    std::string Write_Bmp(const std::string& name, int w, int h, std::uint32_t (*pixel)(int x, int y));
    // Pixels of a PNG as 0xRRGGBB row after row; empty when unreadable.
    static std::vector<std::uint32_t> Read_Png(const std::string& path, int* w, int* h);
    std::unique_ptr<Kit_Scratch> scratch;
    std::string dir;
    bool sheet_open = false;
};
