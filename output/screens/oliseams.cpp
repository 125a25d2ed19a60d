// The output layer's hand-over to the hint channels and the error lists.
#include "output/screens/oliseams.h"

#include <cstdio>

#include "forms/hints.h"
#include "output/oliremark.h"
#include "output/screens/oliview.h"
#include "support/errlist.h"

namespace {

// A hint line is literal text: it never becomes a format.
void Add_Remark_Text(int category, const char* text) { Oli_Add_Remark(category, "%s", text); }

int Show_Table(FILE* file, const char* title, const int* window) {
    OLI_Table* table = readOLITableFromFILE(file);
    if (!table) return -1;
    const int result = OLITablePropSheet(title, 0, table, const_cast<int*>(window));
    deleteOLITable(table);
    return result;
}

void Set_Table_Colours(int grey_r, int grey_g, int grey_b, int /*button_colour*/) {
    OLI_Table_Colours colours{};
    if (!getOLITableColours(&colours)) return;
    const int grey[3] = {grey_r, grey_g, grey_b};
    for (int k = 0; k < 3; ++k) {
        colours.background[k] = grey[k];
        colours.head_background[k] = grey[k];
    }
    setOLITableColours(&colours);
}

}  // namespace

void Oli_Install_Library_Writers() {
    static const Msg_Remark_Writer remarks = {Oli_Open_Remarks, Add_Remark_Text, Oli_Write_Remarks};
    Msg_Set_Remark_Writer(&remarks);
    static const Errlist_Viewer_Calls viewer = {Show_Table, Set_Table_Colours};
    Errlist_Set_Viewer(&viewer);
}
