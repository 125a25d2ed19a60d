// The sheet "Auswahl der %s" in which the user ticks the host objects of an
// explicit object list of a check, and the list drawing inside it.
#pragma once

// Rows of a column of the list, the height of a row and where the first row
// stands in the list's content.
inline constexpr int NCHW_OBJECT_ROWS_PER_COLUMN = 20;
inline constexpr int NCHW_OBJECT_ROW_HEIGHT = 14;
inline constexpr int NCHW_OBJECT_FIRST_X = 30;
inline constexpr int NCHW_OBJECT_FIRST_Y = 16;

// Return codes of the sheet's buttons and of its list area.
inline constexpr int NCHW_OBJSHEET_OK = 1;
inline constexpr int NCHW_OBJSHEET_CANCEL = 2;
inline constexpr int NCHW_OBJSHEET_ALL = 3;
inline constexpr int NCHW_OBJSHEET_NONE = 4;
inline constexpr int NCHW_OBJSHEET_INVERT = 5;
inline constexpr int NCHW_OBJSHEET_LIST = 6;

// Size around the remembered centre: 303 left and right, 215 up, 214 down.
inline constexpr int NCHW_OBJSHEET_HALF_WIDTH = 303;
inline constexpr int NCHW_OBJSHEET_HALF_UP = 215;
inline constexpr int NCHW_OBJSHEET_HALF_DOWN = 214;

// Columns of a list of count rows (20 to a column).
int Nchw_Object_Columns(int count);

// Ticks (1), unticks (0) or inverts (2) every row of Nchw_Object_Kind.
void Nchw_Set_All_Objects(int how);

// The row of Nchw_Object_Kind whose label (or box) covers the point of the
// list's content (scrolled coordinates from the content's top left), given
// the column width; -1 for none.
int Nchw_Object_Row_At(int x, int y, int column_width);

// The sheet: a kind outside 0..8 gives none; a kind without rows the
// message "Es existieren aktuell keine" / "Nachweisobjekte vom Typ" / the
// kind name and none (the list left alone). Otherwise the rows in the list
// are ticked and the user edits them: cancel returns the list unchanged, OK
// frees it and returns the ticked numbers (none when nothing is ticked).
int* Nchw_Select_Objects_Dialog(int kind, const char* kind_name, int* list);

// Installs the sheet as the object selection of the check page (page config)
// (which frees the old list itself when it gets a different one).
void Nchw_Install_Object_Selection_Sheet();
