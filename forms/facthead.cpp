// Headers of factor tables: column records, header, rule and legend.
#include "forms/facthead.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "forms/areas/area.h"
#include "forms/widget.h"
#include "forms/widgetdraw.h"
#include "platform/pixel.h"
#include "support/numtool.h"
#include "support/strtool.h"
#include "support/urto.h"

namespace {

constexpr int kBoldStandard = WIDGET_FONT_BOLD | WIDGET_FONT_STANDARD;  // 0x11000

// Copies text into a field of size bytes, cut to size - 1 characters.
void Copy_Field(char* field, std::size_t size, const char* text) {
    if (!text) text = "";
    std::size_t n = std::strlen(text);
    if (n > size - 1) n = size - 1;
    std::memcpy(field, text, n);
    field[n] = '\0';
}

void Column_Defaults(Factor_Column* c, int i) {
    std::memset(c, 0, sizeof *c);
    Copy_Field(c->name, sizeof c->name, "Welcher Faktor ?");
    Copy_Field(c->symbol, sizeof c->symbol, "???");
    Copy_Field(c->unit, sizeof c->unit, "???");
    c->x = 68 * i;
    c->spare_value = 6;
    c->width = 63;
    c->gap = 5;
}

// Fields 3 to 8 and 10 of the record.
void Record_Defaults(Factor_Table* table) {
    table->spare_3 = 0;
    table->spare_4 = 1;
    table->spare_5 = 1;
    table->spare_6 = 0;
    table->spare_7 = 0;
    table->count = 0;
    table->min_rule_end = -1;
}

// Reallocates *holder to n columns with their defaults; n below 1 frees it.
void Make_Columns(Factor_Column** holder, int n) {
    if (n < 1) {
        Alloc_Free(holder);
        return;
    }
    void* block = Alloc_Or_Exit(*holder, sizeof(Factor_Column) * static_cast<std::size_t>(n), 0);
    auto* columns = static_cast<Factor_Column*>(block);
    for (int i = 0; i < n; ++i) Column_Defaults(&columns[i], i);
    *holder = columns;
}

int Centre(int x, const Factor_Column& c) { return x + c.x + Num_Half(c.width); }

}  // namespace

void Factor_Table_Init(Factor_Table* table, int n) {
    if (!table) return;
    table->spare_1 = 0;
    table->left_offset = 0;
    Factor_Table_Init_Array(table, n, &table->columns);
}

void Factor_Table_Init_Array(Factor_Table* table, int n, Factor_Column** holder) {
    if (!table) return;
    Record_Defaults(table);
    if (!holder) return;
    Make_Columns(holder, n);
    if (holder == &table->columns) table->capacity = n > 0 ? n : 0;
}

Factor_Column* Factor_Table_Add_Column(Factor_Table* table, const char* name, const char* symbol,
                                       const char* index, const char* unit, int spare_value, int width,
                                       int gap) {
    if (!table) return nullptr;
    if (!table->columns || table->count < 0 || table->count >= table->capacity) {
        std::printf("Faktortabelle: keine reservierte Spalte mehr frei (%d reserviert)\n",
                    table->capacity);
        std::fflush(stdout);
        return nullptr;
    }
    int x = Factor_Table_Width(table);
    Factor_Column* c = &table->columns[table->count];
    Copy_Field(c->name, sizeof c->name, name);
    Copy_Field(c->symbol, sizeof c->symbol, symbol);
    Copy_Field(c->index, sizeof c->index, index);
    Copy_Field(c->unit, sizeof c->unit, unit);
    c->x = x;
    c->spare_value = spare_value;
    c->width = width;
    c->gap = gap;
    ++table->count;
    return c;
}

int Factor_Table_Width(const Factor_Table* table) {
    if (!table) return 0;
    int w = table->left_offset + 8;
    for (int i = 0; i < table->count && table->columns; ++i) w += table->columns[i].width + table->columns[i].gap;
    return w;
}

void Factor_Table_Clear(Factor_Table* table) {
    if (!table) return;
    table->count = 0;
    table->capacity = 0;
    Alloc_Free(&table->columns);
}

void Factor_Table_Draw_Header(int x, int y, int n, const Factor_Column* columns) {
    if (n < 1 || !columns) {
        Widget_Font = WIDGET_FONT_STANDARD;
        Widget_Text_Color = BLACK_CI;
        return;
    }
    Widget_Font = kBoldStandard;
    Widget_Text_Color = BLACK_CI;
    for (int i = 0; i < n; ++i) {
        const Factor_Column& c = columns[i];
        int cx = Centre(x, c);
        if (!Str_Empty(c.index))
            Widget_Add_Aligned_Symbol(cx, y - 31, c.symbol, c.index, 2, 4, &Widget_Always_On);
        else
            Widget_Add_Centred_Text(cx, y - 31, c.symbol, &Widget_Always_On);
    }
    Widget_Font = WIDGET_FONT_STANDARD;
    Widget_Text_Color = Nearest_RGB_Color(160, 160, 164);
    for (int i = 0; i < n; ++i) {
        const Factor_Column& c = columns[i];
        int cx = Centre(x, c);
        int w = Measure_Label(c.unit, WIDGET_FONT_STANDARD);
        Area_Add_Text(Widget_Area, cx - Num_Half(w), y - 15, c.unit, WIDGET_FONT_STANDARD, Widget_Text_Color, 0);
    }
    Widget_Text_Color = BLACK_CI;
    Widget_Set_Lines(1);
    const Factor_Column& last = columns[n - 1];
    Widget_Add_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Factor_Table_Draw_Header_Of(int x, int y, const Factor_Table* table) {
    if (!table || table->count < 1 || !table->columns) return;
    const int saved_colour = Widget_Text_Color;
    const int saved_font = Widget_Font;
    const int n = table->count;
    const Factor_Column* columns = table->columns;
    bool with_units = false;
    for (int i = 0; i < n; ++i)
        if (!Str_Empty(columns[i].unit)) with_units = true;
    const int symbol_row = with_units ? y - 31 : y - 16;

    Widget_Font = kBoldStandard;
    Widget_Text_Color = BLACK_CI;
    for (int i = 0; i < n; ++i) {
        const Factor_Column& c = columns[i];
        int cx = Centre(x, c) - 4;
        if (!Str_Empty(c.index))
            Widget_Add_Aligned_Symbol(cx, symbol_row, c.symbol, c.index, 2, 4, &Widget_Always_On);
        else
            Widget_Add_Centred_Text(cx, symbol_row, c.symbol, &Widget_Always_On);
    }
    if (with_units) {
        Widget_Font = WIDGET_FONT_STANDARD;
        Widget_Text_Color = Nearest_RGB_Color(160, 160, 164);
        for (int i = 0; i < n; ++i) {
            const Factor_Column& c = columns[i];
            if (Str_Empty(c.unit)) continue;
            Widget_Add_Centred_Text(Centre(x, c) - 4, y - 15, c.unit, &Widget_Always_On);
        }
    }
    Widget_Text_Color = BLACK_CI;
    Widget_Set_Lines(1);
    int end = x + Factor_Table_Width(table);
    if (table->min_rule_end > 0) end = std::max(end, table->min_rule_end);
    Widget_Add_Line(x, y - 9, end, y - 9);
    Widget_Text_Color = saved_colour;
    Widget_Font = saved_font;
}

void Factor_Table_Draw_Names(int x, int y, int n, const Factor_Column* columns) {
    if (n < 1 || !columns) return;
    int e = 50;
    for (int i = 0; i < n; ++i) {
        const Factor_Column& c = columns[i];
        if (Str_Empty(c.name)) continue;
        int need = 6 * static_cast<int>(std::strlen(c.index)) + 8 * static_cast<int>(std::strlen(c.symbol)) + 5;
        e = std::max(e, need);
    }
    Widget_Font = WIDGET_FONT_STANDARD;
    Widget_Text_Color = Nearest_RGB_Color(128, 128, 128);
    for (int i = 0; i < n; ++i) {
        const Factor_Column& c = columns[i];
        if (Str_Empty(c.name)) continue;
        if (!Str_Empty(c.index))
            Widget_Add_Symbol(x, y, c.symbol, c.index, &Widget_Always_On);
        else
            Widget_Add_Text(x, y, c.symbol, &Widget_Always_On);
        Widget_Add_Text(x + e, y, c.name, &Widget_Always_On);
        y += 18;
    }
}
