// Designations of the design standards and their literature entries, all
// compiled in.
#include "annex/nad_designations.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_util.h"
#include "platform/cp437.h"

namespace {

struct Designation {
    const char* long_form;
    const char* short_form;
    const char* edition;      // edition selector 0
    const char* old_edition;  // edition selector 1
};

constexpr unsigned kLastCode = 32;

const Designation kDesignations[kLastCode + 1] = {
    {"DIN 1045", "DIN 1045", "7.88", "7.88"},
    {"DIN 1045-1", "DIN 1045-1", "8.08", "7.01"},
    {"DIN-Fachbericht 102", "DIN-Fb 102", "3.09", "3.03"},
    {"ÖNORM B 4700"_cp, "ÖN B 4700"_cp, "6.01", "6.01"},
    {"DIN EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11", "1.11"},
    {"DIN-Fachbericht 101", "DIN-Fb 101", "3.09", "3.03"},
    {"DIN-Fachbericht 103", "DIN-Fb 103", "3.09", "3.03"},
    {"DIN-Fachbericht 104", "DIN-Fb 104", "3.09", "3.03"},
    {"DIN 1055-100", "DIN 1055-100", "3.01", "3.01"},
    {"DIN 1053-100", "DIN 1053-100", "9.07", "9.07"},
    {"DIN EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10", "12.10"},
    {"DIN EN 1990 (EC 0)", "EC 0", "12.10", "12.10"},
    {"DIN EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10", "12.10"},
    {"DIN EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", "12.10", "12.10"},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"DIN 18800", "DIN 18800", "11.08", "11.08"},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"DIN EN 1992-2 (EC 2, Betonbrücken)"_cp, "EC 2-2", "12.10", "12.10"},
    {"DIN EN 1996-1-1 (EC 6)", "EC 6", "2.13", "2.13"},
    {"DIN EN 1991 (EC 1)", "EC 1", "12.10", "12.10"},
    {"DIN EN 1993-1-5 (EC 3, Plattenbeulen)"_cp, "EC 3-1-5", "10.19", "10.19"},
    {"DIN 18800", "DIN 18800", "11.08", "11.08"},
    {"DIN EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EC 3-1-9", "12.10", "12.10"},
    {"DIN EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10", "12.10"},
    {nullptr, nullptr, nullptr, nullptr},
    {"DIN EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14", "3.14"},
    {nullptr, nullptr, nullptr, nullptr},
    {"DIN EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10", "12.10"},
    {"DIN EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10", "12.10"},
};

char Designation_Buffer[64];

// One literature entry. variant: -1 always; 0 or 1 only under that value of
// the code's selector (edition selector for code 1, prestandard selector for
// code 10). german: only with the German annex.
struct Literature {
    unsigned code;
    int variant;
    bool german;
    const char* text;
};

const Literature kLiterature[] = {
    {0, -1, false, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp},
    {0, -1, false, "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"_cp},
    {0, -1, false, "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"_cp},
    {1, -1, false, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,"},
    {1, 0, false, "  Ausgabe August 2008"},
    {1, 0, false, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010"_cp},
    {1, 1, false, "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005"},
    {1, 1, false, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003"_cp},
    {1, 1, false, "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
    {2, -1, false, "DIN-Fachbericht 102: Betonbrücken, März 2009"_cp},
    {3, -1, false, "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp},
    {3, -1, false, "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"_cp},
    {4, -1, false, "DIN EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -"},
    {4, -1, false, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp},
    {4, -1, false, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
    {4, -1, true, "DIN EN 1992-1-1/NA, Nationaler Anhang zur DIN EN 1992-1-1, Ausgabe Januar 2011"},
    {5, -1, false, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp},
    {8, -1, false, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
    {8, -1, false, "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp},
    {9, -1, false, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,"},
    {9, -1, false, "  Ausgabe September 2007"},
    {10, 0, false, "DIN EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {10, 1, false, "DIN V ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -"},
    {10, -1, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp},
    {10, 0, false, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
    {10, 0, true, "DIN EN 1992-1-2/NA, Nationaler Anhang zur DIN EN 1992-1-2, Ausgabe Dezember 2010"},
    {10, 1, false, "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"},
    {10, 1, true, "DIN V ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"},
    {11, -1, false, "DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
    {11, -1, false, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
    {11, -1, true, "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010"},
    {12, -1, false, "DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {12, -1, false, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp},
    {12, -1, false, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"},
    {12, -1, false, "  DIN EN 1993-1-1/A1, Ergänzungen zur DIN EN 1993-1-1, Ausgabe Juli 2014"_cp},
    {12, -1, true, "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe Dezember 2018"},
    {13, -1, false, "DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {13, -1, false, "  Teil 1-8: Bemessung von Anschlüssen;"_cp},
    {13, -1, false, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
    {13, -1, true, "DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010"},
    {14, -1, false, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
    {15, -1, false, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
    {16, -1, false, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {16, -1, false, "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"_cp},
    {16, -1, false, "  Ausgabe November 2008"},
    {16, -1, false, "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp},
    {17, -1, false, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp},
    {17, -1, false, "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"_cp},
    {18, -1, false, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
    {18, -1, false, "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp},
    {19, -1, false, "DIN EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {19, -1, false, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp},
    {19, -1, false, "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
    {19, -1, true, "DIN EN 1995-1-1/NA, Nationaler Anhang zur DIN EN 1995-1-1, Ausgabe Dezember 2010"},
    {19, -1, true, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_cp},
    {19, -1, true, "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp},
    {20, -1, false, "DIN EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {20, -1, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp},
    {20, -1, false, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
    {20, -1, true, "DIN EN 1995-1-2/NA, Nationaler Anhang zur DIN EN 1995-1-2, Ausgabe Dezember 2010"},
    {21, -1, false, "DIN EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {21, -1, false, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp},
    {21, -1, false, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
    {21, -1, true, "DIN EN 1992-2/NA, Nationaler Anhang zur DIN EN 1992-2, Ausgabe April 2013"},
    {22, -1, false, "DIN EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
    {22, -1, false, "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp},
    {22, -1, false, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
    {22, -1, true, "DIN EN 1996-1-1/NA, Nationaler Anhang zur DIN EN 1996-1-1, Ausgabe Dezember 2019"},
    {23, -1, false, "DIN EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
    {23, -1, false, "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
    {23, -1, true, "DIN EN 1991/NA, Nationaler Anhang zur DIN EN 1991, Ausgabe Dezember 2010"},
    {24, -1, false, "DIN EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp},
    {24, -1, false, "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
    {24, -1, true, "DIN EN 1993-1-5/NA, Nationaler Anhang zur DIN EN 1993-1-5, Ausgabe Dezember 2010"},
    {25, -1, false, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {26, -1, false, "DIN EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp},
    {26, -1, false, "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
    {26, -1, true, "DIN EN 1993-1-9/NA, Nationaler Anhang zur DIN EN 1993-1-9, Ausgabe Dezember 2010"},
    {27, -1, false, "DIN EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
    {27, -1, false, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
    {27, -1, true, "DIN EN 1993-6/NA, Nationaler Anhang zur DIN EN 1993-6, Ausgabe Dezember 2010"},
    {28, -1, false, "DIN EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {28, -1, false, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"},
    {28, -1, false, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
    {28, -1, true, "DIN EN 1991-3/NA, Nationaler Anhang zur DIN EN 1991-3, Ausgabe Dezember 2010"},
    {29, -1, false, "DIN EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
    {29, -1, false, "  Teil 1-1: Allgemeine Bemessungsregeln;"},
    {29, -1, false, "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp},
    {29, -1, true, "DIN EN 1999-1-1/NA, Nationaler Anhang zur DIN EN 1999-1-1, Ausgabe Mai 2013"},
    {29, -1, true, "DIN EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"_cp},
    {30, -1, false, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp},
    {30, -1, false, "  Ausgabe Dezember 2017"},
    {31, -1, false, "DIN EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -"},
    {31, -1, false, "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"_cp},
    {31, -1, true, "DIN EN 1993-1-2/NA, Nationaler Anhang zur DIN EN 1993-1-2, Ausgabe Dezember 2010"},
    {32, -1, false, "DIN EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -"},
    {32, -1, false, "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010"},
    {32, -1, true, "DIN EN 1991-1-2/NA, Nationaler Anhang zur DIN EN 1991-1-2, Ausgabe September 2015"},
};

constexpr int kEntryCount = 10;
constexpr std::size_t kEntrySize = 110;
char Literature_Buffer[kEntryCount][kEntrySize];

}  // namespace

const char* NAD_Get_Standard_Designation(unsigned code, int with_edition, int short_form) {
    Designation_Buffer[0] = '\0';
    if (code > kLastCode || kDesignations[code].long_form == nullptr) return Designation_Buffer;
    const Designation& d = kDesignations[code];
    const bool older = NAD_Get_Edition_Flag() != 0;
    const char* name = short_form ? d.short_form : d.long_form;
    const char* edition = older ? d.old_edition : d.edition;
    std::string text = name;
    if (with_edition) {
        const std::size_t close = text.rfind(')');
        if (code == 1 && older && !short_form)
            text = "DIN 1045-1 (7.01) mit Ber.2 (6.05)";
        else if (!short_form && close != std::string::npos)
            text.insert(close, std::string(", ") + edition);
        else
            text += std::string(" (") + edition + ")";
    }
    std::snprintf(Designation_Buffer, sizeof Designation_Buffer, "%s", text.c_str());
    return Designation_Buffer;
}

int NAD_Get_Literature_For_Annex(unsigned code, const char* annex_name, char** entries) {
    for (auto& entry : Literature_Buffer) entry[0] = '\0';
    if (code > kLastCode) {
        entries[0] = Literature_Buffer[0];
        return 1;
    }
    const bool german = annex_name != nullptr && std::strcmp(annex_name, "Deutschland") == 0;
    int variant = -1;
    if (code == 1) variant = NAD_Get_Edition_Flag() != 0 ? 1 : 0;
    if (code == 10) variant = NAD_Get_Fire_Edition_Flag() != 0 ? 1 : 0;
    int n = 0;
    for (const Literature& lit : kLiterature) {
        if (lit.code != code || (lit.variant >= 0 && lit.variant != variant) || (lit.german && !german)) continue;
        if (n == kEntryCount) break;
        std::snprintf(Literature_Buffer[n], kEntrySize, "%s", lit.text);
        entries[n] = Literature_Buffer[n];
        ++n;
    }
    return n;
}

int NAD_Get_Literature(unsigned code, char** entries) {
    return NAD_Get_Literature_For_Annex(code, NAD_Get_Name(), entries);
}
