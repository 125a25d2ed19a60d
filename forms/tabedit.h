// The table editor: rows of fixed-size records shown inside a scrollable
// view area, their cells drawn by the caller, with row commands (delete,
// duplicate, append), row numbers, column menus that sort a column or fill
// it with a series, and cursor keys that go on from row to row.
//
// A table keeps its own copies of the row records. Up to 55 tables exist at
// a time, addressed by index 0..54; every operation ignores an index out of
// range or a free slot (results 0 or none).
#pragma once

constexpr int TABLE_COUNT = 55;

// Commands of Table_Set_Command.
enum { TABLE_CMD_DELETE = 1, TABLE_CMD_DUPLICATE = 2, TABLE_CMD_APPEND = 3, TABLE_CMD_NUMBERS = 4 };

// Results of Table_Handle_Event.
enum { TABLE_EVENT_NONE = 0, TABLE_EVENT_HANDLED = 1, TABLE_EVENT_ROWS_CHANGED = 2 };

// Column flags of Table_Add_Column.
constexpr int TABLE_COLUMN_SORT = 1;
constexpr int TABLE_COLUMN_FILL = 2;

// Draws the cells of one row: (1, area, x, y, row data); x, y are the
// row's left end and top in area coordinates.
typedef void (*Table_Cell_Function)(int what, int area, int x, int y, void* row);

// A column whose double the column menu sorts and fills.
struct Table_Column_Def {
    char format[36];  // of the fill sheet's number fields; "%14.8f" when none is given
    int x, y;         // centre of the column's menu button
    int further;      // kept with the column, not read by the table
    int offset;       // byte offset of the double inside a row record
    int sort;         // 1 when sorting is offered, else 0
    int fill;         // 2 when filling is offered, else 0
    Table_Column_Def* next;
};

// Creates a table in the lowest free slot drawn into the area: rows start
// at y, run from x to x2, row_height apart; rows are row_size bytes.
// Returns its index, -1 when all slots are used.
int Table_Create(int area, int y, int x, int x2, int row_height, int row_size, Table_Cell_Function cell);
// Moves the table (its right edge and column buttons along).
void Table_Move(int index, int y, int x);
// Enables a command with the offset of its picture from the row's corner.
void Table_Set_Command(int index, int command, int dx, int dy);
// Most rows (0: no maximum).
void Table_Set_Max_Rows(int index, int maximum);
// The record the append command copies (set it before the first drawing).
void Table_Set_Template_Row(int index, const void* data);
// Appends a column: flags TABLE_COLUMN_SORT | TABLE_COLUMN_FILL; the double
// at offset must lie inside the row record, else none is added.
Table_Column_Def* Table_Add_Column(int index, int x, int y, int further, int flags, const char* format,
                                   int offset);
// Appends a copy of the record; 1, or 0 when it could not be stored.
int Table_Append_Row(int index, const void* data);
void Table_Clear_Rows(int index);
// Iteration over the rows' data (none at the end).
void* Table_First_Row(int index);
void* Table_Next_Row(int index);
// 1-based position of the row whose data is the pointer; 0 when none.
int Table_Find_Row(int index, const void* data);
int Table_Get_Row_Count(int index);
// Adds the table's items to its area.
void Table_Draw(int index);
// Handles the area's pending mouse event when it concerns the table.
// 0: not the table's, 1: handled, 2: rows added or removed (the caller
// builds the page anew after 1 and 2).
int Table_Handle_Event(int index);
void Table_Delete(int index);
// Deletes every table of the area.
void Table_Delete_All(int area);
// Column menu operations on the table and column whose menu runs.
void Table_Sort_Ascending();
void Table_Sort_Descending();
// The sheet "Tabellenspalte belegen": fills the column, or a range of its
// rows, with start + k * increment.
void Table_Fill_Column();
// The palettes of the table's pictures (built by the first Table_Create).
void Table_Ensure_Delete_Palette();
void Table_Ensure_Duplicate_Palette();
void Table_Ensure_Greyed_Palette();
void Table_Ensure_Append_Palette();
void Table_Ensure_Column_Palette();
