// The sheet "Import / Export" run headless: saving under a typed name,
// refusing an empty one, loading with its question and the rebuilt tree,
// renaming through the list and the field, deleting, and a desk that is
// missing or not writable.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/nachweise/actions/einw_sheet_fixture.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "nachweise/actions/einw_import_export.h"
#include "nachweise/actions/einw_schemes.h"
#include "nachweise/actions/einw_tree.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/treeview.h"

namespace {

// A pixel of the screen while the sheet is edited.
int Probe_X = 0, Probe_Y = 0, Probed = -1;
void Probe() { Probed = Wt_Pixel(Probe_X, Probe_Y); }

class ImportExport : public EinwSheetScreen {
protected:
    void SetUp() override {
        EinwSheetScreen::SetUp();
        left = NPIXEL_X / 2 - EINW_IE_HALF_LEFT;
        top = NPIXEL_Y / 2 - EINW_IE_HALF_TOP;
    }
    void TearDown() override {
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
        EinwSheetScreen::TearDown();
    }
    std::string Click(int dx, int dy) const {
        return "click " + std::to_string(left + dx) + " " + std::to_string(top + dy) + "\n";
    }
    std::string Tab(int k) const { return Click(10 + 60 * (k - 1) + 28, 50); }
    std::string Save_Field() const { return Click(30, 160); }
    std::string Ok() const { return Click(256 + 18, 212 + 12); }  // save, load and delete share the place
    std::string Row(int r) const { return Click(60, 132 + 2 + 16 * r + 8); }      // load and delete lists
    std::string Rename_Row(int r) const { return Click(60, 152 + 2 + 16 * r + 8); }
    std::string Rename_Field() const { return Click(30, 232); }
    static std::string Type(const std::string& text) { return "type " + text + "\nkey Enter\n"; }

    // Runs the sheet with the script; returns what it said on the console.
    std::string Run(const std::string& script) {
        Script(script + "key Esc\n", "import-export");
        return Kit_Stderr_Of([] { Einw_Import_Export(); });
    }
    std::string Bytes() const { return Kit_Read_File(zozu.File("Einwirk.def")); }
    static std::string Name(int position) {
        const Einw_Scheme_Entry* e = Einw_Scheme_At(position);
        return e ? e->name : "";
    }
    const Kit_Env_Dir zozu{"ZOZU"};
    const std::string dir = zozu.Path();
    int left = 0, top = 0;
};

TEST_F(ImportExport, SavesUnderTheTypedNameAndRefusesAnEmptyOne) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Loadcase(1, "g", a);

    // OK with the blank name: the message, nothing written, the sheet stays
    // until Esc.
    std::string said = Run(Tab(1) + Ok());
    EXPECT_NE(said.find("Bitte wählen Sie eine lesbare Bezeichnung."), std::string::npos) << said;
    EXPECT_EQ(access((dir + "/Einwirk.def").c_str(), F_OK), -1);

    Run(Save_Field() + Type("Wand EG") + Ok());
    ASSERT_EQ(Einw_Read_Scheme_Index(), 1);
    EXPECT_EQ(Name(0), "Wand EG");
    EXPECT_EQ(Bytes().rfind("\n#0 7 \xAEWand EG\xAF\n", 0), 0u);
    // The sheet opens on the tab shown last and a second save appends.
    Run(Save_Field() + Type("Decke") + Ok());
    ASSERT_EQ(Einw_Read_Scheme_Index(), 2);
    EXPECT_EQ(Name(1), "Decke");
}

TEST_F(ImportExport, LoadAsksBeforeReplacingAndRebuildsTheTree) {
    Einw_Action* a = Action(1, "Schnee");
    Loadcase(1, "voll", a);
    Loadcase(2, "halb", a);
    ASSERT_EQ(Einw_Save_Scheme("Schnee"), 1);
    Einw_Free_All();
    Einw_Action* w = Action(1, "Wind");
    Loadcase(1, "links", w);
    ASSERT_EQ(Einw_Save_Scheme("Wind"), 1);

    // No: nothing changes.
    std::string said = Run(Tab(2) + Row(0) + Ok() + "answer no\n");
    EXPECT_NE(said.find("Wollen Sie das wirklich?"), std::string::npos) << said;
    ASSERT_EQ(Einw_Action_List.count, 1);
    EXPECT_EQ(Einw_Action_List.head, w);

    // Yes: the first entry replaces the structure and the tree shows it.
    Run(Tab(2) + Row(0) + Ok() + "answer yes\n");
    ASSERT_EQ(Einw_Action_List.count, 1);
    EXPECT_STREQ(Einw_Action_List.head->name, "Schnee                  ");
    EXPECT_EQ(Einw_Loadcase_List.count, 2);
    ASSERT_NE(Einw_Settings.tree, nullptr);
    ASSERT_NE(Einw_Action_List.head->tree_item, nullptr);
    EXPECT_STREQ(Einw_Action_List.head->tree_item->item.text, "1: Schnee");
    EXPECT_EQ(Einw_Current_Action, nullptr);

    // An empty structure is replaced without a question.
    Einw_Free_All();
    said = Run(Tab(2) + Row(1) + Ok());
    EXPECT_EQ(said.find("Wollen Sie"), std::string::npos) << said;
    ASSERT_EQ(Einw_Action_List.count, 1);
    EXPECT_STREQ(Einw_Action_List.head->name, "Wind                    ");
}

TEST_F(ImportExport, RenamesThroughTheListAndTheFieldAndDeletesAfterAsking) {
    ASSERT_EQ(Einw_Save_Scheme("Erstes"), 1);
    ASSERT_EQ(Einw_Save_Scheme("Zweites"), 1);
    ASSERT_EQ(Einw_Save_Scheme("Drittes"), 1);

    Run(Tab(3) + Rename_Row(1) + Rename_Field() + Type("Zwei neu"));
    ASSERT_EQ(Einw_Read_Scheme_Index(), 3);
    EXPECT_EQ(Name(0), "Erstes");
    EXPECT_EQ(Name(1), "Zwei neu");
    EXPECT_EQ(Name(2), "Drittes");

    // Delete: No keeps the entry, Yes removes it; the others keep their numbers.
    Run(Tab(4) + Row(0) + Ok() + "answer no\n");
    EXPECT_EQ(Einw_Read_Scheme_Index(), 3);
    Run(Tab(4) + Row(0) + Ok() + "answer yes\n");
    ASSERT_EQ(Einw_Read_Scheme_Index(), 2);
    EXPECT_EQ(Name(0), "Zwei neu");
    EXPECT_EQ(Einw_Scheme_At(0)->number, 1);
    // Both left deleted in one opening of the sheet; then the button does
    // nothing more.
    Run(Tab(4) + Row(0) + Ok() + "answer yes\n" + Row(0) + Ok() + "answer yes\n" + Ok() + "answer yes\n");
    EXPECT_EQ(Einw_Read_Scheme_Index(), 0);
    EXPECT_EQ(Bytes(), "\n");  // the bytes before the first entry
}

TEST_F(ImportExport, MissingOrReadOnlyDeskLosesNothing) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Loadcase(1, "g", a);
    ASSERT_EQ(Einw_Save_Scheme("Alt"), 1);
    const std::string before = Bytes();

    if (geteuid() != 0) {  // root writes into read-only directories
        chmod(dir.c_str(), 0500);
        std::string said = Run(Tab(1) + Save_Field() + Type("Neu") + Ok());
        chmod(dir.c_str(), 0700);
        EXPECT_NE(said.find("Einwirk.de#"), std::string::npos) << said;
        EXPECT_EQ(Bytes(), before);
    }

    unsetenv("ZOZU");
    std::string said = Run(Tab(1) + Save_Field() + Type("Neu") + Ok() + Tab(2) + Row(0) + Ok());
    setenv("ZOZU", dir.c_str(), 1);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Einw_Action_List.head, a);
}

TEST_F(ImportExport, TheTabsCarryTheirPictures) {
    // The red cross of the delete tab's picture, drawn into the fourth tab.
    Probe_X = left + 11 + 3 * 60 + 28;
    Probe_Y = top + 37 + 10;
    Probed = -1;
    Define_Call_Allways_Function(Probe);
    Activate_Call_Allways_Function(1);
    Run("wait 300\n");
    EXPECT_EQ(Probed, Nearest_RGB_Color(200, 30, 30));
}

}  // namespace
