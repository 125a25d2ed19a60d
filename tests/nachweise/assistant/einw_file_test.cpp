// Actions file sections: write and read of the load structure with nested
// folders, comments, imperfection entries and group texts; older versions;
// damaged input of every kind (truncated and garbled, under the sanitizers);
// the argument record and the settings record.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/assistant/assist_registry.h"
#include "nachweise/assistant/assist_sheet.h"
#include "nachweise/actions/einw_lookup.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/cp437.h"

namespace {

// ---- Helpers -------------------------------------------------------------------------

FILE* File_Of(const std::string& text) {
    FILE* f = std::tmpfile();
    if (!f) return nullptr;
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

std::string Contents(FILE* f) {
    std::string text;
    std::rewind(f);
    int c;
    while ((c = std::getc(f)) != EOF) text.push_back(static_cast<char>(c));
    return text;
}

std::string Written_Section() {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Einw_Write_Section(f), 1);
    std::string text = Contents(f);
    std::fclose(f);
    return text;
}

void Read_Section(const std::string& text) {
    FILE* f = File_Of(text);
    ASSERT_NE(f, nullptr);
    Einw_Read_Section(f);
    std::fclose(f);
}

char* Heap_Text(const char* text) {
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

template <class T>
int Position(const Einw_List<T>& list, const T* record) {
    int i = 0;
    for (const T* r = list.head; r; r = r->next, ++i)
        if (r == record) return i;
    return record ? -99 : -1;  // -99: a pointer outside the list
}

// Everything the section keeps, as text, so that two structures compare
// (-0.0 shows as 0, as the file keeps it).
std::string Dump() {
    std::ostringstream out;
    out << "last " << Einw_Last_Action_Id << ' ' << Einw_Last_Loadcase_Id << ' ' << Einw_Last_Imperfection_Id
        << " norm " << Einw_Settings.view_norm << '\n';
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next)
        out << "A " << a->id << ' ' << a->number << ' ' << a->kind << ' ' << a->category << ' ' << a->fatigue << ' '
            << a->kled_class << ' ' << a->kled_auto << ' ' << a->open_state << " [" << a->name << "] "
            << (a->comment ? a->comment : "-") << '\n';
    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
        out << "F " << f->type << ' ' << f->bridge_category << ' ' << Position(Einw_Folder_List, f->parent) << ' '
            << Position(Einw_Action_List, f->action) << ' ' << f->open_state << " [" << f->name << "] "
            << (f->comment ? f->comment : "-") << '\n';
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        out << "L " << l->id << ' ' << l->number << ' ' << l->group_mode << ' ' << l->group_letter << ' '
            << Position(Einw_Action_List, l->action) << ' ' << Position(Einw_Folder_List, l->folder) << " ["
            << l->name << "] " << (l->comment ? l->comment : "-") << '\n';
    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) {
        out << "I " << m->id << ' ' << m->number << ' ' << m->type << ' ' << m->entry_count << ' ' << m->reserved
            << ' ' << m->eigenmode << ' ' << m->eccentricity + 0.0 << ' ' << m->creep + 0.0 << " [" << m->name << "] "
            << (m->comment ? m->comment : "-") << '\n';
        for (int k = 0; k < m->entry_count; ++k)
            out << "  E " << m->entries[k].loadcase << ' ' << m->entries[k].factor << '\n';
    }
    for (unsigned g = 0; g < EINW_GROUP_COUNT; ++g) out << "G " << Einw_Get_Group_Name(g) << '\n';
    return out.str();
}

// The lists are sound: links, counts, and every pointer names a member.
void Expect_Sound_Lists() {
    auto actions = Walk(Einw_Action_List.head, Einw_Action_List.tail);
    auto folders = Walk(Einw_Folder_List.head, Einw_Folder_List.tail);
    auto loadcases = Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail);
    auto imperfections = Walk(Einw_Imperfection_List.head, Einw_Imperfection_List.tail);
    EXPECT_EQ(static_cast<int>(actions.size()), Einw_Action_List.count);
    EXPECT_EQ(static_cast<int>(folders.size()), Einw_Folder_List.count);
    EXPECT_EQ(static_cast<int>(loadcases.size()), Einw_Loadcase_List.count);
    EXPECT_EQ(static_cast<int>(imperfections.size()), Einw_Imperfection_List.count);
    std::set<const void*> a(actions.begin(), actions.end()), f(folders.begin(), folders.end());
    for (const Einw_Folder* x : folders) {
        EXPECT_TRUE(!x->action || a.count(x->action));
        EXPECT_TRUE(!x->parent || f.count(x->parent));
        int depth = 0;  // no cycles
        for (const Einw_Folder* up = x->parent; up && depth <= Einw_Folder_List.count; up = up->parent) ++depth;
        EXPECT_LE(depth, Einw_Folder_List.count);
    }
    for (const Einw_Loadcase* x : loadcases) {
        EXPECT_TRUE(!x->action || a.count(x->action));
        EXPECT_TRUE(!x->folder || f.count(x->folder));
        EXPECT_EQ(std::strlen(x->name), 24u);
    }
    for (const Einw_Imperfection* x : imperfections) {
        EXPECT_GE(x->entry_count, 0);
        EXPECT_TRUE(x->entry_count == 0 || x->entries);
    }
}

class EinwFile : public EinwLibrary {
protected:
    // Two actions, nested folders (three levels and a second top folder),
    // load cases in folders and outside, an action without load cases, a
    // load case without action, imperfections with and without entries,
    // group texts and comments of all four kinds.
    static void Build_Structure() {
        Einw_Action* g = Action(1, "Eigengewicht", 1, 1);
        Einw_Action* q = Action(2, "Verkehr", 2, 1);
        Einw_Action* s = Action(3, "Schnee", 2, 7);
        s->kled_auto = 0;
        s->kled_class = 1;
        s->fatigue = 0;
        s->open_state = EINW_CLOSED;
        g->comment = Heap_Text("ständig\nzweite Zeile"_cp);
        Einw_Folder* top = Folder("Kranbahn", q, nullptr, EINW_FOLDER_ALTERNATIVE);
        Einw_Folder* mid = Folder("Laststellungen", q, top, EINW_FOLDER_ADDITIVE);
        Einw_Folder* deep = Folder("Feld 1", q, mid, EINW_FOLDER_BRIDGE);
        deep->bridge_category = 15;
        Einw_Folder* second = Folder("Nutzlast Decke", q, nullptr, EINW_FOLDER_SPLIT);
        second->open_state = EINW_CLOSED;
        mid->comment = Heap_Text("Ordnerkommentar");
        Einw_Loadcase* l1 = Loadcase(1, "G", g);
        Loadcase(5, "Kran links", q, deep);
        Einw_Loadcase* l3 = Loadcase(5, "Kran rechts", q, deep);  // duplicate number
        Loadcase(7, "Decke", q, second);
        Einw_Loadcase* l5 = Loadcase(8, "frei", nullptr);
        l5->group_mode = EINW_GROUP_ALTERNATIVE;
        l5->group_letter = 3;
        Loadcase(9, "Mittel", q, mid);
        l1->comment = Heap_Text("LF-Kommentar");
        l3->comment = Heap_Text(std::string(250, 'k').c_str());  // three pieces
        Einw_Imperfection* m1 = Imperfection(1, "Schiefstellung");
        m1->type = 2;
        m1->eccentricity = 0.0125;
        m1->creep = 2.25;
        m1->eigenmode = 3;
        m1->reserved = 4;
        m1->entry_count = 3;
        m1->entries = static_cast<Einw_Imperfection_Entry*>(Nchw_Alloc_Block(3, sizeof(Einw_Imperfection_Entry)));
        m1->entries[0] = {1, 1.35};
        m1->entries[1] = {5, 0.5};
        m1->entries[2] = {9, -0.75};
        m1->comment = Heap_Text("Imp-Kommentar");
        Einw_Imperfection* m2 = Imperfection(2, "Vorkrümmung"_cp);
        m2->eccentricity = -0.0;
        Einw_Set_Group_Name(0, "Kran");
        Einw_Set_Group_Name(9, "letzte Gruppe");
        Einw_Last_Action_Id = 10;
        Einw_Last_Loadcase_Id = 20;
        Einw_Last_Imperfection_Id = 30;
        Einw_Set_View_Norm(1, 3);
    }
};

// ---- Write and read --------------------------------------------------------------------

TEST_F(EinwFile, WriteThenReadReproducesTheStructureAndWritesTheSameBytes) {
    Build_Structure();
    Einw_Derive_Kled_Classes();
    std::string before = Dump();
    std::string first = Written_Section();
    EXPECT_EQ(first.rfind("\nEINWIRK-2003 7\n", 0), 0u) << first.substr(0, 30);
    EXPECT_EQ(first.find("-0.000000"), std::string::npos);  // -0.0 is written as 0

    Einw_Set_Group_Name(0, "");  // the reader brings it back
    Read_Section(first);
    Expect_Sound_Lists();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Einw_Folder_List.head->next->next->parent, Einw_Folder_List.head->next);
    EXPECT_EQ(Einw_Find_Folder_By_Index(3), Einw_Folder_List.head->next->next);
    std::string second = Written_Section();
    EXPECT_EQ(second, first);
}

TEST_F(EinwFile, SectionIsFoundAmongTheHostsOwnSections) {
    Build_Structure();
    std::string before = Dump();
    std::string text = "HOST-SECTION 3\n1 2 3\n" + Written_Section() + "\nHOST-END 1\n 4 5 6\n";
    Read_Section(text);
    EXPECT_EQ(Dump(), before);
}

TEST_F(EinwFile, EmbeddedModeLeavesOutTheKeywordAndTakesTheStoresVersion) {
    Build_Structure();
    std::string before = Dump();
    Einw_Settings.embedded = 1;
    Einw_Settings.embedded_version = 7;
    std::string text = Written_Section();
    EXPECT_EQ(text.find("EINWIRK"), std::string::npos);
    Read_Section(text);
    EXPECT_EQ(Dump(), before);
}

TEST_F(EinwFile, CrLfLinesReadLikeLfLines) {
    Build_Structure();
    std::string text = Written_Section();
    Read_Section(text);
    std::string before = Dump();
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Read_Section(crlf);
    EXPECT_EQ(Dump(), before);
}

TEST_F(EinwFile, NumbersAreWrittenAndReadInTheCLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    bool set = false;
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            set = true;
            break;
        }
    if (!set) GTEST_SKIP() << "no German locale installed";
    Build_Structure();
    std::string text = Written_Section();
    EXPECT_NE(text.find(" 0.012500 2.250000 "), std::string::npos);
    EXPECT_EQ(text.find("2,25"), std::string::npos);
    Read_Section(text);
    std::setlocale(LC_ALL, "C");
    ASSERT_NE(Einw_Imperfection_List.head, nullptr);
    EXPECT_DOUBLE_EQ(Einw_Imperfection_List.head->creep, 2.25);
    EXPECT_DOUBLE_EQ(Einw_Imperfection_List.head->entries[1].factor, 0.5);
}

// ---- Older and newer versions -----------------------------------------------------------

TEST_F(EinwFile, Version1ReadsWithItsDefaults) {
    Einw_Set_View_Norm(3, 3);
    std::string text =
        "EINWIRK-2001 1\n"
        " 2 4 2 6 1 2\n"
        " 3 1 1 0 2 «Eigengewicht»\n"
        " 4 2 2 7 0 «Schnee»\n"
        " -1\n"
        " 5 1 1 0 0 «LF G»\n"
        " 6 2 2 3 1 «LF S»\n"
        " -1\n"
        " 2 1 1 1 0 1 0.010000 2.500000 «Imp»\n"
        "     1 1.000000\n"
        " -1\n"
        " 0 «Kranbahn»\n"
        " -1\n"_cp;
    Read_Section(text);
    Expect_Sound_Lists();
    ASSERT_EQ(Einw_Action_List.count, 2);
    const Einw_Action* a1 = Einw_Action_List.head;
    const Einw_Action* a2 = a1->next;
    EXPECT_EQ(a1->kled_class, 0);
    EXPECT_EQ(a2->kled_class, 2);
    for (const Einw_Action* a : {a1, a2}) {
        EXPECT_EQ(a->fatigue, 0);
        EXPECT_EQ(a->kled_auto, 0);
    }
    EXPECT_EQ(a2->open_state, 0);
    EXPECT_EQ(a1->id, 3);
    EXPECT_EQ(std::string(a2->name), "Schnee                  ");
    EXPECT_EQ(Einw_Settings.view_norm, 0);
    EXPECT_EQ(Einw_Folder_List.count, 0);
    ASSERT_EQ(Einw_Loadcase_List.count, 2);
    EXPECT_EQ(Einw_Loadcase_List.head->folder, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.tail->action, a2);
    EXPECT_EQ(Einw_Loadcase_List.tail->group_letter, 3);
    ASSERT_EQ(Einw_Imperfection_List.count, 1);
    EXPECT_EQ(Einw_Imperfection_List.head->entry_count, 1);
    EXPECT_STREQ(Einw_Get_Group_Name(0), "A: Kranbahn");
    EXPECT_EQ(Einw_Last_Action_Id, 4);
    EXPECT_EQ(Einw_Last_Loadcase_Id, 6);
}

TEST_F(EinwFile, Version5KeepsTheStoredDurationClass) {
    std::string text =
        "EINWIRK-2003 5\n"
        " 2 2 1 1 0 0 1 2\n"
        " 1 1 2 7 1 1 2 «Schnee»\n"
        " 2 2 2 8 0 4 0 «Wind»\n"
        " -1\n"
        " 1 0 0 0 0 1 2 «Windrichtungen»\n"
        " -1\n"
        " 1 1 1 1 1 1 «Wind links»\n"
        " -1\n"
        " -1\n"
        " -1\n"
        " 1 0 TXB3\n«abc»\n"
        " -1\n"_cp;
    Read_Section(text);
    Expect_Sound_Lists();
    ASSERT_EQ(Einw_Action_List.count, 2);
    const Einw_Action* snow = Einw_Action_List.head;
    EXPECT_EQ(snow->kled_auto, 0);
    EXPECT_EQ(snow->kled_class, 1);  // not derived (would be 3)
    EXPECT_EQ(snow->fatigue, 1);
    EXPECT_EQ(snow->next->kled_class, 4);
    EXPECT_EQ(Einw_Settings.view_norm, 2);
    ASSERT_EQ(Einw_Folder_List.count, 1);
    EXPECT_EQ(Einw_Folder_List.head->type, 1);
    EXPECT_EQ(Einw_Folder_List.head->action, snow->next);
    ASSERT_EQ(Einw_Loadcase_List.count, 1);
    EXPECT_EQ(Einw_Loadcase_List.head->folder, Einw_Folder_List.head);
    // Comments came with version 7.
    EXPECT_EQ(snow->comment, nullptr);
}

TEST_F(EinwFile, ANewerVersionWarnsAndReadsAsVersion7) {
    Build_Structure();
    std::string before = Dump();
    std::string text = Written_Section();
    std::size_t at = text.find("EINWIRK-2003 7");
    ASSERT_NE(at, std::string::npos);
    text[at + 13] = '9';
    testing::internal::CaptureStderr();
    Read_Section(text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Warnung"), std::string::npos) << err;
    EXPECT_NE(err.find("Die das System beschreibende Datei wurde mit"), std::string::npos) << err;
    EXPECT_NE(err.find("Lastf"), std::string::npos) << err;
    EXPECT_EQ(Dump(), before);
}

TEST_F(EinwFile, WithoutASectionTheListsStayEmpty) {
    Build_Structure();
    Read_Section("NACHWEISE-2003 5\n 0 0\n");
    EXPECT_EQ(Einw_Action_List.count, 0);
    EXPECT_EQ(Einw_Loadcase_List.head, nullptr);
    EXPECT_EQ(Einw_Last_Loadcase_Id, 0);
    Read_Section("");
    EXPECT_EQ(Einw_Action_List.count, 0);
    Einw_Read_Section(nullptr);
    // A keyword line without a version is no format the reader knows.
    Read_Section("EINWIRK-2003\n 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n -1\n");
    EXPECT_EQ(Einw_Action_List.count, 0);
    EXPECT_EQ(Einw_Section_Damage(nullptr), 1);
}

// ---- Damaged input ------------------------------------------------------------------------

const std::string Head7 = "EINWIRK-2003 7\n";

TEST_F(EinwFile, ADamagedRowTakesNothingOfTheSection) {
    struct Case {
        const char* what;
        std::string text;
        int actions, folders, loadcases, imperfections;
    } cases[] = {
        {"short header", Head7 + " 2 3 1\n", 0, 0, 0, 0},
        {"negative action count", Head7 + " -2 3 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n", 0, 0, 0, 0},
        {"negative folder count",
         Head7 + " 1 1 0 0 0 0 -1 0\n 1 1 1 1 1 0 1 2 «G»\n -1\n -1\n -1\n -1\n"_cp, 0, 0, 0, 0},
        {"action without name", Head7 + " 2 2 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n 2 2 2 1 1 0 1 2\n"_cp, 0, 0, 0, 0},
        {"more actions than announced",
         Head7 + " 1 2 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n 2 2 2 1 1 0 1 2 «Q»\n -1\n"_cp, 0, 0, 0, 0},
        {"load case line cut",
         Head7 + " 1 1 2 2 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n -1\n -1\n 1 1 1 1 0 0 «a»\n 2 2 1"_cp, 0, 0, 0, 0},
        {"text in place of a number",
         Head7 + " 1 1 1 1 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n -1\n -1\n 1 x 1 1 0 0 «a»\n -1\n"_cp, 0, 0, 0, 0},
        {"number out of range", Head7 + " 1 1 0 0 0 0 0 0\n 1 99999999999 1 1 1 0 1 2 «G»\n -1\n"_cp, 0, 0, 0, 0},
        {"not finite", Head7 + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 1 0 1 1 nan 2.5 «I»\n -1\n"_cp, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Read_Section(c.text);
        Expect_Sound_Lists();
        EXPECT_EQ(Einw_Action_List.count, c.actions) << c.what;
        EXPECT_EQ(Einw_Folder_List.count, c.folders) << c.what;
        EXPECT_EQ(Einw_Loadcase_List.count, c.loadcases) << c.what;
        EXPECT_EQ(Einw_Imperfection_List.count, c.imperfections) << c.what;
    }
}

TEST_F(EinwFile, ImperfectionEntriesMustBeThereAsAnnounced) {
    // Two entries announced and present: read.
    Read_Section(Head7 +
                 " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n"
                 " 1 1 2 2 1 1 0.000000 2.500000 «Imp»\n"
                 "     3 1.500000\n"
                 "     4 0.700000\n"
                 " -1\n -1\n -1\n"_cp);
    ASSERT_EQ(Einw_Imperfection_List.count, 1);
    const Einw_Imperfection* m = Einw_Imperfection_List.head;
    ASSERT_EQ(m->entry_count, 2);
    EXPECT_EQ(m->entries[1].loadcase, 4);
    EXPECT_DOUBLE_EQ(m->entries[1].factor, 0.7);

    // Four announced and two present, a negative count, a count far beyond
    // the lines present: each a damaged section, nothing taken and nothing
    // allocated for the count.
    for (const char* head : {" 1 1 2 4 1 1 0.000000 2.500000 «Imp»\n", " 1 1 2 -3 1 1 0.000000 2.500000 «Imp»\n",
                             " 1 1 2 2000000000 1 1 0.000000 2.500000 «Imp»\n"}) {
        SCOPED_TRACE(head);
        Read_Section(Head7 + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n"_cp + cp437::From_Utf8(head) +
                     "     3 1.500000\n     4 0.700000\n -1\n -1\n -1\n");
        Expect_Sound_Lists();
        EXPECT_EQ(Einw_Imperfection_List.count, 0);
        EXPECT_EQ(Einw_Section_Damage(nullptr), 1);
    }
}

TEST_F(EinwFile, AGroupIndexOutsideTheGroupsIsADamagedSection) {
    Einw_Set_Group_Name(2, "vorher");
    Read_Section(Head7 +
                 " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n"
                 " 1 «eins»\n"
                 " 10 «zehn»\n"
                 " 2 «zwei»\n"
                 " -1\n"_cp);
    EXPECT_EQ(Einw_Section_Damage(nullptr), 1);
    EXPECT_STREQ(Einw_Get_Group_Name(1), "B: ");        // nothing of the section taken
    EXPECT_STREQ(Einw_Get_Group_Name(2), "C: vorher");  // not mentioned: kept

    std::string long_text(100, 'g');
    Read_Section(Head7 + " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n 4 «"_cp + long_text + "»\n -1\n -1\n"_cp);
    EXPECT_EQ(Einw_Section_Damage(nullptr), 0);
    EXPECT_EQ(std::string(Einw_Get_Group_Name(4)), "E: " + long_text.substr(0, 41));
}

TEST_F(EinwFile, CommentsGoToTheirObjectsAndUnknownKindsArePlacesOfDamage) {
    const std::string head = Head7 +
                             " 2 2 1 1 0 0 0 0\n"
                             " 1 1 1 1 1 0 1 2 «G»\n"
                             " 2 2 2 1 1 2 1 2 «Q»\n -1\n -1\n"
                             " 1 1 1 1 0 0 «LF»\n -1\n -1\n -1\n"_cp;
    Read_Section(head +
                 " 1 1 TXB4\n«Dach»\n"
                 " 3 0 TXB6\n«zwei\x01Z»\n"
                 " 1 1 TXB5\n«Decke»\n"
                 " -1\n"_cp);
    ASSERT_EQ(Einw_Action_List.count, 2);
    EXPECT_EQ(Einw_Action_List.head->comment, nullptr);
    ASSERT_NE(Einw_Action_List.tail->comment, nullptr);
    EXPECT_STREQ(Einw_Action_List.tail->comment, "Decke");  // the later one replaces
    ASSERT_NE(Einw_Loadcase_List.head->comment, nullptr);
    EXPECT_STREQ(Einw_Loadcase_List.head->comment, "zwei\nZ");

    // An unknown kind, a position beyond its list: the section is damaged.
    for (const char* comment : {" 9 0 TXB3\n«abc»\n -1\n", " 0 0 TXB3\n«def»\n -1\n", " 1 7 TXB3\n«ghi»\n -1\n"}) {
        SCOPED_TRACE(comment);
        Read_Section(head + comment);
        EXPECT_EQ(Einw_Section_Damage(nullptr), 1);
        EXPECT_EQ(Einw_Action_List.count, 0);
    }
}

TEST_F(EinwFile, FolderParentsThatCloseACircleLinkNothingAndPositionsOutsideTheListsAreDamage) {
    const std::string folders = Head7 +
                                " 1 1 3 3 0 0 5 0\n"
                                " 1 1 2 1 1 2 1 2 «Q»\n -1\n"
                                " 0 0 0 0 0 0 2 «oben»\n"       // directly under its action
                                " 0 0 0 0 0 -1 2 «ohne»\n"      // no action
                                " 0 0 0 0 4 0 2 «Kreis a»\n"    // 3 and 4 name each other
                                " 0 0 0 0 3 0 2 «Kreis b»\n"
                                " 0 0 0 0 5 0 2 «selbst»\n"     // itself
                                " -1\n"_cp;
    Read_Section(folders +
                 " 1 1 1 1 0 1 «a»\n"
                 " 2 2 1 1 -1 0 «b»\n"
                 " 3 3 1 1 0 5 «c»\n"
                 " -1\n -1\n -1\n -1\n"_cp);
    Expect_Sound_Lists();
    ASSERT_EQ(Einw_Folder_List.count, 5);
    Einw_Folder* f[5];
    int i = 0;
    for (Einw_Folder* x = Einw_Folder_List.head; x; x = x->next) f[i++] = x;
    EXPECT_EQ(f[0]->parent, nullptr);
    EXPECT_EQ(f[1]->parent, nullptr);
    EXPECT_EQ(f[1]->action, nullptr);
    EXPECT_EQ(f[2]->parent, f[3]);
    EXPECT_EQ(f[3]->parent, nullptr);  // would close the circle
    EXPECT_EQ(f[4]->parent, nullptr);
    ASSERT_EQ(Einw_Loadcase_List.count, 3);
    EXPECT_EQ(Einw_Loadcase_List.head->folder, f[0]);
    EXPECT_EQ(Einw_Loadcase_List.head->next->folder, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.head->next->action, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.tail->folder, f[4]);
    // The parent chain stays finite for the propagation of actions.
    Einw_Propagate_Folder_Action(f[3]);

    // A parent, an action or a folder beyond its list is no place the pages
    // could have written: the section is damaged and nothing taken.
    const std::string loadcases = " 1 1 1 1 0 1 «a»\n 2 2 1 1 -1 0 «b»\n 3 3 1 1 0 5 «c»\n -1\n -1\n -1\n -1\n"_cp;
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {" 0 0 0 0 0 -1 2 ", " 0 0 0 0 9 -1 2 "},  // parent beyond the folders
             {" 0 0 0 0 5 0 2 ", " 0 0 0 0 5 7 2 "},    // action beyond the actions
         }) {
        std::string text = folders + loadcases;
        text.replace(text.find(from), from.size(), to);
        Read_Section(text);
        EXPECT_EQ(Einw_Section_Damage(nullptr), 1) << to;
        EXPECT_EQ(Einw_Folder_List.count, 0) << to;
    }
    for (const char* loadcase : {" 2 2 1 1 -1 6 «b»\n", " 2 2 1 1 5 0 «b»\n"}) {
        std::string text = folders + loadcases;
        const std::string from = " 2 2 1 1 -1 0 «b»\n"_cp;
        text.replace(text.find(from), from.size(), cp437::From_Utf8(loadcase));
        Read_Section(text);
        EXPECT_EQ(Einw_Section_Damage(nullptr), 1) << loadcase;
        EXPECT_EQ(Einw_Loadcase_List.count, 0) << loadcase;
    }
}

TEST_F(EinwFile, IssuedIdsNeverLieBelowTheIdsRead) {
    Read_Section(Head7 +
                 " 1 1 1 2 1 0 0 0\n"
                 " 5 1 1 1 1 0 1 2 «G»\n -1\n -1\n"
                 " 7 1 1 1 0 0 «a»\n -1\n"
                 " 3 1 1 0 1 1 0.000000 2.500000 «i»\n -1\n -1\n -1\n"_cp);
    EXPECT_EQ(Einw_Last_Action_Id, 5);
    EXPECT_EQ(Einw_Last_Loadcase_Id, 7);
    EXPECT_EQ(Einw_Last_Imperfection_Id, 3);
}

TEST_F(EinwFile, AFailedFolderAllocationEndsTheReading) {
    std::string text = Head7 +
                       " 0 0 1 1 0 0 1 0\n -1\n"
                       " 0 0 0 0 0 -1 2 «Ordner»\n -1\n"
                       " 1 1 1 1 -1 1 «a»\n -1\n -1\n -1\n -1\n"_cp;
    Nchw_Fail_Next_Allocations(1);
    testing::internal::CaptureStderr();
    Read_Section(text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Ordner kann nicht erzeugt werden"), std::string::npos) << err;
    EXPECT_EQ(Einw_Folder_List.count, 0);
    EXPECT_EQ(Einw_Loadcase_List.count, 0);
}

// Every prefix of a written section, and many garbled copies, read without a
// fault and leave sound lists.
TEST_F(EinwFile, FuzzTruncatedAndGarbledSections) {
    Build_Structure();
    const std::string text = Written_Section();
    testing::internal::CaptureStderr();  // warnings of garbled versions
    struct Release {
        ~Release() { testing::internal::GetCapturedStderr(); }
    } release;
    for (std::size_t n = 0; n <= text.size(); ++n) {
        Read_Section(text.substr(0, n));
        Expect_Sound_Lists();
        if (HasFailure()) {
            ADD_FAILURE() << "truncated at " << n;
            return;
        }
    }
    const char alphabet[] = {'0', '1', '9', '-', '+', ' ', '\n', '\r', '.', 'e', 'T', 'X', 'B',
                             static_cast<char>(0xAE), static_cast<char>(0xAF), '\x01', '\0', 'x'};
    std::mt19937 rng(4711);
    for (int round = 0; round < 3000; ++round) {
        std::string garbled = text;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            std::size_t at = rng() % garbled.size();
            char c = rng() % 3 ? alphabet[rng() % sizeof alphabet] : static_cast<char>(rng() % 256);
            switch (rng() % 3) {
            case 0:
                garbled[at] = c;
                break;
            case 1:
                garbled.insert(at, 1, c);
                break;
            default:
                garbled.erase(at, 1 + rng() % 8);
                break;
            }
            if (garbled.empty()) garbled = " ";
        }
        Read_Section(garbled);
        Expect_Sound_Lists();
        if (HasFailure()) {
            ADD_FAILURE() << "garbled round " << round;
            return;
        }
    }
}

// ---- Argument record ---------------------------------------------------------------------

TEST_F(EinwFile, ArgsSectionWritesTheDefaultRecordAndReadsBack) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Einw_Write_Args_Section(f, nullptr), 1);
    EXPECT_EQ(Contents(f), "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
    Einw_Args* read = Einw_Read_Args_Section(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->flags, 0);
    EXPECT_EQ(read->protected_imperfection, -1);
    EXPECT_EQ(read->view_norm_count, 0);
    EXPECT_EQ(read->view_norms, nullptr);
    Einw_Free_Args(read);
    std::fclose(f);
    EXPECT_EQ(Einw_Write_Args_Section(nullptr, nullptr), 0);
    EXPECT_EQ(Einw_Read_Args_Section(nullptr), nullptr);
    Einw_Free_Args(nullptr);

    int norms[] = {0, 1, 5};
    int modes[] = {1, 2};
    int types[] = {0, 1, 2, 999};
    Einw_Args args = {12, 3, 4, 5, 6, 7, 8, 3, norms, 2, modes, 4, types};
    f = std::tmpfile();
    std::fputs("HOST 1\n 7 7 7\n", f);
    EXPECT_EQ(Einw_Write_Args_Section(f, &args), 1);
    read = Einw_Read_Args_Section(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->flags, 12);
    EXPECT_EQ(read->select_action + read->select_loadcase + read->select_imperfection, 12);
    EXPECT_EQ(read->protected_action + read->protected_loadcase + read->protected_imperfection, 21);
    ASSERT_EQ(read->view_norm_count, 3);
    EXPECT_EQ(read->view_norms[2], 5);
    ASSERT_EQ(read->group_mode_count, 2);
    EXPECT_EQ(read->group_modes[1], 2);
    ASSERT_EQ(read->folder_type_count, 4);
    EXPECT_EQ(read->folder_types[3], 999);
    Einw_Free_Args(read);
    std::fclose(f);
}

TEST_F(EinwFile, ArgsSectionRefusesBadCountsAndShortReads) {
    const char* texts[] = {
        "",
        "EINWIRK-ARGS 7\n",
        "EINWIRK-ARGS 7\n-1 0 0\n0\n-1 -1 -1\n-1 -1 -1\n",
        "EINWIRK-ARGS 7\n0 2000000000 0\n0\n-1 -1 -1\n-1 -1 -1\n",
        "EINWIRK-ARGS 7\n0 0 1001\n0\n-1 -1 -1\n-1 -1 -1\n",
        "EINWIRK-ARGS 7\n1 0 0\n0\n-1 -1 -1\n-1 -1 -1\n",
        "EINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1\n",
        "EINWIRK-ARGS 7\r\n2 0 0\r\n0\r\n-1 -1 -1\r\n-1 -1 -1\r\n4\r\nx\r\n",
    };
    for (const char* t : texts) {
        FILE* f = File_Of(t);
        Einw_Args* args = Einw_Read_Args_Section(f);
        EXPECT_EQ(args, nullptr) << t;
        Einw_Free_Args(args);
        std::fclose(f);
    }
    FILE* f = File_Of("EINWIRK-ARGS 7\r\n1 0 0\r\n0\r\n-1 -1 -1\r\n-1 -1 -1\r\n4\r\n");
    Einw_Args* args = Einw_Read_Args_Section(f);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->view_norms[0], 4);
    Einw_Free_Args(args);
    std::fclose(f);

    Nchw_Fail_Next_Allocations(1);
    f = File_Of("EINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
    EXPECT_EQ(Einw_Read_Args_Section(f), nullptr);
    std::fclose(f);
}

// ---- Settings record ---------------------------------------------------------------------

Einw_State Sample_State() {
    Einw_State s{};
    s.view_norm = 2;
    s.imperfection_types = 1;
    s.template_count = 3;
    s.selected_template = 2;
    s.template_flags[0] = 1;
    s.template_flags[2] = 1;
    s.comment_flags[1] = 1;
    s.comment_flags[3] = 1;
    s.fatigue_switch = 1;
    s.kled_switch = 1;
    std::strcpy(s.help_key, "XHOST_HELP");
    s.loadcase_limit = 250;
    std::strcpy(s.program_name, "Stabwerk");
    return s;
}

void Expect_Same_State(const Einw_State& a, const Einw_State& b) {
    EXPECT_EQ(a.view_norm, b.view_norm);
    EXPECT_EQ(a.imperfection_types, b.imperfection_types);
    EXPECT_EQ(a.template_count, b.template_count);
    EXPECT_EQ(a.selected_template, b.selected_template);
    for (int i = 0; i < a.template_count && i < EINW_TEMPLATE_SLOTS; ++i)
        EXPECT_EQ(a.template_flags[i], b.template_flags[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.comment_flags[i], b.comment_flags[i]) << i;
    EXPECT_EQ(a.fatigue_switch, b.fatigue_switch);
    EXPECT_EQ(a.kled_switch, b.kled_switch);
    EXPECT_STREQ(a.help_key, b.help_key);
    EXPECT_EQ(a.loadcase_limit, b.loadcase_limit);
    EXPECT_STREQ(a.program_name, b.program_name);
}

TEST_F(EinwFile, StateSectionRoundTripAndEdgeCases) {
    Einw_State s = Sample_State();
    FILE* f = std::tmpfile();
    EXPECT_EQ(Einw_Write_State_Section(f, &s), 1);
    EXPECT_EQ(Contents(f), "\nEINWIRK-STATE 0\n2 1\n2 3\n1\n0\n1\n0 1 0 1\n1\n1\n«XHOST_HELP»\n250\n«Stabwerk»\n"_cp);
    Einw_State r{};
    EXPECT_EQ(Einw_Read_State_Section(f, &r), 1);
    Expect_Same_State(r, s);
    std::fclose(f);
    EXPECT_EQ(Einw_Write_State_Section(nullptr, &s), 0);
    f = std::tmpfile();
    EXPECT_EQ(Einw_Write_State_Section(f, nullptr), 0);
    std::fclose(f);

    // 25 template flags: the first 20 are kept and the rest of the section
    // is still read.
    std::string text = "EINWIRK-STATE 0\r\n1 3\r\n4 25\r\n";
    for (int i = 0; i < 25; ++i) text += std::to_string(i % 2) + "\r\n";
    text += "1 1 0 0\r\n1\r\n0\r\n«XKEY»\r\n-1\r\n«Name»\r\n"_cp;
    f = File_Of(text);
    Einw_State t{};
    EXPECT_EQ(Einw_Read_State_Section(f, &t), 1);
    EXPECT_EQ(t.template_count, 20);
    EXPECT_EQ(t.template_flags[19], 1);
    EXPECT_EQ(t.comment_flags[1], 1);
    EXPECT_STREQ(t.help_key, "XKEY");
    EXPECT_EQ(t.loadcase_limit, -1);
    EXPECT_STREQ(t.program_name, "Name");
    std::fclose(f);

    // A missing help key keeps the field and the number behind it intact.
    f = File_Of("EINWIRK-STATE 0\n0 3\n0 0\n0 0 0 0\n0\n0\n-1\n«P»\n"_cp);
    Einw_State u{};
    std::strcpy(u.help_key, "kept");
    EXPECT_EQ(Einw_Read_State_Section(f, &u), 1);
    EXPECT_STREQ(u.help_key, "kept");
    EXPECT_EQ(u.loadcase_limit, -1);
    EXPECT_STREQ(u.program_name, "P");
    std::fclose(f);

    const char* bad[] = {"", "EINWIRK-STATE 0\n0 3\n0 -1\n", "EINWIRK-STATE 0\n0 3\n0 2\n1\n",
                         "EINWIRK-STATE 0\n0 3\n0 0\n0 0 0 0\n0\n0\n«k»\n"_cp};
    for (const char* b : bad) {
        f = File_Of(b);
        Einw_State v{};
        EXPECT_EQ(Einw_Read_State_Section(f, &v), 0) << b;
        std::fclose(f);
    }
}

TEST_F(EinwFile, StateRecordSetsAndGetsTheLibrarySettings) {
    Einw_State s = Sample_State();
    std::string long_name(49, 'N');
    std::strcpy(s.program_name, long_name.c_str());
    EXPECT_EQ(Einw_Set_State(&s), 1);
    EXPECT_EQ(Einw_Settings.view_norm, 2);
    EXPECT_EQ(Einw_Imperfection_Types, 1);
    EXPECT_EQ(Einw_Kled_Switch, 1);
    EXPECT_EQ(Einw_Loadcase_Limit, 250);
    EXPECT_EQ(std::string(Einw_Host_Program_Name), long_name.substr(0, 43));
    Einw_State g{};
    EXPECT_EQ(Einw_Get_State(&g), 1);
    EXPECT_EQ(g.comment_flags[3], 1);
    EXPECT_STREQ(g.help_key, "XHOST_HELP");
    EXPECT_EQ(std::string(g.program_name), long_name.substr(0, 43));
    EXPECT_EQ(Einw_Set_State(nullptr), 0);
    EXPECT_EQ(Einw_Get_State(nullptr), 0);

    // Without the assistant the record carries no template part, and one
    // read is ignored.
    Einw_Set_Template_Transfer(nullptr, nullptr);
    Einw_State none = Sample_State();
    none.template_flags[0] = 1;
    none.template_count = 1;
    EXPECT_EQ(Einw_Set_State(&none), 1);
    EXPECT_EQ(Einw_Get_State(&none), 1);
    EXPECT_EQ(none.template_count, 0);
    EXPECT_EQ(none.template_flags[0], 0);

    // With the assistant connected (a host offering it does so at start-up)
    // the host's enabled templates travel through the state record.
    Assist_Install();
    Assist_Register_All();
    Einw_State t = Sample_State();
    std::memset(t.template_flags, 0, sizeof t.template_flags);
    t.template_flags[0] = 1;
    t.template_flags[2] = 1;
    t.template_count = 3;
    EXPECT_EQ(Einw_Set_State(&t), 1);
    EXPECT_TRUE(Assist_Slot_Shown(0));
    EXPECT_FALSE(Assist_Slot_Shown(1));
    Einw_State u{};
    EXPECT_EQ(Einw_Get_State(&u), 1);
    EXPECT_EQ(u.template_count, 10);
    EXPECT_EQ(u.template_flags[0], 1);
    EXPECT_EQ(u.template_flags[1], 0);
    EXPECT_EQ(u.template_flags[2], 1);

    Assist_Reset_Registry();
    Einw_State defaults{};
    std::strcpy(defaults.help_key, "XEINW_GLOBAL");
    defaults.loadcase_limit = -1;
    defaults.imperfection_types = 3;
    Einw_Set_State(&defaults);
}

}  // namespace
