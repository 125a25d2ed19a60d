// The check-type catalogue with a damaged type entry: one message that
// names the catalogue and the line, no type taken, the damage noted for the
// verdict and the chapters still read; the list's own ends (a chapter line,
// a closing text, the end of the file) give none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "kit/files.h"
#include "platform/cp437.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"

namespace {

// Two types, a closing text, the colour table and the tree (UTF-8 here,
// CP437 on disk), line by line.
const std::vector<std::string> CATALOGUE = {
    "«»",                                 // 1
    "17 1 1 1 3 1 7 1 15 2 1",            // 2
    "«Biegung» «Biegenachweis» «HILFE»",  // 3
    "0 0 0",                              // 4
    "5 L 1 # 10 «Kästchen»",              // 5
    "-1",                                 // 6
    "1 2 0 «Stäbe»",                      // 7
    "1.0",                                // 8
    "",                                   // 9
    "18 1 3 3 2 2 6 4 1 1 2",             // 10
    "«Verformung» «» «»",                 // 11
    "0 0 0",                              // 12
    "-1",                                 // 13
    "1 6 0 «Querschnitte»",               // 14
    "1.0",                                // 15
    "",                                   // 16
    "Hier endet die Liste der Nachweistypen.",  // 17
    "#COLORS",                            // 18
    "1 10 20 30",                         // 19
    "#STRUCTURE",                         // 20
    "* «Holz» (1 1 1 1 1)",               // 21
    "{",                                  // 22
    "+ 17 (0 1 1 1 1)",                   // 23
    "}",                                  // 24
    "#",                                  // 25
};
constexpr int LAST_TYPE_END = 15, CLOSING_TEXT = 17;

class CatalogueDamage : public NchwCatalogue {
protected:
    // Lines 1 to line - 1, then the line cut after cut bytes (cut >= 0,
    // nothing after it) or replaced by the text (the rest follows).
    static std::string Text(int line, int cut, const char* replace) {
        std::string text;
        for (int i = 0; i < line - 1; ++i) text += CATALOGUE[static_cast<std::size_t>(i)] + "\n";
        const std::string& damaged = CATALOGUE[static_cast<std::size_t>(line - 1)];
        if (cut >= 0) return text + damaged.substr(0, static_cast<std::size_t>(cut));
        text += std::string(replace) + "\n";
        for (std::size_t i = static_cast<std::size_t>(line); i < CATALOGUE.size(); ++i) text += CATALOGUE[i] + "\n";
        return text;
    }

    static std::vector<int> Codes() {
        std::vector<int> codes;
        for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) codes.push_back(t->code);
        return codes;
    }

    static std::vector<nchw_factor_test::Recorded_Message> Format_Boxes() {
        std::vector<nchw_factor_test::Recorded_Message> boxes;
        for (const auto& m : Messages())
            if (m.kind == NCHW_MESSAGE_BOX && m.title == "Formatfehler") boxes.push_back(m);
        return boxes;
    }

    void Read(const std::string& utf8) {
        Nchw_Unload_Catalogue();
        nchw_factor_test::Messages().clear();
        Write_File(cp437::From_Utf8(utf8), "nachweis.def");
        Write_File("", "nachweis.val");
        ASSERT_EQ(Nchw_Read_Def_File(), 1);
    }
};

TEST_F(CatalogueDamage, ADamagedEntryIsNamedWithFileAndLineAndNoTypeIsTaken) {
    struct Case {
        const char* name;
        int line;
        int cut;
        const char* replace;
        std::vector<int> kept;  // read before the damage, and not taken
    };
    const std::vector<Case> cases = {
        {"numbers cut off", 10, 8, nullptr, {17}},
        {"name without guillemets", 11, -1, "Verformung «» «»", {17}},
        {"option without its closing bracket", 5, -1, "5 L 1 ( 2 «Kästchen»", {}},
        {"object kinds cut off", 14, 3, nullptr, {17}},
        {"factor garbled", 15, -1, "x", {17}},
        {"a closing text that begins with a number", CLOSING_TEXT, -1, "2 Typen stehen oben.", {17, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(Text(c.line, c.cut, c.replace));
        const auto boxes = Format_Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].lines,
                  (std::vector<std::string>{"Der Katalog der Nachweistypen",
                                            cp437::From_Utf8(Nchw_Data_File_Path(Nchw_Def_File_Name)),
                                            cp437::From_Utf8("ist ab Zeile " + std::to_string(c.line) +
                                                             " beschädigt."),
                                            "Die Nachweistypen davor wurden übernommen."_cp}));
        EXPECT_TRUE(Codes().empty()) << c.kept.size() << " read before";
        Nchw_Read_Damage damage;
        EXPECT_EQ(Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, &damage), 1);
        EXPECT_EQ(damage.line, c.line);
        // The chapters are still read when they are there.
        EXPECT_EQ(Nchw_Catalogue_Loaded, 1);
        if (c.cut < 0) {
            EXPECT_NE(Nchw_Type_Tree.child, nullptr);
        }
    }
}

TEST_F(CatalogueDamage, TheListsOwnEndsGiveNoMessage) {
    std::string whole, without_text, without_chapters;
    for (std::size_t i = 0; i < CATALOGUE.size(); ++i) {
        const std::string line = CATALOGUE[i] + "\n";
        whole += line;
        if (static_cast<int>(i) + 1 != CLOSING_TEXT) without_text += line;
        if (static_cast<int>(i) < LAST_TYPE_END) without_chapters += line;
    }
    const std::string without_last_newline = without_chapters.substr(0, without_chapters.size() - 1);
    for (const std::string& text : {whole, without_text, without_chapters, without_last_newline}) {
        Read(text);
        EXPECT_TRUE(Format_Boxes().empty());
        EXPECT_EQ(Codes(), (std::vector<int>{17, 18}));
        EXPECT_EQ(Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, nullptr), 0);
    }
}

// What the type list holds, as text: every field the library reads.
std::string Dump_Types() {
    std::string dump;
    for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) {
        char line[256];
        std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %g|", t->code, t->material_mask,
                      t->extr_mask, t->lkom_mask, t->check_kind, t->default_check_kind, t->combination_mask,
                      t->default_combination_kind, t->rule_mask, t->default_rule, t->calculation_mode,
                      t->option_count, t->object_kind_count, t->object_kind_index[0], t->characteristic_factor);
        dump += line + std::string(t->name) + "|" + t->description + "|" + t->help_topic + "|" +
                t->object_kind_name[0] + "\n";
        for (int i = 0; i < t->option_count; ++i) {
            const Nchw_Option_Button& b = t->options[i];
            std::snprintf(line, sizeof line, "  %d %d %d %d %d %d %d %d %d ", b.index, b.kind, b.group,
                          b.value_or_font, b.default_value, b.controlling, b.condition_2, b.x_indent, b.y_offset);
            dump += line + std::string(b.text) + "\n";
        }
    }
    return dump;
}

// Every word of the type entries of the shipped catalogue deleted in turn,
// and doubled in turn: the read either notes the catalogue as damaged and
// offers no type, or offers exactly the types of the sound file.
TEST_F(CatalogueDamage, EveryDeletedOrDoubledWordOfTheShippedEntriesIsNoticed) {
    const std::string shipped = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/nachweis.def");
    ASSERT_FALSE(shipped.empty());
    std::vector<std::string> lines;
    for (std::size_t at = 0, nl; at < shipped.size(); at = nl + 1) {
        nl = shipped.find('\n', at);
        if (nl == std::string::npos) nl = shipped.size();
        lines.push_back(shipped.substr(at, nl - at));
    }
    auto read = [&](const std::string& text) {
        Nchw_Unload_Catalogue();
        nchw_factor_test::Messages().clear();
        Write_File(text, "nachweis.def");
        Write_File("", "nachweis.val");
        Nchw_Read_Def_File();
    };
    read(shipped);
    const std::string sound = Dump_Types();
    ASSERT_EQ(Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, nullptr), 0);
    // The entries end before the closing text.
    std::size_t entries_end = 0;
    while (entries_end < lines.size() && lines[entries_end].rfind("Eigener Katalog", 0) != 0) ++entries_end;
    ASSERT_LT(entries_end, lines.size());

    int noticed = 0;
    std::vector<std::string> unnoticed;
    for (std::size_t n = 0; n < entries_end; ++n) {
        const std::string& line = lines[n];
        std::vector<std::pair<std::size_t, std::size_t>> words;
        for (std::size_t i = 0; i < line.size();) {
            if (line[i] == ' ' || line[i] == '\r') {
                ++i;
                continue;
            }
            const std::size_t b = i;
            if (line[i] == '\xAE')
                i = std::min(line.find('\xAF', i), line.size() - 1) + 1;
            else
                while (i < line.size() && line[i] != ' ' && line[i] != '\r') ++i;
            words.push_back({b, i});
        }
        for (const auto& [b, e] : words)
            for (const bool doubled : {false, true}) {
                const std::string edited =
                    doubled ? line.substr(0, e) + " " + line.substr(b) : line.substr(0, b) + line.substr(e);
                std::string text;
                for (std::size_t k = 0; k < lines.size(); ++k) text += (k == n ? edited : lines[k]) + "\n";
                read(text);
                if (Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, nullptr)) {
                    ++noticed;
                    EXPECT_EQ(Nchw_Check_Type_List.count, 0);
                } else if (Dump_Types() != sound) {
                    unnoticed.push_back("line " + std::to_string(n + 1) + ": " + cp437::To_Utf8(edited));
                }
            }
    }
    std::string list;
    for (const std::string& u : unnoticed) list += u + "\n";
    EXPECT_TRUE(unnoticed.empty()) << unnoticed.size() << " unnoticed:\n" << list;
    EXPECT_GT(noticed, 100);
}

}  // namespace
