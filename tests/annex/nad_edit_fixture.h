// Helpers of the annex editor tests: a headless screen, event scripts, the
// items of an area by kind, and a sheet whose area holds an editor page and
// hands the scripted events to it, rebuilding the page after each change as
// a host does.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "annex/nad_apprules.h"
#include "annex_current_fixture.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "kit/files.h"
#include "kit/screen.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace annex_edit_test {

inline void Start_Screen(const char* size = "1024x768") {
    Kit_Start_Screen(size, KIT_RESTART | KIT_SHEETS);
}

// A fresh script (a used-up one has closed the frame).
inline void Script(const std::string& text) {
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text(text, "annex"), 0) << text;
}

inline std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 60\n";
}

inline std::vector<Area_Item*> Items(int area, int kind) {
    std::vector<Area_Item*> out;
    for (Area_Item* i = Area_Get(area)->first; i; i = i->next)
        if (i->kind == kind) out.push_back(i);
    return out;
}

// The items of a kind whose text is the given one.
inline std::vector<Area_Item*> Items_With_Text(int area, int kind, const std::string& text) {
    std::vector<Area_Item*> out;
    for (Area_Item* i : Items(area, kind))
        if (i->text && text == i->text) out.push_back(i);
    return out;
}

// The number field bound to the value, or null.
inline Area_Item* Field_Of(int area, const double* value) {
    for (Area_Item* i : Items(area, AREA_NUMBER_FIELD))
        if (i->number == value) return i;
    return nullptr;
}

// The check box or radio button bound to the int with the value, or null.
inline Area_Item* Toggle_Of(int area, int kind, const int* state, int value = 1) {
    for (Area_Item* i : Items(area, kind))
        if (i->state == state && (kind == AREA_CHECK_BOX || i->extra == value)) return i;
    return nullptr;
}

// A full-screen sheet with one area at (kLeft, kTop) .. (kRight, kBottom)
// whose page the build function fills. Run() hands the scripted events to
// the area and rebuilds the page after every change until the script ends.
constexpr int kLeft = 20, kTop = 30, kRight = 520, kBottom = 740;
constexpr int kEventArea = 1, kEventEnd = 99;

class Page_Sheet {
public:
    explicit Page_Sheet(std::function<void(int)> build) : build_(std::move(build)) {
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, 1);
        Set_Windows_Break_Button(kEventEnd);
        Add_Escape_Area_to_PS(kLeft, kTop, kRight, kBottom, 0, kEventArea);
        area_ = Area_Create(kLeft, kTop, kRight, kBottom, 0, 1);
        build_(area_);
        Activate_Prop_Sheet();
    }
    ~Page_Sheet() {
        Area_Delete(area_);
        Undefine_Prop_Sheet();
    }
    int Area_Number() const { return area_; }
    void Rebuild() { build_(area_); }
    void Run() {
        for (int guard = 0; guard < 1000; ++guard) {
            const int event = Edit_Prop_Sheet();
            if (event == kEventArea) {
                if (Area_Handle_Event(area_)) build_(area_);
            } else if (event == kEventEnd || event == -1) {
                return;
            }
        }
    }
    // Screen point that hits the item (a field or a toggle's box), the
    // content not scrolled.
    static std::string Click_On(const Area_Item* item) {
        if (item->kind == AREA_CHECK_BOX || item->kind == AREA_RADIO_BUTTON)
            return Click(kLeft + item->x - 10, kTop + item->y - 4);
        return Click(kLeft + item->x + 6, kTop + item->y - 4);
    }

private:
    std::function<void(int)> build_;
    int area_ = -1;
};

// Scratch DATA, ZOZU and EXEC. Rules(): the running program (number n) has
// a rule entry with the given rule strings (parts 0 .. 9, words of '0' and
// '1'); Mask_Only(): its entry has a part mask and no rule strings, so its
// application number decides. Start() scans the rules and opens the screen.
struct Editor_Setup {
    annex_test::Annex_Directories dirs;
    void Entry(int number, const std::string& body) {
        std::filesystem::create_directories(dirs.exec.File("A"));
        Kit_Write_File(dirs.exec.File("A/APP" + std::to_string(number) + ".DEF"), body);
        Set_CurOb_Application_Number(number);
    }
    void Rules(int number, const std::string& rule_strings) { Entry(number, "#NADS -1\n" + rule_strings + "\n"); }
    void Mask_Only(int number) { Entry(number, "#NADS 623\n"); }
    void Start(const char* screen = "1024x768") {
        NAD_Scan_Application_Rules();
        Start_Screen(screen);
    }
};

}  // namespace annex_edit_test
