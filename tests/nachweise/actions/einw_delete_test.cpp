// Deleting actions, folders, load cases, imperfections and the load cases
// without action: what goes, what stays, which object becomes current, and
// that nothing is used or freed twice (the sanitizer build sees every host
// data block freed exactly once).
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_delete.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "tests/nachweise/factors/nchw_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define EINW_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EINW_TEST_ASAN 1
#endif
#endif
#ifdef EINW_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

class EinwDelete : public EinwLibrary {
protected:
    // Host data the default free hook releases with free(); each load case
    // and imperfection of a test gets its own block.
    static void* Host_Data() { return std::malloc(32); }

    Einw_Loadcase* Lc(int number, const char* name, Einw_Action* action = nullptr, Einw_Folder* folder = nullptr) {
        Einw_Loadcase* l = Loadcase(number, name, action, folder);
        l->host_data = Host_Data();
        l->comment = strdup("Anmerkung");
        return l;
    }

    // Whether the block was freed. Only the sanitizer build can tell; elsewhere
    // the expectation is taken as met (a double free still aborts there).
    static bool Freed(void* block, bool expected) {
#ifdef EINW_TEST_ASAN
        (void)expected;
        return __asan_address_is_poisoned(block) != 0;
#else
        (void)block;
        return expected;
#endif
    }

    // Every link of every record leads to a record still in its list, and
    // every current object is alive.
    static void Expect_Consistent() {
        std::set<void*> actions, folders, loadcases, imperfections;
        for (auto* a : Walk(Einw_Action_List.head, Einw_Action_List.tail)) actions.insert(a);
        for (auto* f : Walk(Einw_Folder_List.head, Einw_Folder_List.tail)) folders.insert(f);
        for (auto* l : Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail)) loadcases.insert(l);
        for (auto* m : Walk(Einw_Imperfection_List.head, Einw_Imperfection_List.tail)) imperfections.insert(m);
        EXPECT_EQ(static_cast<int>(actions.size()), Einw_Action_List.count);
        EXPECT_EQ(static_cast<int>(folders.size()), Einw_Folder_List.count);
        EXPECT_EQ(static_cast<int>(loadcases.size()), Einw_Loadcase_List.count);
        EXPECT_EQ(static_cast<int>(imperfections.size()), Einw_Imperfection_List.count);
        for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) {
            EXPECT_TRUE(!f->parent || folders.count(f->parent)) << f->name;
            EXPECT_TRUE(!f->action || actions.count(f->action)) << f->name;
        }
        for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
            EXPECT_TRUE(!l->folder || folders.count(l->folder)) << l->name;
            EXPECT_TRUE(!l->action || actions.count(l->action)) << l->name;
        }
        EXPECT_TRUE(!Einw_Current_Action || actions.count(Einw_Current_Action));
        EXPECT_TRUE(!Einw_Current_Folder || folders.count(Einw_Current_Folder));
        EXPECT_TRUE(!Einw_Current_Loadcase || loadcases.count(Einw_Current_Loadcase));
        EXPECT_TRUE(!Einw_Current_Imperfection || imperfections.count(Einw_Current_Imperfection));
    }
};

// The action's folders F1 > F2, F3 come first in the folder list, so a walk
// that keeps F1's successor across F1's deletion would step onto freed F2.
TEST_F(EinwDelete, ActionWithNestedFoldersLeavesItsLoadcasesWithoutActionAndFolder) {
    Einw_Action* p = Action(1, "P");
    Einw_Action* q = Action(2, "Q");
    Einw_Action* r = Action(3, "R");
    q->comment = strdup("Anmerkung zur Einwirkung");
    Einw_Folder* f1 = Folder("F1", q);
    f1->comment = strdup("Ordner");
    Einw_Folder* f2 = Folder("F2", q, f1);
    Einw_Folder* f3 = Folder("F3", q, f1);
    Einw_Folder* other = Folder("X", p);
    Einw_Folder* f5 = Folder("F5", q);
    Einw_Loadcase* in_f1 = Lc(1, "a", q, f1);
    Einw_Loadcase* in_f2 = Lc(2, "b", q, f2);
    Einw_Loadcase* in_f3 = Lc(3, "c", q, f3);
    Einw_Loadcase* in_f5 = Lc(4, "d", q, f5);
    Einw_Loadcase* loose = Lc(5, "e", q);
    Einw_Loadcase* of_p = Lc(6, "f", p, other);
    (void)f2;
    (void)f3;
    Einw_Current_Action = q;

    EXPECT_EQ(Einw_Delete_Action(q), r);
    EXPECT_EQ(Einw_Current_Action, r);
    EXPECT_EQ(Walk(Einw_Action_List.head, Einw_Action_List.tail), (std::vector<Einw_Action*>{p, r}));
    EXPECT_EQ(Einw_Action_List.count, 2);
    EXPECT_EQ(Walk(Einw_Folder_List.head, Einw_Folder_List.tail), (std::vector<Einw_Folder*>{other}));
    EXPECT_EQ(Einw_Folder_List.count, 1);
    EXPECT_EQ(Einw_Loadcase_List.count, 6);
    for (Einw_Loadcase* l : {in_f1, in_f2, in_f3, in_f5, loose}) {
        EXPECT_EQ(l->action, nullptr) << l->name;
        EXPECT_EQ(l->folder, nullptr) << l->name;
        EXPECT_FALSE(Freed(l->host_data, false)) << l->name;
    }
    EXPECT_EQ(of_p->action, p);
    EXPECT_EQ(of_p->folder, other);
    EXPECT_EQ(Einw_Last_Action_Id, 3);  // ids are not reused
    Expect_Consistent();
}

TEST_F(EinwDelete, ASubfolderListedBeforeItsParentAndACycleAreSafe) {
    Einw_Action* q = Action(1, "Q");
    // The child comes first in the list; its parent is added behind it.
    Einw_Folder* child = Folder("child", q);
    Einw_Folder* parent = Folder("parent", q);
    Einw_Folder* grandchild = Folder("grandchild", q, child);
    child->parent = parent;
    Lc(1, "a", q, grandchild);
    Lc(2, "b", q, parent);
    EXPECT_EQ(Einw_Delete_Action(q), nullptr);
    EXPECT_EQ(Einw_Folder_List.count, 0);
    EXPECT_EQ(Einw_Loadcase_List.count, 2);
    Expect_Consistent();

    // A damaged chain a -> b -> a: deleting a's contents ends, b goes, a stays
    // without a parent.
    Clear();
    Einw_Action* s = Action(1, "S");
    Einw_Folder* a = Folder("a", s);
    Einw_Folder* b = Folder("b", s, a);
    a->parent = b;
    Einw_Loadcase* in_b = Lc(1, "in b", s, b);
    void* in_b_data = in_b->host_data;
    Einw_Delete_Folder_Contents(a);
    EXPECT_EQ(Walk(Einw_Folder_List.head, Einw_Folder_List.tail), (std::vector<Einw_Folder*>{a}));
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.count, 0);
    EXPECT_TRUE(Freed(in_b_data, true));
    Expect_Consistent();
    Einw_Delete_Folder_Contents(nullptr);
}

TEST_F(EinwDelete, FolderGoesWithItsSubfoldersAndTheirLoadcases) {
    Einw_Action* q = Action(1, "Q");
    Einw_Folder* before = Folder("davor", q);
    Einw_Folder* f = Folder("F", q);
    Einw_Folder* sub = Folder("Unterordner", q, f);
    Einw_Folder* subsub = Folder("tiefer", q, sub);
    Einw_Folder* after = Folder("danach", q);
    Einw_Loadcase* gone1 = Lc(1, "a", q, f);
    Einw_Loadcase* kept1 = Lc(2, "b", q, before);
    Einw_Loadcase* gone2 = Lc(3, "c", q, sub);
    Einw_Loadcase* gone3 = Lc(4, "d", q, subsub);
    Einw_Loadcase* kept2 = Lc(5, "e", q);
    Einw_Loadcase* kept3 = Lc(6, "f", q, after);
    void* gone_data[3] = {gone1->host_data, gone2->host_data, gone3->host_data};
    Einw_Current_Folder = f;

    EXPECT_EQ(Einw_Delete_Folder(f), after);
    EXPECT_EQ(Einw_Current_Folder, after);
    EXPECT_EQ(Walk(Einw_Folder_List.head, Einw_Folder_List.tail), (std::vector<Einw_Folder*>{before, after}));
    EXPECT_EQ(Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail),
              (std::vector<Einw_Loadcase*>{kept1, kept2, kept3}));
    for (void* d : gone_data) EXPECT_TRUE(Freed(d, true));
    for (Einw_Loadcase* l : {kept1, kept2, kept3}) EXPECT_FALSE(Freed(l->host_data, false)) << l->name;
    EXPECT_EQ(Einw_Action_List.head, q);
    Expect_Consistent();

    // The last folder: the previous one becomes current; the only one: none.
    Einw_Current_Folder = after;
    EXPECT_EQ(Einw_Delete_Folder(after), before);
    EXPECT_EQ(Einw_Current_Folder, before);
    EXPECT_EQ(Einw_Delete_Folder(before), nullptr);
    EXPECT_EQ(Einw_Current_Folder, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.count, 1);
    Expect_Consistent();
}

TEST_F(EinwDelete, FolderContentsLeaveTheFolder) {
    Einw_Action* q = Action(1, "Q");
    Einw_Folder* f = Folder("F", q);
    Einw_Folder* sub = Folder("sub", q, f);
    Lc(1, "a", q, f);
    Lc(2, "b", q, sub);
    Einw_Loadcase* current = Lc(3, "c", q, sub);
    Einw_Current_Loadcase = current;
    Einw_Delete_Folder_Contents(f);
    EXPECT_EQ(Walk(Einw_Folder_List.head, Einw_Folder_List.tail), (std::vector<Einw_Folder*>{f}));
    EXPECT_EQ(Einw_Loadcase_List.count, 0);
    EXPECT_EQ(Einw_Current_Loadcase, nullptr);  // not left pointing at freed memory
    Expect_Consistent();
}

TEST_F(EinwDelete, NextElsePreviousBecomesCurrent) {
    // Actions: the last goes to the previous, the only one leaves none.
    Einw_Action* a = Action(1, "A");
    Einw_Action* b = Action(2, "B");
    Einw_Current_Action = b;
    EXPECT_EQ(Einw_Delete_Action(b), a);
    EXPECT_EQ(Einw_Current_Action, a);
    EXPECT_EQ(Einw_Delete_Action(a), nullptr);
    EXPECT_EQ(Einw_Current_Action, nullptr);
    EXPECT_EQ(Einw_Action_List.head, nullptr);
    EXPECT_EQ(Einw_Action_List.tail, nullptr);

    // Load cases: the next one first.
    Einw_Loadcase* l1 = Lc(1, "a");
    Einw_Loadcase* l2 = Lc(2, "b");
    Einw_Loadcase* l3 = Lc(3, "c");
    void* l2_data = l2->host_data;
    Einw_Current_Loadcase = l2;
    EXPECT_EQ(Einw_Delete_Loadcase(l2), l3);
    EXPECT_EQ(Einw_Current_Loadcase, l3);
    EXPECT_TRUE(Freed(l2_data, true));
    EXPECT_EQ(Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail), (std::vector<Einw_Loadcase*>{l1, l3}));
    // Deleting one that is not current leaves the current one alone.
    EXPECT_EQ(Einw_Delete_Loadcase(l1), l3);
    EXPECT_EQ(Einw_Current_Loadcase, l3);
    EXPECT_EQ(Einw_Loadcase_List.count, 1);

    // Imperfections with their entries and host data.
    Einw_Imperfection* m1 = Imperfection(1, "i");
    Einw_Imperfection* m2 = Imperfection(2, "j");
    m2->host_data = Host_Data();
    m2->comment = strdup("Anmerkung");
    m2->entries = static_cast<Einw_Imperfection_Entry*>(Nchw_Alloc_Block(3, sizeof(Einw_Imperfection_Entry)));
    m2->entry_count = 3;
    void* m2_data = m2->host_data;
    Einw_Current_Imperfection = m2;
    EXPECT_EQ(Einw_Delete_Imperfection(m2), m1);
    EXPECT_EQ(Einw_Current_Imperfection, m1);
    EXPECT_TRUE(Freed(m2_data, true));
    EXPECT_EQ(Einw_Delete_Imperfection(m1), nullptr);
    EXPECT_EQ(Einw_Current_Imperfection, nullptr);
    EXPECT_EQ(Einw_Imperfection_List.count, 0);

    EXPECT_EQ(Einw_Delete_Action(nullptr), nullptr);
    EXPECT_EQ(Einw_Delete_Folder(nullptr), nullptr);
    EXPECT_EQ(Einw_Delete_Loadcase(nullptr), nullptr);
    EXPECT_EQ(Einw_Delete_Imperfection(nullptr), nullptr);
    Expect_Consistent();
}

TEST_F(EinwDelete, UnassignedGroupDeletesEveryLoadcaseWithoutAction) {
    Einw_Action* q = Action(1, "Q");
    Einw_Folder* f = Folder("F", q);
    Einw_Loadcase* first = Lc(1, "ohne 1");
    Einw_Loadcase* kept = Lc(2, "mit", q);
    Einw_Loadcase* in_folder = Lc(3, "ohne im Ordner", nullptr, f);
    Einw_Loadcase* last = Lc(4, "ohne 2");
    void* gone[3] = {first->host_data, in_folder->host_data, last->host_data};
    Einw_Current_Loadcase = last;
    EXPECT_EQ(Einw_Delete_Unassigned_Loadcases(), 3);
    EXPECT_EQ(Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail), (std::vector<Einw_Loadcase*>{kept}));
    EXPECT_EQ(Einw_Loadcase_List.count, 1);
    EXPECT_EQ(Einw_Current_Loadcase, nullptr);
    for (void* d : gone) EXPECT_TRUE(Freed(d, true));
    EXPECT_FALSE(Freed(kept->host_data, false));
    EXPECT_EQ(Einw_Delete_Unassigned_Loadcases(), 0);
    Expect_Consistent();
}

}  // namespace
