// The board each sheathing had before its material became the free one.
#include "panel/screens/previous_board.h"

namespace {

struct Previous_Boards {
    bool known[2] = {false, false};
    int material[2] = {0, 0};
    int grade[2] = {0, 0};
};
Previous_Boards Boards;

}  // namespace

void Forget_Previous_Boards() { Boards = Previous_Boards(); }

void Note_Previous_Boards(const Panel_Record& panel) {
    const Sheathing_Ints& si = panel.sheathing_ints;
    for (int s = 0; s < 2; ++s) {
        if (si.sheathing_material[s] == PANEL_FREE_MATERIAL) continue;
        Boards.known[s] = true;
        Boards.material[s] = si.sheathing_material[s];
        Boards.grade[s] = si.sheathing_grade[s];
    }
}

int Previous_Board(int s, int* material, int* grade) {
    if (s < 0 || s > 1 || !Boards.known[s]) return 0;
    if (material) *material = Boards.material[s];
    if (grade) *grade = Boards.grade[s];
    return 1;
}
