// Sorting actions and load cases by number, numbering folder subtrees,
// renumbering in tree order, and the renumbering dialog run headless.
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_sort.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "tests/nachweise/factors/headless_screen.h"

namespace {

using EinwSort = EinwLibrary;

// (number, tag) pairs in list order.
using Order = std::vector<std::pair<int, char>>;

// The sort as first written: from the head, find the first later element
// with a strictly smaller number, exchange the two, start again at the head.
Order Restart_Sort(Order v) {
    for (;;) {
        bool exchanged = false;
        for (std::size_t i = 0; i < v.size() && !exchanged; ++i) {
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                if (v[j].first < v[i].first) {
                    std::swap(v[i], v[j]);
                    exchanged = true;
                    break;
                }
            }
        }
        if (!exchanged) return v;
    }
}

template <class T>
Order Order_Of(const Einw_List<T>& list) {
    Order out;
    for (T* r : Walk(list.head, list.tail)) out.emplace_back(r->number, r->name[0]);
    return out;
}

TEST_F(EinwSort, BothListsSortLikeTheRestartingExchange) {
    struct Case {
        const char* what;
        Order given;
        Order sorted;
    } cases[] = {
        {"three", {{3, 'a'}, {1, 'b'}, {2, 'c'}}, {{1, 'b'}, {2, 'c'}, {3, 'a'}}},
        // Equal numbers change places when a smaller one passes them.
        {"tie", {{2, 'a'}, {2, 'b'}, {1, 'c'}}, {{1, 'c'}, {2, 'b'}, {2, 'a'}}},
        {"sorted", {{1, 'a'}, {2, 'b'}}, {{1, 'a'}, {2, 'b'}}},
        {"one", {{5, 'a'}}, {{5, 'a'}}},
        {"empty", {}, {}},
        {"neighbours", {{2, 'a'}, {1, 'b'}}, {{1, 'b'}, {2, 'a'}}},
        {"negative", {{0, 'a'}, {-3, 'b'}, {7, 'c'}, {-3, 'd'}}, {{-3, 'b'}, {-3, 'd'}, {0, 'a'}, {7, 'c'}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Restart_Sort(c.given), c.sorted) << c.what;
        for (int kind = 0; kind < 2; ++kind) {
            Clear();
            std::vector<void*> records;
            for (const auto& [number, tag] : c.given) {
                const char name[2] = {tag, 0};
                records.push_back(kind == 0 ? static_cast<void*>(Action(number, name))
                                            : static_cast<void*>(Loadcase(number, name)));
            }
            if (kind == 0) {
                Einw_Sort_Actions();
                EXPECT_EQ(Order_Of(Einw_Action_List), c.sorted) << c.what << " actions";
                EXPECT_EQ(Einw_Action_List.count, static_cast<int>(c.given.size()));
            } else {
                Einw_Sort_Loadcases();
                EXPECT_EQ(Order_Of(Einw_Loadcase_List), c.sorted) << c.what << " load cases";
            }
        }
    }
}

TEST_F(EinwSort, RandomListsWithRepeatsMatchTheRestartingExchange) {
    std::mt19937 random(4711);
    for (int round = 0; round < 200; ++round) {
        Clear();
        Order given;
        const int n = static_cast<int>(random() % 12);
        for (int i = 0; i < n; ++i) given.emplace_back(static_cast<int>(random() % 5), static_cast<char>('a' + i));
        std::vector<Einw_Loadcase*> records;
        for (const auto& [number, tag] : given) {
            const char name[2] = {tag, 0};
            records.push_back(Loadcase(number, name));
        }
        Einw_Sort_Loadcases();
        Order got = Order_Of(Einw_Loadcase_List);
        ASSERT_EQ(got, Restart_Sort(given)) << "round " << round;
        // The records themselves stay where they are; only their links change.
        for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]->name[0], 'a' + static_cast<int>(i));
    }
}

// A with folder F (load cases 7 and 9, sub-folder G with 4), A's own load
// case 2 without folder, and 5 without action.
TEST_F(EinwSort, RenumberingFollowsTheTreeOrder) {
    Einw_Action* a = Action(8, "A");
    Einw_Action* b = Action(3, "B");
    Einw_Folder* f = Folder("F", a);
    Einw_Folder* g = Folder("G", a, f);
    Einw_Loadcase* l7 = Loadcase(7, "7", a, f);
    Einw_Loadcase* l2 = Loadcase(2, "2", a);
    Einw_Loadcase* l4 = Loadcase(4, "4", a, g);
    Einw_Loadcase* l9 = Loadcase(9, "9", a, f);
    Einw_Loadcase* l5 = Loadcase(5, "5", nullptr);
    Imperfection(6, "i");
    Imperfection(6, "j");

    Einw_Renumber_Kinds(0, 1, 0);
    EXPECT_EQ(l4->number, 1);
    EXPECT_EQ(l7->number, 2);
    EXPECT_EQ(l9->number, 3);
    EXPECT_EQ(l2->number, 4);
    EXPECT_EQ(l5->number, 5);
    EXPECT_EQ(Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail),
              (std::vector<Einw_Loadcase*>{l4, l7, l9, l2, l5}));
    // Kinds not chosen keep their numbers.
    EXPECT_EQ(a->number, 8);
    EXPECT_EQ(b->number, 3);
    EXPECT_EQ(Einw_Imperfection_List.head->number, 6);
    // Ids, folders and actions stay.
    EXPECT_EQ(l4->folder, g);
    EXPECT_EQ(l5->action, nullptr);
    EXPECT_EQ(l7->id, 1);

    Einw_Renumber_Kinds(1, 0, 1);
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(b->number, 2);
    EXPECT_EQ(Einw_Imperfection_List.head->number, 1);
    EXPECT_EQ(Einw_Imperfection_List.tail->number, 2);
    EXPECT_EQ(Einw_Action_List.head, a);
}

TEST_F(EinwSort, RenumberingWithoutActionsAndFolderSubtrees) {
    // No actions: every load case counts on in list order.
    Einw_Loadcase* x = Loadcase(30, "x");
    Einw_Loadcase* y = Loadcase(10, "y");
    Einw_Loadcase* z = Loadcase(20, "z");
    Einw_Renumber_Kinds(0, 1, 0);
    EXPECT_EQ(x->number, 1);
    EXPECT_EQ(y->number, 2);
    EXPECT_EQ(z->number, 3);

    // A subtree: sub-folders (with their own sub-folders) before the folder's
    // own load cases; the counter ends at the next free number.
    Clear();
    Einw_Action* a = Action(1, "A");
    Einw_Folder* top = Folder("top", a);
    Einw_Folder* s1 = Folder("s1", a, top);
    Einw_Folder* s2 = Folder("s2", a, top);
    Einw_Folder* deep = Folder("deep", a, s1);
    Einw_Loadcase* l_top = Loadcase(0, "t", a, top);
    Einw_Loadcase* l_s2 = Loadcase(0, "s2", a, s2);
    Einw_Loadcase* l_deep = Loadcase(0, "d", a, deep);
    Einw_Loadcase* l_s1 = Loadcase(0, "s1", a, s1);
    int counter = 10;
    Einw_Number_Folder_Loadcases(top, &counter);
    EXPECT_EQ(l_deep->number, 10);
    EXPECT_EQ(l_s1->number, 11);
    EXPECT_EQ(l_s2->number, 12);
    EXPECT_EQ(l_top->number, 13);
    EXPECT_EQ(counter, 14);

    // A damaged parent chain does not recurse for ever.
    top->parent = deep;
    counter = 1;
    Einw_Number_Folder_Loadcases(top, &counter);
    EXPECT_EQ(counter, 5);
    Einw_Number_Folder_Loadcases(nullptr, &counter);
    Einw_Number_Folder_Loadcases(top, nullptr);
    EXPECT_EQ(counter, 5);
}

// ---- The dialog ------------------------------------------------------------------------

class RenumberDialog : public EinwLibrary {
protected:
    void SetUp() override {
        EinwLibrary::SetUp();
        Start_Headless_Screen();
        Init_Prop_Sheets();
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(nullptr);
        cx = NPIXEL_X / 2;
        cy = NPIXEL_Y / 2;
    }
    void TearDown() override {
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
        EinwLibrary::TearDown();
    }
    std::string Click(int dx, int dy) const {
        return "click " + std::to_string(cx + dx) + " " + std::to_string(cy + dy) + "\n";
    }
    // Where the dialog puts its items, from its top left corner.
    std::string Ok() const { return Click(-157 + 258 + 18, -116 + 194 + 12); }
    std::string Break() const { return Click(-157 + 19 + 18, -116 + 194 + 12); }
    std::string Box(int k) const { return Click(-157 + 40 + 6, -116 + 124 + 22 * k + 6); }
    int Run(const std::string& script) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "umnumerieren"), 0);
        return Einw_Renumber_Objects();
    }
    int cx = 0, cy = 0;
};

TEST_F(RenumberDialog, OkRenumbersTheTickedKinds) {
    Einw_Action* a = Action(5, "A");
    Einw_Loadcase* l1 = Loadcase(9, "x", a);
    Einw_Loadcase* l2 = Loadcase(4, "y", a);
    Einw_Imperfection* m = Imperfection(7, "i");

    EXPECT_EQ(Run(Ok()), 1);
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(l1->number, 1);
    EXPECT_EQ(l2->number, 2);
    EXPECT_EQ(m->number, 1);

    // Unticking load cases leaves them; the sheet opens at the same place.
    a->number = 5;
    l1->number = 9;
    l2->number = 4;
    m->number = 7;
    EXPECT_EQ(Run(Box(1) + Ok()), 1);
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(m->number, 1);
    EXPECT_EQ(l1->number, 9);
    EXPECT_EQ(l2->number, 4);
    // The load cases are sorted all the same.
    EXPECT_EQ(Einw_Loadcase_List.head, l2);
}

TEST_F(RenumberDialog, BreakEscAndAClosedFrameChangeNothing) {
    Einw_Action* a = Action(5, "A");
    Einw_Loadcase* l = Loadcase(9, "x", a);
    Einw_Loadcase* k = Loadcase(3, "y", a);
    for (const std::string& script : {Break(), std::string("key Esc\n"), Box(0) + Box(1), std::string("")}) {
        EXPECT_EQ(Run(script), 0) << script;
        EXPECT_EQ(a->number, 5) << script;
        EXPECT_EQ(l->number, 9) << script;
        EXPECT_EQ(Einw_Loadcase_List.head, l) << script;
        EXPECT_EQ(k->number, 3) << script;
    }
}

// The sheet opens on its first usable box, the buttons last: Space typed at
// once unticks that box, Return at once confirms (it never presses OK in
// place of the box, nor cancels).
TEST_F(RenumberDialog, KeysTypedAtOnceActOnTheFirstUsableBoxAndReturnConfirms) {
    struct Case {
        const char* script;
        bool with_action;  // else the load case is alone, "Einwirkungen" greyed
        int action;        // numbers after the sheet: action 5 -> 1 when ticked
        int loadcase;      // load case 9 -> 1 when ticked (the first of its kind)
    } cases[] = {
        {"key Return\n", true, 1, 1},
        {"key space\nkey Return\n", true, 5, 1},         // "Einwirkungen" off
        {"key space\nkey space\nkey Return\n", true, 1, 1},  // on again
        {"key space\nkey Return\n", false, 0, 9},        // "Lastfälle" off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TearDown();
        SetUp();
        Einw_Action* a = c.with_action ? Action(5, "A") : nullptr;
        Einw_Loadcase* l = Loadcase(9, "x", a);
        EXPECT_EQ(Run(std::string("wait 20\n") + c.script), 1);
        if (a) {
            EXPECT_EQ(a->number, c.action);
        }
        EXPECT_EQ(l->number, c.loadcase);
    }
}

}  // namespace
