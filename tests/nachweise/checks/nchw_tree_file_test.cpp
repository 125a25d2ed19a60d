// The host's type filter hides checks from the checks tree only: the
// checks section still holds them.
#include <string>

#include "tests/nachweise/checks/nchw_file_fixture.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_tree.h"
#include "platform/treeview.h"

namespace {

class NchwTreeFile : public NchwFile {
protected:
    void TearDown() override {
        Nchw_Set_Manager_Open(0);
        if (Nchw_Tree) deleteTreeView(Nchw_Tree);
        Nchw_Tree = nullptr;
        Nchw_Tree_Root = nullptr;
        Nchw_Check_Type_Filter = nullptr;
        NchwFile::TearDown();
    }
};

TEST_F(NchwTreeFile, FilteredChecksStayInTheSection) {
    Add_Check(1, 17, "Biegung Sparren");
    Nchw_Check* hidden = Add_Check(2, 18, "Verformung Pfette");
    Nchw_Check_Type_Filter = [](int code) { return code == 18 ? 0 : 1; };
    Nchw_Set_Manager_Open(1);
    Nchw_Build_Tree(1);
    ASSERT_NE(Nchw_Tree, nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(Nchw_Tree, 2), nullptr);
    EXPECT_EQ(hidden->tree_item, 0);
    const std::string text =
        nchw_file_test::Written([](FILE* f) { EXPECT_EQ(Nchw_Write_Checks_Section(f), 1); });
    EXPECT_NE(text.find("Biegung Sparren"), std::string::npos);
    EXPECT_NE(text.find("Verformung Pfette"), std::string::npos);
}

}  // namespace
