// Shared helpers of the bridge-template tests: every bridge template's answers
// at their initial values before and after each test, the created folders as
// rows, and a question page in a view area of a sheet run headless.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "forms/areas/area.h"
#include "tests/nachweise/assistant/assist_fixture.h"
#include "nachweise/assistant/assist_foot.h"
#include "nachweise/assistant/assist_rail.h"
#include "nachweise/assistant/assist_road.h"
#include "platform/cp437.h"
#include "platform/propsheet.h"

namespace bridge_test {

inline void Reset_Answers() {
    Assist_Reset_Road_Bridge_Answers();
    Assist_Reset_Rail_Bridge_Answers();
    Assist_Reset_Footbridge_Answers();
}

// name, bridge category, position of the parent folder (0 none), position of
// the action
struct Folder_Row {
    std::string name;
    int category, parent, action;
    bool operator==(const Folder_Row&) const = default;
};

inline std::vector<Folder_Row> Folders() {
    std::vector<Folder_Row> rows;
    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
        rows.push_back({AssistLibrary::Trim(f->name), f->bridge_category, AssistLibrary::Folder_Position(f->parent),
                        AssistLibrary::Action_Position(f->action)});
    return rows;
}

inline void PrintTo(const Folder_Row& r, std::ostream* os) {
    *os << "{" << r.name << ", c" << r.category << ", p" << r.parent << ", a" << r.action << "}";
}

// Load cases of the folder at the position, in list order.
inline std::vector<std::string> Loadcases_In(int folder_position) {
    std::vector<std::string> names;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (AssistLibrary::Folder_Position(l->folder) == folder_position) names.push_back(AssistLibrary::Trim(l->name));
    return names;
}

// The actions of the initial answers of every bridge template.
inline std::vector<AssistLibrary::Action_Row> Initial_Actions() {
    return {{"ständige Lasten"_cp, 1, 1},
            {"Vorspannung", 5, 10},
            {"Stützensenkung"_cp, 2, 10},
            {"Temperaturlasten", 2, 9},
            {"Verkehrslasten", 2, 5}};
}

// Check-box texts of the pages in their order: every switch on the EC1
// pages; without earth pressure, prestress without bond and external
// prestress on the DIN 1072 pages, whose footway box only the footbridge
// page has.
inline std::vector<std::string> Boxes_EC1() {
    return {"Eigengewicht G1",
            "Eigengewicht G2",
            "Eigengewicht G3",
            "hor. Erddruck aus Bodeneigengewicht",
            "Vorspannung mit sofortigem Verbund",
            "Vorspannung mit nachträgl. Verbund"_cp,
            "Vorspannung ohne Verbund",
            "externe Vorspannung",
            "wahrscheinliche Stützensenkung"_cp,
            "mögliche Stützensenkung"_cp,
            "Lagerwechsel",
            "Temperatur",
            "Windlasten",
            "Gehwegflächenlasten"_cp};
}
inline std::vector<std::string> Boxes_DIN1072(bool footway) {
    std::vector<std::string> boxes = Boxes_EC1();
    boxes.erase(boxes.begin() + 6, boxes.begin() + 8);  // without bond, external
    boxes.erase(boxes.begin() + 3);                     // earth pressure
    if (!footway) boxes.pop_back();
    return boxes;
}

// Every folder bridge-specific; ids and numbers of actions and load cases
// run 1, 2, 3 ... across the whole run; names fill their fields.
inline void Expect_Bridge_Run(int view_norm = ASSIST_BRIDGE_VIEW_NORM) {
    int n = 1;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next, ++n) {
        EXPECT_EQ(a->id, n);
        EXPECT_EQ(a->number, n);
        EXPECT_EQ(std::string(a->name).size(), 24u);
    }
    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) {
        EXPECT_EQ(f->type, EINW_FOLDER_BRIDGE) << f->name;
        EXPECT_EQ(f->open_state, EINW_OPEN);
        EXPECT_EQ(std::string(f->name).size(), 31u);
    }
    n = 1;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next, ++n) {
        EXPECT_EQ(l->id, n);
        EXPECT_EQ(l->number, n);
        ASSERT_NE(l->folder, nullptr) << l->name;
        EXPECT_EQ(l->action, l->folder->action) << l->name;
    }
    EXPECT_EQ(Einw_Imperfection_List.count, 0);
    EXPECT_EQ(Einw_Settings.view_norm, view_norm);
}

}  // namespace bridge_test

class BridgeLibrary : public AssistLibrary {
protected:
    void SetUp() override {
        AssistLibrary::SetUp();
        bridge_test::Reset_Answers();
    }
    void TearDown() override {
        bridge_test::Reset_Answers();
        AssistLibrary::TearDown();
    }
};

// A question page built into a view area of a sheet.
class BridgePage : public EinwPages {
protected:
    void SetUp() override {
        EinwPages::SetUp();
        bridge_test::Reset_Answers();
        Define_Prop_Sheet(100, 60, 431, 480, 1, 0, "Seite", 8, 1);
        area = Area_Create(124, 113, 420, 423, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Area_Delete(area);
        Undefine_Prop_Sheet();
        bridge_test::Reset_Answers();
        EinwPages::TearDown();
    }
    const Area_Item* Item(const std::string& text, int kind = AREA_TEXT) const {
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->kind == kind && i->text && text == i->text) return i;
        return nullptr;
    }
    // y of the first item of the kind with the text, -1 when none.
    int Y(const std::string& text, int kind = AREA_TEXT) const {
        const Area_Item* i = Item(text, kind);
        return i ? i->y : -1;
    }
    int Count(int kind) const {
        int n = 0;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next) n += i->kind == kind;
        return n;
    }
    // The number field on the row y.
    const Area_Item* Field_At(int y) const {
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->kind == AREA_NUMBER_FIELD && i->y == y) return i;
        return nullptr;
    }
    // Check-box texts in their order.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->kind == AREA_CHECK_BOX) texts.push_back(i->text);
        return texts;
    }
    // Marks the first item; a rebuilt page loses the mark.
    void Mark() const { Area_Get(area)->first->value2 = 4711; }
    bool Marked() const { return Area_Get(area)->first && Area_Get(area)->first->value2 == 4711; }
    int area = -1;
};
