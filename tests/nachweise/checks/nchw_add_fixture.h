// Tests of adding and deleting in the checks window: the window's sheet
// with the page rectangle, run headless, and a scripted question.
#pragma once
#include <cstdlib>
#include <string>

#include "tests/nachweise/checks/nchw_tree_fixture.h"
#include "nachweise/checks/nchw_pages.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "tests/nachweise/factors/headless_screen.h"

class NchwWindow : public NchwTree {
protected:
    void SetUp() override {
        NchwTree::SetUp();
        Start_Headless_Screen();
        Init_Prop_Sheets();
        Nchw_Get_Page_View().lkom_widgets = {};
        Nchw_Get_Page_View().check_widgets = {};
        Nchw_Get_Page_View().extr_widgets = {};
        Define_Prop_Sheet(100, 60, 729, 589, 1, 130, "Verwaltung der Nachweise", 200, 1);
        Nchw_Get_Page_Config().page_left = 430;
        Nchw_Get_Page_Config().page_top = 60;
        Nchw_Edit_Lkom_Table_Sheet(430, 60);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        Nchw_Hide_Check_Page();
        Nchw_Hide_Extr_Page();
        Nchw_Hide_Lkom_Page();
        Nchw_Hide_Genrule_Page();
        Undefine_Prop_Sheet();
        Nchw_Get_Page_View().lkom_widgets = {};
        NchwTree::TearDown();
    }
    // Loads the script and starts capturing what the message boxes say.
    static void Script(const char* script) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "nchw"), 0);
        testing::internal::CaptureStderr();
    }
    static bool Says(const std::string& said, const char* text) {
        return said.find(cp437::To_Utf8(text)) != std::string::npos;
    }
};

