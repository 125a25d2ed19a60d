// Draws the pictures of the annex editor pages into a directory (normally
// data/NAD) with the program's own fonts, headless:
//   gen_editor_pictures <directory>
// The tables of the EN 1990 page (NAD-Kbws.bmp and the seven bridge
// pictures), the formula pictures of the EN 1992 page (NAD_Func*.bmp) and
// the picture strip of the EN 1995 page (EC5VumboNads.bmp). Their rows and
// columns line up with the number fields that the editors lay over them; the
// factor values are left to those fields. Exit status 0 when every picture
// was written, 1 otherwise.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"
#include "support/atomfile.h"

namespace {

constexpr int kBold = FONT_FLAG_BOLD | FONT_STANDARD;

int Black = 0, Grey = 0, Band = 0;

// Text with a small markup: "_{...}" a subscript, "^{...}" a superscript.
// Returns the x after it.
int Text(int x, int y, const std::string& utf8, int font = FONT_STANDARD) {
    const std::string text = cp437::From_Utf8(utf8);
    pxFgc(Black);
    std::size_t i = 0;
    while (i < text.size()) {
        int f = font, dy = 0;
        std::size_t end;
        if ((text[i] == '_' || text[i] == '^') && i + 1 < text.size() && text[i + 1] == '{') {
            dy = text[i] == '_' ? 3 : -5;
            f = FONT_SMALL;
            i += 2;
            end = text.find('}', i);
            if (end == std::string::npos) end = text.size();
        } else {
            end = i;
            while (end < text.size() && !((text[end] == '_' || text[end] == '^') && end + 1 < text.size() &&
                                          text[end + 1] == '{'))
                ++end;
        }
        const std::string part = text.substr(i, end - i);
        Set_RFont(f);
        pxText(x, y + dy, part.c_str(), -1);
        int x1, y1, x2, y2;
        pxQTxX(part.c_str(), -1, &x1, &y1, &x2, &y2);
        x += x2;
        i = end < text.size() && dy != 0 ? end + 1 : end;
    }
    return x;
}

void Rule(int x1, int x2, int y, int colour) {
    pxFgc(colour);
    pxLine(x1, y, x2, y);
}

void Fill(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

// The screen's rectangle as a 24-bit picture, written under a temporary
// name and renamed over the old file.
bool Save(const std::string& path, int width, int height) {
    const int row = (3 * width + 3) / 4 * 4;
    std::vector<unsigned char> data(54 + static_cast<std::size_t>(row) * height, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) data[at + k] = static_cast<unsigned char>(v >> (8 * k));
    };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, static_cast<std::uint32_t>(data.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    data[26] = 1;
    data[28] = 24;
    put32(34, static_cast<std::uint32_t>(row * height));
    for (int y = 0; y < height; ++y) {
        unsigned char* out = &data[54 + static_cast<std::size_t>(row) * (height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = Wt_Palette_Rgb(Wt_Pixel(x, y));
            out[3 * x] = static_cast<unsigned char>(rgb & 0xFF);
            out[3 * x + 1] = static_cast<unsigned char>((rgb >> 8) & 0xFF);
            out[3 * x + 2] = static_cast<unsigned char>((rgb >> 16) & 0xFF);
        }
    }
    FILE* file = Atomic_Open(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    if (Atomic_Commit(file, path, written) != ATOMIC_DONE) return false;
    std::printf("%s\n", path.c_str());
    return true;
}

void Ground(int width, int height, int r, int g, int b) { Fill(0, 0, width - 1, height - 1, Nearest_RGB_Color(r, g, b)); }

// ---- EN 1990 ----------------------------------------------------------------------

const char* const kBuildingRows[7] = {"ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
                                      "Zwang", "Vorspannung", "außergewöhnliche Einwirkungen", "Erdbeben"};

// A factor table: title, column heads γ_sup and γ_inf over x 262 and 321,
// a row label at each y given; "-" where a row has no field.
void Gamma_Table(int top, const char* title, const std::vector<std::pair<int, std::string>>& rows,
                 const std::vector<int>& without_field = {}) {
    Fill(4, top - 16, 378, top + 4, Band);
    Text(10, top, title, kBold);
    Text(10, top + 28, "Einwirkung", FONT_SMALL);
    Text(266, top + 28, "γ_{sup}");
    Text(325, top + 28, "γ_{inf}");
    Rule(4, 378, top + 33, Black);
    for (const auto& [y, label] : rows) {
        Text(10, y, label, FONT_SMALL);
        Rule(4, 378, y + 7, Grey);
    }
    for (int y : without_field) {
        Text(276, y, "-");
        Text(335, y, "-");
    }
}

bool Building(const std::string& dir) {
    const int w = 520, h = 1501, oy = 30;
    Ground(w, h, 255, 255, 255);
    Text(10, 18, "Teilsicherheitsbeiwerte γ_{F} der Einwirkungen (Hochbau)", kBold);
    const char* titles[4] = {"Ständige und vorübergehende Bemessungssituation", "Außergewöhnliche Bemessungssituation",
                             "Erdbebenbemessungssituation", "Gebrauchstauglichkeit und Ermüdung"};
    const int first[4] = {124, 369, 613, 861};
    const int count[4] = {5, 6, 7, 5};
    for (int s = 0; s < 4; ++s) {
        std::vector<std::pair<int, std::string>> rows;
        for (int r = 0; r < count[s]; ++r) rows.push_back({first[s] + 22 * r - oy, kBuildingRows[r]});
        std::vector<int> without;
        if (s == 2) {
            without.push_back(first[s] + 22 * 5 - oy);
        }
        Gamma_Table(first[s] - oy - 50, titles[s], rows, without);
    }
    // Combination factors: a free row after the third and the sixth category.
    const char* categories[12][2] = {{"Wohn-, Büroräume", "A, B"},
                                     {"Versammlungs-, Verkaufsräume", "C, D"},
                                     {"Lagerräume", "E"},
                                     {"Fahrzeuge bis 30 kN", "F"},
                                     {"Fahrzeuge bis 160 kN", "G"},
                                     {"Dächer", "H"},
                                     {"Schnee/Eis bis 1000 m ü.NN", ""},
                                     {"Schnee/Eis über 1000 m ü.NN", ""},
                                     {"Wind", ""},
                                     {"Temperatur", ""},
                                     {"Baugrundsetzungen", ""},
                                     {"sonstige Einwirkungen", ""}};
    const int top = 1113 - oy - 50;
    Fill(4, top - 16, 430, top + 4, Band);
    Text(10, top, "Kombinationsbeiwerte ψ (Hochbau)", kBold);
    Text(10, top + 28, "Einwirkung", FONT_SMALL);
    Text(180, top + 28, "Kat.", FONT_SMALL);
    Text(235, top + 28, "ψ_{0}");
    Text(285, top + 28, "ψ_{1}");
    Text(335, top + 28, "ψ_{2}");
    Text(385, top + 28, "ψ_{2,E}");
    Rule(4, 430, top + 33, Black);
    for (int k = 0; k < 12; ++k) {
        const int y = 1113 + 22 * (k + (k >= 3) + (k >= 6)) - oy;
        Text(10, y, categories[k][0], FONT_SMALL);
        Text(184, y, categories[k][1], FONT_SMALL);
        Rule(4, 430, y + 7, Grey);
    }
    Text(10, 1399 - oy + 40, "ψ_{2,E}: ψ_{2} in der Erdbebenbemessungssituation", FONT_SMALL);
    return Save(dir + RWB_PATH_SEP + "NAD-Kbws.bmp", w, h);
}

const char* const kBridgeRows[15] = {"ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear",
                                     "Vorspannung lokal", "Setzung linear", "Setzung nichtlinear", "Straßenverkehr",
                                     "Fußgängerverkehr", "Schienenverkehr Lastgruppe 11 bis 31",
                                     "Schienenverkehr Lastgr. 16, 17, SW/2", "veränderliche Lasten", "",
                                     "Temperatur", "außergewöhnliche Einwirkungen", "Erdbeben"};

bool Bridge_Gamma(const std::string& dir, const char* file, const char* title, int height, int extra_row) {
    const int w = 382;
    Ground(w, height, 255, 255, 255);
    Text(10, 18, "Teilsicherheitsbeiwerte γ_{F} (Brückenbau)", kBold);
    std::vector<std::pair<int, std::string>> rows;
    for (int r = 0; r <= 10; ++r) rows.push_back({94 + 22 * r, kBridgeRows[r]});
    rows.push_back({358, kBridgeRows[12]});
    if (extra_row) rows.push_back({380, kBridgeRows[extra_row]});
    Gamma_Table(44, title, rows);
    return Save(dir + RWB_PATH_SEP + file, w, height);
}

void Psi_Heads(int top, const char* title) {
    Fill(4, top - 16, 378, top + 4, Band);
    Text(10, top, title, kBold);
    Text(10, top + 31, "Einwirkung", FONT_SMALL);
    Text(235, top + 31, "ψ_{0}");
    Text(285, top + 31, "ψ_{1}");
    Text(335, top + 31, "ψ_{2}");
    Rule(4, 378, top + 36, Black);
}

bool Road(const std::string& dir) {
    const char* rows[14] = {"gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung",
                            "gr1b (Einzelachse)", "gr2 (Horizontalkräfte)", "gr3 (Gehwegbelastung)",
                            "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)",
                            "Wind ständige Bemessungssituation", "Temperatur", "Baugrundsetzungen",
                            "Temperaturlasten", "Schneelasten (Bauzeit)", "Lasten aus Bauausführung"};
    Ground(382, 401, 255, 255, 255);
    Psi_Heads(22, "Kombinationsbeiwerte ψ Straßenbrücken");
    for (int r = 0; r < 14; ++r) {
        Text(10, 75 + 22 * r, rows[r], FONT_SMALL);
        Rule(4, 378, 82 + 22 * r, Grey);
    }
    return Save(dir + RWB_PATH_SEP + "NAD_bridge_str_psi.bmp", 382, 401);
}

bool Foot(const std::string& dir) {
    const char* rows[7] = {"gr1", "Q_{fwk}", "gr2", "F_{wk}", "T_{k}", "Q_{Sn,k}", "Q_{c}"};
    Ground(382, 242, 255, 255, 255);
    Psi_Heads(22, "Kombinationsbeiwerte ψ Fußgängerbrücken");
    for (int r = 0; r < 7; ++r) {
        Text(10, 75 + 22 * r, rows[r]);
        Rule(4, 378, 82 + 22 * r, Grey);
    }
    return Save(dir + RWB_PATH_SEP + "NAD_bridge_fuss_psi.bmp", 382, 242);
}

bool Rail(const std::string& dir) {
    const char* rows[31] = {"LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß",
                            "Lasten auf Dienstwege", "Betriebslastenzug", "Horizontaler Erddruck infolge",
                            "Aerodynamische Einwirkungen", "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)",
                            "gr13 (Bremsen/Anfahren)", "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)",
                            "gr16 (SW/2)", "gr17 (SW/2)", "gr21 (LM 71 + SW/0)", "gr22 (LM 71 + SW/0)",
                            "gr23 (Bremsen/Anfahren)", "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)",
                            "gr27 (SW/2)", "gr31 (LM 71 + SW/0)", "Aerodynamische Einwirkungen",
                            "Allgemeine Lasten aus Instandhaltung", "F_{wk}", "F_{W}^{**}", "T_{k}",
                            "Q_{Sn,k} (Bauausführung)", "Q_{c}"};
    const int h = 865;
    Ground(382, h, 255, 255, 255);
    Psi_Heads(22, "Kombinationsbeiwerte ψ Eisenbahnbrücken");
    for (int r = 0; r < 31; ++r) {
        const int y = r <= 8 ? 75 + 22 * r : 291 + 22 * (r - 9);
        Text(10, y, rows[r], r >= 26 ? FONT_STANDARD : FONT_SMALL);
        if (r == 0 || r == 1 || r == 8) Text(291, y, "a");
        Rule(4, 378, y + 7, Grey);
    }
    Text(10, 251 + 11, "Überschreitung der Verkehrslasten", FONT_SMALL);
    Fill(4, 772, 378, 789, Band);
    Text(10, 785, "Faktor a (Anzahl der belasteten Gleise)", kBold);
    const char* tracks[3] = {"wenn nur 1 Gleis belastet wird", "wenn 2 Gleise gleichzeitig belastet werden",
                             "wenn 3 oder mehrere Gleise gleichzeitig"};
    for (int t = 0; t < 3; ++t) {
        Text(10, 805 + 22 * t, tracks[t], FONT_SMALL);
        Text(262, 805 + 22 * t, "a =");
        Rule(4, 378, 812 + 22 * t, Grey);
    }
    return Save(dir + RWB_PATH_SEP + "NAD_bridge_bahn_psi.bmp", 382, h);
}

// ---- EN 1992 formulas ------------------------------------------------------------

bool Formula(const std::string& dir, const char* file, const char* fixed, const char* function) {
    const int w = 177, h = 39;
    Ground(w, h, 255, 255, 255);
    Text(4, 14, fixed, FONT_SMALL);
    Text(4, 32, function, FONT_SMALL);
    Rule(0, w - 1, 20, Grey);
    return Save(dir + RWB_PATH_SEP + file, w, h);
}

bool Formulas(const std::string& dir) {
    struct F {
        const char* file;
        const char* fixed;
        const char* function;
    } list[] = {
        {"NAD_Func1.bmp", "fester Beiwert k", "k = x (0.6 + 0.0014/ε_{cu2})"},
        {"NAD_Func2a.bmp", "ν_{min} fest", "ν_{min} = x/γ_{c} k^{3/2} f_{ck}^{1/2}"},
        {"NAD_Func2b.bmp", "ν fest", "ν = x (1 - f_{ck}/250)"},
        {"NAD_Func2c.bmp", "ν_{l,min} fest", "ν_{l,min} = x/γ_{c} k^{3/2} f_{lck}^{1/2}"},
        {"NAD_Func2d.bmp", "ν_{l} = Wert η_{1}", "ν_{l} = x (1 - f_{lck}/250)"},
        {"NAD_Func3a.bmp", "A_{s,min} = Wert A_{c}", "A_{s,min} = x N_{Ed}/f_{yd}"},
        {"NAD_Func3b.bmp", "A_{s,vmin} = Wert A_{c}", "A_{s,vmin} = x A_{c}"},
        {"NAD_Func4.bmp", "λ_{c} = Grenzwert", "λ_{c} = λ_{c,u} + x (λ_{c,o} - λ_{c,u})"},
        {"NAD_Func5.bmp", "A_{s,min} = Wert b_{t} d", "A_{s,min} = x f_{ctm}/f_{yk} b_{t} d"},
        {"NAD_Func6.bmp", "ρ_{w,min} fest", "ρ_{w,min} = x √f_{ck}/f_{yk}"},
        {"NAD_Func7a.bmp", "ν_{1} fest", "ν_{1} = x (1 - f_{ck}/250)"},
        {"NAD_Func7b.bmp", "ν_{1l} = Wert η_{1}", "ν_{1l} = x (1 - f_{lck}/250)"},
        {"NAD_Func8.bmp", "λ_{lim} fest", "λ_{lim} = x/√n"},
    };
    bool ok = true;
    for (const F& f : list) ok = Formula(dir, f.file, f.fixed, f.function) && ok;
    return ok;
}

// ---- EN 1995 strip -----------------------------------------------------------------

bool Ec5_Strip(const std::string& dir) {
    const int w = 376, h = 1050;
    Ground(w, h, 255, 251, 240);
    const int white = Nearest_RGB_Color(255, 255, 255);
    auto box = [&](int top, int bottom, int width) {
        Fill(0, top + 1, width - 1, bottom - 2, white);
        pxFgc(Grey);
        pxLine(0, top + 1, width - 1, top + 1);
        pxLine(0, bottom - 2, width - 1, bottom - 2);
        pxLine(0, top + 1, 0, bottom - 2);
        pxLine(width - 1, top + 1, width - 1, bottom - 2);
    };
    // 1: k_mod, fields at x 78, 132, 186 and y 51 + 18 k.
    box(0, 128, 368);
    Text(6, 16, "Nutzungsklasse", FONT_SMALL);
    for (int s = 0; s < 3; ++s) Text(90 + 54 * s, 32, std::to_string(s + 1));
    const char* durations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    for (int k = 0; k < 5; ++k) {
        Text(6, 51 + 18 * k, durations[k], FONT_SMALL);
        Rule(2, 240, 56 + 18 * k, Grey);
    }
    Text(250, 51, "Vollholz, BSH,", FONT_SMALL);
    Text(250, 63, "LVL, Sperrholz", FONT_SMALL);
    // 2: NA.1 (b), the check box at (22, 13).
    box(142, 237, 368);
    Text(30, 142 + 13, "k_{mod} für Wind als Mittelwert", FONT_SMALL);
    Text(10, 142 + 38, "Wind, dessen Klasse der Lasteinwirkungsdauer", FONT_SMALL);
    Text(10, 142 + 52, "selbsttätig gewählt wird, erhält den Mittelwert", FONT_SMALL);
    Text(10, 142 + 66, "der k_{mod} von \"kurz\" und \"sehr kurz\".", FONT_SMALL);
    // 3: k_def, fields at x 76, 130, 184 and y 52.
    box(244, 304, 368);
    Text(6, 244 + 16, "Nutzungsklasse", FONT_SMALL);
    for (int s = 0; s < 3; ++s) Text(88 + 54 * s, 244 + 32, std::to_string(s + 1));
    Text(6, 244 + 52, "k_{def}");
    Text(250, 244 + 52, "Vollholz, BSH", FONT_SMALL);
    // 4: deflection limits, fields at x 90, 154 and y 55, 76, 97.
    box(310, 415, 368);
    Text(80, 310 + 20, "Einfeldträger", FONT_SMALL);
    Text(150, 310 + 20, "Kragträger", FONT_SMALL);
    const char* limits[3] = {"w_{inst}", "w_{fin}", "w_{net,fin}"};
    for (int r = 0; r < 3; ++r) {
        Text(6, 310 + 55 + 21 * r, limits[r]);
        Text(72, 310 + 55 + 21 * r, "l /");
        Text(136, 310 + 55 + 21 * r, "l /");
        Rule(2, 240, 310 + 61 + 21 * r, Grey);
    }
    // 5: partial factors, fields at x 185 and y 36, 58, 112.
    box(418, 537, 368);
    Text(6, 418 + 16, "Grundkombinationen", FONT_SMALL);
    Text(188, 418 + 16, "γ_{M}");
    Text(6, 418 + 36, "Vollholz", FONT_SMALL);
    Text(6, 418 + 58, "Brettschichtholz", FONT_SMALL);
    Text(6, 418 + 80, "weitere Baustoffe: siehe Tab. 2.3", FONT_SMALL);
    Text(6, 418 + 112, "Außergewöhnliche Kombinationen", FONT_SMALL);
    // 6: crack factor, radio buttons at (98, 63) and (98, 106), fields at
    // x 171 and y 62, 80.
    box(540, 697, 376);
    Text(6, 540 + 16, "Rissfaktor k_{cr} für den Schubnachweis (6.1.7(2))", FONT_SMALL);
    Text(6, 540 + 40, "eigene Werte:", FONT_SMALL);
    Text(112, 540 + 62, "k_{cr} =");
    Text(215, 540 + 62, "Voll- und Brettschichtholz", FONT_SMALL);
    Text(112, 540 + 80, "k_{cr} =");
    Text(215, 540 + 80, "Andere", FONT_SMALL);
    Text(6, 540 + 106, "NA-DE:", FONT_SMALL);
    Text(112, 540 + 106, "k_{cr} = 2.0/f_{v,k} (Vollholz)", FONT_SMALL);
    Text(112, 540 + 120, "k_{cr} = 2.5/f_{v,k} (Brettschichtholz)", FONT_SMALL);
    Text(112, 540 + 134, "k_{cr} = 1.0 (andere Baustoffe)", FONT_SMALL);
    // 7: third serviceability check, radio buttons at (144, 84) and (144, 105).
    box(700, 829, 376);
    Text(6, 700 + 16, "Dritter Teilnachweis w_{net,fin} (7.2)", FONT_SMALL);
    Text(6, 700 + 40, "w_{net,fin} = w_{inst} + w_{creep} - w_{c}", FONT_SMALL);
    Text(6, 700 + 84, "w_{inst} aus", FONT_SMALL);
    Text(150, 700 + 84, "charakteristischer Kombination", FONT_SMALL);
    Text(150, 700 + 105, "quasi-ständiger Kombination", FONT_SMALL);
    // 8: fire, field at x 184 and y 35.
    box(832, 928, 376);
    Text(6, 832 + 16, "Brandfall (DIN EN 1995-1-2, 2.3)", FONT_SMALL);
    Text(6, 832 + 35, "γ_{M,fi}");
    Text(250, 832 + 35, "Bemessung im Brandfall", FONT_SMALL);
    // 9: torsion, fields at x 274 and y 80, 98.
    box(940, 1049, 376);
    Text(6, 940 + 18, "Torsion: k_{shape} (6.1.8)", FONT_SMALL);
    Text(6, 940 + 40, "k_{shape} = min { 1 + a h/b ; k_{max} }", FONT_SMALL);
    Text(6, 940 + 80, "Steigung a (Rechteckquerschnitt)", FONT_SMALL);
    Text(6, 940 + 98, "Höchstwert k_{max}", FONT_SMALL);
    return Save(dir + RWB_PATH_SEP + "EC5VumboNads.bmp", w, h);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: gen_editor_pictures <Verzeichnis>\n");
        return 1;
    }
    setenv("WT_PRESENTER", "headless", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("WT_SCREEN", "1024x1600", 1);
    unsetenv("WT_EVENT_SCRIPT");
    Init_Grafik_Mode();
    Init_RFont();
    pxBuff(0);
    Black = Nearest_RGB_Color(0, 0, 0);
    Grey = Nearest_RGB_Color(170, 170, 170);
    Band = Nearest_RGB_Color(205, 254, 244);
    const std::string dir = argv[1];
    bool ok = Building(dir);
    ok = Bridge_Gamma(dir, "NAD_bridge_str_b.bmp", "Ständige und vorübergehende Bemessungssituation", 376, 0) && ok;
    ok = Bridge_Gamma(dir, "NAD_bridge_ausser.bmp", "Außergewöhnliche Bemessungssituation", 401, 13) && ok;
    ok = Bridge_Gamma(dir, "NAD_bridge_erdbeben.bmp", "Erdbebenbemessungssituation", 401, 14) && ok;
    ok = Bridge_Gamma(dir, "NAD_bridge_gebrauch.bmp", "Gebrauchstauglichkeit und Ermüdung", 376, 0) && ok;
    ok = Road(dir) && ok;
    ok = Foot(dir) && ok;
    ok = Rail(dir) && ok;
    ok = Formulas(dir) && ok;
    ok = Ec5_Strip(dir) && ok;
    if (!ok) std::fprintf(stderr, "gen_editor_pictures: nicht alle Bilder geschrieben\n");
    return ok ? 0 : 1;
}
