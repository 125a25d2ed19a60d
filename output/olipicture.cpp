// The program's own vector pictures of output lists (see olipicture.h).
#include "output/olipicture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/curob.h"
#include "platform/filefind.h"
#include "platform/rwbenv.h"
#include "support/textread.h"

namespace {

std::string Picture_Directory_Set;
constexpr double MAX_LENGTH = 100.0;
constexpr std::size_t MAX_FILE = 64 * 1024;
constexpr std::size_t MAX_ITEMS = 2000;

bool Number(const std::string& word, double* out) {
    if (word.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > MAX_LENGTH) return false;
    *out = v;
    return true;
}

bool Numbers(const std::vector<std::string>& words, std::size_t from, std::size_t count, std::vector<double>* out) {
    if (words.size() < from + count) return false;
    for (std::size_t k = 0; k < count; ++k) {
        double v = 0.0;
        if (!Number(words[from + k], &v)) return false;
        out->push_back(v);
    }
    return true;
}

bool Colour(const std::vector<std::string>& words, double* rgb) {
    if (words.size() < 4) return false;
    for (int k = 0; k < 3; ++k) {
        char* end = nullptr;
        const std::string& w = words[1 + k];
        double v = std::strtod(w.c_str(), &end);
        if (w.empty() || *end != '\0' || !(v >= 0 && v <= 255)) return false;
        rgb[k] = v / 255.0;
    }
    return true;
}

// One command line; false when it cannot be taken.
bool Command(const std::string& line, Oli_Vector_Picture* p, Oli_Picture_Item* state, bool* sized) {
    std::string head = line, text;
    std::size_t open = line.find('\xAE');
    if (open != std::string::npos) {
        std::size_t close = line.find('\xAF', open + 1);
        if (close == std::string::npos) return false;
        text = line.substr(open + 1, close - open - 1);
        head = line.substr(0, open);
    }
    std::istringstream in(head);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return true;
    const std::string& c = words[0];
    if (c == "size") {
        std::vector<double> v;
        if (*sized || words.size() != 3 || !Numbers(words, 1, 2, &v) || v[0] <= 0 || v[1] <= 0) return false;
        p->width = v[0];
        p->height = v[1];
        *sized = true;
        return true;
    }
    if (!*sized || p->items.size() >= MAX_ITEMS) return false;
    if (c == "pen") {
        std::vector<double> w;
        if (words.size() != 5 || !Colour(words, state->pen) || !Numbers(words, 4, 1, &w) || w[0] < 0) return false;
        state->pen[3] = w[0];
        return true;
    }
    if (c == "brush") {
        if (words.size() == 2 && words[1] == "none") {
            state->fill = false;
            return true;
        }
        state->fill = true;
        return words.size() == 4 && Colour(words, state->brush);
    }
    Oli_Picture_Item item = *state;
    item.values.clear();
    item.text.clear();
    if (c == "line" || c == "rect") {
        item.kind = c == "line" ? OLI_PICTURE_LINE : OLI_PICTURE_RECT;
        if (words.size() != 5 || !Numbers(words, 1, 4, &item.values)) return false;
    } else if (c == "circle") {
        item.kind = OLI_PICTURE_CIRCLE;
        if (words.size() != 4 || !Numbers(words, 1, 3, &item.values) || item.values[2] <= 0) return false;
    } else if (c == "poly") {
        std::vector<double> n;
        if (words.size() < 2 || !Numbers(words, 1, 1, &n) || n[0] < 2 || n[0] > 64 || n[0] != std::floor(n[0]))
            return false;
        std::size_t points = static_cast<std::size_t>(n[0]);
        item.kind = OLI_PICTURE_POLY;
        if (words.size() != 2 + 2 * points || !Numbers(words, 2, 2 * points, &item.values)) return false;
    } else if (c == "text") {
        item.kind = OLI_PICTURE_TEXT;
        if (open == std::string::npos || words.size() != 4 || !Numbers(words, 1, 3, &item.values) ||
            item.values[2] <= 0)
            return false;
        item.text = text;
    } else {
        return false;
    }
    p->items.push_back(std::move(item));
    return true;
}

}  // namespace

int Oli_Read_Vector_Picture(const char* data, std::size_t size, Oli_Vector_Picture* picture) {
    if (!picture) return -1;
    *picture = Oli_Vector_Picture();
    if (!data) return 1;
    Oli_Picture_Item state;
    bool sized = false;
    int number = 0;
    std::size_t at = 0;
    while (at < size) {
        std::size_t end = at;
        while (end < size && data[end] != '\n') ++end;
        std::string line(data + at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\0') != std::string::npos) {
            *picture = Oli_Vector_Picture();
            return number;
        }
        std::size_t comment = line.find(';');
        if (comment != std::string::npos && line.find('\xAE') > comment) line.resize(comment);
        if (!Command(line, picture, &state, &sized)) {
            *picture = Oli_Vector_Picture();
            return number;
        }
    }
    if (!sized) return std::max(1, number);
    return 0;
}

void Oli_Set_Picture_Directory(const char* directory) { Picture_Directory_Set = directory ? directory : ""; }

std::string Oli_Picture_Directory() {
    if (!Picture_Directory_Set.empty()) return Picture_Directory_Set;
    const char* data = CurOb_Privat_Datapath();
    if (!data || !*data) return std::string();
    std::string dir = data;
    if (!Is_Path_Sep(dir.back())) dir += RWB_PATH_SEP;
    return dir + "pictures";
}

bool Oli_Load_Vector_Picture(const std::string& name, Oli_Vector_Picture* picture) {
    std::string dir = Oli_Picture_Directory();
    if (dir.empty() || name.empty() || name.find_first_of("/\\") != std::string::npos) return false;
    std::string found = Find_File_Nocase((dir + RWB_PATH_SEP + name).c_str());
    if (found.empty()) return false;
    FILE* in = Text_Open_Regular(found, nullptr);  // no wait on a FIFO, no device
    if (!in) return false;
    std::string bytes;
    const bool read = Text_Read_All(in, &bytes, MAX_FILE);
    std::fclose(in);
    if (!read) return false;
    return Oli_Read_Vector_Picture(bytes.data(), bytes.size(), picture) == 0;
}
