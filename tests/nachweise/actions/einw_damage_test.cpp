// The actions section read from a damaged file: one message that names the
// file, the line and the reason, and nothing of the section taken; a
// section is whole only with all its lists and their ends (an older version
// ends where it has nothing more).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "kit/files.h"
#include "nachweise/actions/einw_file.h"
#include "platform/cp437.h"
#include "tests/nachweise/actions/einw_fixture.h"

namespace {

class EinwDamage : public EinwLibrary {
protected:
    // Two actions, a folder, two load cases, an imperfection with two
    // entries, a group text and a comment, written as a project file.
    static std::vector<std::string> Written_Lines() {
        Einw_Action* g = Action(1, "Eigengewicht", 1, 1);
        Einw_Action* q = Action(2, "Verkehr", 2, 1);
        Einw_Folder* f = Folder("Ordner", q);
        Loadcase(1, "G", g);
        Loadcase(2, "Q", q, f);
        Einw_Imperfection* m = Imperfection(1, "Schief");
        m->entries = static_cast<Einw_Imperfection_Entry*>(Nchw_Alloc_Block(2, sizeof(Einw_Imperfection_Entry)));
        m->entries[0] = {1, 1.35};
        m->entries[1] = {2, 0.5};
        m->entry_count = 2;
        g->comment = static_cast<char*>(std::malloc(4));
        std::snprintf(g->comment, 4, "abc");
        Einw_Set_Group_Name(0, "Kran");
        FILE* out = std::tmpfile();
        EXPECT_EQ(Einw_Write_Section(out), 1);
        const std::string text = Kit_Stream_Bytes(out);
        std::fclose(out);
        Clear();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(text.substr(start, nl - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }

    // Reads the file and returns what the message boxes said.
    static std::string Read_File(const std::string& path) {
        return Kit_Stderr_Of([&] {
            FILE* f = std::fopen(path.c_str(), "rb");
            ASSERT_NE(f, nullptr);
            Einw_Read_Section(f);
            std::fclose(f);
        });
    }

    static std::vector<int> Counts() {
        return {Einw_Action_List.count, Einw_Folder_List.count, Einw_Loadcase_List.count,
                Einw_Imperfection_List.count};
    }

    static int Boxes(const std::string& said) {
        int n = 0;
        for (std::size_t at = said.find("== Formatfehler =="); at != std::string::npos;
             at = said.find("== Formatfehler ==", at + 1))
            ++n;
        return n;
    }
};

// The lines as the writer lays them down (line 1 is the empty line before
// the keyword).
constexpr int HEADER = 3, ACTION_1 = 4, ACTION_2 = 5, ACTIONS_END = 6, FOLDER = 7, LOADCASE_1 = 9,
              LOADCASE_2 = 10, IMPERFECTION = 12, IMPERFECTIONS_END = 15, GROUP = 16, COMMENT = 18;

struct Damage_Case {
    const char* name;
    int line;             // the line damaged (1-based)
    int cut;              // >= 0: the file ends after that many bytes of the line
    const char* replace;  // else the line's new text
    const char* reason;   // what the message names
};

TEST_F(EinwDamage, TheLayoutIsTheOneTheCasesAssume) {
    const std::vector<std::string> lines = Written_Lines();
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[1], "EINWIRK-2003 7");
    EXPECT_EQ(lines[ACTIONS_END - 1], " -1");
    EXPECT_EQ(lines[IMPERFECTIONS_END - 1], " -1");
    EXPECT_EQ(lines[GROUP - 1].substr(0, 3), " 0 ");
    EXPECT_EQ(lines[COMMENT - 1].substr(0, 5), " 1 0 ");
    EXPECT_NE(lines[LOADCASE_2 - 1].find(" 2 2 "), std::string::npos);
    EXPECT_EQ(lines[ACTION_2 - 1].find("\xAE"), 17u);  // where "action without its name" cuts
}

TEST_F(EinwDamage, ADamagedRowGivesOneMessageWithFileLineAndReasonAndTakesNothing) {
    const std::vector<std::string> lines = Written_Lines();
    const Kit_Scratch scratch("einw_damage");
    const std::vector<Damage_Case> cases = {
        {"header short", HEADER, 6, nullptr, "3 Werte statt 8"},
        {"header with a negative count", HEADER, -1, " -2 2 2 2 1 1 1 0", "Wert 1 (-2) außerhalb 0 bis 99999"},
        {"action block ends before its count", ACTION_2, 0, nullptr, "Datei endet vorzeitig"},
        {"action without its name", ACTION_2, 17, nullptr, "Text in «» fehlt"},
        {"action line garbled", ACTION_2, -1, " 2 2 x 1 0 2 1 0 \xAE" "Verkehr\xAF", "Wert 3 ist keine ganze Zahl"},
        {"no -1 after the actions", ACTIONS_END, -1, " 7", "Wert 1 (7) außerhalb -1 bis -1"},
        {"folder block short", FOLDER, 8, nullptr, "4 Werte statt 7"},
        {"load case block ends before its count", LOADCASE_2, 0, nullptr, "Datei endet vorzeitig"},
        {"load case garbled", LOADCASE_2, -1, " x", "1 Werte statt 6"},
        {"imperfection short", IMPERFECTION, 12, nullptr, "6 Werte statt 8"},
        {"no -1 after the imperfections", IMPERFECTIONS_END, -1, " 5", "Wert 1 (5) außerhalb -1 bis -1"},
    };
    for (const Damage_Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (int i = 0; i < c.line - 1; ++i) text += lines[static_cast<std::size_t>(i)] + "\n";
        const std::string& damaged = lines[static_cast<std::size_t>(c.line - 1)];
        if (c.cut >= 0) {
            text += damaged.substr(0, static_cast<std::size_t>(c.cut));
        } else {
            text += std::string(c.replace) + "\n";
            for (std::size_t i = static_cast<std::size_t>(c.line); i < lines.size(); ++i) text += lines[i] + "\n";
        }
        const std::string path = scratch.Write("Projekt.txt", text);
        const std::string said = Read_File(path);
        EXPECT_EQ(Boxes(said), 1) << said;
        // A cut line is the file's last: the damage is named where it ends.
        EXPECT_EQ(said, "== Formatfehler ==\nDie Einwirkungen in der Datei\n" + path + "\nsind ab Zeile " +
                            std::to_string(c.line) + " beschädigt (" + c.reason +
                            ").\nEs wurde nichts davon übernommen; bitte die Datei prüfen.\n");
        EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
        Nchw_Read_Damage damage;
        EXPECT_EQ(Einw_Section_Damage(&damage), 1);
        EXPECT_EQ(damage.line, c.line);
        EXPECT_EQ(damage.where, cp437::From_Utf8(path) + " (EINWIRK-2003)");
    }
}

TEST_F(EinwDamage, OnlyASectionWithAllItsListsAndEndsIsTaken) {
    const std::vector<std::string> lines = Written_Lines();
    const Kit_Scratch scratch("einw_damage");
    auto joined = [&](std::size_t from, std::size_t to) {
        std::string text;
        for (std::size_t i = from; i < to && i < lines.size(); ++i) text += lines[i] + "\n";
        return text;
    };
    auto replaced = [&](int line, const std::string& with) {
        return joined(0, static_cast<std::size_t>(line - 1)) + with + "\n" + joined(static_cast<std::size_t>(line), lines.size());
    };
    struct End_Case {
        const char* name;
        std::string text;
        int damaged_line;  // 0: read whole
        int comment;       // the first action's comment read
    };
    std::string version6 = joined(0, COMMENT - 1);
    version6.replace(version6.find("EINWIRK-2003 7"), 14, "EINWIRK-2003 6");
    const int last = static_cast<int>(lines.size());
    const std::vector<End_Case> cases = {
        {"as written", joined(0, lines.size()), 0, 1},
        {"version 6 ends after the group texts", version6, 0, 0},
        {"without the group texts and comments", joined(0, IMPERFECTIONS_END), IMPERFECTIONS_END + 1, 0},
        {"without the comments", joined(0, COMMENT - 1), COMMENT, 0},
        {"the comments without their -1", joined(0, lines.size() - 1), last, 0},
        {"a group index of 10", replaced(GROUP, " 10 \xAE" "Kran\xAF"), GROUP, 0},
        {"a negative comment kind", replaced(COMMENT, " -5 0 TXB3"), COMMENT, 0},
        {"a comment for a fifth kind", replaced(COMMENT, " 5 0 TXB3"), COMMENT, 0},
        {"a comment for an action beyond the list", replaced(COMMENT, " 1 2 TXB3"), COMMENT, 0},
        {"a comment longer than announced", replaced(COMMENT, " 1 0 TXB2"), COMMENT + 1, 0},
    };
    for (const End_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string said = Read_File(scratch.Write("Projekt.txt", c.text));
        Nchw_Read_Damage damage;
        EXPECT_EQ(Einw_Section_Damage(&damage), c.damaged_line > 0 ? 1 : 0);
        EXPECT_EQ(damage.line, c.damaged_line) << damage.reason;
        if (c.damaged_line > 0) {
            EXPECT_EQ(Boxes(said), 1) << said;
            EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
            EXPECT_EQ(std::string(Einw_Group_Names[0]).size(), 3u);  // "A: " without the text
            continue;
        }
        EXPECT_EQ(said, "");
        EXPECT_EQ(Counts(), (std::vector<int>{2, 1, 2, 1}));
        ASSERT_NE(Einw_Imperfection_List.head, nullptr);
        EXPECT_EQ(Einw_Imperfection_List.head->entry_count, 2);
        EXPECT_GT(std::string(Einw_Group_Names[0]).size(), 3u);
        ASSERT_NE(Einw_Action_List.head, nullptr);
        EXPECT_EQ(Einw_Action_List.head->comment != nullptr, c.comment == 1);
        Einw_Set_Group_Name(0, "");
    }
}

TEST_F(EinwDamage, WithoutAFileNameTheMessageNamesTheSchemeStoreOrTheFileRead) {
    const std::vector<std::string> lines = Written_Lines();
    // The stored load schemes hold the section without its keyword line.
    std::string text;
    for (int i = HEADER - 1; i < ACTION_1; ++i) text += lines[static_cast<std::size_t>(i)] + "\n";
    text += " 2 2";
    auto read_stream = [&](const std::string& bytes) {
        return Kit_Stderr_Of([&] {
            FILE* f = Kit_Stream_Of(bytes);
            ASSERT_NE(f, nullptr);
            Einw_Read_Section(f);
            std::fclose(f);
        });
    };
    Einw_Settings.embedded = 1;
    Einw_Settings.embedded_version = 7;
    EXPECT_EQ(read_stream(text), "== Formatfehler ==\nDie Einwirkungen in der Datei\nEinwirk.def\n"
                                 "sind ab Zeile 3 beschädigt (2 Werte statt 8).\n"
                                 "Es wurde nichts davon übernommen; bitte die Datei prüfen.\n");
    EXPECT_EQ(Einw_Action_List.count, 0);
    Einw_Settings.embedded = 0;
    EXPECT_EQ(read_stream("\nEINWIRK-2003 7\n" + text),
              "== Formatfehler ==\nDie Einwirkungen in der eingelesenen Datei\n"
              "sind ab Zeile 5 beschädigt (2 Werte statt 8).\n"
              "Es wurde nichts davon übernommen; bitte die Datei prüfen.\n");
    EXPECT_EQ(Einw_Action_List.count, 0);
}

// The places of the words of a line: blank-separated words, a «text» one
// word with its blanks.
std::vector<std::pair<std::size_t, std::size_t>> Words_Of(const std::string& line) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t b = i;
        if (line[i] == '\xAE') {
            i = line.find('\xAF', i);
            i = i == std::string::npos ? line.size() : i + 1;
        } else {
            while (i < line.size() && line[i] != ' ') ++i;
        }
        words.push_back({b, i});
    }
    return words;
}

// Every word of a written section deleted in turn, and doubled in turn: the
// read either names the damage at that line and takes nothing, or gives the
// very structure written (only the doubled version behind the keyword, which
// the keyword line's reader takes the first of). Never a structure that
// differs unnoticed.
TEST_F(EinwDamage, EveryDeletedOrDoubledWordOfAWrittenSectionIsNoticed) {
    const std::vector<std::string> lines = Written_Lines();
    std::string whole;
    for (const std::string& l : lines) whole += l + "\n";
    const Kit_Scratch scratch("einw_words");
    ASSERT_EQ(Read_File(scratch.Write("Projekt.txt", whole)), "");
    ASSERT_EQ(Einw_Section_Damage(nullptr), 0);
    FILE* out = std::tmpfile();
    ASSERT_EQ(Einw_Write_Section(out), 1);
    const std::string sound = Kit_Stream_Bytes(out);
    std::fclose(out);
    ASSERT_EQ(sound, whole);

    int noticed = 0, unchanged = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        for (const auto& [b, e] : Words_Of(lines[n])) {
            // Without its keyword the file has no actions section, which a
            // host's file may well have (the no-section hook follows).
            if (lines[n].compare(b, e - b, "EINWIRK-2003") == 0) continue;
            for (const bool doubled : {false, true}) {
                const std::string& line = lines[n];
                const std::string edited = doubled ? line.substr(0, e) + " " + line.substr(b) : line.substr(0, b) + line.substr(e);
                std::string text;
                for (std::size_t k = 0; k < lines.size(); ++k) text += (k == n ? edited : lines[k]) + "\n";
                SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + edited);
                const std::string said = Read_File(scratch.Write("Projekt.txt", text));
                Nchw_Read_Damage damage;
                if (Einw_Section_Damage(&damage)) {
                    ++noticed;
                    EXPECT_EQ(Boxes(said), 1);
                    // A deleted "-1" or a text block's piece is missed where the next row stands.
                    EXPECT_GE(damage.line, static_cast<int>(n) + 1);
                    EXPECT_LE(damage.line, static_cast<int>(n) + 2);
                    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
                    continue;
                }
                ++unchanged;
                FILE* again = std::tmpfile();
                ASSERT_EQ(Einw_Write_Section(again), 1);
                EXPECT_EQ(Kit_Stream_Bytes(again), sound);
                std::fclose(again);
            }
        }
    }
    EXPECT_GT(noticed, 140);
    EXPECT_EQ(unchanged, 1);  // "EINWIRK-2003 7 7"
}

}  // namespace
