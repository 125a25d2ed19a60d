// Shared set-up of the tests that run a sheet of the actions library
// headless: an empty library, graphics mode started once, fresh sheets and
// events, the program's pictures, and an event script that ends the sheet.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/nachweise/actions/einw_fixture.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "tests/nachweise/factors/headless_screen.h"

class EinwSheetScreen : public EinwLibrary {
protected:
    void SetUp() override {
        EinwLibrary::SetUp();
        Start_Headless_Screen();
        Init_Prop_Sheets();
        static bool pictures = false;
        if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures = true;
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(nullptr);
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
        EinwLibrary::TearDown();
    }
    // A fresh start of the events with the script.
    static void Script(const std::string& script, const char* name) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, name), 0);
    }
};
