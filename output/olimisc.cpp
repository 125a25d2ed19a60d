// Pictures, the abbreviation register and the literature list of the
// output-list writer.
#include "output/olimisc.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

#include "output/oliheads.h"
#include "output/olipara.h"
#include "platform/cp437.h"
#include "output/oliwrite.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"

namespace {

struct Write_Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

// The whole formatted text in the C numeric form; false for a NULL format or
// a failed format.
bool Format_V(std::string* out, const char* format, va_list args) {
    out->clear();
    if (!format) return false;
    C_Numeric_Scope c_numbers;
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return false;
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    if (std::vsnprintf(text.data(), text.size(), format, args) < 0) return false;
    text.resize(static_cast<std::size_t>(n));
    *out = text;
    return true;
}

bool Format(std::string* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Format(std::string* out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    bool ok = Format_V(out, format, args);
    va_end(args);
    return ok;
}

// Cut to max characters (never inside a markup pair), into a terminated field.
template <std::size_t N>
void Store(char (&field)[N], std::string text) {
    Oli_Cut_Text(&text, N - 1);
    std::memcpy(field, text.c_str(), text.size() + 1);
}

std::string Number(double value, int decimals) {
    char buffer[400];
    OLI_Format_Number(buffer, sizeof buffer, value, decimals);
    return buffer;
}

bool Has_Line_End(const char* text) { return std::strpbrk(text, "\r\n") != nullptr; }

std::string Line_Ends_As_Blanks(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

struct Misc_State {
    char picture_folder[OLI_PICTURE_FOLDER_SIZE] = "";
    Oli_Abbrev_Entry abbrevs[OLI_ABBREV_MAX] = {};
    int abbrev_count = 0;
    int abbrev_mark = 0;
    char literature[OLI_LITERATURE_MAX][OLI_LITERATURE_TEXT_MAX + 1] = {};
    int literature_count = 0;
};
Misc_State M;

// The head of a picture block: frame w x h; the block's lines follow.
int Picture_Head(FILE* file, double width, double height) {
    Write_Status status;
    status += Oli_Put(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    status += Oli_Put(file, "-1\n");
    status += Oli_Put(file, "0 " + Number(width, 1) + " 0 " + Number(height, 1) + "\n");
    return status.result;
}

bool Picture_Arguments_Good(FILE* file, double width, double height, const char* name) {
    return file && name && !Has_Line_End(name) && std::isfinite(width) && std::isfinite(height);
}

// Stores a finished entry: the abbreviation and explanation as given, the
// legend as filled.
int Abbrev_Store(const std::string& abbreviation, const std::string& explanation,
                 const std::string& filled_explanation) {
    std::string abbrev = Line_Ends_As_Blanks(abbreviation);
    Oli_Cut_Text(&abbrev, OLI_ABBREV_TEXT_MAX);
    for (int i = 0; i < M.abbrev_count; ++i)
        if (abbrev == M.abbrevs[i].abbreviation) return 0;
    if (M.abbrev_count >= OLI_ABBREV_MAX) return OLI_ABBREV_REFUSED;
    Oli_Abbrev_Entry& e = M.abbrevs[M.abbrev_count];
    Store(e.abbreviation, abbrev);
    Store(e.explanation, Line_Ends_As_Blanks(explanation));
    std::string legend = abbrev + "╬r - "_cp + Line_Ends_As_Blanks(filled_explanation) + "╬r"_cp;
    Store(e.legend, legend);
    ++M.abbrev_count;
    return static_cast<int>(std::strlen(e.legend));
}

}  // namespace

// ---- Pictures ---------------------------------------------------------------------

void Oli_Set_Picture_Folder(const char* folder) {
    std::snprintf(M.picture_folder, sizeof M.picture_folder, "%s", folder ? folder : "");
}

const char* Oli_Get_Picture_Folder() { return M.picture_folder; }

int Oli_Picture(FILE* file, double width, double height, const char* name) {
    if (!Picture_Arguments_Good(file, width, height, name) || Has_Line_End(M.picture_folder))
        return -1;
    Write_Status status;
    status += Picture_Head(file, width, height);
    status += Oli_Put(file, " 27 0 " + Number(height, 1) + " %FONT%\\" + M.picture_folder + name + "\n");
    status += Oli_Put(file, "-1\n");
    status += OLI_setYPositionCM(file, 1, -0.3f);
    return status.result;
}

int Oli_Picture_Framed(FILE* file, double width, double height, const char* name) {
    if (!Picture_Arguments_Good(file, width, height, name)) return -1;
    Write_Status status;
    status += Picture_Head(file, width, height);
    status += Oli_Put(file, " 27 0 " + Number(height, 1) + " %FONT%\\" + name + "\n");
    const double lines[4][4] = {
        {0, 0, 0, height}, {0, height, width, height}, {width, height, width, 0}, {width, 0, 0, 0}};
    for (const auto& l : lines)
        status += Oli_Put(file, " 1  " + Number(l[0], 6) + " " + Number(l[1], 6) + " " +
                                Number(l[2], 6) + " " + Number(l[3], 6) + "\n");
    status += Oli_Put(file, "-1\n");
    status += OLI_setYPositionCM(file, 1, -0.3f);
    return status.result;
}

// ---- Abbreviations ----------------------------------------------------------------

int Oli_Abbrev_Add(const char* abbreviation, const char* explanation_format, ...) {
    if (!abbreviation || !explanation_format) return OLI_ABBREV_REFUSED;
    std::string filled;
    va_list args;
    va_start(args, explanation_format);
    bool ok = Format_V(&filled, explanation_format, args);
    va_end(args);
    if (!ok) return OLI_ABBREV_REFUSED;
    return Abbrev_Store(abbreviation, explanation_format, filled);
}

int Oli_Abbrev_Add_Numbered(const char* abbreviation_format, const char* explanation_format,
                            int n) {
    if (!abbreviation_format || !explanation_format) return OLI_ABBREV_REFUSED;
    std::string abbreviation;
    if (!Format(&abbreviation, abbreviation_format, n)) return OLI_ABBREV_REFUSED;
    return Oli_Abbrev_Add(abbreviation.c_str(), explanation_format, n);
}

namespace {

int Add_Reference(std::string abbreviation, const char* reference_format, const char* literature) {
    if (!reference_format) return OLI_ABBREV_REFUSED;
    int i = Oli_Literature_Number(literature);
    if (i == OLI_LITERATURE_REFUSED) return OLI_ABBREV_REFUSED;
    std::string explanation;
    if (!Format(&explanation, reference_format, i)) return OLI_ABBREV_REFUSED;
    Oli_Cut_Text(&explanation, OLI_ABBREV_EXPL_MAX - 1);
    // The filled explanation is a finished text: it is never formatted again.
    return Abbrev_Store(abbreviation, explanation, explanation);
}

}  // namespace

int Oli_Abbrev_Add_Reference(const char* abbreviation, const char* reference_format,
                             const char* literature) {
    if (!abbreviation) return OLI_ABBREV_REFUSED;
    std::string abbrev = abbreviation;
    Oli_Cut_Text(&abbrev, 19);
    return Add_Reference(abbrev, reference_format, literature);
}

int Oli_Abbrev_Add_Numbered_Reference(const char* abbreviation_format,
                                      const char* reference_format, int n,
                                      const char* literature) {
    if (!abbreviation_format) return OLI_ABBREV_REFUSED;
    std::string abbrev;
    if (!Format(&abbrev, abbreviation_format, n)) return OLI_ABBREV_REFUSED;
    Oli_Cut_Text(&abbrev, 23);
    return Add_Reference(abbrev, reference_format, literature);
}

int Oli_Abbrev_Count() { return M.abbrev_count; }

void Oli_Abbrev_Clear() { M.abbrev_count = 0; }

void Oli_Abbrev_Mark() { M.abbrev_mark = M.abbrev_count; }

void Oli_Abbrev_Back_To_Mark() { M.abbrev_count = std::min(M.abbrev_count, M.abbrev_mark); }

void Oli_Abbrev_Drop(int n) {
    if (n > 0) M.abbrev_count = std::max(0, M.abbrev_count - n);
}

const Oli_Abbrev_Entry* Oli_Abbrev_Entry_At(int i) {
    return i >= 0 && i < M.abbrev_count ? &M.abbrevs[i] : nullptr;
}

int Oli_Write_Column_List(FILE* file, int mode) {
    std::vector<Oli_Column_List_Entry> entries;
    for (int i = 0; i < Oli_Abbrev_Count(); ++i) {
        const Oli_Abbrev_Entry* e = Oli_Abbrev_Entry_At(i);
        entries.push_back({e->legend, e->abbreviation, e->explanation});
    }
    return Oli_Write_Column_List_Entries(file, mode, entries.data(),
                                         static_cast<int>(entries.size()));
}

int Oli_Write_Abbrevs(FILE* file) { return Oli_Write_Column_List(file, 0); }

int Oli_Write_Abbrevs_Tabbed(FILE* file) { return Oli_Write_Column_List(file, 1); }

// ---- Literature -------------------------------------------------------------------

int Oli_Literature_Number(const char* text) {
    if (!text) return OLI_LITERATURE_REFUSED;
    std::string entry = Line_Ends_As_Blanks(text);
    Oli_Cut_Text(&entry, OLI_LITERATURE_TEXT_MAX);
    for (int i = 0; i < M.literature_count; ++i)
        if (entry == M.literature[i]) return i + 1;
    if (M.literature_count >= OLI_LITERATURE_MAX) return OLI_LITERATURE_REFUSED;
    Store(M.literature[M.literature_count], entry);
    return ++M.literature_count;
}

int Oli_Literature_Count() { return M.literature_count; }

const char* Oli_Literature_Text(int i) {
    return i >= 1 && i <= M.literature_count ? M.literature[i - 1] : nullptr;
}

void Oli_Literature_Clear() { M.literature_count = 0; }

int Oli_Write_Literature(FILE* file) {
    if (!file) return -1;
    if (M.literature_count == 0) return 0;
    Write_Status status;
    status += OLI_reserveSpaceCM(file, static_cast<float>((M.literature_count + 3) * 0.286));
    status += Oli_Put(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    status += Oli_Put(file, "0 0 -1 -1\n");
    status += Oli_Put(file, "#END_OF_TEXT\n");
    status += OLI_setYPositionCM(file, 1, -0.8f);
    status += OLI_setConvertionFlags(file, 1);
    status += Oli_Put(file, "#SHOWTABLE\n 0 0 " + std::to_string(M.literature_count) + "\n");
    for (int i = 0; i < M.literature_count; ++i)
        status += Oli_Put(file, "  [" + std::to_string(i + 1) + "] " + M.literature[i] + "\n");
    status += Oli_Put(file, "0 0 -1 -1\n");
    status += Oli_Put(file, "#END_OF_TEXT\n");
    status += OLI_setConvertionFlags(file, 0);
    return status.result;
}

void Oli_Reset_Misc_State() { M = Misc_State(); }
