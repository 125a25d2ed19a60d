// The table editor: 55 table slots with their rows, columns, template row
// and commands; drawing into the table's area, the event handling of row
// commands, column menus and cursor keys, sorting, and the fill sheet.
#include "forms/tabedit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "forms/areas/area_hover.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/menue.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/shortedit.h"
#include "platform/treeview.h"

namespace {

constexpr int kHandCursor = 18;
constexpr int kHintFont = FONT_FLAG_SHADED_LIGHT | FONT_NOTE;
constexpr const char* kDefaultFormat = "%14.8f";

struct Table_Row {
    unsigned char* data;
    Table_Row* previous;
    Table_Row* next;
};

struct Command {
    int enabled, dx, dy;
};

struct Table_Editor {
    int in_use;
    int area;
    int row_count;
    int row_size;
    int y, x, x2;
    int row_height;
    int append_requested;  // click target of the append command
    int max_rows;
    Command commands[4];   // delete, duplicate, append, row numbers
    int row_to_delete;     // click targets: 1-based row position, 0 none
    int row_to_duplicate;
    Table_Cell_Function cell;
    Table_Column_Def* first_column;
    Table_Column_Def* last_column;
    int column_clicked;  // click target: 1-based column position, 0 none
    Table_Row* template_row;
    Table_Row* first_row;
    Table_Row* last_row;
    Table_Row* cursor;
};

Table_Editor Tables[TABLE_COUNT];
bool Slots_Ready = false;

// The table and column whose menu runs.
Table_Editor* Current_Table = nullptr;
Table_Column_Def* Current_Column = nullptr;

// The fill sheet's remembered centre.
bool Fill_Centre_Set = false;
int Fill_Centre_X = 0, Fill_Centre_Y = 0;

Table_Editor* Get(int index) {
    if (index < 0 || index >= TABLE_COUNT || !Tables[index].in_use) return nullptr;
    return &Tables[index];
}

// ---- Pictures ------------------------------------------------------------------------------
// Each picture is drawn from a character map: a digit puts the pixel into
// that plane (drawn in palette entry of the same number), '.' leaves it.

struct Picture {
    static constexpr int kMaxPlanes = 7;
    static constexpr int kMaxBytes = 5 * 16;
    int width;
    int planes;
    const char* const* art;  // 16 rows of width characters
    int palette[kMaxPlanes];
    unsigned char bits[kMaxPlanes][kMaxBytes];
    TreeView_Plane plane[kMaxPlanes];
    const TreeView_Plane* plane_list[kMaxPlanes];
    TreeView_Image image;
    bool palette_built;
    bool planes_built;
};

const char* const Delete_Art[16] = {
    "....00000....", "...0222220...", ".00000000000.", ".03333333330.", ".00000000000.", "..022424220..",
    "..022424220..", "..022424220..", "..022424220..", "..022424220..", "..022424220..", "..022424220..",
    "..022424220..", "..012424210..", "..011111110..", "...0000000...",
};
const char* const Duplicate_Art[16] = {
    "000000000........", "011111110........", "014444410........", "011111110........",
    "0144000000000....", "0111011111110....", "0144013333310....", "0111011111110....",
    "0000013333310....", ".....01111110....", ".....01444410.55.", ".....01111110.55.",
    ".....000000055555", "..............55.", "..............55.", "........22222222.",
};
// The greyed duplicate picture: its plus in the blue plane, its blue in the
// light blue plane.
const char* const Greyed_Art[16] = {
    "000000000........", "011111110........", "014444410........", "011111110........",
    "0144000000000....", "0111011111110....", "0144013333310....", "0111011111110....",
    "0000013333310....", ".....01111110....", ".....01444410.22.", ".....01111110.22.",
    ".....000000022222", "..............22.", "..............22.", "........33333333.",
};
const char* const Append_Art[16] = {
    "...................................", ".000000000000000000000000000.......",
    ".011111111111111111111111110.......", ".011111111111111111111111110.......",
    ".000000000000000000000000000.......", ".011111111111111111111111110...22..",
    ".011111111111111111111111110...22..", ".000000000000000000000000000.222222",
    "...............................22..", "...............................22..",
    "...................................", "...................................",
    "...................................", "...................................",
    "...................................", "...................................",
};
const char* const Column_Art[16] = {
    "000000000000000000000000000", "011111111111111111111111140", "015555555555555555555555540",
    "015555555555555555555555540", "015555522222222222255555540", "015555552222222222555555540",
    "015555555222222225555555540", "015555555522222255555555540", "015555555552222555555555540",
    "015555555555225555555555540", "015553333333333333333355540", "015555555555555555555555540",
    "015666666666666666666666540", "015555555555555555555555540", "014444444444444444444444440",
    "000000000000000000000000000",
};

Picture Delete_Picture{13, 5, Delete_Art, {}, {}, {}, {}, {}, false, false};
Picture Duplicate_Picture{17, 6, Duplicate_Art, {}, {}, {}, {}, {}, false, false};
Picture Greyed_Picture{17, 5, Greyed_Art, {}, {}, {}, {}, {}, false, false};
Picture Append_Picture{35, 3, Append_Art, {}, {}, {}, {}, {}, false, false};
Picture Column_Picture{27, 7, Column_Art, {}, {}, {}, {}, {}, false, false};

void Build_Planes(Picture& p) {
    if (p.planes_built) return;
    const int bytes_per_row = (p.width + 7) / 8;
    std::memset(p.bits, 0, sizeof p.bits);
    for (int row = 0; row < 16; ++row) {
        const char* line = p.art[row];
        for (int col = 0; col < p.width && line[col]; ++col) {
            const int plane = line[col] - '0';
            if (plane < 0 || plane >= p.planes) continue;
            p.bits[plane][row * bytes_per_row + col / 8] |= static_cast<unsigned char>(0x80 >> (col % 8));
        }
    }
    for (int k = 0; k < p.planes; ++k) {
        p.plane[k] = TreeView_Plane{p.width, 16, bytes_per_row, p.bits[k]};
        p.plane_list[k] = &p.plane[k];
    }
    p.image = TreeView_Image{p.planes, p.palette, 0, p.plane_list};
    p.planes_built = true;
}

struct Rgb {
    int r, g, b;
};

void Build_Palette(Picture& p, const Rgb* colours, bool rgb_search) {
    if (p.palette_built) return;
    for (int k = 0; k < p.planes; ++k)
        p.palette[k] = rgb_search ? Nearest_RGB_Color(colours[k].r, colours[k].g, colours[k].b)
                                  : Nearest_Color_Index(colours[k].r, colours[k].g, colours[k].b);
    Build_Planes(p);
    p.palette_built = true;
}

const void* Image_Of(Picture& p) {
    Build_Planes(p);
    return &p.image;
}

// ---- Rows and columns -------------------------------------------------------------------------

Table_Row* New_Row(int size, const void* data) {
    Table_Row* row = new (std::nothrow) Table_Row{nullptr, nullptr, nullptr};
    if (!row) return nullptr;
    row->data = static_cast<unsigned char*>(std::malloc(size > 0 ? static_cast<std::size_t>(size) : 1));
    if (!row->data) {
        delete row;
        return nullptr;
    }
    if (size > 0) {
        if (data)
            std::memcpy(row->data, data, static_cast<std::size_t>(size));
        else
            std::memset(row->data, 0, static_cast<std::size_t>(size));
    }
    return row;
}

void Free_Row(Table_Row* row) {
    if (!row) return;
    std::free(row->data);
    delete row;
}

void Insert_After(Table_Editor& t, Table_Row* after, Table_Row* row) {
    row->previous = after;
    row->next = after ? after->next : t.first_row;
    if (row->next)
        row->next->previous = row;
    else
        t.last_row = row;
    if (after)
        after->next = row;
    else
        t.first_row = row;
    ++t.row_count;
}

void Unlink(Table_Editor& t, Table_Row* row) {
    if (row->previous)
        row->previous->next = row->next;
    else
        t.first_row = row->next;
    if (row->next)
        row->next->previous = row->previous;
    else
        t.last_row = row->previous;
    if (t.cursor == row) t.cursor = nullptr;
    --t.row_count;
}

Table_Row* Row_At(const Table_Editor& t, int position) {
    int k = 1;
    for (Table_Row* r = t.first_row; r; r = r->next, ++k)
        if (k == position) return r;
    return nullptr;
}

Table_Column_Def* Column_At(const Table_Editor& t, int position) {
    int k = 1;
    for (Table_Column_Def* c = t.first_column; c; c = c->next, ++k)
        if (k == position) return c;
    return nullptr;
}

void Clear_Rows(Table_Editor& t) {
    Table_Row* r = t.first_row;
    while (r) {
        Table_Row* next = r->next;
        Free_Row(r);
        r = next;
    }
    t.first_row = t.last_row = t.cursor = nullptr;
    t.row_count = 0;
}

double Value_Of(const Table_Row* row, const Table_Column_Def* c) {
    double v;
    std::memcpy(&v, row->data + c->offset, sizeof v);
    return v;
}

void Set_Value(Table_Row* row, const Table_Column_Def* c, double v) {
    std::memcpy(row->data + c->offset, &v, sizeof v);
}

// Presses the left button for the area's editing loop without the user: the
// press is marked in the mouse state and its release queued, so the wait
// for the release that ends every handled press returns at once.
void Press_Virtually() {
    M_LEFT = 1;
    Wt_Input release;
    release.kind = WT_IN_RELEASE;
    release.button = 1;
    Wt_Input_Queue().push_front(release);
}

void Sort(bool ascending) {
    Table_Editor* t = Current_Table;
    Table_Column_Def* c = Current_Column;
    if (!t || !c || t->row_size <= 0) return;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(t->row_size)));
    if (!buffer) return;
    const std::size_t n = static_cast<std::size_t>(t->row_size);
    for (Table_Row* a = t->first_row; a; a = a->next) {
        for (Table_Row* b = a->next; b; b = b->next) {
            const double va = Value_Of(a, c), vb = Value_Of(b, c);
            if (ascending ? va > vb : va < vb) {
                std::memcpy(buffer, a->data, n);
                std::memcpy(a->data, b->data, n);
                std::memcpy(b->data, buffer, n);
            }
        }
    }
    std::free(buffer);
}

// The column menu.
MENUE_ENTRY Sort_Entries[2] = {
    {"aufsteigend", 1, nullptr, " ", 0, Table_Sort_Ascending},
    {"absteigend", 1, nullptr, " ", 0, Table_Sort_Descending},
};
MENUE Sort_Menu = {2, 11, 1, 0, 1, Sort_Entries};
MENUE_ENTRY Column_Entries[2] = {
    {"Spalte sortieren", 1, &Sort_Menu, " ", 0, nullptr},
    {"Spalte belegen", 1, nullptr, " ", 0, Table_Fill_Column},
};
MENUE Column_Menu = {2, 16, 1, 0, 1, Column_Entries};

}  // namespace

// ---- Palettes ---------------------------------------------------------------------------------

void Table_Ensure_Delete_Palette() {
    static const Rgb c[] = {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}};
    Build_Palette(Delete_Picture, c, false);
}

void Table_Ensure_Duplicate_Palette() {
    static const Rgb c[] = {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}};
    Build_Palette(Duplicate_Picture, c, true);
}

void Table_Ensure_Greyed_Palette() {
    static const Rgb c[] = {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}};
    Build_Palette(Greyed_Picture, c, false);
}

void Table_Ensure_Append_Palette() {
    static const Rgb c[] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}};
    Build_Palette(Append_Picture, c, false);
}

void Table_Ensure_Column_Palette() {
    static const Rgb c[] = {{0, 0, 0},       {255, 255, 255}, {0, 0, 255},  {0, 128, 128},
                            {128, 128, 128}, {200, 200, 170}, {0, 160, 192}};
    Build_Palette(Column_Picture, c, false);
}

// ---- Tables ---------------------------------------------------------------------------------------

int Table_Create(int area, int y, int x, int x2, int row_height, int row_size, Table_Cell_Function cell) {
    if (!Slots_Ready) {
        for (Table_Editor& t : Tables) t.in_use = 0;
        Table_Ensure_Delete_Palette();
        Table_Ensure_Duplicate_Palette();
        Table_Ensure_Greyed_Palette();
        Table_Ensure_Append_Palette();
        Table_Ensure_Column_Palette();
        Slots_Ready = true;
    }
    for (int i = 0; i < TABLE_COUNT; ++i) {
        if (Tables[i].in_use) continue;
        Table_Editor& t = Tables[i];
        t = Table_Editor{};
        t.in_use = 1;
        t.area = area;
        t.y = y;
        t.x = x;
        t.x2 = x2;
        t.row_height = row_height;
        t.row_size = row_size > 0 ? row_size : 0;
        t.cell = cell;
        return i;
    }
    return -1;
}

void Table_Move(int index, int y, int x) {
    Table_Editor* t = Get(index);
    if (!t) return;
    const int dx = x - t->x, dy = y - t->y;
    t->x = x;
    t->y = y;
    t->x2 += dx;
    for (Table_Column_Def* c = t->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Table_Set_Command(int index, int command, int dx, int dy) {
    Table_Editor* t = Get(index);
    if (!t || command < TABLE_CMD_DELETE || command > TABLE_CMD_NUMBERS) return;
    t->commands[command - 1] = Command{1, dx, dy};
}

void Table_Set_Max_Rows(int index, int maximum) {
    if (Table_Editor* t = Get(index)) t->max_rows = maximum > 0 ? maximum : 0;
}

void Table_Set_Template_Row(int index, const void* data) {
    Table_Editor* t = Get(index);
    if (!t) return;
    if (!t->template_row) {
        t->template_row = New_Row(t->row_size, data);
        return;
    }
    if (t->row_size > 0) {
        if (data)
            std::memcpy(t->template_row->data, data, static_cast<std::size_t>(t->row_size));
        else
            std::memset(t->template_row->data, 0, static_cast<std::size_t>(t->row_size));
    }
}

Table_Column_Def* Table_Add_Column(int index, int x, int y, int further, int flags, const char* format,
                                   int offset) {
    Table_Editor* t = Get(index);
    // The column's double must lie inside the row record.
    if (!t || offset < 0 || offset > t->row_size - static_cast<int>(sizeof(double))) return nullptr;
    Table_Column_Def* c = new (std::nothrow) Table_Column_Def{};
    if (!c) return nullptr;
    std::snprintf(c->format, sizeof c->format, "%s", format && format[0] ? format : kDefaultFormat);
    c->x = x;
    c->y = y;
    c->further = further;
    c->offset = offset;
    c->sort = (flags & TABLE_COLUMN_SORT) ? 1 : 0;
    c->fill = (flags & TABLE_COLUMN_FILL) ? 2 : 0;
    c->next = nullptr;
    if (t->last_column)
        t->last_column->next = c;
    else
        t->first_column = c;
    t->last_column = c;
    return c;
}

int Table_Append_Row(int index, const void* data) {
    Table_Editor* t = Get(index);
    if (!t) return 0;
    Table_Row* row = New_Row(t->row_size, data);
    if (!row) return 0;
    Insert_After(*t, t->last_row, row);
    return 1;
}

void Table_Clear_Rows(int index) {
    if (Table_Editor* t = Get(index)) Clear_Rows(*t);
}

void* Table_First_Row(int index) {
    Table_Editor* t = Get(index);
    if (!t) return nullptr;
    t->cursor = t->first_row;
    return t->cursor ? t->cursor->data : nullptr;
}

void* Table_Next_Row(int index) {
    Table_Editor* t = Get(index);
    if (!t || !t->cursor) return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data : nullptr;
}

int Table_Find_Row(int index, const void* data) {
    Table_Editor* t = Get(index);
    if (!t || !data) return 0;
    int k = 1;
    for (Table_Row* r = t->first_row; r; r = r->next, ++k)
        if (r->data == data) return k;
    return 0;
}

int Table_Get_Row_Count(int index) {
    Table_Editor* t = Get(index);
    return t ? t->row_count : 0;
}

void Table_Draw(int index) {
    Table_Editor* t = Get(index);
    if (!t) return;
    const int area = t->area;
    const int light = Nearest_Color_Index(232, 232, 232);
    const int grey = Nearest_Color_Index(130, 130, 130);
    const Command& del = t->commands[TABLE_CMD_DELETE - 1];
    const Command& dup = t->commands[TABLE_CMD_DUPLICATE - 1];
    const Command& app = t->commands[TABLE_CMD_APPEND - 1];
    const Command& num = t->commands[TABLE_CMD_NUMBERS - 1];
    const bool full = t->max_rows > 0 && t->row_count >= t->max_rows;
    int y = t->y;
    int position = 1;
    for (Table_Row* r = t->first_row; r; r = r->next, ++position, y += t->row_height) {
        Area_Add_Rectangle(area, t->x, r == t->first_row ? y - 6 : y, t->x2, y + t->row_height, light);
        if (t->cell) t->cell(1, area, t->x, y, r->data);
        if (del.enabled) {
            const int bx = t->x + del.dx, by = y + del.dy;
            Area_Add_Image(area, Image_Of(Delete_Picture), bx, by, bx + 14, by + 16, -1);
            if (Area_Add_Click_Area(area, bx, by, bx + 14, by + 16, position, &t->row_to_delete)) {
                Area_Set_Click_Cursor(area, kHandCursor);
                Area_Set_Click_Hint(area, "Zeile löschen"_cp, kHintFont, BLACK_CI, 0);
            }
        }
        if (dup.enabled) {
            const int bx = t->x + dup.dx, by = y + dup.dy;
            if (full) {
                Area_Add_Image(area, Image_Of(Greyed_Picture), bx, by, bx + 18, by + 16, -1);
            } else {
                Area_Add_Image(area, Image_Of(Duplicate_Picture), bx, by, bx + 18, by + 16, -1);
                if (Area_Add_Click_Area(area, bx, by, bx + 18, by + 16, position, &t->row_to_duplicate)) {
                    Area_Set_Click_Cursor(area, kHandCursor);
                    Area_Set_Click_Hint(area, "Zeile duplizieren", kHintFont, BLACK_CI, 0);
                }
            }
        }
        if (num.enabled) {
            char text[24];
            std::snprintf(text, sizeof text, "%d:", position);
            Area_Add_Text(area, t->x + num.dx, y + num.dy, text, FONT_STANDARD, grey, 1);
        }
    }
    if (app.enabled && !full) {
        Area_Add_Rectangle(area, t->x, y, t->x2, y + t->row_height - 5, light);
        const int bx = t->x + app.dx, by = y + app.dy;
        Area_Add_Image(area, Image_Of(Append_Picture), bx, by, bx + 35, by + 16, -1);
        if (Area_Add_Click_Area(area, bx, by, bx + 35, by + 16, 1, &t->append_requested)) {
            Area_Set_Click_Cursor(area, kHandCursor);
            Area_Set_Click_Hint(area, "neue Zeile anfügen"_cp, kHintFont, BLACK_CI, 0);
        }
    }
    int column = 1;
    for (Table_Column_Def* c = t->first_column; c; c = c->next, ++column) {
        Area_Add_Image(area, Image_Of(Column_Picture), c->x - 14, c->y - 8, c->x + 14, c->y + 8, -1);
        if (Area_Add_Click_Area(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, column, &t->column_clicked))
            Area_Set_Click_Cursor(area, kHandCursor);
    }
}

int Table_Handle_Event(int index) {
    Table_Editor* t = Get(index);
    if (!t) return TABLE_EVENT_NONE;
    const int area = t->area;
    if (!M_LEFT) {
        Area_Track_Hover(area);
        if (!M_LEFT) return TABLE_EVENT_NONE;
    }
    int visible_w = 0, visible_h = 0;
    Area_Get_Visible_Size(area, &visible_w, &visible_h);
    while (M_LEFT) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Area_Get_Screen_Origin(area, &ox, &oy);
        Area_Inquire_Scroll(area, &sx, &sy);
        const int rows = t->row_count + (t->commands[TABLE_CMD_APPEND - 1].enabled ? 1 : 0);
        const int X1 = t->x + ox - sx, X2 = t->x2 + ox - sx;
        const int Y1 = t->y - (t->first_column ? 25 : 0) + oy - sy;
        const int Y2 = t->y + rows * t->row_height + oy - sy;
        if (M_XPOS < X1 || M_XPOS > X2 || M_YPOS < Y1 || M_YPOS > Y2) return TABLE_EVENT_NONE;

        LAST_SHEET_EDIT_KEY = 0;
        if (!Area_Handle_Event(area)) {
            Wait_Left_Release();
            return TABLE_EVENT_HANDLED;
        }
        if (t->row_to_delete) {
            Table_Row* row = t->commands[TABLE_CMD_DELETE - 1].enabled ? Row_At(*t, t->row_to_delete) : nullptr;
            t->row_to_delete = 0;
            if (row) {
                Unlink(*t, row);
                Free_Row(row);
                return TABLE_EVENT_ROWS_CHANGED;
            }
        }
        if (t->row_to_duplicate) {
            Table_Row* row = Row_At(*t, t->row_to_duplicate);
            t->row_to_duplicate = 0;
            if (row) {
                // Without memory for the copy the table stays as it is.
                Table_Row* copy = New_Row(t->row_size, row->data);
                if (!copy) return TABLE_EVENT_HANDLED;
                Insert_After(*t, row, copy);
                return TABLE_EVENT_ROWS_CHANGED;
            }
        }
        if (t->append_requested) {
            t->append_requested = 0;
            Table_Row* row = New_Row(t->row_size, t->template_row ? t->template_row->data : nullptr);
            if (!row) return TABLE_EVENT_HANDLED;
            Insert_After(*t, t->last_row, row);
            return TABLE_EVENT_ROWS_CHANGED;
        }
        if (t->column_clicked) {
            Table_Column_Def* c = Column_At(*t, t->column_clicked);
            if (c) {
                Current_Table = t;
                Current_Column = c;
                Column_Entries[0].Active = c->sort ? 1 : 0;
                Column_Entries[1].Active = c->fill ? 1 : 0;
                Menue_Manager(&Column_Menu);
            }
            t->column_clicked = 0;
            Current_Table = nullptr;
            Current_Column = nullptr;
            Area_Update(area);
            return TABLE_EVENT_HANDLED;
        }
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key == RWB_KEY_UP) {
            Press_Virtually();
            M_YPOS -= t->row_height;
            Area_Inquire_Scroll(area, &sx, &sy);
            if (M_YPOS - oy <= 9 && sy > 0) {
                int dx = 0, dy = -t->row_height;
                Area_Scroll_By(area, &dx, &dy);
                M_YPOS -= dy;
                Area_Update(area);
            }
            continue;
        }
        if (key == RWB_KEY_DOWN) {
            Press_Virtually();
            M_YPOS += t->row_height;
            if (M_YPOS - oy > visible_h - t->row_height + 10) {
                int dx = 0, dy = t->row_height;
                Area_Scroll_By(area, &dx, &dy);
                M_YPOS -= dy;
                Area_Update(area);
            }
            continue;
        }
        return TABLE_EVENT_HANDLED;
    }
    return TABLE_EVENT_NONE;
}

void Table_Delete(int index) {
    Table_Editor* t = Get(index);
    if (!t) return;
    Clear_Rows(*t);
    Free_Row(t->template_row);
    t->template_row = nullptr;
    Table_Column_Def* c = t->first_column;
    while (c) {
        Table_Column_Def* next = c->next;
        delete c;
        c = next;
    }
    t->first_column = t->last_column = nullptr;
    if (Current_Table == t) {
        Current_Table = nullptr;
        Current_Column = nullptr;
    }
    t->in_use = 0;
}

void Table_Delete_All(int area) {
    for (int i = 0; i < TABLE_COUNT; ++i)
        if (Tables[i].in_use && Tables[i].area == area) Table_Delete(i);
}

void Table_Sort_Ascending() { Sort(true); }
void Table_Sort_Descending() { Sort(false); }

// ---- The fill sheet --------------------------------------------------------------------------------

void Table_Fill_Column() {
    Table_Editor* t = Current_Table;
    Table_Column_Def* c = Current_Column;
    if (!t || !c) return;
    if (!Fill_Centre_Set) {
        Fill_Centre_X = NPIXEL_X / 2;
        Fill_Centre_Y = NPIXEL_Y / 2;
        Fill_Centre_Set = true;
    }
    int x1 = Fill_Centre_X - 163, y1 = Fill_Centre_Y - 119;
    int x2 = Fill_Centre_X + 163, y2 = Fill_Centre_Y + 119;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Fill_Centre_X = x1 + 163;
    Fill_Centre_Y = y1 + 119;
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1);
    Set_Windows_OK_Button(1);  // Enter confirms from the fields

    int scope = 1;
    double first = 1, last = 1000, start = 1, increment = 0;
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 141, "Startwert", FONT_STANDARD, 2);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 173, "Inkrement", FONT_STANDARD, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 153, "(für erste Zeile)"_cp, FONT_SMALL, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 185, "(Zuwachs für jede weitere Zeile)"_cp, FONT_SMALL, 2);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 60, "anwenden auf", FONT_STANDARD, 2);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 104, "erste Zeile", FONT_STANDARD, 2);
    Draw_Funny_Text_to_PS(x1 + 168, y1 + 104, "letzte Zeile", FONT_STANDARD, 2);
    // The radio buttons clear of "anwenden auf".
    const int whole = Add_Alternativ_Button_to_PS(x1 + 122, y1 + 50, &scope, RADIO_BUTTON_LAYOUT, 0, 1, 1, 3);
    Draw_Funny_Text_to_PS(x1 + 140, y1 + 61, "gesamte Spalte", FONT_STANDARD, 2);
    Add_Alternativ_Button_to_PS(x1 + 122, y1 + 67, &scope, RADIO_BUTTON_LAYOUT, 0, 1, 2, 3);
    Draw_Funny_Text_to_PS(x1 + 140, y1 + 78, "Zeilenausschnitt", FONT_STANDARD, 2);
    const int first_field = Add_Float_to_PS(x1 + 90, y1 + 91, 5, 4, "%5.0f", &first);
    const int last_field = Add_Float_to_PS(x1 + 237, y1 + 91, 5, 5, "%5.0f", &last);
    Change_Activity_PS(first_field, -1);
    Change_Activity_PS(last_field, -1);
    const int width = static_cast<int>(Wt_Format_Number(c->format, 1.0).size());
    Add_Float_to_PS(x1 + 197, y1 + 133, width, 0, c->format, &start);
    Add_Float_to_PS(x1 + 197, y1 + 165, width, 0, c->format, &increment);
    Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, 2, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 152, y1 + 210, 1, 0, 0, "Tabellenspalte belegen");
    Add_Single_Button_to_PS(x1 + 285, y1 + 210, 1, 1, "", SYMBOLIC_OK_RASTER, 0);
    // The choice of the rows, the first control, has the keyboard focus;
    // the buttons are the last stops. The pointer stays.
    Set_Focus_to_Item_of_PS(whole);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed()) {
            code = 2;
            break;
        }
        if (code == 1 || code == 2) break;
        if (code == 3) {
            Change_Activity_PS(first_field, scope == 2 ? 1 : -1);
            Change_Activity_PS(last_field, scope == 2 ? 1 : -1);
            code = 4;
        }
        if (code == 4 && first > last) {
            last = first;
            Change_Activity_PS(last_field, 1);
        } else if (code == 5 && first > last) {
            first = last;
            Change_Activity_PS(first_field, 1);
        }
    }
    Fill_Centre_X += dx;
    Fill_Centre_Y += dy;
    Undefine_Prop_Sheet();
    if (code != 1) return;

    int number = 1, k = 0;
    for (Table_Row* r = t->first_row; r; r = r->next, ++number) {
        if (scope == 2) {
            if (number < first) continue;
            if (number > last) break;
        }
        Set_Value(r, c, start + k * increment);
        ++k;
    }
}
