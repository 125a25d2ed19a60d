// The property pages of the actions library on a sheet of the management
// sheet's size, run headless: the widgets of all pages made once, a page
// shown, and an event script whose page events go to the page shown, as
// the management sheet hands them on.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_info.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "kit/files.h"
#include "kit/screen.h"
#include "nachweise/actions/einw_tree.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/sheetcore.h"
#include "platform/treeview.h"
#include "tests/nachweise/factors/headless_screen.h"

class EinwPages : public EinwLibrary {
public:
    static constexpr int LEFT = 100;
    static constexpr int TOP = 60;
    static constexpr int CODE_END = 10;

    void SetUp() override {
        EinwLibrary::SetUp();
        Start_Headless_Screen();
        Init_Prop_Sheets();
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(nullptr);
        Einw_Set_Page_Options(nullptr);
    }
    void TearDown() override {
        Close();
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
        Set_MouseWheel_Activity(0);
        Einw_Set_Page_Options(nullptr);
        EinwLibrary::TearDown();
    }

    // The sheet with the widgets of all four pages, nothing shown.
    void Open() {
        Define_Prop_Sheet(LEFT, TOP, LEFT + 629, TOP + 529, 1, 130, "Verwaltung der Einwirkungen", 200, 1);
        Set_Windows_Break_Button(CODE_END);
        Einw_Choice_Reset();
        Einw_Set_Page_Origin(LEFT + 72, TOP);
        Einw_Add_Action_Widgets(LEFT + 72, TOP);
        Einw_Add_Folder_Widgets(LEFT + 72, TOP);
        Einw_Add_Loadcase_Widgets(LEFT + 72, TOP);
        Einw_Add_Imperfection_Widgets(LEFT + 72, TOP);
        Activate_Prop_Sheet();
        opened = true;
    }
    void Close() {
        if (!opened) return;
        Einw_Hide_Current_Page();
        Undefine_Prop_Sheet();
        Einw_Choice_Reset();
        opened = false;
    }

    // Runs the script (wheel events on, as the program's start-up leaves
    // them); every event of the sheet goes to the page shown.
    // Returns what was written to standard error (the message boxes).
    std::string Run(const std::string& script) {
        Wt_Set_Close_Ends_Process(0);
        Kit_Script(script, true);
        return Kit_Stderr_Of([] {
            for (;;) {
                const int code = Edit_Prop_Sheet();
                if (Wt_Frame_Closed() || code == CODE_END || code == -1) break;
                Einw_Page_Event(code);
            }
        });
    }

    // The sheet's items that return the code, in the order they were made.
    static std::vector<Sheet_Item*> With_Code(int code) {
        std::vector<Sheet_Item*> found;
        for (auto& [handle, it] : Items())
            if (it.sheet >= 0 && it.code == code) found.push_back(&it);
        return found;
    }
    static Sheet_Item* One(int code) {
        std::vector<Sheet_Item*> found = With_Code(code);
        EXPECT_EQ(found.size(), 1u) << code;
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<int> Activities(int code) {
        std::vector<int> a;
        for (Sheet_Item* it : With_Code(code)) a.push_back(it->activity);
        return a;
    }
    static std::string Click(int x, int y) {
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    static std::string Click(const Sheet_Item* it) {
        int x1, y1, x2, y2;
        Item_Rect(*it, &x1, &y1, &x2, &y2);
        return Click((x1 + x2) / 2, (y1 + y2) / 2);
    }
    // Types the text into the field of the code and ends with Enter.
    static std::string Type(int code, const std::string& text) {
        return Click(One(code)) + "type " + text + "\nkey Enter\n";
    }
    // Opens the choice list of the code and chooses the row: the list opens
    // below the right edge of its button; rows beyond the visible ones are
    // scrolled into view with the wheel first.
    static std::string Pick(int code, int row, int rows_shown = 10) {
        const Sheet_Item* button = One(code);
        int x1, y1, x2, y2;
        Item_Rect(*button, &x1, &y1, &x2, &y2);
        const int lx = x1 + 36 + 2 + 1;
        const int ly = y1 + 25 + 1;
        std::string s = Click(button);
        int first = 0;
        if (row >= rows_shown) {
            first = row - rows_shown + 1;
            s += "move " + std::to_string(lx + 20) + " " + std::to_string(ly + 20) + "\nwheel -" +
                 std::to_string(first) + "\n";
        }
        return s + Click(lx + 20, ly + 2 + 16 * (row - first) + 8);
    }

    bool opened = false;
};
