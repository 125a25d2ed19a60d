// Shared set-up of the platform tests: a small headless screen whose close
// handler does not end the test program, and small file helpers.
#pragma once
#include <gtest/gtest.h>
#include <dirent.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("WT_PRESENTER", "headless", 1);
        setenv("WT_SCREEN", "320x240", 1);
        unsetenv("WT_EVENT_SCRIPT");
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(nullptr);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        ASSERT_EQ(Init_RFont(), 0);
        char tmpl[] = "/tmp/wt_platform_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        Remove_Tree(dir);
    }
    static void Remove_Tree(const std::string& d) {
        std::vector<std::string> names;
        if (DIR* h = opendir(d.c_str())) {
            while (dirent* e = readdir(h)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") names.push_back(d + "/" + n);
            }
            closedir(h);
        }
        for (const auto& n : names) {
            if (unlink(n.c_str()) != 0) Remove_Tree(n);
        }
        rmdir(d.c_str());
    }
    std::string Write_File(const std::string& name, const std::string& bytes) {
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string dir;
};

// Pixels of a PNG file as 0xRRGGBB, row after row; empty when unreadable.
inline std::vector<std::uint32_t> Read_Png(const std::string& path, int* w, int* h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) return {};
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(*w) * *h);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (static_cast<std::uint32_t>(buf[3 * i]) << 16) | (static_cast<std::uint32_t>(buf[3 * i + 1]) << 8) |
                 buf[3 * i + 2];
    return out;
}
