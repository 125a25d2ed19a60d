// Every error and hint code that a source file of the connection design or
// of the panel analysis names has a German text in every rule set (EN 1995
// with the German annex, with the recommended values, DIN 1052): the test
// reads the codes' values from their headers and walks every code named in
// the sources, so a new code without a text fails here. Also the texts that
// name the cause and the limit of the codes 4, 5 and 84 to 88.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "connection_fixture.h"
#include "connections/vm_texts.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const fs::path Source_Dir() { return fs::path(WT_SOURCE_DIR); }

// Name -> value of every code constant: the enum of the connection codes,
// the aliases beside it (NAME = OTHER) and the panel's constants.
std::map<std::string, int> Code_Values() {
    std::map<std::string, int> values;
    const std::regex number(R"(\b((?:VM_ERROR|VM_HINT|PANEL_ERROR|PANEL_NO)_\w+)\s*=\s*(\d+)\s*[,;])");
    const std::regex alias(R"(\b((?:VM_ERROR|VM_HINT|PANEL_ERROR|PANEL_NO)_\w+)\s*=\s*((?:VM_ERROR|VM_HINT)_\w+)\s*;)");
    std::vector<std::string> headers;
    for (const char* dir : {"connections", "panel"})
        for (const auto& e : fs::directory_iterator(Source_Dir() / dir))
            if (e.path().extension() == ".h") headers.push_back(Read(e.path()));
    for (const std::string& text : headers)
        for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i)
            values[(*i)[1]] = std::stoi((*i)[2]);
    for (const std::string& text : headers)
        for (std::sregex_iterator i(text.begin(), text.end(), alias), end; i != end; ++i)
            if (values.count((*i)[2])) values[(*i)[1]] = values[(*i)[2]];
    return values;
}

// Rule sets: bit 1 EN 1995 with the German annex, 2 with the recommended
// values, 4 DIN 1052.
constexpr int EN_DE = 1, EN_REC = 2, DIN = 4, ALL = 7;

// Files that run under one rule set only: the axial capacity by EN 1995
// (with the approval screws) and by DIN 1052; every other file may set its
// codes under any rule set.
int Rules_Of_File(const std::string& file) {
    if (file == "vm_axial_en.cpp" || file == "vm_approval.cpp") return EN_DE | EN_REC;
    if (file == "vm_axial_din.cpp") return DIN;
    return ALL;
}

// Codes of the other files that a rule-set guard around them keeps to one
// rule set (vm_geometry.cpp, vm_penetration.cpp); each needs its text there.
struct Guarded {
    int code;
    int rules;
    const char* guard;
};
const Guarded Guarded_Codes[] = {
    {24, DIN, "DIN 1052 7.2.3(1): middle member at least 24 mm, checked without an annex only"},
    {30, EN_DE | EN_REC, "panels on the head side only: checked with an annex only"},
    {89, EN_DE | EN_REC, "special nails under the recommended values"},
    {137, EN_DE | EN_REC, "8.3.1.2(1) penetration 8 d: with an annex only"},
};

// Every code name that a source file of connections/ or panel/ uses, with
// the rule sets it may be set under (those of the files that name it); the
// code list and the text table themselves do not count.
std::map<std::string, int> Codes_Named_In_Sources() {
    std::map<std::string, int> named;
    const std::regex name(R"(\b(?:VM_ERROR|VM_HINT|PANEL_ERROR|PANEL_NO)_\w+)");
    for (const char* dir : {"connections", "panel"}) {
        for (const auto& e : fs::recursive_directory_iterator(Source_Dir() / dir)) {
            const fs::path& p = e.path();
            if (p.extension() != ".cpp" && p.extension() != ".h") continue;
            const std::string file = p.filename().string();
            if (file == "vm_codes.h" || file == "vm_texts.cpp") continue;
            const std::string text = Read(p);
            for (std::sregex_iterator i(text.begin(), text.end(), name), end; i != end; ++i)
                named[i->str()] |= Rules_Of_File(file);
        }
    }
    return named;
}

// The codes Panel_Get_Error_Text answers itself, before it hands a code to
// the connection texts.
std::set<std::string> Panel_Own_Codes() {
    const std::string text = Read(Source_Dir() / "panel" / "analysis.cpp");
    const std::size_t start = text.find("const char* Panel_Get_Error_Text(");
    const std::size_t end = text.find("\n}\n", start);
    std::set<std::string> own;
    if (start == std::string::npos || end == std::string::npos) return own;
    const std::string body = text.substr(start, end - start);
    const std::regex handled(R"(code == ((?:PANEL_ERROR|PANEL_NO)_\w+))");
    for (std::sregex_iterator i(body.begin(), body.end(), handled), e; i != e; ++i) own.insert((*i)[1]);
    return own;
}

// A text a user can read: not NULL, not the fallback, not blank.
bool Real(const char* text) {
    if (!text) return false;
    const std::string s = text;
    if (s.rfind("unbekannter Fehler", 0) == 0) return false;
    return s.find_first_not_of(' ') != std::string::npos;
}

class Code_Texts : public Rule_Set {
protected:
    void Use(int rules) {
        if (rules == 2) Use_Din();
        else Use_En(rules);
    }
};

const char* Rules_Name(int rules) {
    return rules == 2 ? "DIN 1052" : rules == 1 ? "EN, German annex" : "EN, recommended values";
}

TEST_F(Code_Texts, EveryCodeTheSourcesNameHasAGermanText) {
    if (!fs::exists(Source_Dir() / "connections" / "vm_codes.h"))
        FAIL() << "source tree not found at " << Source_Dir() << ": the codes cannot be walked";
    const std::map<std::string, int> values = Code_Values();
    const std::map<std::string, int> named = Codes_Named_In_Sources();
    const std::set<std::string> panel_own = Panel_Own_Codes();
    // The walk must see the codes it is about: a broken scan fails, it does
    // not pass empty.
    ASSERT_GT(values.size(), 150u);
    ASSERT_GT(named.size(), 80u);
    ASSERT_TRUE(panel_own.count("PANEL_NO_COMBINATIONS"));
    for (const char* known : {"VM_ERROR_DIAMETER_TOO_SMALL", "VM_ERROR_LENGTH_BELOW_MIN",
                              "VM_ERROR_PEN_IN_MEMBER_2", "VM_HINT_PEN_THROUGH",
                              "PANEL_ERROR_SPACING"})
        ASSERT_TRUE(named.count(known)) << known;

    int walked = 0;
    for (const auto& [name, files_rules] : named) {
        SCOPED_TRACE(name);
        const auto v = values.find(name);
        ASSERT_NE(v, values.end()) << "no value found for the code";
        const int code = v->second;
        if (code == 0 || panel_own.count(name)) continue;
        int rule_sets = files_rules;
        for (const Guarded& g : Guarded_Codes)
            if (g.code == code && files_rules == ALL) rule_sets = g.rules;
        const bool hint = name.rfind("VM_HINT_", 0) == 0;
        for (int rules : {1, 0, 2}) {
            const int bit = rules == 1 ? EN_DE : rules == 0 ? EN_REC : DIN;
            if (!(rule_sets & bit)) continue;
            // The German annex's increases of the capacity do not exist under
            // the recommended values: the option's note is blank there.
            if (rules == 0 && (code == 1000 || code == 1001)) continue;
            Use(rules);
            const char* text = hint ? Vm_Get_Hint_Text(code) : Vm_Get_Error_Text(code);
            EXPECT_TRUE(Real(text)) << (hint ? "hint " : "error ") << code << ", "
                                    << Rules_Name(rules) << ": \"" << Shown(text) << "\"";
        }
        ++walked;
    }
    EXPECT_GT(walked, 80);
}

// The codes of the penetration (84 to 88) reach both lists, so both tables
// carry their text; the geometry codes 4 and 5 name what is too small and
// the limit; every text in every rule set.
TEST_F(Code_Texts, CodesThatHadNoTextNameCauseAndLimit) {
    struct Case {
        int code;
        std::vector<const char*> words;  // each must appear (UTF-8)
    };
    const Case cases[] = {
        {4, {"Durchmesser", "3 mm"}},
        {5, {"zu kurz", "10 mm", "20 mm"}},
        {84, {"erreicht", "zweite Bauteil nicht", "t1"}},
        {85, {"endet im zweiten Bauteil", "t2"}},
        {86, {"endet im zweiten Bauteil", "t2"}},
        {87, {"endet im dritten Bauteil", "zweischnittig"}},
        {88, {"tritt", "aus", "Summe der Dicken"}},
    };
    for (int rules : {1, 0, 2}) {
        Use(rules);
        for (const Case& k : cases) {
            for (bool hint : {false, true}) {
                if (!hint || k.code >= 84) {
                    const std::string text = Shown(hint ? Vm_Get_Hint_Text(k.code) : Vm_Get_Error_Text(k.code));
                    for (const char* w : k.words)
                        EXPECT_NE(text.find(w), std::string::npos)
                            << (hint ? "hint " : "error ") << k.code << ", " << Rules_Name(rules)
                            << ": \"" << text << "\" lacks \"" << w << "\"";
                }
            }
        }
        // The old text claimed a diameter <= 0.
        EXPECT_EQ(Shown(Vm_Get_Error_Text(4)).find("<= 0"), std::string::npos);
    }
}

}  // namespace
