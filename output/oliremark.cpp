// The remark collector of the output-list writer and the writing of a
// category in its frame.
#include "output/oliremark.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

#include "output/oligraf.h"
#include "output/oliheads.h"
#include "output/olipara.h"
#include "output/oliprim.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "support/strtool.h"

namespace {

struct Write_Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

const char* const Unknown = "?????";

struct Category {
    int open = 0;
    int layout = 1;
    int text_count = 0;
    int blank_count = 0;
    int widest = 0;
    std::vector<std::string> slots;  // OLI_REMARK_SLOTS once set up
};

struct Remark_State {
    bool set_up = false;
    Category categories[OLI_REMARK_CATEGORIES];
    double p1 = 0.0, p2 = 0.0, p3 = 0.0;
};
Remark_State R;

bool Valid(int c) { return c >= 0 && c < OLI_REMARK_CATEGORIES; }

Category* Open_Category(int c) {
    if (!R.set_up || !Valid(c) || !R.categories[c].open) return nullptr;
    return &R.categories[c];
}

// Counts stay after writing, until the next opening.
Category* Set_Up_Category(int c) {
    return R.set_up && Valid(c) ? &R.categories[c] : nullptr;
}

int Used(const Category& k) { return k.text_count + k.blank_count; }

bool Blank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}

// A continuation's text without its '+'.
const char* Shown(const std::string& text) {
    return !text.empty() && text[0] == '+' ? text.c_str() + 1 : text.c_str();
}

void Open(int c, int layout) {
    if (!Valid(c)) return;
    if (!R.set_up) {
        R.set_up = true;
        for (Category& k : R.categories) {
            k = Category();
            k.slots.assign(OLI_REMARK_SLOTS, std::string());
        }
    }
    Category& k = R.categories[c];
    k.open = 1;
    if (layout) k.layout = layout;
    k.text_count = k.blank_count = k.widest = 0;
}

double Frame_Height(const Category& k, double f) {
    int columns = k.layout == 2 || k.layout == 3 ? k.layout : 1;
    double g = columns > 1 ? 0.19 : 0.38;
    int rows = (k.text_count + columns - 1) / columns;
    return (rows + 0.8) * f + k.blank_count * g;
}

// The frame of the remarks: a graphic block with its outline, drawn at the
// current position, which is stored before and restored after.
int Draw_Frame(FILE* file, double width, double height) {
    Write_Status status;
    int slot = Oli_Store_Position(file);
    if (Plot_Begin_Oli_Graphic(file, 0.0, 0.0, width, height, 1.0, 0.0, nullptr) == PLOT_OK) {
        status += Plot_Rectangle_Outline(0.0, 0.0, width, height);
        status += Plot_Graphic_Printf(" -1\n");
    } else {
        status += -1;
    }
    if (slot >= 0) status += Oli_Restore_Position(file, slot);
    return status.result;
}

int Write_List(FILE* file, const Category& k) {
    Write_Status status;
    status += Oli_Put(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int i = 0; i < Used(k); ++i) {
        const char* text = Shown(k.slots[i]);
        status += Oli_Put(file, Blank(text) ? std::string(" \n") : " " + Str_One_Line(text) + "\n");
    }
    status += Oli_Put(file, "#END_OF_TEXT\n");
    return status.result;
}

int Write_Lines(FILE* file, const Category& k) {
    Write_Status status;
    int saved = Oli_Set_Line_Switch(1);
    for (int i = 0; i < Used(k); ++i) {
        const std::string& text = k.slots[i];
        if (Blank(text.c_str()))
            status += Oli_Line_If_Enabled(file, "%s", " ");
        else if (text[0] != '+')
            status += Oli_Line_If_Enabled(file, "%s", text.c_str());
    }
    Oli_Set_Line_Switch(saved);
    return status.result;
}

int Write_Columns(FILE* file, const Category& k) {
    Write_Status status;
    if (k.layout == 3)
        Oli_Columns3(R.p1, R.p2, R.p3);
    else
        Oli_Columns2(R.p1, R.p2);
    for (int i = 0; i < Used(k); ++i) {
        const char* text = Shown(k.slots[i]);
        if (Blank(text))
            OliText_Add_Indent(0.19);
        else
            status += Oli_Column_Text(file, "%s", text);
    }
    status += Oli_End_Columns(file);
    return status.result;
}

int Write(FILE* file, int c, double width, bool lines) {
    Category* k = Open_Category(c);
    if (!k) return 0;
    Write_Status status;
    if (file) {
        double height = Frame_Height(*k, lines ? 0.286 : 0.38);
        if (width < 0.0) width = k->widest * 0.18;
        status += OLI_reserveSpaceCM(file, static_cast<float>(height + 0.5));
        status += Draw_Frame(file, width, height);
        status += OLI_setYPositionCM(file, 1, 0.19f);
        double left = Oli_Get_Left_Margin();
        status += Oli_Set_Left_Margin(file, left + 0.3);
        if (k->layout == 2 || k->layout == 3)
            status += Write_Columns(file, *k);
        else if (lines)
            status += Write_Lines(file, *k);
        else
            status += Write_List(file, *k);
        status += Oli_Set_Left_Margin(file, left);
    }
    k->open = 0;
    if (k->layout == 2 || k->layout == 3) k->layout = 1;
    return status.result;
}

}  // namespace

void Oli_Open_Remarks(int category) { Open(category, 0); }

void Oli_Open_Remarks_2(int category, double p1, double p2) {
    if (!Valid(category)) return;
    R.p1 = p1;
    R.p2 = p2;
    Open(category, 2);
}

void Oli_Open_Remarks_3(int category, double p1, double p2, double p3) {
    if (!Valid(category)) return;
    R.p1 = p1;
    R.p2 = p2;
    R.p3 = p3;
    Open(category, 3);
}

int Oli_Remarks_Open(int category) { return Open_Category(category) ? 1 : 0; }

void Oli_Add_Remark(int category, const char* format, ...) {
    Category* k = Open_Category(category);
    if (!k || !format || Used(*k) >= OLI_REMARK_SLOTS) return;
    std::string text;
    {
        C_Numeric_Scope c_numbers;
        va_list args, copy;
        va_start(args, format);
        va_copy(copy, args);
        int n = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (n >= 0) {
            text.assign(static_cast<std::size_t>(n) + 1, '\0');
            n = std::vsnprintf(text.data(), text.size(), format, args);
        }
        va_end(args);
        if (n < 0) return;
        text.resize(static_cast<std::size_t>(n));
    }
    Oli_Cut_Text(&text, OLI_REMARK_TEXT_MAX);
    k->slots[Used(*k)] = text;
    if (Blank(format)) {
        ++k->blank_count;
        return;
    }
    int count = ++k->text_count;
    int m = MT_String_Length(text.c_str());
    if (k->layout == 2) {
        if (count % 2 == 0) k->widest = std::max(k->widest, m + static_cast<int>(R.p2));
    } else if (k->layout == 3) {
        if (count % 3 == 0) k->widest = std::max(k->widest, m + static_cast<int>(R.p3));
    } else {
        k->widest = std::max(k->widest, m);
    }
}

const char* Oli_Remark_Text(int category, int i) {
    Category* k = Open_Category(category);
    if (!k || i < 0 || i >= Used(*k)) return Unknown;
    return k->slots[i].c_str();
}

int Oli_Remark_Slots(int category) {
    Category* k = Set_Up_Category(category);
    return k ? Used(*k) : 0;
}

void Oli_Drop_Remarks(int category, int n) {
    Category* k = Set_Up_Category(category);
    if (k && n > 0) k->text_count = std::max(0, k->text_count - n);
}

int Oli_Write_Remarks(FILE* file, int category, double width) {
    return Write(file, category, width, false);
}

int Oli_Write_Remarks_Lines(FILE* file, int category, double width) {
    return Write(file, category, width, true);
}

void Oli_Reset_Remarks() { R = Remark_State(); }
