// PNG snapshots of the shown frame through libpng.
#include "platform/snapshot.h"

#include <png.h>
#include <zlib.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/pixel.h"
#include "platform/tempfile.h"

namespace {

// Writes the rows of colour indices with the palette to an open file; false
// on any libpng error. Kept free of objects with destructors because libpng
// leaves by longjmp.
bool Write_Rows(FILE* f, int width, int height, png_bytep* rows, const png_color* palette) {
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
    // Screens are large areas of few colours: unfiltered rows, run-length
    // matches at the fastest deflate level are small enough and cost little.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 256);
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
    // libpng only reads the rows; it takes them as non-const pointers.
    png_bytep frame = const_cast<png_bytep>(Wt_Presented_Frame());
    png_color palette[256];
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t c = Wt_Palette_Rgb(i);
        palette[i].red = static_cast<png_byte>(c >> 16);
        palette[i].green = static_cast<png_byte>((c >> 8) & 0xFF);
        palette[i].blue = static_cast<png_byte>(c & 0xFF);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = frame + static_cast<std::size_t>(y) * w;

    // The file is written beside the old one under its temporary name and
    // replaces it only when complete and synced to disk.
    const std::string temp = Wt_Temp_Path(path);
    const int fd = Wt_Create_Temp(temp, 0666);
    FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0) Wt_Commit_Temp(fd, path, false);
        std::fprintf(stderr, "FEHLER: Das Bildschirmfoto \"%s\" lässt sich nicht schreiben.\n", path);
        return 1;
    }
    bool ok = Write_Rows(f, w, h, rows.data(), palette);
    ok = (std::fflush(f) == 0) && !std::ferror(f) && ok;
    // The descriptor is synced, closed and the file renamed by the commit; the
    // stream only gives up its buffer.
    const int own = dup(fd);
    std::fclose(f);
    if (Wt_Commit_Temp(own, path, ok && own >= 0) != 0) {
        if (own < 0) unlink(temp.c_str());
        std::fprintf(stderr, "FEHLER: Das Bildschirmfoto \"%s\" lässt sich nicht schreiben.\n", path);
        return 1;
    }
    return 0;
}
