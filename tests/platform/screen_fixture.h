// Shared set-up of the platform tests: a small headless screen started anew
// for every test (whose close handler does not end the test program) and a
// scratch directory for its files.
#pragma once
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kit/files.h"
#include "kit/screen.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Kit_Start_Screen("320x240", KIT_RESTART));
        scratch = std::make_unique<Kit_Scratch>("wt_platform");
        dir = scratch->path();
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        scratch.reset();
    }
    std::string Write_File(const std::string& name, const std::string& bytes) { return scratch->Write(name, bytes); }
    std::unique_ptr<Kit_Scratch> scratch;
    std::string dir;
};

// Pixels of a PNG file as 0xRRGGBB, row after row; empty when unreadable.
inline std::vector<std::uint32_t> Read_Png(const std::string& path, int* w, int* h) {
    return Kit_Read_Png(path, w, h);
}
