// The memo of the sheathing fastener designs: an analysis makes each
// distinct design once and gives the same results, return codes, code lists
// and output list as one that designs every time; a changed input is never
// served from an earlier analysis or combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "connections/vm_records.h"
#include "kit/files.h"
#include "panel/main.h"
#include "panel/run_state.h"
#include "panel/output_list.h"
#include "panel/projfile.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace analysis_test {
namespace {

// How the echoing design treats the code lists.
enum class Codes { Push, Refuse_Bottom_Chord, Push_Nothing };
Codes Code_Mode = Codes::Push;

// A design whose results follow its input, so that a design served for the
// wrong input shows: like the real design it empties the counts of the code
// lists and pushes its codes, or refuses early without touching them.
int Echo_Design(Vm_Connection c, Vm_Result* r) {
    Seen.push_back(c);
    if (Code_Mode == Codes::Refuse_Bottom_Chord && c.grade_2 == 7) return 31;
    Vm_Reset_Code_Counts();
    r->f_v_rk = 100.0 * (c.load_duration + 1) + 10.0 * c.kind + c.d + c.gamma_m_2 + 0.01 * c.grade_2 +
                (Vm_Annex_EC5 ? 0.5 * Vm_Annex_EC5->use_na11_penetration : 0.0);
    r->f_v_rd = r->f_v_rk / 1.3;
    r->k_ser = 50.0 * c.d + c.t2;
    r->required_spacing = 10.0 * c.d;
    if (Code_Mode != Codes::Push_Nothing) {
        Vm_Push_Error(200 + c.load_duration);
        Vm_Push_Hint(300 + c.grade_2);
        Vm_Push_Hint(400 + c.kind);
    }
    return c.kind == 1 ? 5 : 0;
}

// The same echo with another scale: a different design function.
int Other_Design(Vm_Connection c, Vm_Result* r) {
    const int code = Echo_Design(c, r);
    r->f_v_rd *= 2.0;
    return code;
}

struct Lists {
    std::vector<int> errors, hints;
    bool operator==(const Lists&) const = default;
};

Lists Code_Lists() {
    Lists l;
    l.errors.assign(Vm_Error_List, Vm_Error_List + Vm_Error_Count);
    l.hints.assign(Vm_Hint_List, Vm_Hint_List + Vm_Hint_Count);
    return l;
}

// What an analysis leaves that follows from the fastener designs.
struct Outcome {
    int code = 0;
    double total = 0;
    std::vector<double> values;  // fastener results, then racking per combination
    bool operator==(const Outcome&) const = default;
};

class Fastener_Memo : public Panel_Analysis {
protected:
    void SetUp() override {
        Panel_Analysis::SetUp();
        Test_Run().fastener_memo.design = Echo_Design;
        Code_Mode = Codes::Push;
        Test_Run().fastener_memo.enabled = true;
        // Two sheathings, members of three grades, three duration classes,
        // with and without seismic factors.
        Panel_Data.header.sheathing2_on = 1;
        Panel_Data.header.chords_alike = 0;
        Panel_Data.header.chord_grade = 6;
        Panel_Data.header.bottom_chord_grade = 7;
        Panel_Data.sheathing_values.fastener_diameter[1] = 2.8;
        Panel_Data.sheathing_values.fastener_spacing[0] = Panel_Data.sheathing_values.fastener_spacing[1] = 80.0;
        Panel_Data.header.inner_rib_grade = 4;
        Panel_Data.header.inner_ribs_like_outer = 0;
        for (int r = 1; r < 6; ++r) Add_Record(0, r, 8.0 + r, 5.0);
        for (int r = 0; r < 4; ++r) Add_Record(1, r, 6.0 + r, 4.0).seismic = r % 2;
        Panel_Data.design_table.groups[1].duration_class = 1;
        Add_Record(2, 0, 7.0, 3.0);
        Panel_Data.design_table.groups[2].duration_class = 4;
    }
    void TearDown() override {
        Test_Run().fastener_memo.enabled = true;
        Close_Fastener_Memo(Test_Run());
        Panel_Analysis::TearDown();
    }

    Outcome Analyse(bool memo) {
        Test_Run().fastener_memo.enabled = memo;
        Outcome o;
        o.code = Run_All(&o.total);
        Test_Run().fastener_memo.enabled = true;
        const Analysis_Results& a = Panel_Data.results;
        for (const auto& sheathing : a.connection_results)
            for (const Vm_Result& r : sheathing)
                o.values.insert(o.values.end(), {r.f_v_rk, r.f_v_rd, r.k_ser, r.required_spacing});
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r)
                o.values.push_back(a.racking[g][r].utilisation);
        return o;
    }
};

TEST_F(Fastener_Memo, EachDistinctDesignIsMadeOnceAndResultsAreUnchanged) {
    const Outcome without = Analyse(false);
    const std::vector<Vm_Connection> every = Seen;
    ASSERT_EQ(every.size(), 11u * 8u) << "eleven combinations, eight designs each";
    Seen.clear();
    std::memset(static_cast<void*>(&Panel_Data.results), 0, sizeof Panel_Data.results);
    const Outcome with = Analyse(true);
    EXPECT_EQ(with, without);

    // Made once each: no record twice, and every record of the full run made.
    auto same = [](const Vm_Connection& a, const Vm_Connection& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (std::size_t i = 0; i < Seen.size(); ++i)
        for (std::size_t j = i + 1; j < Seen.size(); ++j) EXPECT_FALSE(same(Seen[i], Seen[j])) << i << " " << j;
    for (const Vm_Connection& c : every) {
        bool made = false;
        for (const Vm_Connection& m : Seen) made = made || same(c, m);
        EXPECT_TRUE(made);
    }
    // Three classes, seismic only in one: four cases of two sheathings on
    // four members.
    EXPECT_EQ(Seen.size(), 4u * 8u);
    EXPECT_EQ(Fastener_Memo_Designs(Test_Run()), 32);
    EXPECT_EQ(Fastener_Memo_Hits(Test_Run()), 11 * 8 - 32);
}

// A second analysis after a change to what the designs depend on gives
// what an analysis without the memo gives, never the earlier designs.
TEST_F(Fastener_Memo, AChangedInputIsNeverServedFromAnEarlierAnalysis) {
    const struct {
        const char* what;
        void (*change)(NAD_EC5_Params*);
        bool annex_first = false;
    } cases[] = {
        {"duration class", [](NAD_EC5_Params*) { Panel_Data.design_table.groups[0].duration_class = 2; }},
        {"fastener kind", [](NAD_EC5_Params*) { Panel_Data.fastener_codes.fastener_kind[1] = 1; }},
        {"diameter", [](NAD_EC5_Params*) { Panel_Data.sheathing_values.fastener_diameter[0] = 3.1; }},
        {"bottom chord", [](NAD_EC5_Params*) { Panel_Data.header.bottom_chord_grade = 6; }},
        {"seismic", [](NAD_EC5_Params*) { Panel_Data.design_table.groups[2].records[0].seismic = 1; }},
        {"design", [](NAD_EC5_Params*) { Test_Run().fastener_memo.design = Other_Design; }},
        {"annex", [](NAD_EC5_Params* annex) { Vm_Annex_EC5 = annex; }},
        {"annex values", [](NAD_EC5_Params* annex) { annex->use_na11_penetration = !annex->use_na11_penetration; }, true},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.annex_first) Vm_Annex_EC5 = &annex;
        const Outcome before = Analyse(true);
        c.change(&annex);
        const Outcome with = Analyse(true);
        const Outcome without = Analyse(false);
        EXPECT_EQ(with, without) << c.what;
        EXPECT_NE(with, before) << c.what << " makes a difference";
        TearDown();
    }
}

// Within one analysis: a design served from the memo returns the code of
// the first and leaves the code lists as designing anew would; outside an
// open memo every call designs.
TEST_F(Fastener_Memo, ServedDesignsGiveTheirCodesAndCodeLists) {
    Panel_Data.fastener_codes.fastener_kind[1] = 1;  // the echo returns 5
    // A staple the spacing rules accept (1 to 2 mm), so that the design's
    // code is the one returned.
    Panel_Data.sheathing_values.fastener_diameter[1] = 1.83;
    for (Codes mode : {Codes::Push, Codes::Refuse_Bottom_Chord, Codes::Push_Nothing}) {
        Code_Mode = mode;
        auto twice = [&](bool open) {
            if (open) Open_Fastener_Memo(Test_Run());
            Seen.clear();
            int codes[2];
            Lists lists[2];
            for (int i = 0; i < 2; ++i) {
                // As in an analysis, each combination starts on empty lists.
                Vm_Clear_Code_Lists();
                codes[i] = Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
                lists[i] = Code_Lists();
            }
            if (open) Close_Fastener_Memo(Test_Run());
            EXPECT_EQ(codes[0], codes[1]);
            EXPECT_EQ(lists[0], lists[1]);
            return std::make_pair(codes[1], lists[1]);
        };
        const auto without = twice(false);
        EXPECT_EQ(Seen.size(), 16u) << "outside an open memo every call designs";
        const auto with = twice(true);
        EXPECT_EQ(Seen.size(), 8u) << "made once each";
        EXPECT_EQ(with, without) << static_cast<int>(mode);
        EXPECT_EQ(with.first, mode == Codes::Refuse_Bottom_Chord ? 31 : 5);
    }
    // The lists after served designs: those of the last design that emptied
    // them, over what the lists held before.
    const struct {
        Codes mode;
        Lists after;
    } lists[] = {
        {Codes::Push, {{203}, {307, 401}}},
        {Codes::Refuse_Bottom_Chord, {{203}, {306, 401}}},  // the top chord's codes stay
        {Codes::Push_Nothing, {{}, {}}},
    };
    for (const auto& l : lists) {
        Code_Mode = l.mode;
        Open_Fastener_Memo(Test_Run());
        Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
        Vm_Clear_Code_Lists();
        Vm_Push_Error(1);
        Vm_Push_Hint(2);
        Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
        EXPECT_EQ(Fastener_Memo_Hits(Test_Run()), 8);
        EXPECT_EQ(Code_Lists(), l.after) << static_cast<int>(l.mode);
        Close_Fastener_Memo(Test_Run());
    }
}

// Within one open memo, the designs of a duration class are served whole only
// while every input they are made of stays: after a change between two
// combinations of the same class the second gives what designing anew
// gives (results, required spacings, spacing fault, code, code lists).
TEST_F(Fastener_Memo, WithinOneRunAChangedInputIsDesignedAnew) {
    struct Capacity {
        int code = 0;
        int fault = 0;
        std::vector<double> values;
        Lists lists;
        bool operator==(const Capacity&) const = default;
    };
    auto capacity = [] {
        Vm_Clear_Code_Lists();
        Capacity c;
        c.code = Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
        c.fault = Panel_Data.results.spacing_fault.code;
        for (const auto& sheathing : Panel_Data.results.connection_results)
            for (const Vm_Result& r : sheathing)
                c.values.insert(c.values.end(), {r.f_v_rk, r.f_v_rd, r.k_ser, r.required_spacing});
        c.lists = Code_Lists();
        return c;
    };
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        // Read by the spacing rules only.
        {"spacing", [] { Panel_Data.sheathing_values.fastener_spacing[0] = 20.0; }},
        // Scales every design of the sheathing.
        {"rows", [] { Panel_Data.fastener_codes.fastener_rows[0] = 1; }},
        // Into the connection records.
        {"diameter", [] { Panel_Data.sheathing_values.fastener_diameter[1] = 3.1; }},
        {"member depth", [] { Panel_Data.header.member_depth = 16.0; }},
        {"chord grade", [] { Panel_Data.header.chord_grade = 3; }},
    };
    for (const auto& c : cases) {
        SetUp();
        Open_Fastener_Memo(Test_Run());
        const Capacity before = capacity();
        c.change();
        const Capacity with = capacity();
        Close_Fastener_Memo(Test_Run());
        const Capacity without = capacity();
        EXPECT_EQ(with, without) << c.what;
        EXPECT_NE(with, before) << c.what << " makes a difference";
        TearDown();
    }
}

// Within one open memo a design is served only for the same design function
// and the same national annex record, whatever the connection record.
TEST_F(Fastener_Memo, TheDesignFunctionAndTheAnnexArePartOfTheKey) {
    NAD_EC5_Params other = annex;
    other.use_na11_penetration = !annex.use_na11_penetration;
    const struct {
        const char* what;
        void (*first)(NAD_EC5_Params*, NAD_EC5_Params*);
        void (*then)(NAD_EC5_Params*, NAD_EC5_Params*);
    } cases[] = {
        {"design", [](NAD_EC5_Params*, NAD_EC5_Params*) {},
         [](NAD_EC5_Params*, NAD_EC5_Params*) { Test_Run().fastener_memo.design = Other_Design; }},
        {"annex", [](NAD_EC5_Params* a, NAD_EC5_Params*) { Vm_Annex_EC5 = a; },
         [](NAD_EC5_Params*, NAD_EC5_Params* b) { Vm_Annex_EC5 = b; }},
    };
    for (const auto& c : cases) {
        Test_Run().fastener_memo.design = Echo_Design;
        c.first(&annex, &other);
        Open_Fastener_Memo(Test_Run());
        Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
        const double first = Panel_Data.results.connection_results[0][0].f_v_rd;
        c.then(&annex, &other);
        Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
        EXPECT_EQ(Fastener_Memo_Hits(Test_Run()), 0) << c.what;
        EXPECT_NE(Panel_Data.results.connection_results[0][0].f_v_rd, first) << c.what;
        Close_Fastener_Memo(Test_Run());
        Vm_Annex_EC5 = nullptr;
    }
}

// Everything an analysis with the real connection design leaves, the same
// byte for byte with and without the memo, over panels of several kinds:
// the design code, fastener kinds, sheathings, frame members, rows, seismic
// combinations and codes returned. Each panel runs a table of all six
// groups (classes "ständig" to "kurz/sehr kurz") with seismic records.
class Fastener_Memo_Real : public Panel_Analysis {
protected:
    void SetUp() override {
        Panel_Analysis::SetUp();
        Test_Run().fastener_memo.design = Vm_Design_Connection;
        const int classes[PANEL_GROUPS] = {0, 1, 2, 3, 4, 5};
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            for (int r = 0; r < 5; ++r) Add_Record(g, r, 4.0 + g + 0.5 * r, 3.0 + 0.2 * r).seismic = (g + r) % 3 == 0;
            Panel_Data.design_table.groups[g].duration_class = classes[g];
        }
        Add_Service_Record(0, 0, 3.0);
    }

    // The whole panel record, the code lists and what the run returned.
    struct Run {
        int code = 0;
        double total = 0;
        double u[PANEL_CHECK_KINDS] = {};
        Lists lists;
        std::vector<unsigned char> record;
    };
    Run Analyse(bool memo, const Panel_Record& start) {
        Panel_Data = start;
        Vm_Clear_Code_Lists();
        Test_Run().fastener_memo.enabled = memo;
        Run run;
        run.code = Run_All(&run.total);
        Test_Run().fastener_memo.enabled = true;
        std::copy(u, u + PANEL_CHECK_KINDS, run.u);
        run.lists = Code_Lists();
        const auto* bytes = reinterpret_cast<const unsigned char*>(&Panel_Data);
        run.record.assign(bytes, bytes + sizeof Panel_Data);
        return run;
    }
};

TEST_F(Fastener_Memo_Real, AnalysesWithAndWithoutTheMemoLeaveTheSameBytes) {
    const struct {
        const char* what;
        bool annex;
        void (*panel)();
        int code;  // what the analysis returns
    } cases[] = {
        {"nails, DIN 1052", false, [] {}, 0},
        {"nails, annex", true, [] {}, 0},
        {"two sheathings of staples, other chords, annex", true,
         [] {
             Panel_Header& h = Panel_Data.header;
             h.sheathing2_on = 1;
             h.chords_alike = 0;
             h.bottom_chord_grade = 3;
             h.inner_ribs_like_outer = 0;
             h.inner_rib_grade = 4;
             for (int s = 0; s < 2; ++s) {
                 Panel_Data.fastener_codes.fastener_kind[s] = 1;
                 Panel_Data.sheathing_values.fastener_diameter[s] = 1.53;
                 Panel_Data.sheathing_values.fastener_length[s] = 50.0;
                 Panel_Data.sheathing_values.fastener_spacing[s] = 75.0;
             }
             Panel_Data.sheathing_values.sheathing_thickness[1] = 15.0;
         },
         0},
        {"two rows, shear-stiff edges raised, free second sheathing, DIN", false,
         [] {
             Panel_Data.header.sheathing2_on = 1;
             Panel_Data.fastener_codes.fastener_rows[0] = 1;
             Panel_Data.sheathing_ints.raise_capacity_b[0] = 1;
             Simple_Free_Sheathing(1);
         },
         0},
        {"wall studs of the catalogue as ribs, annex", true,
         [] {
             Panel_Data.header.rib_material = -12;
             Panel_Data.header.rib_grade = 0;
         },
         0},
        {"spacing below the required one", true,
         [] { Panel_Data.sheathing_values.fastener_spacing[0] = 20.0; }, PANEL_ERROR_SPACING},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.annex) Vm_Annex_EC5 = &annex;
        c.panel();
        const auto start = std::make_unique<Panel_Record>(Panel_Data);
        const Run without = Analyse(false, *start);
        const Run with = Analyse(true, *start);
        EXPECT_EQ(with.code, c.code) << c.what;
        EXPECT_EQ(with.code, without.code) << c.what;
        EXPECT_EQ(with.total, without.total) << c.what;
        EXPECT_GT(with.total, 0.0) << c.what;
        for (int k = 0; k < PANEL_CHECK_KINDS; ++k) EXPECT_EQ(with.u[k], without.u[k]) << c.what << " check " << k;
        EXPECT_EQ(with.lists, without.lists) << c.what;
        EXPECT_TRUE(with.record == without.record) << c.what << ": the panel records differ";
        // Six classes, seismic or not: at most twelve cases per member.
        const int sheathings = Panel_Data.header.sheathing2_on ? 2 : 1;
        EXPECT_LE(Fastener_Memo_Designs(Test_Run()), 12 * 4 * sheathings) << c.what;
        EXPECT_EQ(Fastener_Memo_Designs(Test_Run()) + Fastener_Memo_Hits(Test_Run()), 30 * 4 * sheathings) << c.what;
        Panel_Data = *start;
        TearDown();
    }
}

// The sample project's output list, with the real connection design, reads
// the same byte for byte with and without the memo.
TEST(Fastener_Memo_Output, SampleOutputListIsByteIdentical) {
    panel_test::Project_Directory directory;
    Kit_Write_File("W1_03.inp",
                            Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
    std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", "W1_03.oli");
    Test_Run().fastener_memo.design = Vm_Design_Connection;
    Read_Data_File(Test_Run());
    Panel_Data.print_settings.print_options |= 0x7F;
    std::string lists[2];
    for (int memo = 0; memo < 2; ++memo) {
        Test_Run().fastener_memo.enabled = memo == 1;
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        lists[memo] = Kit_Read_File("W1_03.oli");
    }
    Test_Run().fastener_memo.enabled = true;
    EXPECT_GT(Fastener_Memo_Hits(Test_Run()), 0);
    EXPECT_GT(Fastener_Memo_Designs(Test_Run()), 0);
    ASSERT_GT(lists[0].size(), 1000u);
    EXPECT_TRUE(lists[0] == lists[1]) << "the lists differ";
}

}  // namespace
}  // namespace analysis_test
