// Deleting the shown object of the checks window: the question, the object
// that becomes current after it and the page shown.
#include <string>

#include "tests/nachweise/checks/nchw_add_fixture.h"
#include "nachweise/checks/nchw_delete.h"

namespace {

class NchwDelete : public NchwWindow {
protected:
    // Runs the deletion answering the question; returns what was said.
    static std::string Delete(const char* answer, int* deleted = nullptr) {
        Script(answer);
        const int d = Nchw_Delete_Current_Object();
        if (deleted) *deleted = d;
        return testing::internal::GetCapturedStderr();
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
    EXPECT_EQ(Nchw_Get_Page_View().delete_allowed, Nchw_Get_Page_Config().page_delete_permission[0]);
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
