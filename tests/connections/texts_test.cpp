// Error and hint texts: which codes have a text in which wording, chosen
// texts in full, the fallback for codes without text, the German-annex-only
// increases, the written symbols and the Windows-1252 form.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "connection_fixture.h"
#include "connections/vm_texts.h"
#include "kit/notation.h"
#include "platform/cp437.h"

namespace {

std::set<int> Range(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> s;
    for (auto [lo, hi] : ranges)
        for (int v = lo; v <= hi; ++v) s.insert(v);
    return s;
}

std::string Fallback(int code) { return "unbekannter Fehler (Code " + std::to_string(code) + ")"; }

// Codes with a text, per table and wording.
// (5 and 84..88 have texts since the codes the program sets all have one;
// the DIN wording of 45, 47, 48, 59, 60, 64, 65 and 157..159 likewise.)
const std::set<int> Error_En = Range({{1, 23}, {25, 132}, {134, 167}, {1000, 1019}});
const std::set<int> Error_Din =
    Range({{1, 12}, {14, 16}, {18, 29}, {31, 41}, {44, 51}, {53, 55}, {57, 60}, {63, 79},
           {81, 88}, {90, 102}, {104, 115}, {119, 119}, {122, 126}, {128, 132}, {157, 167}});
const std::set<int> Hint_En = Range({{6, 6}, {11, 11}, {14, 16}, {23, 23}, {44, 45}, {84, 88}, {90, 109},
                                     {116, 121}, {124, 124}, {134, 159}, {1000, 1022}});
const std::set<int> Hint_Din =
    Range({{6, 6}, {11, 11}, {14, 16}, {23, 23}, {84, 88}, {90, 97}, {99, 100}, {102, 109}, {116, 121},
           {124, 124}, {134, 136}, {153, 159}, {1000, 1003}, {1005, 1013}, {1015, 1022}});

class Texts : public Rule_Set {
protected:
    void Use(bool en) { en ? Use_En(1) : Use_Din(); }
};

TEST_F(Texts, Code_Zero_Gives_Null_In_Both_Wordings) {
    for (bool en : {false, true}) {
        Use(en);
        EXPECT_EQ(Vm_Get_Error_Text(0), nullptr);
        EXPECT_EQ(Vm_Get_Hint_Text(0), nullptr);
        EXPECT_EQ(Vm_Get_Hint_Text_Ansi(0), nullptr);
    }
}

// Every code from -5 to 1100: a text exactly where the tables have one, the
// fallback everywhere else, whatever was looked up before.
TEST_F(Texts, Every_Code_In_Both_Wordings_Has_Its_Text_Or_The_Fallback) {
    struct Table {
        const char* name;
        const char* (*get)(int);
        bool en;
        const std::set<int>* codes;
    };
    const Table tables[] = {{"error EN", Vm_Get_Error_Text, true, &Error_En},
                            {"error DIN", Vm_Get_Error_Text, false, &Error_Din},
                            {"hint EN", Vm_Get_Hint_Text, true, &Hint_En},
                            {"hint DIN", Vm_Get_Hint_Text, false, &Hint_Din}};
    for (const Table& t : tables) {
        Use(t.en);
        for (int code = -5; code <= 1100; ++code) {
            if (code == 0) continue;
            const char* text = t.get(code);
            ASSERT_NE(text, nullptr) << t.name << " " << code;
            std::string s = text;
            if (t.codes->count(code)) {
                EXPECT_NE(s, Fallback(code)) << t.name << " " << code;
                EXPECT_FALSE(s.empty()) << t.name << " " << code;
                EXPECT_LT(s.size(), 400u) << t.name << " " << code;
                // Symbols are written into the text; no format directive is left.
                EXPECT_EQ(s.find("%s"), std::string::npos) << t.name << " " << code;
                EXPECT_EQ(s.find("%%"), std::string::npos) << t.name << " " << code;
            } else {
                EXPECT_EQ(s, Fallback(code)) << t.name << " " << code;
            }
        }
    }
}

TEST_F(Texts, Chosen_Texts_In_Full) {
    struct Case {
        bool hint;
        bool en;
        int code;
        const char* expected;  // UTF-8 as the screen shows it
    };
    const Case cases[] = {
        {false, false, 14, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (218)"},
        {false, true, 14, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"},
        {false, false, 24, "Mindestholzdicke (24mm) des Mittenholz unterschritten, gem. DIN 1052, 7.2.3(1)"},
        {false, true, 23, "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten "},
        {false, false, 23, "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten "},
        {false, true, 57,
         "gemäß ETA-11/0190, 4.2 dürfen Schrauben Ø ≥ 8 mm nur in die Holzarten Fichte, Tanne "
         "oder Kiefer eingeschraubt werden"},
        {false, false, 57,
         "gemäß Z-9.1-614, 1.2 dürfen Schrauben Ø ≥ 8 mm ohne Vorbohren nur in die Holzarten "
         "Fichte, Tanne oder Kiefer eingeschraubt werden"},
        {false, true, 60, "Schrauben mit d≤4 dürfen nur in NKL 1 verwendet werden (ETA-11/0190, 1.2)"},
        {false, true, 128, "Der charakteristische Wert des Ausziehparameters fax,k muss >= 50E-6 ρρ sein "},
        {false, true, 1010, "Abminderung von Rax auf 70% gemäß 8.4.5(5) "},
        {false, true, 1002,
         "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der "
         "Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil ΔRk erhöht werden "},
        {true, false, 1003,
         "Bei Verbindungen mit Passbolzen darf der charakteristische Wert der Tragfähigkeit Rk "
         "infolge des Einhängeeffektes um einen Anteil ΔRk erhöht werden "},
        {true, false, 1001,
         "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der "
         "Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der "
         "charakteristische Wert der Tragfähigkeit Rk nach Gl. (226) um einen Anteil ΔRk erhöht werden "},
        {true, true, 1001,
         "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der "
         "Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der "
         "charakteristische Wert der Tragfähigkeit Fv,Rk nach NAD 8.3.1.3 (NA.9) um einen Anteil "
         "ΔFv,Rk erhöht werden "},
        {true, true, 105, "Verbindungsmittel ist zu kurz oder Seitenholz zu dick"},
        {true, false, 105, "Nägel zu kurz oder Seitenholz ist zu dick"},
        {true, false, 97, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt"},
        {true, true, 97, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "},
        {true, false, 157, "Rk nicht ermittelbar "},
        {true, true, 1022, "Der charakteristische Wert des Ausziehparameters fhead,k muss >= 100E-6 ρρ sein "},
        {false, true, 160,
         "Teilsicherheitsbeiwerte für Aluminium fehlen: Verbindungen mit Aluminiumblech können "
         "nicht nachgewiesen werden"},
        {false, false, 160,
         "Teilsicherheitsbeiwerte für Aluminium fehlen: Verbindungen mit Aluminiumblech können "
         "nicht nachgewiesen werden"},
    };
    for (const Case& c : cases) {
        Use(c.en);
        const char* text = c.hint ? Vm_Get_Hint_Text(c.code) : Vm_Get_Error_Text(c.code);
        EXPECT_EQ(Shown(text), c.expected) << (c.hint ? "hint " : "error ") << c.code << (c.en ? " EN" : " DIN");
    }
}

TEST_F(Texts, Symbols_Are_The_Bytes_The_Fonts_Draw) {
    Use_En(1);
    std::string t = Vm_Get_Hint_Text(1006);
    EXPECT_NE(t.find("mit \x8C \xF2 8 mm"), std::string::npos);
    t = Vm_Get_Hint_Text(1000);
    EXPECT_NE(t.find("Anteil \xA3" "Fv,Rk"), std::string::npos);
    t = Vm_Get_Error_Text(128);
    EXPECT_NE(t.find("50E-6 \xCB\xCB sein"), std::string::npos);
}

TEST_F(Texts, German_Annex_Increases_Are_Blank_Under_Recommended_Values) {
    for (int code : {1000, 1001}) {
        Use_En(0);
        EXPECT_STREQ(Vm_Get_Hint_Text(code), " ") << code;
        EXPECT_STREQ(Vm_Get_Error_Text(code), " ") << code;
        EXPECT_STREQ(Vm_Get_Hint_Text_Ansi(code), " ") << code;
        Use_En(1);
        EXPECT_GT(std::strlen(Vm_Get_Hint_Text(code)), 100u) << code;
        EXPECT_GT(std::strlen(Vm_Get_Error_Text(code)), 100u) << code;
        Use_Din();
        EXPECT_NE(Shown(Vm_Get_Hint_Text(code)).find("um einen Anteil ΔRk"), std::string::npos) << code;
        EXPECT_EQ(Vm_Get_Error_Text(code), Fallback(code)) << code;
    }
}

TEST_F(Texts, A_Code_Without_Text_Never_Repeats_The_Previous_Text) {
    Use_En();
    ASSERT_EQ(Shown(Vm_Get_Error_Text(14)), "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19)");
    EXPECT_EQ(Vm_Get_Error_Text(24), Fallback(24));
    Use_Din();
    Vm_Get_Error_Text(14);
    EXPECT_EQ(Vm_Get_Error_Text(13), Fallback(13));
    Vm_Get_Hint_Text(1002);
    EXPECT_EQ(Vm_Get_Hint_Text(98), Fallback(98));
    EXPECT_EQ(Vm_Get_Hint_Text(-7), Fallback(-7));
    EXPECT_EQ(Vm_Get_Error_Text(2147483647), Fallback(2147483647));
}

TEST_F(Texts, The_Wording_Follows_The_Annex_At_Each_Call) {
    Use_En();
    std::string en = Vm_Get_Hint_Text(14);
    Use_Din();
    std::string din = Vm_Get_Hint_Text(14);
    EXPECT_NE(en.find("8.3.1.2(7), Gl. (8.19)"), std::string::npos);
    EXPECT_NE(din.find("12.5.2(13), Gl. (218)"), std::string::npos);
}

TEST_F(Texts, Plain_Misspellings_Are_Corrected) {
    const char* wrong[] = {"mässen", "fär ", "Hholz", "Ermittling", "charaktistische", "genung",
                           "Mindesteblech", "Scheibdübel", "NägelVerbindungsmittel", " TA-11",
                           "ETA-11/019,", "KN/m", "  "};
    for (bool en : {false, true}) {
        Use(en);
        for (int code = 1; code <= 1022; ++code) {
            for (bool hint : {false, true}) {
                std::string s = Shown(hint ? Vm_Get_Hint_Text(code) : Vm_Get_Error_Text(code));
                for (const char* w : wrong)
                    EXPECT_EQ(s.find(w), std::string::npos)
                        << (hint ? "hint " : "error ") << code << " has \"" << w << "\"";
            }
        }
    }
    Use_En();
    EXPECT_EQ(Shown(Vm_Get_Error_Text(17)), "Holz zu dünn, Spaltgefahr gem. Gl. (8.19)");
    EXPECT_EQ(Shown(Vm_Get_Error_Text(122)), "Seitenholz 1 nicht hoch genug ");
    EXPECT_NE(Shown(Vm_Get_Error_Text(34)).find("müssen bei Holzwerkstoffen"), std::string::npos);
}

// Windows-1252 bytes of a UTF-8 text that has only Latin-1 characters.
std::string Latin1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) { out += static_cast<char>(b); continue; }
        unsigned c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        out += static_cast<char>(c);
    }
    return out;
}

TEST_F(Texts, Ansi_Hint_1006_In_Both_Wordings) {
    const std::string expected = Latin1(
        "gemäß ETA-11/0190, 4.2 dürfen Schrauben mit d>= 8 mm ohne Vorbohren nur in die "
        "Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ");
    for (bool en : {false, true}) {
        Use(en);
        EXPECT_EQ(std::string(Vm_Get_Hint_Text_Ansi(1006)), expected) << en;
    }
    Use_En();
    EXPECT_NE(std::string(Vm_Get_Hint_Text_Ansi(1020)).find("Schrauben mit d>= 8 mm"), std::string::npos);
}

TEST_F(Texts, Ansi_Umlauts_Increases_And_Fallback) {
    Use_Din();
    EXPECT_EQ(std::string(Vm_Get_Hint_Text_Ansi(96)),
              Latin1("Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!"));
    EXPECT_NE(std::string(Vm_Get_Hint_Text_Ansi(1003)).find("um einen Anteil dRk erh\xF6ht"),
              std::string::npos);
    EXPECT_EQ(std::string(Vm_Get_Hint_Text_Ansi(98)), Fallback(98));
    Use_En(1);
    EXPECT_NE(std::string(Vm_Get_Hint_Text_Ansi(1000)).find("um einen Anteil dFv,Rk erh\xF6ht"),
              std::string::npos);
    EXPECT_NE(std::string(Vm_Get_Hint_Text_Ansi(1022)).find("100E-6 \xCB\xCB sein"), std::string::npos);
    // Its own buffer: the code page 437 text stays as it was.
    const char* cp = Vm_Get_Hint_Text(96);
    Vm_Get_Hint_Text_Ansi(11);
    EXPECT_EQ(Shown(cp), "Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!");
}

// Every hint in both wordings: the Windows-1252 form is the screen text with
// the symbols written out, and holds no code page 437 umlaut byte.
TEST_F(Texts, Ansi_Form_Of_Every_Hint_Matches_Its_Text) {
    for (bool en : {false, true}) {
        Use(en);
        for (int code = 1; code <= 1022; ++code) {
            std::string shown = Shown(Vm_Get_Hint_Text(code));
            for (auto [from, to] : {std::pair<std::string, std::string>{"Ø ≥", "d>="}, {"Δ", "d"}}) {
                for (std::size_t p; (p = shown.find(from)) != std::string::npos;)
                    shown.replace(p, from.size(), to);
            }
            for (std::size_t p; (p = shown.find("ρ")) != std::string::npos;) shown.replace(p, 2, "\xC3\x8B");
            EXPECT_EQ(std::string(Vm_Get_Hint_Text_Ansi(code)), Latin1(shown)) << code << " en " << en;
        }
    }
}

TEST(Ansi_Conversion, Table_Of_Bytes_And_Bounds) {
    char out[64];
    struct Case {
        const char* cp437;
        const char* ansi;
    };
    const Case cases[] = {
        {"äöüßÄÖÜ"_cp, "\xE4\xF6\xFC\xDF\xC4\xD6\xDC"},
        {"Ø ≥ 8"_cp, "d>= 8"},
        {"a ≤ b, Ø12"_cp, "a <= b, d12"},
        {"ΔRk"_cp, "dRk"},
        {"²³°µ½"_cp, "\xB2\xB3\xB0\xB5\xBD"},
        {"ƒ"_cp, "\x83"},
        {"╔═╗"_cp, "???"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Vm_Cp437_To_Ansi(c.cp437, out, sizeof out), c.ansi) << Shown(c.cp437);
    // A replacement that does not fit is left out whole; the text ends terminated.
    EXPECT_STREQ(Vm_Cp437_To_Ansi("ab≥"_cp, out, 4), "ab");
    EXPECT_STREQ(Vm_Cp437_To_Ansi("abc"_cp, out, 1), "");
    EXPECT_STREQ(Vm_Cp437_To_Ansi(nullptr, out, sizeof out), "");
    EXPECT_EQ(Vm_Cp437_To_Ansi("x", nullptr, 10), nullptr);
}

// Numbers in the texts have the decimal point the fields show, in every
// code of both tables, both wordings and the Windows-1252 form; a comma
// stays only in a subscript ("fax,k").
TEST_F(Texts, Every_Text_Writes_Numbers_With_The_Decimal_Point) {
    for (bool en : {false, true}) {
        Use(en);
        for (int code = -5; code <= 1100; ++code)
            for (const char* (*get)(int) : {Vm_Get_Error_Text, Vm_Get_Hint_Text, Vm_Get_Hint_Text_Ansi}) {
                const char* text = get(code);
                if (text) {
                    EXPECT_EQ(Kit_Decimal_Comma_At(text), std::string::npos) << (en ? "EN " : "DIN ") << code << ": " << text;
                }
            }
    }
    Use(true);
    EXPECT_EQ(cp437::To_Utf8(Vm_Get_Error_Text(1)), "Klammerdurchmesser muss >= 1.5 und <= 2 mm sein");
    EXPECT_EQ(cp437::To_Utf8(Vm_Get_Error_Text(131)),
              "Der charakteristische Wert des Ausziehparameters fax,k muss >= 4.5 sein ");
}

}  // namespace
