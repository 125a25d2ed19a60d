// The note register of the output list's tables.
#include "output/olinotes.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "output/oliwrite.h"

namespace {

std::vector<Oli_Note> Notes;

}  // namespace

int Oli_Note_Add(int key, const char* mark, const char* explanation) {
    std::string m = mark ? mark : "";
    std::string e = explanation ? explanation : "";
    Oli_Cut_Text(&m, 9);
    Oli_Cut_Text(&e, 199);
    for (const Oli_Note& n : Notes)
        if (n.mark == m) return 0;
    for (const Oli_Note& n : Notes)
        if (n.key == key) {
            int c = std::strcmp(m.c_str(), n.mark.c_str());
            return c != 0 ? c : 1;
        }
    if (Notes.size() == Notes.capacity()) Notes.reserve(Notes.size() + 5);
    Notes.push_back({key, m, e, 0});
    return static_cast<int>(Notes.size());
}

int Oli_Note_Count() { return static_cast<int>(Notes.size()); }

void Oli_Note_Clear() {
    Notes.clear();
    Notes.shrink_to_fit();
}

const char* Oli_Note_Use(int key) {
    for (Oli_Note& n : Notes)
        if (n.key == key) {
            ++n.uses;
            return n.mark.c_str();
        }
    return nullptr;
}

int Oli_Note_Mark_Width() {
    int m = 0;
    for (const Oli_Note& n : Notes) m = std::max(m, Oli_Length(n.mark));
    return m;
}

const Oli_Note* Oli_Note_At(int i) {
    return i >= 0 && i < Oli_Note_Count() ? &Notes[static_cast<std::size_t>(i)] : nullptr;
}
