// Deleting the object shown on the management sheet: the questions before,
// the warning sheet of a load case that still has load pictures, and the
// tree and the page after (the deleting itself: einw_delete.h).
#pragma once

// Deletes the current action, folder, load case or imperfection (the first
// of them that is set) after asking, or, with none current and the group of
// load cases without action chosen in the tree, all load cases without
// action at once. The tree is rebuilt; the next object of the list (else the
// previous one) becomes current and its page is shown, for a folder or a
// load case without such a neighbour their action's page, else the start
// page. Answering No changes nothing; with nothing chosen nothing happens.
void Einw_Delete_Current_Object();

// Asks whether the current load case may be deleted: 1 yes, 0 no (also
// without a current load case). Deletes nothing. Without a has-loads
// callback a warning that its load pictures go too; with one, the question
// alone when the callback answers 0 for it, else the warning sheet with the
// number of its load pictures and the buttons break and remove.
int Einw_Confirm_Loadcase_Deletion();

// Event codes of the warning sheet's buttons.
inline constexpr int EINW_CONFIRM_BREAK = 10;
inline constexpr int EINW_CONFIRM_REMOVE = 11;
// Its size around its centre: from (x - 119, y - 139) to (x + 119, y + 138).
inline constexpr int EINW_CONFIRM_HALF_LEFT = 119;
inline constexpr int EINW_CONFIRM_HALF_TOP = 139;

// Forgets where the warning box stood: the next one opens in the screen's
// centre, as at the program's start.
void Einw_Forget_Confirm_Place();
