// Deleting the object of the shown page, run headless on the pages' sheet:
// the questions and the load-case warning sheet, what is deleted and kept,
// the object shown next, and the group of load cases without action.
#include <string>

#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "forms/areas/area.h"
#include "nachweise/actions/einw_confirm.h"
#include "nachweise/actions/einw_tree_event.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

int Load_Pictures = 0;
int Has_Loads(int) { return Load_Pictures; }

// Set while the warning sheet is edited: whether one of its view areas
// holds the text looked for.
std::string Looked_For;
bool Seen = false;
void Look() {
    for (int area = 0; area < 20; ++area) {
        const Area* a = Area_Get(area);
        if (!a) continue;
        for (const Area_Item* i = a->first; i; i = i->next)
            if (i->text && Looked_For == i->text) Seen = true;
    }
}

class EinwConfirm : public EinwPages {
protected:
    void SetUp() override {
        EinwPages::SetUp();
        static bool pictures = false;
        if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures = true;
        Load_Pictures = 0;
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Einw_Set_Has_Loads_Callback(nullptr);
        EinwPages::TearDown();
    }
    // Runs the deletion with the script; returns what the message boxes said.
    static std::string Delete(const std::string& script) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "loeschen"), 0);
        testing::internal::CaptureStderr();
        Einw_Delete_Current_Object();
        return testing::internal::GetCapturedStderr();
    }
    static int Confirm(const std::string& script, std::string* said = nullptr) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "nachfrage"), 0);
        testing::internal::CaptureStderr();
        const int yes = Einw_Confirm_Loadcase_Deletion();
        const std::string text = testing::internal::GetCapturedStderr();
        if (said) *said = text;
        return yes;
    }
    // The warning sheet's buttons around the screen centre.
    static std::string Break() {
        return Click(NPIXEL_X / 2 - EINW_CONFIRM_HALF_LEFT + 16 + 18, NPIXEL_Y / 2 + 138 - 40 + 12);
    }
    static std::string Remove() {
        return Click(NPIXEL_X / 2 + 119 - 52 + 18, NPIXEL_Y / 2 + 138 - 40 + 12);
    }
    // The console shows the boxes in UTF-8.
    static bool Contains(const std::string& said, const char* text) {
        return said.find(cp437::To_Utf8(text)) != std::string::npos;
    }
    void Show(Einw_Action* a) {
        Einw_Build_Tree(1);
        Einw_Show_Action_Page(a);
    }
};

TEST_F(EinwConfirm, LoadCaseQuestionsByTheHostsAnswer) {
    Einw_Action* a = Action(1, "Nutzlast");
    Einw_Loadcase* l = Loadcase(1, "Feld", a);
    Open();
    EXPECT_EQ(Confirm("answer yes\n"), 0);  // no current load case
    Einw_Show_Loadcase_Page(l);

    // Without a callback: the warning box, lines only.
    std::string said;
    EXPECT_EQ(Confirm("answer no\n", &said), 0);
    for (const char* line : {"Warnung", "aktuellen Lastfall löschen?"_cp, "Wenn diesem Lastfall bereits",
                             "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgelöscht!"_cp})
        EXPECT_TRUE(Contains(said, line)) << line << said;
    EXPECT_EQ(Confirm("answer yes\n"), 1);

    // A callback that finds no load pictures: the short question.
    Einw_Set_Has_Loads_Callback(Has_Loads);
    EXPECT_EQ(Confirm("answer yes\n", &said), 1);
    EXPECT_TRUE(Contains(said, "Nachfrage")) << said;
    EXPECT_FALSE(Contains(said, "mitgelöscht"_cp)) << said;

    // Load pictures: the warning sheet with their number; break keeps, remove
    // confirms.
    Define_Call_Allways_Function(Look);
    Activate_Call_Allways_Function(1);
    struct Case {
        int pictures;
        const char* line;
    } cases[] = {{3, "sind 3 Lastbilder"}, {1, "ist noch ein Lastbild"}};
    for (const Case& c : cases) {
        Load_Pictures = c.pictures;
        Looked_For = c.line;
        Seen = false;
        EXPECT_EQ(Confirm("wait 300\n" + Break()), 0) << c.line;
        EXPECT_TRUE(Seen) << c.line;
        EXPECT_EQ(l->has_loads, c.pictures);
        EXPECT_EQ(Confirm(Remove()), 1) << c.line;
        EXPECT_EQ(Confirm("key Esc\n"), 0) << c.line;
        // Break is the default answer: Return or Space typed at once keep
        // the load case and its pictures.
        EXPECT_EQ(Confirm("wait 20\nkey Return\n"), 0) << c.line;
        EXPECT_EQ(Confirm("wait 20\nkey space\n"), 0) << c.line;
    }
    EXPECT_EQ(Einw_Loadcase_List.count, 1);  // asking deletes nothing

    // The delete button with break on the sheet keeps the load case.
    Load_Pictures = 3;
    Delete(Break());
    EXPECT_EQ(Einw_Loadcase_List.count, 1);
    EXPECT_EQ(Einw_Current_Loadcase, l);
    Delete(Remove());
    EXPECT_EQ(Einw_Loadcase_List.count, 0);
    EXPECT_EQ(Einw_Current_Action, a);  // no other load case: its action's page
}

TEST_F(EinwConfirm, DeletingAnActionKeepsItsLoadCasesWithoutAction) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Einw_Action* b = Action(2, "Schnee");
    Einw_Folder* f = Folder("Ordner", a);
    Einw_Loadcase* l1 = Loadcase(1, "eins", a, f);
    Einw_Loadcase* l2 = Loadcase(2, "zwei", a, f);
    Einw_Loadcase* l3 = Loadcase(3, "drei", a);
    Open();
    Show(a);

    std::string said = Delete("answer no\n");
    EXPECT_TRUE(Contains(said, "aktuelle Einwirkung löschen?"_cp)) << said;
    EXPECT_EQ(Einw_Action_List.count, 2);
    EXPECT_EQ(Einw_Current_Action, a);

    Delete("answer yes\n");
    EXPECT_EQ(Einw_Action_List.count, 1);
    EXPECT_EQ(Einw_Folder_List.count, 0);
    for (Einw_Loadcase* l : {l1, l2, l3}) {
        EXPECT_EQ(l->action, nullptr);
        EXPECT_EQ(l->folder, nullptr);
        EXPECT_EQ(l->tree_item->item.picture, EINW_PIC_UNASSIGNED_CASE);
    }
    EXPECT_EQ(Einw_Current_Action, b);  // the next action, marked in the tree
    TreeView_Selection s{};
    ASSERT_EQ(getTreeViewSelection(Einw_Settings.tree, &s), 1);
    EXPECT_EQ(s.item, b->tree_item);

    // The last of the list makes the previous one current; the only one
    // leaves the start page.
    Einw_Action* c = Action(3, "Wind");
    Show(c);
    Delete("answer yes\n");
    EXPECT_EQ(Einw_Current_Action, b);
    Delete("answer yes\n");
    EXPECT_EQ(Einw_Action_List.count, 0);
    EXPECT_EQ(Einw_Current_Action, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.count, 3);
}

TEST_F(EinwConfirm, DeletingAFolderTakesItsSubtreeAndShowsTheNext) {
    Einw_Action* a = Action(1, "Verkehr");
    Einw_Folder* top = Folder("oben", a);
    Einw_Folder* sub = Folder("unten", a, top);
    Einw_Folder* other = Folder("anderer", a);
    Loadcase(1, "in oben", a, top);
    Loadcase(2, "in unten", a, sub);
    Einw_Loadcase* kept = Loadcase(3, "im anderen", a, other);
    Open();
    Einw_Build_Tree(1);
    Einw_Show_Folder_Page(top);

    std::string said = Delete("answer yes\n");
    EXPECT_TRUE(Contains(said, "aktuellen Lastfallordner inklusive")) << said;
    EXPECT_EQ(Einw_Folder_List.count, 1);
    EXPECT_EQ(Einw_Folder_List.head, other);
    ASSERT_EQ(Einw_Loadcase_List.count, 1);
    EXPECT_EQ(Einw_Loadcase_List.head, kept);
    EXPECT_EQ(Einw_Action_List.count, 1);
    EXPECT_EQ(Einw_Current_Folder, other);

    // The last folder: its action's page.
    Delete("answer yes\n");
    EXPECT_EQ(Einw_Folder_List.count, 0);
    EXPECT_EQ(Einw_Current_Action, a);
    EXPECT_EQ(Einw_Loadcase_List.count, 0);
}

TEST_F(EinwConfirm, LoadCasesAndImperfectionsShowTheirNeighbour) {
    Einw_Action* a = Action(1, "Nutzlast");
    Einw_Loadcase* l1 = Loadcase(1, "eins", a);
    Einw_Loadcase* l2 = Loadcase(2, "zwei", a);
    Einw_Loadcase* l3 = Loadcase(3, "drei", a);
    Einw_Imperfection* m1 = Imperfection(1, "eins");
    Einw_Imperfection* m2 = Imperfection(2, "zwei");
    Open();
    Einw_Build_Tree(1);

    Einw_Show_Loadcase_Page(l2);
    Delete("answer yes\n");
    EXPECT_EQ(Einw_Current_Loadcase, l3);  // the next
    Delete("answer yes\n");
    EXPECT_EQ(Einw_Current_Loadcase, l1);  // the previous
    (void)l1;

    Einw_Show_Imperfection_Page(m1);
    std::string said = Delete("answer no\n");
    EXPECT_TRUE(Contains(said, "aktuelle Imperfektion löschen?"_cp)) << said;
    EXPECT_EQ(Einw_Imperfection_List.count, 2);
    Delete("answer yes\n");
    EXPECT_EQ(Einw_Current_Imperfection, m2);
    Delete("answer yes\n");
    EXPECT_EQ(Einw_Imperfection_List.count, 0);
    EXPECT_EQ(Einw_Current_Imperfection, nullptr);
    EXPECT_EQ(Einw_Current_Action, nullptr);  // the start page
    EXPECT_EQ(Einw_Imperfection_Group_Item(), nullptr);
}

TEST_F(EinwConfirm, TheGroupOfLoadCasesWithoutActionGoesAtOnce) {
    Einw_Action* a = Action(1, "Wind");
    Einw_Loadcase* kept = Loadcase(1, "links", a);
    Loadcase(2, "lose eins");
    Loadcase(3, "lose zwei");
    Open();
    Einw_Build_Tree(1);

    // Nothing chosen: nothing happens.
    EXPECT_EQ(Delete(""), "");
    EXPECT_EQ(Einw_Loadcase_List.count, 3);

    Einw_Tree_Event(Einw_Settings.tree, Einw_Unassigned_Group_Item(), TREEVIEW_EV_SELECT, 0);
    ASSERT_EQ(Einw_Unassigned_Group_Selected(), 1);
    EXPECT_EQ(Delete(""), "");  // no question
    ASSERT_EQ(Einw_Loadcase_List.count, 1);
    EXPECT_EQ(Einw_Loadcase_List.head, kept);
    EXPECT_EQ(Einw_Unassigned_Group_Item(), nullptr);
    EXPECT_EQ(Einw_Unassigned_Group_Selected(), 0);
    ASSERT_NE(kept->tree_item, nullptr);
}

}  // namespace
