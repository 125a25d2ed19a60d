// The sheet "Import / Export" of the stored load schemes: saving the
// current load structure under a name, loading a stored one in its place,
// renaming and deleting entries, on four tabs.
#pragma once

// Event numbers of the sheet.
inline constexpr int EINW_IE_TAB_SAVE = 10001;
inline constexpr int EINW_IE_TAB_LOAD = 10002;
inline constexpr int EINW_IE_TAB_RENAME = 10003;
inline constexpr int EINW_IE_TAB_DELETE = 10004;
inline constexpr int EINW_IE_SAVE = 101;
inline constexpr int EINW_IE_LOAD = 201;
inline constexpr int EINW_IE_RENAME = 301;
inline constexpr int EINW_IE_RENAME_CHOICE = 302;
inline constexpr int EINW_IE_DELETE = 401;
inline constexpr int EINW_IE_CLOSE = 500;

// Size of the sheet around its centre: left centre - 155, top centre - 128.
inline constexpr int EINW_IE_HALF_LEFT = 155;
inline constexpr int EINW_IE_HALF_TOP = 128;

// Runs the sheet until it is closed, a scheme was saved or one was loaded.
// It opens around the centre where the user left it last (the screen centre
// at first), on the tab shown last. After loading, the actions tree is
// rebuilt and the start page shown. A save, rename or delete that fails
// says why in a message and leaves the stored schemes as they were.
void Einw_Import_Export();

// Forgets where the sheet stood and its tab: the next one opens in the
// screen's centre on the first tab, as at the program's start.
void Einw_Forget_Import_Export_Place();
