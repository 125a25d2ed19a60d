// The question asked when the user ends editing: save, do not save, or go
// back.
#pragma once

// 1 save, then end; 0 end without saving; -1 go back (break, close box, Esc).
int Ask_Finish_Editing();
