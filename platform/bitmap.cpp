// BMP decoding, picture lookup and the transparent picture calls.
#include "platform/bitmap.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/regfile.h"

namespace {

constexpr long long MAX_PIXELS = 64LL * 1024 * 1024;
constexpr int MAX_SIDE = 32768;
constexpr std::size_t MAX_FILE = 512u * 1024 * 1024;
constexpr std::size_t MAX_CACHED = 64;
constexpr int COLOUR_TOLERANCE = 6;

struct Cached {
    long long mtime = 0;
    long long size = 0;
    Wt_Bitmap bitmap;
};

std::map<std::string, Cached> cache;
std::set<std::string> reported;

std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::int32_t I32(const unsigned char* p) { return static_cast<std::int32_t>(U32(p)); }

void Report_Once(const char* name, int result) {
    std::string key = name ? name : "";
    if (!reported.insert(key).second) return;
    std::string shown = cp437::To_Utf8(key);
    if (result == WT_BMP_MISSING)
        std::fprintf(stderr, "FEHLER: Das Bild \"%s\" wurde nicht gefunden.\n", shown.c_str());
    else
        std::fprintf(stderr, "FEHLER: Das Bild \"%s\" ist keine lesbare BMP-Datei (8 oder 24 Bit).\n",
                     shown.c_str());
}

const Wt_Bitmap* Load(const char* name, int* result) {
    std::string path = Wt_Find_Picture(name);
    if (path.empty()) {
        *result = WT_BMP_MISSING;
        return nullptr;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        *result = WT_BMP_MISSING;
        return nullptr;
    }
    auto it = cache.find(path);
    if (it != cache.end() && it->second.mtime == static_cast<long long>(st.st_mtime) &&
        it->second.size == static_cast<long long>(st.st_size)) {
        *result = WT_BMP_OK;
        return &it->second.bitmap;
    }
    Cached c;
    c.mtime = static_cast<long long>(st.st_mtime);
    c.size = static_cast<long long>(st.st_size);
    *result = Wt_Read_Bmp(path.c_str(), &c.bitmap);
    if (*result != WT_BMP_OK) return nullptr;
    if (cache.size() >= MAX_CACHED) cache.clear();
    auto& slot = cache[path];
    slot = std::move(c);
    return &slot.bitmap;
}

int Draw(const char* file, bool partial, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
         int y2, int mode, int key_index, int r, int g, int b) {
    int result = WT_BMP_OK;
    const Wt_Bitmap* bm = Load(file, &result);
    if (!bm) {
        Report_Once(file, result);
        return result;
    }
    if (!partial) {
        sx1 = 0;
        sy1 = 0;
        sx2 = bm->width - 1;
        sy2 = bm->height - 1;
    }
    if (sx1 > sx2) std::swap(sx1, sx2);
    if (sy1 > sy2) std::swap(sy1, sy2);
    sx1 = std::max(sx1, 0);
    sy1 = std::max(sy1, 0);
    sx2 = std::min(sx2, bm->width - 1);
    sy2 = std::min(sy2, bm->height - 1);
    if (sx1 > sx2 || sy1 > sy2) return WT_BMP_OK;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    long long w = static_cast<long long>(sx2) - sx1 + 1, h = static_cast<long long>(sy2) - sy1 + 1;
    long long rw = static_cast<long long>(x2) - x1 + 1, rh = static_cast<long long>(y2) - y1 + 1;
    long long ox = x1, oy = y1;
    if (mode >= 200 && mode < 216) {
        int hp = (mode - 200) & 3, vp = (mode - 200) & 12;
        if (hp == 2) ox = x1 + (rw - w) / 2;
        else if (hp == 3) ox = x2 - w + 1;
        if (vp == 8) oy = y1 + (rh - h) / 2;
        else if (vp == 4) oy = y2 - h + 1;
    }
    bool keyed = false;
    std::uint32_t key = 0;
    if (key_index >= 0) {
        keyed = true;
        key = Wt_Palette_Rgb(key_index & 0xFF);
    } else if (r >= 0 && g >= 0 && b >= 0) {
        keyed = true;
        key = (static_cast<std::uint32_t>(r & 0xFF) << 16) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
              static_cast<std::uint32_t>(b & 0xFF);
    }
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    long long cx1 = std::max<long long>({ox, x1, vx1}), cy1 = std::max<long long>({oy, y1, vy1});
    long long cx2 = std::min<long long>({ox + w - 1, x2, vx2}), cy2 = std::min<long long>({oy + h - 1, y2, vy2});
    std::unordered_map<std::uint32_t, int> colours;
    for (long long y = cy1; y <= cy2; ++y) {
        const std::uint32_t* row = bm->rgb.data() + static_cast<std::size_t>(sy1 + (y - oy)) * bm->width;
        for (long long x = cx1; x <= cx2; ++x) {
            std::uint32_t c = row[sx1 + (x - ox)];
            if (keyed && c == key) continue;
            auto it = colours.find(c);
            int index;
            if (it != colours.end()) {
                index = it->second;
            } else {
                index = Wt_Close_Color_Index(static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xFF),
                                             static_cast<int>(c & 0xFF), COLOUR_TOLERANCE);
                colours.emplace(c, index);
            }
            Wt_Put_Pixel(static_cast<int>(x), static_cast<int>(y), index);
        }
    }
    return WT_BMP_OK;
}

}  // namespace

int Wt_Parse_Bmp(const unsigned char* d, std::size_t size, Wt_Bitmap* out) {
    if (!d || !out || size < 14 + 40) return WT_BMP_BROKEN;
    if (d[0] != 'B' || d[1] != 'M') return WT_BMP_BROKEN;
    const std::uint32_t offset = U32(d + 10);
    const std::uint32_t header = U32(d + 14);
    if (header < 40 || header > 124 || 14ULL + header > size) return WT_BMP_BROKEN;
    const std::int32_t width = I32(d + 18);
    const std::int32_t raw_height = I32(d + 22);
    const std::uint16_t planes = U16(d + 26);
    const std::uint16_t bpp = U16(d + 28);
    const std::uint32_t compression = U32(d + 30);
    const std::uint32_t colours_used = U32(d + 46);
    if (planes != 1 || (bpp != 8 && bpp != 24) || compression != 0) return WT_BMP_BROKEN;
    if (width <= 0 || width > MAX_SIDE || raw_height == 0 || raw_height < -MAX_SIDE || raw_height > MAX_SIDE)
        return WT_BMP_BROKEN;
    const bool top_down = raw_height < 0;
    const long long height = top_down ? -static_cast<long long>(raw_height) : raw_height;
    if (static_cast<long long>(width) * height > MAX_PIXELS) return WT_BMP_BROKEN;

    std::uint32_t palette[256] = {};
    std::uint32_t entries = 0;
    if (bpp == 8) {
        entries = colours_used ? colours_used : 256;
        if (entries > 256) return WT_BMP_BROKEN;
        const unsigned long long table = 14ULL + header;
        if (table + 4ULL * entries > size || table + 4ULL * entries > offset) return WT_BMP_BROKEN;
        for (std::uint32_t i = 0; i < entries; ++i) {
            const unsigned char* e = d + table + 4ULL * i;
            palette[i] = (static_cast<std::uint32_t>(e[2]) << 16) | (static_cast<std::uint32_t>(e[1]) << 8) | e[0];
        }
    }
    const unsigned long long row_size = ((static_cast<unsigned long long>(bpp) * width + 31) / 32) * 4;
    if (offset < 14ULL + header || offset + row_size * static_cast<unsigned long long>(height) > size)
        return WT_BMP_BROKEN;

    Wt_Bitmap bm;
    bm.width = width;
    bm.height = static_cast<int>(height);
    bm.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (long long j = 0; j < height; ++j) {
        const long long src_row = top_down ? j : height - 1 - j;
        const unsigned char* row = d + offset + row_size * static_cast<unsigned long long>(src_row);
        std::uint32_t* dst = bm.rgb.data() + static_cast<std::size_t>(j) * width;
        for (int i = 0; i < width; ++i) {
            if (bpp == 8) {
                if (row[i] >= entries) return WT_BMP_BROKEN;
                dst[i] = palette[row[i]];
            } else {
                const unsigned char* p = row + 3 * i;
                dst[i] = (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
            }
        }
    }
    *out = std::move(bm);
    return WT_BMP_OK;
}

int Wt_Read_Bmp(const char* name, Wt_Bitmap* out) {
    std::string path = Wt_Find_Picture(name);
    if (path.empty()) return WT_BMP_MISSING;
    std::string data;
    const Wt_Regular got = Wt_Read_Regular(path, MAX_FILE, &data, false);
    if (got == WT_REGULAR_TOO_LARGE) return WT_BMP_BROKEN;
    if (got != WT_REGULAR_OK) return WT_BMP_MISSING;
    return Wt_Parse_Bmp(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out);
}

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int key_index, int r,
                         int g, int b) {
    return Draw(file, false, 0, 0, 0, 0, x1, y1, x2, y2, mode, key_index, r, g, b);
}

int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                int y2, int mode, int key_index, int r, int g, int b) {
    return Draw(file, true, sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, key_index, r, g, b);
}
