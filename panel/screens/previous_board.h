// The board each sheathing had before its material became the free one
// ("Freies Mat."): the main sheet notes it before every event, the
// free-material dialog gives it back when the free material is left
// incomplete. Neither sheet knows the other for it.
#pragma once

#include "panel/paneldata.h"

// Forgets every board noted (the main sheet built anew).
void Forget_Previous_Boards();
// Notes the board of each sheathing of the panel whose material is not the
// free one; a sheathing with the free material keeps what was noted before.
void Note_Previous_Boards(const Panel_Record& panel);
// The board sheathing s (0/1) had last before its material became the free
// one: 1 with its material and grade, 0 while none was noted (the project
// was read with a free material, or no sheet ran).
int Previous_Board(int s, int* material, int* grade);
