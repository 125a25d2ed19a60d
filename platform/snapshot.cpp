// PNG snapshots of the shown frame through libpng.
#include "platform/snapshot.h"

#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/pixel.h"

namespace {

// Writes rows of RGB to an open file; false on any libpng error. Kept free
// of objects with destructors because libpng leaves by longjmp.
bool Write_Rows(FILE* f, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int Wt_Snapshot_Png(const char* path) {
    if (!path || !*path) {
        std::fprintf(stderr, "FEHLER: Für das Bildschirmfoto fehlt der Dateiname.\n");
        return 1;
    }
    const int w = NPIXEL_X, h = NPIXEL_Y;
    const std::uint8_t* frame = Wt_Presented_Frame();
    std::vector<png_byte> pixels(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) {
        std::uint32_t c = Wt_Palette_Rgb(frame[i]);
        pixels[3 * i] = static_cast<png_byte>(c >> 16);
        pixels[3 * i + 1] = static_cast<png_byte>((c >> 8) & 0xFF);
        pixels[3 * i + 2] = static_cast<png_byte>(c & 0xFF);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = pixels.data() + static_cast<std::size_t>(y) * w * 3;

    std::string temp = std::string(path) + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "FEHLER: Das Bildschirmfoto \"%s\" lässt sich nicht schreiben.\n", path);
        return 1;
    }
    bool ok = Write_Rows(f, w, h, rows.data());
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path) != 0) ok = false;
    if (!ok) {
        std::remove(temp.c_str());
        std::fprintf(stderr, "FEHLER: Das Bildschirmfoto \"%s\" lässt sich nicht schreiben.\n", path);
        return 1;
    }
    return 0;
}
