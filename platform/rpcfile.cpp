// Vector pictures: reading and drawing the commands of an ".RPC" file.
#include "platform/rpcfile.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/filefind.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/regfile.h"
#include "platform/rfont.h"

namespace {

constexpr std::size_t MAX_FILE = 1u << 20;
constexpr long MAX_COORD = 100000;

// Reads n integers from the line after its first character.
bool Numbers(const std::string& line, long* out, int n, std::size_t* rest) {
    const char* p = line.c_str() + 1;
    for (int i = 0; i < n; ++i) {
        char* end = nullptr;
        long v = std::strtol(p, &end, 10);
        if (end == p || v < -MAX_COORD || v > MAX_COORD) return false;
        out[i] = v;
        p = end;
    }
    if (rest) *rest = static_cast<std::size_t>(p - line.c_str());
    return true;
}

}  // namespace

int Draw_RPC_Text(const char* bytes, int length, int x, int y) {
    if (!bytes || length <= 0) return 0;
    std::string all(bytes, static_cast<std::size_t>(length));
    int keep = pxQFgc();
    int drawn = 0;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t nl = all.find('\n', pos);
        std::string line = all.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? all.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        long v[4];
        std::size_t rest = 0;
        switch (line[0]) {
            case 'C':
                if (Numbers(line, v, 3, nullptr) && v[0] >= 0 && v[0] <= 255 && v[1] >= 0 && v[1] <= 255 &&
                    v[2] >= 0 && v[2] <= 255) {
                    pxFgc(Nearest_RGB_Color(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])));
                    ++drawn;
                }
                break;
            case 'L':
                if (Numbers(line, v, 4, nullptr)) {
                    pxLine(x + static_cast<int>(v[0]), y + static_cast<int>(v[1]), x + static_cast<int>(v[2]),
                           y + static_cast<int>(v[3]));
                    ++drawn;
                }
                break;
            case 'R':
                if (Numbers(line, v, 4, nullptr)) {
                    pxRect(x + static_cast<int>(v[0]), y + static_cast<int>(v[1]), x + static_cast<int>(v[2]),
                           y + static_cast<int>(v[3]));
                    ++drawn;
                }
                break;
            case 'T':
                if (Numbers(line, v, 2, &rest)) {
                    while (rest < line.size() && line[rest] == ' ') ++rest;
                    Pop_RFont(FONT_STANDARD);
                    pxText(x + static_cast<int>(v[0]), y + static_cast<int>(v[1]), line.c_str() + rest, -1);
                    Push_RFont();
                    ++drawn;
                }
                break;
            default:
                break;
        }
    }
    pxFgc(keep);
    return drawn;
}

int Draw_RPC_File(const char* file, int x, int y) {
    if (!file || !*file) return 1;
    std::string path = Find_File_Nocase(file);
    if (path.empty()) return 1;
    std::string bytes;
    if (Wt_Read_Regular(path, MAX_FILE, &bytes, true) != WT_REGULAR_OK) return 1;
    Draw_RPC_Text(bytes.data(), static_cast<int>(bytes.size()), x, y);
    return 0;
}
