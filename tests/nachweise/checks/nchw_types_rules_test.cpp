// The rules of the check-type catalogue's format, one case each: a
// catalogue of two entries with one spot changed either breaks a rule (the
// catalogue is noted as damaged at the line and offers no type) or stays
// within it (both types read, with the values written). Each case names the
// rule it guards, so that a reader that drops a rule fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "platform/cp437.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"

namespace {

// The help file line, the first entry in six parts (numbers, texts, kept
// numbers, options, object kinds, factor) and a second entry on one line.
struct Parts {
    std::string help = "«»";
    std::string numbers = "31 4 1 1 1 1 0 0 2 2 1";
    std::string texts = "«Erster» «» «»";
    std::string kept = "0 0 0";
    std::string options = "1 L 1 # 10 «Kästchen»\n-1";
    std::string kinds = "1 2 0 «Stäbe»";
    std::string factor = "1.0";
    std::string second = "32 4 1 1 1 1 0 0 2 2 1 «Zweiter» «» «» 0 0 0 -1 0 1.0";

    std::string Text() const {
        return help + "\n" + numbers + "\n" + texts + "\n" + kept + "\n" + options + "\n" + kinds + "\n" + factor +
               "\n\n" + second + "\n\nEnde der Liste.\n";
    }
};

class CatalogueRules : public NchwCatalogue {
protected:
    void Read(const Parts& parts) {
        Nchw_Unload_Catalogue();
        nchw_factor_test::Messages().clear();
        Write_File(cp437::From_Utf8(parts.Text()), "nachweis.def");
        Write_File("", "nachweis.val");
        ASSERT_EQ(Nchw_Read_Def_File(), 1);
    }
    static std::vector<int> Codes() {
        std::vector<int> codes;
        for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) codes.push_back(t->code);
        return codes;
    }
};

// One change to the sound catalogue and what it must give.
struct Rule_Case {
    const char* rule;
    void (*change)(Parts&);
    int damaged_line;  // 0: read whole
};

TEST_F(CatalogueRules, EveryRuleOfTheFormatIsKept) {
    // Lines of the sound catalogue: 1 help, 2 numbers, 3 texts, 4 kept,
    // 5 option, 6 "-1", 7 kinds, 8 factor, 10 the second entry.
    const std::vector<Rule_Case> cases = {
        // The help file's name stands alone in line 1.
        {"help name followed by a word", [](Parts& p) { p.help = "«HILFE» x"; }, 1},
        {"help name followed by the first entry", [](Parts& p) { p.help = "«» " + p.numbers; p.numbers = ""; }, 1},
        {"help name without guillemets", [](Parts& p) { p.help = "HILFE"; }, 1},
        {"help name with blanks and CR after it", [](Parts& p) { p.help = "«HILFE.HLP»  \t\r"; }, 0},
        // The factor is a number above 0 and not above the largest gamma.
        {"factor 0", [](Parts& p) { p.factor = "0"; }, 8},
        {"factor negative", [](Parts& p) { p.factor = "-1.0"; }, 8},
        {"factor just above the largest gamma", [](Parts& p) { p.factor = "10.000001"; }, 8},
        {"factor infinite", [](Parts& p) { p.factor = "1e999"; }, 8},
        {"factor not a number", [](Parts& p) { p.factor = "nan"; }, 8},
        {"factor missing", [](Parts& p) { p.factor = ""; }, 10},
        {"factor at the largest gamma", [](Parts& p) { p.factor = "10"; }, 0},
        {"factor small above 0", [](Parts& p) { p.factor = "0.001"; }, 0},
        // The factor stands alone at the end of its line.
        {"factor followed by the next entry", [](Parts& p) { p.factor += " " + p.second; p.second = ""; }, 8},
        {"factor followed by a word", [](Parts& p) { p.factor += " x"; }, 8},
        {"factor followed by a number", [](Parts& p) { p.factor += " 2"; }, 8},
        {"factor followed by blanks and CR", [](Parts& p) { p.factor += " \t \r"; }, 0},
        {"factor on the line of the object kinds", [](Parts& p) { p.kinds += " " + p.factor; p.factor = ""; }, 0},
        // Ten numbers, then three texts in guillemets, then three numbers.
        {"nine numbers", [](Parts& p) { p.numbers = "31 4 1 1 1 1 0 0 2 2"; }, 3},
        {"second text without guillemets", [](Parts& p) { p.texts = "«Erster» x «»"; }, 3},
        {"two kept numbers", [](Parts& p) { p.kept = "0 0"; }, 5},
        // The object kinds: a count from 0 to the most a type may have.
        {"negative count of object kinds", [](Parts& p) { p.kinds = "-1"; }, 7},
        {"count of object kinds above the most",
         [](Parts& p) { p.kinds = std::to_string(NCHW_MAX_OBJECT_KINDS + 1); }, 7},
        {"no object kinds", [](Parts& p) { p.kinds = "0"; }, 0},
        {"object kind without its name", [](Parts& p) { p.kinds = "1 2 0"; }, 8},
        // Option buttons: a letter of its kind with its numbers, a
        // condition "#" or "( a b )", the indent and the text.
        {"condition without its closing bracket", [](Parts& p) { p.options = "1 L 1 ( 2 0 10 «K»\n-1"; }, 5},
        {"condition with one number", [](Parts& p) { p.options = "1 L 1 ( 2 ) 10 «K»\n-1"; }, 5},
        {"condition with two numbers", [](Parts& p) { p.options = "1 L 1 ( 2 0 ) 10 «K»\n-1"; }, 0},
        {"option without text", [](Parts& p) { p.options = "1 L 1 # 10\n-1"; }, 6},
        {"radio button without its group", [](Parts& p) { p.options = "1 A 1 # 10 «K»\n-1"; }, 5},
    };
    for (const Rule_Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Parts parts;
        c.change(parts);
        Read(parts);
        Nchw_Read_Damage damage;
        const int damaged = Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, &damage);
        if (c.damaged_line == 0) {
            EXPECT_EQ(damaged, 0) << damage.reason;
            EXPECT_EQ(Codes(), (std::vector<int>{31, 32}));
        } else {
            EXPECT_EQ(damaged, 1);
            EXPECT_EQ(damage.line, c.damaged_line);
            EXPECT_TRUE(Codes().empty());
        }
    }
}

// The values a sound entry gives, where a rule lets the file say it more
// than one way.
TEST_F(CatalogueRules, ValuesReadWithinTheRules) {
    Parts parts;
    parts.factor = "10";
    parts.kinds = "3 2 0 «Stäbe» 5 1 «»";  // an empty name ends the kinds early
    parts.options = "1 L 1 (2 0) 10 «K»\n2 A 0 4 3 # 20 «R»\n-1";
    Read(parts);
    ASSERT_EQ(Codes(), (std::vector<int>{31, 32}));
    const Nchw_Check_Type* t = Nchw_Check_Type_List.head;
    EXPECT_EQ(t->characteristic_factor, 10.0);
    EXPECT_EQ(t->object_kind_count, 1);
    EXPECT_EQ(t->object_kind_index[0], 2);
    EXPECT_STREQ(t->object_kind_name[0], "Stäbe"_cp);
    ASSERT_EQ(t->option_count, 2);
    EXPECT_EQ(t->options[0].controlling, 2);
    EXPECT_EQ(t->options[0].condition_2, 0);
    EXPECT_EQ(t->options[1].kind, 2);
    EXPECT_EQ(t->options[1].group, 4);
    EXPECT_EQ(t->options[1].value_or_font, 3);
    EXPECT_EQ(t->options[1].x_indent, 20);
}

}  // namespace
