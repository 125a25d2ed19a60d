// Stored load schemes: index, save, rename, delete and load through the
// temporary file, failures keeping the old file, and damaged scheme files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "nachweise/actions/einw_schemes.h"
#include "platform/cp437.h"

namespace {

class EinwSchemes : public EinwLibrary {
protected:
    const Kit_Env_Dir zozu{"ZOZU"};
    const std::string dir = zozu.Path();
    std::string File() const { return dir + "/Einwirk.def"; }
    std::string Bytes() const { return Kit_Read_File(File()); }
    void Put(const std::string& bytes) const { Kit_Write_File(File(), bytes); }
    static std::string Header(int number, int version, const char* name) {
        return "#" + std::to_string(number) + " " + std::to_string(version) + " \xAE" + name + "\xAF";
    }
};

TEST_F(EinwSchemes, FirstSaveCreatesTheFileWithOneEntry) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Loadcase(1, "g", a);
    ASSERT_EQ(Einw_Save_Scheme("Wand EG"), 1);
    const std::string b = Bytes();
    EXPECT_EQ(b.rfind("\n" + Header(0, 7, "Wand EG") + "\n", 0), 0u) << b;
    ASSERT_EQ(Einw_Read_Scheme_Index(), 1);
    EXPECT_STREQ(Einw_Scheme_At(0)->name, "Wand EG");
    EXPECT_EQ(Einw_Scheme_At(0)->version, 7);
    EXPECT_EQ(Einw_Settings.scheme_count, 1);

    ASSERT_EQ(Einw_Save_Scheme("Zweites"), 1);
    ASSERT_EQ(Einw_Read_Scheme_Index(), 2);
    EXPECT_EQ(Einw_Scheme_At(1)->number, 1);
    EXPECT_EQ(Bytes().rfind(b, 0), 0u);  // the first entry's bytes stay in front
}

TEST_F(EinwSchemes, EmptyNameAndMissingDeskAreRefused) {
    EXPECT_EQ(Einw_Save_Scheme("    "), 0);
    EXPECT_STREQ(Einw_Scheme_Error(), "Bitte wählen Sie eine lesbare Bezeichnung."_cp);
    unsetenv("ZOZU");
    EXPECT_EQ(Einw_Read_Scheme_Index(), 0);
    EXPECT_EQ(Einw_Save_Scheme("Name"), 0);
    setenv("ZOZU", dir.c_str(), 1);
    EXPECT_EQ(access(File().c_str(), F_OK), -1);
}

TEST_F(EinwSchemes, IndexKeepsThirtyThreeEntriesAndVersionOneHeaders) {
    std::string file;
    for (int i = 0; i < 34; ++i) file += "\n" + Header(i, 7, ("S" + std::to_string(i)).c_str()) + "\nbody\n";
    file += "#40 \xAEohne Version\xAF\n";
    Put(file);
    EXPECT_EQ(Einw_Read_Scheme_Index(), 33);
    EXPECT_STREQ(Einw_Scheme_At(32)->name, "S32");
    EXPECT_EQ(Einw_Scheme_At(33), nullptr);
    // deleting the last listed entry keeps the unlisted 34th one
    ASSERT_EQ(Einw_Delete_Scheme(32), 1);
    EXPECT_NE(Bytes().find(Header(33, 7, "S33")), std::string::npos);
    EXPECT_EQ(Bytes().find(Header(32, 7, "S32")), std::string::npos);

    Put("\n" + std::string("#5 \xAE") + "alt\xAF\nbody\n");
    ASSERT_EQ(Einw_Read_Scheme_Index(), 1);
    EXPECT_EQ(Einw_Scheme_At(0)->number, 5);
    EXPECT_EQ(Einw_Scheme_At(0)->version, 1);
}

// Header lines on edge input: a header is a line that begins with '#';
// LF and CR LF end lines, a lone CR ends none, the last line may lack its
// end; a header is read whole ("#number version «name»", or an old
// "#number «name»") or the index lists nothing and names the damage.
TEST_F(EinwSchemes, IndexOfHeadersOnEdgeInput) {
    struct Entry {
        int number, version;
        std::string name;
        long offset;
    };
    const std::string long_name(200, 'n');
    const struct {
        const char* what;
        std::string bytes;
        std::vector<Entry> entries;
        int damaged_line;  // 0: none
    } cases[] = {
        {"CR LF and no end after the last header", "\r\n#3 7 \xAE" "Dach\xAF\r\nbody\r\n\r\n#4 7 \xAEWand\xAF",
         {{3, 7, "Dach", 3}, {4, 7, "Wand", 24}}, 0},
        {"a long name keeps 31 characters", "#1 7 \xAE" + long_name + "\xAF\n", {{1, 7, long_name.substr(0, 31), 1}}, 0},
        {"an empty name", "#1 7 \xAE\xAF\n#2 7 \xAE" "B\xAF\n", {}, 1},
        {"a header without a number", "#2 7 \xAE" "B\xAF\n#x 7 \xAE" "A\xAF\n", {}, 2},
        {"text after the name", "#1 7 \xAE" "A\xAF\r#2 7 \xAE" "B\xAF\n", {}, 1},
        {"a name without guillemets", "#1 7 Ohne Klammern\n", {}, 1},
        {"a negative number", "#-2 7 \xAE" "A\xAF\n", {}, 1},
        {"a version beyond the newest", "#2 8 \xAE" "A\xAF\n", {}, 1},
        {"a third number", "#2 7 7 \xAE" "A\xAF\n", {}, 1},
        {"a blank '#' line", "#\n#1 7 \xAE" "A\xAF\n", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.bytes);
        ASSERT_EQ(Einw_Read_Scheme_Index(), static_cast<int>(c.entries.size()));
        Nchw_Read_Damage damage;
        EXPECT_EQ(Einw_Scheme_Index_Damage(&damage), c.damaged_line > 0 ? 1 : 0);
        EXPECT_EQ(damage.line, c.damaged_line) << damage.reason;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const Einw_Scheme_Entry* e = Einw_Scheme_At(static_cast<int>(i));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->number, c.entries[i].number);
            EXPECT_EQ(e->version, c.entries[i].version);
            EXPECT_EQ(std::string(e->name), c.entries[i].name);
            EXPECT_EQ(e->offset, c.entries[i].offset);
        }
    }
}

TEST_F(EinwSchemes, DeleteOnlyEntryKeepsLeadingBytes) {
    Put("Kopf\n" + Header(0, 7, "A") + "\nbody\n");
    ASSERT_EQ(Einw_Read_Scheme_Index(), 1);
    ASSERT_EQ(Einw_Delete_Scheme(0), 1);
    EXPECT_EQ(Bytes(), "Kopf\n");
    EXPECT_EQ(Einw_Settings.scheme_count, 0);
}

TEST_F(EinwSchemes, RenameToAnotherLengthRewritesOnlyTheHeader) {
    const std::string second = Header(1, 7, "B") + "\nzwei\n";
    Put("\n" + Header(0, 7, "A") + "\neins\n\n" + second);
    ASSERT_EQ(Einw_Read_Scheme_Index(), 2);
    ASSERT_EQ(Einw_Rename_Scheme(0, "ein viel längerer Name"_cp), 1);
    EXPECT_EQ(Bytes(), "\n" + Header(0, 7, "ein viel längerer Name"_cp) + "\neins\n\n" + second);
    EXPECT_STREQ(Einw_Scheme_At(1)->name, "B");
    EXPECT_EQ(access((dir + "/Einwirk.de#").c_str(), F_OK), -1);
}

TEST_F(EinwSchemes, FailedWriteKeepsTheOldFileAndTellsTheUser) {
    // A directory in the temporary file's place makes every write fail, also
    // for a user that directory permissions do not stop.
    const std::string old = "\n" + Header(0, 7, "A") + "\neins\n";
    Put(old);
    ASSERT_EQ(Einw_Read_Scheme_Index(), 1);
    ASSERT_EQ(mkdir((dir + "/Einwirk.de#").c_str(), 0700), 0);
    EXPECT_EQ(Einw_Save_Scheme("Neu"), 0);
    EXPECT_NE(std::string(Einw_Scheme_Error()), "");
    EXPECT_EQ(Einw_Delete_Scheme(0), 0);
    EXPECT_EQ(Einw_Rename_Scheme(0, "X"), 0);
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(Einw_Read_Scheme_Index(), 1);
}

// The scheme file as a FIFO without a writer, a link to /dev/zero or a
// directory: nothing is listed, saving refuses to replace it (and says so),
// and no read waits on it (the alarm would end a wait as a failed run).
TEST_F(EinwSchemes, ASchemeFileThatIsNoRegularFileIsNeitherReadNorReplaced) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Loadcase(1, "g", a);
    alarm(60);
    for (const char* kind : {"FIFO", "/dev/zero", "Verzeichnis"}) {
        SCOPED_TRACE(kind);
        if (std::string(kind) == "FIFO")
            ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
        else if (std::string(kind) == "/dev/zero")
            ASSERT_EQ(symlink("/dev/zero", File().c_str()), 0);
        else
            ASSERT_EQ(mkdir(File().c_str(), 0700), 0);
        EXPECT_EQ(Einw_Read_Scheme_Index(), 0);
        EXPECT_EQ(Einw_Save_Scheme("Wand EG"), 0);
        EXPECT_EQ(std::string(Einw_Scheme_Error()),
                  "Die Datei \"Einwirk.def\" kann nicht gelesen werden; es wurde nichts gespeichert."_cp);
        EXPECT_EQ(Einw_Load_Scheme(0), 0);
        struct stat st;
        ASSERT_EQ(lstat(File().c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode));
        if (S_ISDIR(st.st_mode))
            rmdir(File().c_str());
        else
            unlink(File().c_str());
    }
    alarm(0);
}

TEST_F(EinwSchemes, LoadReplacesStructureAndDropsImperfectionsNotOffered) {
    Einw_Action* a = Action(1, "Wind");
    Loadcase(1, "w", a);
    Imperfection(1, "manuell")->type = 1;
    Imperfection(2, "Eigenform")->type = 2;
    ASSERT_EQ(Einw_Save_Scheme("mit Imperfektionen"), 1);
    Einw_Free_All();
    Einw_Imperfection_Types = 1;
    ASSERT_EQ(Einw_Load_Scheme(0), 1);
    EXPECT_EQ(Einw_Action_List.count, 1);
    EXPECT_EQ(Einw_Loadcase_List.count, 1);
    ASSERT_EQ(Einw_Imperfection_List.count, 1);
    EXPECT_EQ(Einw_Imperfection_List.head->type, 1);
    EXPECT_EQ(Einw_Settings.embedded, 0);
}

TEST_F(EinwSchemes, TruncatedAndGarbledFilesDoNotCrash) {
    Einw_Action* a = Action(1, "Schnee");
    Loadcase(1, "s", a);
    ASSERT_EQ(Einw_Save_Scheme("Basis"), 1);
    const std::string good = Bytes();
    unsigned seed = 7;
    for (size_t cut = 0; cut <= good.size(); cut += 3) {
        std::string b = good.substr(0, cut);
        for (size_t k = 0; k < b.size() / 8; ++k) {
            seed = seed * 1103515245u + 12345u;
            b[(seed >> 8) % b.size()] = static_cast<char>(seed >> 16);
        }
        Put(b);
        const int n = Einw_Read_Scheme_Index();
        ASSERT_LE(n, EINW_SCHEME_MAX);
        for (int i = 0; i < n; ++i) Einw_Load_Scheme(i);
    }
}

// Every word of a stored scheme deleted in turn, and doubled in turn: a
// header word leaves the index empty with its damage named (or lists the
// same entry); a body word makes loading refuse the entry with the file,
// line and reason, the structure in memory untouched; the sound file loads.
TEST_F(EinwSchemes, EveryDeletedOrDoubledWordOfAStoredSchemeIsNoticed) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Einw_Action* q = Action(2, "Verkehr", 2, 1);
    Loadcase(1, "g", a);
    Loadcase(2, "q", q);
    Einw_Set_Group_Name(1, "Wind");
    ASSERT_EQ(Einw_Save_Scheme("Wand EG"), 1);
    const std::string stored = Bytes();
    std::vector<std::string> lines;
    {
        std::istringstream in(stored);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    ASSERT_GT(lines.size(), 8u);
    // What the structure in memory is while a damaged entry is refused.
    Clear();
    Action(7, "bleibt");

    int noticed = 0;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        std::vector<std::pair<std::size_t, std::size_t>> words;
        for (std::size_t i = line[0] == '#' ? 1 : 0; i < line.size();) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            const std::size_t b = i;
            if (line[i] == '\xAE')
                i = line.find('\xAF', i) + 1;
            else
                while (i < line.size() && line[i] != ' ') ++i;
            words.push_back({b, i});
        }
        for (const auto& [b, e] : words)
            for (const bool doubled : {false, true}) {
                const std::string edited =
                    doubled ? line.substr(0, e) + " " + line.substr(b) : line.substr(0, b) + line.substr(e);
                std::string text;
                for (std::size_t k = 0; k < lines.size(); ++k) text += (k == n ? edited : lines[k]) + "\n";
                SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + edited);
                Put(text);
                const int listed = Einw_Read_Scheme_Index();
                Nchw_Read_Damage damage;
                if (n == 1) {
                    // The header: "#0 «Wand EG»" is an old header of version 1
                    // whose body then does not read as version 1.
                    if (Einw_Scheme_Index_Damage(&damage)) {
                        EXPECT_EQ(listed, 0);
                        EXPECT_EQ(damage.line, 2);
                        ++noticed;
                        continue;
                    }
                    ASSERT_EQ(listed, 1);
                    if (Einw_Scheme_At(0)->version == 7) continue;  // "Wand EG" as before
                }
                ASSERT_EQ(listed, 1);
                EXPECT_EQ(Einw_Load_Scheme(0), 0);
                const std::string said = Einw_Scheme_Error();
                EXPECT_NE(said.find(cp437::From_Utf8(File())), std::string::npos) << said;
                EXPECT_NE(said.find(", Zeile "), std::string::npos) << said;
                ASSERT_EQ(Einw_Action_List.count, 1);
                EXPECT_EQ(Einw_Action_List.head->number, 7);
                ++noticed;
            }
    }
    EXPECT_GT(noticed, 60);
    Put(stored);
    ASSERT_EQ(Einw_Read_Scheme_Index(), 1);
    ASSERT_EQ(Einw_Load_Scheme(0), 1);
    EXPECT_EQ(Einw_Action_List.count, 2);
    EXPECT_EQ(Einw_Loadcase_List.count, 2);
}

}  // namespace
