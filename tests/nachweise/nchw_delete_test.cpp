// Deleting the shown object of the checks window: the question, the object
// that becomes current after it and the page shown.
#include <cstdlib>
#include <string>

#include "nchw_tree_fixture.h"
#include "nachweise/nchw_delete.h"
#include "nachweise/nchw_pages.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace {

class NchwDelete : public NchwTree {
protected:
    void SetUp() override {
        NchwTree::SetUp();
        if (Wt_Presenter_Kind() == WT_PRESENTER_NONE) {
            setenv("WT_PRESENTER", "headless", 1);
            unsetenv("WT_EVENT_SCRIPT");
            Init_Grafik_Mode();
            Init_RFont();
        }
        Init_Prop_Sheets();
        Nchw_Lkom_Widgets = {};
        Nchw_Check_Widgets = {};
        Nchw_Extr_Widgets = {};
        Define_Prop_Sheet(100, 60, 729, 589, 1, 130, "Verwaltung der Nachweise", 200, 1);
        Nchw_Page_Left = 430;
        Nchw_Page_Top = 60;
        Nchw_Edit_Lkom_Table_Sheet(430, 60);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        Nchw_Hide_Check_Page();
        Nchw_Hide_Extr_Page();
        Nchw_Hide_Lkom_Page();
        Nchw_Hide_Genrule_Page();
        Undefine_Prop_Sheet();
        Nchw_Lkom_Widgets = {};
        NchwTree::TearDown();
    }
    // Runs the deletion answering the question; returns what was said.
    static std::string Delete(const char* answer, int* deleted = nullptr) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(answer, "loeschen"), 0);
        testing::internal::CaptureStderr();
        const int d = Nchw_Delete_Current_Object();
        if (deleted) *deleted = d;
        return testing::internal::GetCapturedStderr();
    }
    static bool Says(const std::string& said, const char* text) {
        return said.find(cp437::To_Utf8(text)) != std::string::npos;
    }
};

TEST_F(NchwDelete, NoKeepsTheCheckAndYesMakesTheNextOrPreviousCurrent) {
    Nchw_Check* a = Check(1, "A");
    Nchw_Check* b = Check(2, "B");
    Nchw_Check* c = Check(3, "C");
    Extr(b, 1, "E");
    Lkom(b, 1, "L");
    Genrule(b, 1, "G");
    b->comment = static_cast<char*>(Nchw_Alloc_Block(8, 1));
    b->object_list[0] = static_cast<int*>(Nchw_Alloc_Block(2, sizeof(int)));
    Nchw_Build_Tree(1);
    Nchw_Show_Check_Page(b);

    int deleted = -1;
    std::string said = Delete("answer no\n", &deleted);
    EXPECT_TRUE(Says(said, "aktuellen Nachweis löschen?"_cp));
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(Nchw_Count_Checks(), 3);
    EXPECT_EQ(Nchw_Current_Check, b);

    Delete("answer yes\n", &deleted);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Walk(Nchw_Check_List.head, Nchw_Check_List.tail), (std::vector<Nchw_Check*>{a, c}));
    EXPECT_EQ(Nchw_Current_Check, c);  // the next one

    Delete("answer yes\n");  // the last of the list: the previous one
    EXPECT_EQ(Walk(Nchw_Check_List.head, Nchw_Check_List.tail), (std::vector<Nchw_Check*>{a}));
    EXPECT_EQ(Nchw_Current_Check, a);
    ASSERT_GE(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1].object, a);

    Delete("answer yes\n");  // the only one: the start page
    EXPECT_EQ(Nchw_Check_List.head, nullptr);
    EXPECT_EQ(Nchw_Check_List.tail, nullptr);
    EXPECT_EQ(Nchw_Current_Check, nullptr);
    EXPECT_EQ(Nchw_Delete_Allowed, Nchw_Page_Delete_Permission[0]);
}

TEST_F(NchwDelete, ObjectsOfACheckGoToTheirSiblingElseToTheCheck) {
    Nchw_Check* c = Check(1, "A");
    Nchw_Extr* e1 = Extr(c, 1, "E1");
    Nchw_Extr* e2 = Extr(c, 2, "E2");
    Nchw_Lkom* l = Lkom(c, 1, "L");
    Nchw_Genrule* g1 = Genrule(c, 1, "G1");
    Nchw_Genrule* g2 = Genrule(c, 2, "G2");
    Nchw_Build_Tree(1);

    Nchw_Show_Extr_Page(e1);
    std::string said = Delete("answer yes\n");
    EXPECT_TRUE(Says(said, "aktuelle Extremalbildungsvorschrift löschen?"_cp));
    EXPECT_EQ(Walk(c->extr_head, c->extr_tail), (std::vector<Nchw_Extr*>{e2}));
    EXPECT_EQ(c->extr_count, 1);
    EXPECT_EQ(Nchw_Current_Extr, e2);

    Nchw_Show_Genrule_Page(g2);  // the last: the previous one
    said = Delete("answer yes\n");
    EXPECT_TRUE(Says(said, "aktuelle Lastkollektiv-Generierungsvorschrift löschen?"_cp));
    EXPECT_EQ(Nchw_Current_Genrule, g1);
    EXPECT_EQ(c->genrule_count, 1);

    Nchw_Show_Lkom_Page(l);  // the only collective: the check's page
    ASSERT_EQ(Nchw_Current_Lkom, l);
    said = Delete("answer yes\n");
    EXPECT_TRUE(Says(said, "aktuelles Lastkollektiv löschen?"_cp));
    EXPECT_EQ(c->lkom_head, nullptr);
    EXPECT_EQ(c->lkom_count, 0);
    EXPECT_EQ(Nchw_Current_Lkom, nullptr);
    EXPECT_EQ(Nchw_Current_Check, c);
}

TEST_F(NchwDelete, NothingCurrentAsksNothing) {
    Check(1, "A");
    int deleted = -1;
    std::string said = Delete("answer yes\n", &deleted);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(Nchw_Count_Checks(), 1);
    EXPECT_FALSE(Says(said, "löschen?"_cp));
}

}  // namespace
