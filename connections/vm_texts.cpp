// Error and hint texts of the connection design in both wordings, and their
// Windows-1252 form.
#include "connections/vm_texts.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "catalogues/vm_annex.h"
#include "connections/vm_records.h"
#include "platform/cp437.h"

namespace {

constexpr int BUFFER_SIZE = 1024;
char Error_Buffer[BUFFER_SIZE] = " ";
char Hint_Buffer[BUFFER_SIZE] = " ";
char Ansi_Buffer[BUFFER_SIZE] = " ";

// The DIN 1052 wording equals the EN 1995 wording.
const char Same[] = "";

// A code's text in the EN 1995 wording and the DIN 1052 wording; NULL: the
// code has no text in that wording.
struct Text_Row {
    int code;
    const char* en;
    const char* din;
};

const Text_Row Error_Texts[] = {
    {1, "Klammerdurchmesser muss >= 1.5 und <= 2 mm sein"_cp, Same},
    {2, "Klammerdurchmesser muss >= 1.0 und <= 1.6 mm sein"_cp, Same},
    {3, "Verbindungen mit Klammern dürfen nur einschnittig ausgeführt werden"_cp, Same},
    {4, "Durchmesser der Schraube kleiner als 3 mm (Mindestdurchmesser 3 mm)"_cp, Same},
    {5, "Schraube zu kurz: Mindestlänge 10 mm (SPAX) bzw. 20 mm (ASSY) unterschritten"_cp, Same},
    {6, "Verbindungsmittel ist zu kurz "_cp, Same},
    {7, "Verbindungsmittel ist zu kurz für zweischnittige Verbindung"_cp, Same},
    {8, "Einschlagtiefe < 4 d "_cp, Same},
    {9, "Einschraubtiefe < 4 d "_cp, Same},
    {10, "Nägel, Schrauben oder Klammern können nur in einschnittiger Verbindung mit Blechen ausgeführt werden"_cp, Same},
    {11, "Verbindungsmittel ist zu lang"_cp, Same},
    {12, "Stahl-Stahl-Verbindungen können nicht nachgewiesen werden"_cp, Same},
    {13, "Holz zu dünn, Spaltgefahr gem. Gl. (8.18)"_cp, nullptr},
    {14, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"_cp,
     "Seitenholz zu dünn, Spaltgefahr gem. Gl. (218)"_cp},
    {15, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)"_cp,
     "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (218)"_cp},
    {16, "Mittenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"_cp,
     "Mittenholz zu dünn, Spaltgefahr gem. Gl. (218)"_cp},
    {17, "Holz zu dünn, Spaltgefahr gem. Gl. (8.19)"_cp, nullptr},
    {18, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"_cp,
     "Seitenholz zu dünn, Spaltgefahr gem. Gl. (219)"_cp},
    {19, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.18)"_cp,
     "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (219)"_cp},
    {20, "Mittenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"_cp,
     "Mittenholz zu dünn, Spaltgefahr gem. Gl. (219)"_cp},
    {21, "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1)"_cp, Same},
    {22, "Mindestabstand a1 unterschritten "_cp, Same},
    {23, "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten "_cp,
     "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten "_cp},
    {24, nullptr, "Mindestholzdicke (24mm) des Mittenholz unterschritten, gem. DIN 1052, 7.2.3(1)"_cp},
    {25, "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)"_cp,
     "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. DIN 1052, 13.3.3(10)"_cp},
    {26, "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. 8.9 (2)"_cp,
     "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. DIN 1052, 13.3.3(10)"_cp},
    {27, "SPAX-Schrauben in Verbindung mit Gipskarton gemäß Z-9.1-449, 1.2 nicht zulässig"_cp,
     "SPAX-Schrauben in Verbindung mit Gipskarton gemäß Z-9.1-449, 3.1 nicht zulässig"_cp},
    {28, "SPAX-Schrauben in Verbindung mit Fermacell gemäß Z-9.1-449, 1.2 nicht zulässig"_cp,
     "SPAX-Schrauben in Verbindung mit Fermacell gemäß Z-9.1-449, 3.1 nicht zulässig"_cp},
    {29, "ASSY-Schrauben in Verbindung mit Gipskarton gemäß ETA-11/0190, 1.2 nicht zulässig"_cp,
     "ASSY-Schrauben in Verbindung mit Gipskarton gemäß Z-9.1-449, 3.1 nicht zulässig"_cp},
    {30, "Holzwerkstoffe dürfen sich nur auf der Seite des Schraubenkopfes befinden (ETA-11/0190, A1.2)"_cp, nullptr},
    {31, "ASSY-Schrauben in Verbindung mit Fermacell gemäß ETA-11/0190, 1.2 nicht zulässig"_cp,
     "ASSY-Schrauben in Verbindung mit Fermacell gemäß Z-9.1-449, 3.1 nicht zulässig"_cp},
    {32, "Keine kraftschlüssige Verbindung zum Stahlblech bei Verwendung von Zylinder- oder Tellerkopfschrauben"_cp, Same},
    {33, "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1.2d betragen"_cp,
     "gemäß ETA-11/0190, 4.2 muss die Holzdicke mindestens 1.2d betragen"_cp},
    {34, "gemäß Z-9.1-449, müssen bei Holzwerkstoffen mit Schrauben >=12mm Unterlegscheiben verwendet werden"_cp, Same},
    {35, "gemäß ETA-11/0190 A.1.3.2 muss die Holzdicke mindestens 1.2d betragen"_cp, Same},
    {36, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 30 mm betragen"_cp, Same},
    {37, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 40 mm betragen"_cp, Same},
    {38, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 80 mm betragen"_cp, Same},
    {39, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 30 mm betragen"_cp, Same},
    {40, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 40 mm betragen"_cp, Same},
    {41, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 80 mm betragen"_cp, Same},
    {42, "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung für DIN EN 1995 existiert"_cp, nullptr},
    {43, "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung für DIN EN 1995 existiert"_cp, nullptr},
    {44, "Bei Dübeln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. "_cp, Same},
    {45, "Bei Dübeln besonderer Bauart sind nur für Vollholz, Brett- oder Balkenschichtholz oder Furnierschichtholz zugelassen. "_cp, Same},
    {46, "Vorderer/Hinterer Mindestrandabstand (e1c, e1t) unterschritten"_cp, Same},
    {47, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 24 mm betragen"_cp, Same},
    {48, "gemäß ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 24 mm betragen"_cp, Same},
    {49, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 30 mm betragen"_cp,
     "gemäß Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 30 mm betragen"_cp},
    {50, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 40 mm betragen"_cp,
     "gemäß Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 40 mm betragen"_cp},
    {51, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 80 mm betragen"_cp,
     "gemäß Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 80 mm betragen"_cp},
    {52, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 100 mm betragen"_cp, nullptr},
    {53, "gemäß ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 30 mm betragen"_cp,
     "gemäß Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 30 mm betragen"_cp},
    {54, "gemäß ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 40 mm betragen"_cp,
     "gemäß Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 40 mm betragen"_cp},
    {55, "gemäß ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 80 mm betragen"_cp,
     "gemäß Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 80 mm betragen"_cp},
    {56, "gemäß ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 100 mm betragen"_cp, nullptr},
    {57, "gemäß ETA-11/0190, 4.2 dürfen Schrauben Ø ≥ 8 mm nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"_cp,
     "gemäß Z-9.1-614, 1.2 dürfen Schrauben Ø ≥ 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"_cp},
    {58, "gemäß ETA-11/0190, 4.2 dürfen Schrauben Ø ≥ 8 mm nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"_cp, Same},
    {59, "Schrauben mit d>4 dürfen nur in NKL 1 und 2 verwendet werden (ETA-11/0190, 1.2)"_cp, Same},
    {60, "Schrauben mit d≤4 dürfen nur in NKL 1 verwendet werden (ETA-11/0190, 1.2)"_cp, Same},
    {61, "gemäß ETA-11/0190, A.2.4.2 muss OSB mindestens 12 mm dick sein"_cp, nullptr},
    {62, "gemäß ETA-11/0190, A.2.4.2 muss die Spanplatte mindestens 13 mm dick sein"_cp, nullptr},
    {63, "SPAX-Schrauben in Laubholz nur mit Vorbohren gemäß Z-9.1-449, 4.3"_cp, Same},
    {64, "Holzwerkstoff- und Stahlplatten sollten gemäß ETA-12/0114, 4.2.2 nur auf der Schraubenkopfseite angebracht sein"_cp, Same},
    {65, "Mindestdicke gemäß ETA-12/0114, 4.2.2 unterschritten"_cp, Same},
    {66, "Klammerdurchmesser muss >= 1 und <= 2 mm sein"_cp, Same},
    {67, "Bei einseitiger Beplankung muss Rippenbreite/-höhe >= 0.25 sein"_cp, Same},
    {68, "av muss bei Klammern <= 150 mm sein"_cp, Same},
    {69, "av muss bei Nägeln <= 150 mm sein"_cp, Same},
    {70, "av muss bei Schrauben <= 200 mm sein"_cp, Same},
    {71, "Schraubendurchmesser muss >= 4.0 mm sein"_cp, Same},
    {72, "Schraubenverbindungen in Fermacell nicht zulässig"_cp, Same},
    {73, "Nagelabstand < 20 d"_cp, Same},
    {74, "Nagelabstand a1 zu klein"_cp, Same},
    {75, "Tafelmindestbreite muss >= H/4 sein"_cp, Same},
    {76, "Bemessungslast Ed muss <= 5.0 kN/m sein"_cp, Same},
    {77, "Verbindungsmittel zu kurz"_cp, Same},
    {78, "Vertikale Rippe/Lamelle zu schmal"_cp, "Vertikale Rippe zu schmal"_cp},
    {79, "Horizontale Rippe/Lamelle zu schmal"_cp, "Horizontale Rippe zu schmal"_cp},
    {80, "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten"_cp, nullptr},
    {81, "Nach NAD dürfen Ring- und Scheibendübel aus Aluminiumlegierung nur in Nutzungsklasse 1 und 2 verwendet werden"_cp,
     "Nach DIN 1052 dürfen Ring- und Scheibendübel aus Aluminiumlegierung nur in Nutzungsklasse 1 und 2 verwendet werden"_cp},
    {82, "fuk = 0"_cp, Same},
    {83, "A = 0"_cp, Same},
    {84, "Verbindungsmittel erreicht das zweite Bauteil nicht: Länge nicht größer als Dicke t1"_cp, Same},
    {85, "Spitze endet im zweiten Bauteil: Eindringtiefe l - t1 kleiner als dessen Dicke t2"_cp, Same},
    {86, "Spitze endet im zweiten Bauteil nahe der Rückseite: Eindringtiefe l - t1 < Dicke t2"_cp, Same},
    {87, "Spitze endet im dritten Bauteil (zweischnittig): Eindringtiefe l - t1 - t2 < Dicke t1"_cp, Same},
    {88, "Verbindungsmittel tritt aus dem letzten Bauteil aus: Länge größer als Summe der Dicken"_cp, Same},
    {89, "Berechnung von Sondernägeln nur mit NAD möglich"_cp, nullptr},
    {90, "Seitenholz zu kurz"_cp, Same},
    {91, "Mindestabstand a4,tc überschritten, Holz nicht hoch genug"_cp,
     "Mindestabstand a2,tc überschritten, Holz nicht hoch genug"_cp},
    {92, "Spaltgefahr => Seitenholz zu dünn oder Nagel zu dick"_cp, Same},
    {93, "Anzahl der Zeilen muss bei versetzter Anordnung ungerade sein!"_cp, Same},
    {94, "Anzahl der Spalten muss bei gruppierter Anordnung gerade sein!"_cp, Same},
    {95, "Anzahl der Spalten muss bei versetzter Anordnung > 2 sein!"_cp, Same},
    {96, "Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!"_cp, Same},
    {97, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp, Same},
    {98, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp, Same},
    {99, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp, Same},
    {100, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp, Same},
    {101, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp, Same},
    {102, "Nagelabstände zu groß (Seitenholz ist zu lang)"_cp, Same},
    {103, "Sparren nicht hoch genug => Verbindungsmittel können nicht untergebracht werden"_cp, nullptr},
    {104, "Nagelabstände zu groß, Seitenholz ist zu hoch"_cp, Same},
    {105, "Verbindungsmittel ist zu kurz oder Seitenholz zu dick"_cp, Same},
    {106, "Mindestdicke des Mittelholz unterschritten"_cp, Same},
    {107, "Dübel zu hoch"_cp, Same},
    {108, "Seitenholz zu dünn bzw. Nageldurchmesser zu groß"_cp, Same},
    {109, "Mindestholzdicke im Seitenholz (24 mm) unterschritten"_cp, Same},
    {110, "Mindestabstand a3,t in Faserrichtung zum beanspruchten Rand unterschritten "_cp, Same},
    {111, "Mindestabstand a3,c in Faserrichtung zum unbeanspruchten Rand unterschritten "_cp, Same},
    {112, "Mindestabstand a4,t senkrecht zur Faserrichtung zum beanspruchten Rand unterschritten "_cp, Same},
    {113, "Mindestabstand a4,c senkrecht zur Faserrichtung zum unbeanspruchten Rand unterschritten "_cp, Same},
    {114, "Vorderer/Hinterer Mindestrandabstand (a3c, a3t) unterschritten"_cp,
     "Vorderer/Hinterer Mindestrandabstand (a1c, a1t) unterschritten"_cp},
    {115, "Oberer/Unterer Mindestrandabstand (a2c, a2t) unterschritten"_cp, Same},
    {116, "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten"_cp, nullptr},
    {117, "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) unterschritten"_cp, nullptr},
    {118, "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten"_cp, nullptr},
    {119, "Bitte mindestens eine gültige Schnittgrößenkombination eingeben"_cp, Same},
    {120, "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gewählt"_cp, nullptr},
    {121, "Zu wenig Verbindungsmittel am Sparrenanschluss gewählt"_cp, nullptr},
    {122, "Seitenholz 1 nicht hoch genug "_cp, Same},
    {123, "Seitenholz 2 nicht hoch genug "_cp, Same},
    {124, "Der Steg ist zu schmal "_cp, Same},
    {125, "Mindestblechdicke (3mm) unterschritten"_cp, Same},
    {126, "Blechrandabstand e2 oder e3 zu klein"_cp, Same},
    {127, "Mindestdurchmesser 4mm unterschritten"_cp, nullptr},
    {128, "Der charakteristische Wert des Ausziehparameters fax,k muss >= 50E-6 ρρ sein "_cp, Same},
    {129, "Der Durchmesser muss >= 4mm sein "_cp, Same},
    {130, "Die Eindringtiefe von lef muss >= 8d sein "_cp, Same},
    {131, "Der charakteristische Wert des Ausziehparameters fax,k muss >= 4.5 sein "_cp, Same},
    {132, "Der muss mindestens 3 Schichten durchdringen "_cp, Same},
    {134, "Dübel aus Aluminium nicht in Nutzungsklasse 3 erlaubt "_cp, nullptr},
    {135, "Rechtes Seitenholz nicht hoch genug "_cp, nullptr},
    {136, "Mittenholz nicht hoch genug "_cp, nullptr},
    {137, "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen "_cp, nullptr},
    {138, "Achtung! Eindringtiefe ist < 4d "_cp, nullptr},
    {139, "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten "_cp, nullptr},
    {140, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_cp, nullptr},
    {141, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_cp, nullptr},
    {142, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 6mm betragen "_cp, nullptr},
    {143, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 8mm betragen "_cp, nullptr},
    {144, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 6mm betragen "_cp, nullptr},
    {145, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 8mm betragen "_cp, nullptr},
    {146, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1.2d betragen "_cp, nullptr},
    {147, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1.2d betragen "_cp, nullptr},
    {148, "gemäß DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P dürfen glattschäftige Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden "_cp, nullptr},
    {149, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe glattschäftiger Nägel mindestens 8d betragen "_cp, nullptr},
    {150, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von Nägeln mit profiliertem Schaft mindestens 6d betragen "_cp, nullptr},
    {151, "gemäß DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von Klammern mindestens 12d betragen "_cp, nullptr},
    {152, "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen "_cp, nullptr},
    {153, "Bei Klammern darf nur die beharzte Länge zur Ermittlung von Rax angesetzt werden "_cp, nullptr},
    {154, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für glattschäftige Nägel und Sondernägel der Tragfähigkeitsklasse 1 mindestens 12d betragen "_cp, nullptr},
    {155, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für Sondernägel der Tragfähigkeitsklassen 2 und 3 mindestens 8d betragen "_cp, nullptr},
    {156, "gemäß DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die Einschlagtiefe lef auf 20d begrenzt "_cp, nullptr},
    {157, "Fv,Rk nicht ermittelbar "_cp, "Rk nicht ermittelbar "_cp},
    {158, "Lochleibungsspannung im Seitenholz nicht ermittelbar "_cp, Same},
    {159, "Lochleibungsspannung im Mittenholz nicht ermittelbar "_cp, Same},
    {VM_ERROR_NO_ALU_FACTORS,
     "Teilsicherheitsbeiwerte für Aluminium fehlen: Verbindungen mit Aluminiumblech können nicht nachgewiesen werden"_cp,
     Same},
    {VM_ERROR_DIAMETER, "Durchmesser des Verbindungsmittels muss größer als 0 sein"_cp, Same},
    {VM_ERROR_LENGTH, "Länge des Verbindungsmittels muss größer als 0 sein"_cp, Same},
    {VM_ERROR_TENSILE_STRENGTH, "Zugfestigkeit des Verbindungsmittels muss größer als 0 sein"_cp, Same},
    {VM_ERROR_NOT_A_NUMBER, "Ungültiger Eingabewert (keine Zahl) - Eingaben prüfen"_cp, Same},
    {VM_ERROR_WASHER, "Durchmesser der Unterlegscheibe ist ungültig"_cp, Same},
    {VM_ERROR_ANNEX_GAMMA, "Teilsicherheitsbeiwert γM für Verbindungen im Anhang muss größer als 0 sein"_cp, Same},
    {VM_ERROR_OSB_CLASS_3, "OSB-Platten sind in Nutzungsklasse 3 nicht zulässig"_cp, Same},
    {1000, "gemäß Zulassung ETA-03/0050 für Fermacellplatten darf bei einschnittigen Verbindungen mit Nägeln oder Klammern bei überwiegend kurzzeitiger Beanspruchung die charakteristische Tragfähigkeit parallel zum Rand der Gipsfaserplatte um einen Anteil ΔFv,Rk erhöht werden "_cp, nullptr},
    {1001, "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der charakteristische Wert der Tragfähigkeit Fv,Rk nach NAD 8.3.1.3 (NA.9) um einen Anteil ΔFv,Rk erhöht werden "_cp, nullptr},
    {1002, "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil ΔRk erhöht werden "_cp, nullptr},
    {1003, "Bei Verbindungen mit Bolzen darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil ΔFv,Rk erhöht werden "_cp, nullptr},
    {1004, "gemäß DIN EN 1995-1-1, 8.3.1.1(8) wird die Tragfähigkeit in Faserrichtung hintereinanderliegender Nägel abgemindert, sofern sie nicht um 1d versetzt angeordnet sind "_cp, nullptr},
    {1005, "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "_cp, nullptr},
    {1006, "gemäß ETA-11/0190, 4.2 dürfen Schrauben mit Ø ≥ 8 mm nur in die Vollholzarten Fichte, Tanne oder Kiefer eingeschraubt werden "_cp, nullptr},
    {1007, "Nägel in vorgebohrten Nagellöchern dürfen nach NAD 8.3.2(NA.11) nicht auf Herausziehen beansprucht werden "_cp, nullptr},
    {1008, "gemäß DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt "_cp, nullptr},
    {1009, "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052-10, A.1(2)b "_cp, nullptr},
    {1010, "Abminderung von Rax auf 70% gemäß 8.4.5(5) "_cp, nullptr},
    {1011, "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 "_cp, nullptr},
    {1012, "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf gemäß NAD 8.3.2 (NA.13) der Ausziehparameter fax,k mit 70% in Ansatz gebracht werden "_cp, nullptr},
    {1013, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) "_cp, nullptr},
    {1014, "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) "_cp, nullptr},
    {1015, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)"_cp, nullptr},
    {1016, "gemäß Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt "_cp, nullptr},
    {1017, "Das Gewinde nach DIN 7998 hat einen Einfluss auf die charakteristische Tragfähigkeit auf Zug in Schaftrichtung "_cp, nullptr},
    {1018, "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (8.18) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden "_cp, nullptr},
    {1019, "Minimaler Abstand a1 unterschritten "_cp, nullptr},
};

const Text_Row Hint_Texts[] = {
    {6, "Das Verbindungsmittel ist zu kurz und dringt nicht tief genug in das Seitenholz ein. Wählen Sie ein längeres Verbindungsmittel "_cp, Same},
    {11, "Das Verbindungsmittel ist zu lang und durchdringt das äußere Seitenholz "_cp, Same},
    {14, "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "_cp,
     "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 12.5.2(13), Gl. (218) einhalten "_cp},
    {15, "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "_cp,
     "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 12.5.2(13), Gl. (218) einhalten "_cp},
    {16, "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "_cp,
     "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 12.5.2(13), Gl. (218) einhalten "_cp},
    {23, "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten "_cp,
     "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten "_cp},
    {44, "Bei Dübeln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. "_cp, nullptr},
    {45, "Bei Dübeln besonderer Bauart sind nur für Vollholz, Brett- oder Balkenschichtholz oder Furnierschichtholz zugelassen. "_cp, nullptr},
    {84, "Verbindungsmittel erreicht das zweite Bauteil nicht: Länge nicht größer als Dicke t1"_cp, Same},
    {85, "Spitze endet im zweiten Bauteil: Eindringtiefe l - t1 kleiner als dessen Dicke t2"_cp, Same},
    {86, "Spitze endet im zweiten Bauteil nahe der Rückseite: Eindringtiefe l - t1 < Dicke t2"_cp, Same},
    {87, "Spitze endet im dritten Bauteil (zweischnittig): Eindringtiefe l - t1 - t2 < Dicke t1"_cp, Same},
    {88, "Verbindungsmittel tritt aus dem letzten Bauteil aus: Länge größer als Summe der Dicken"_cp, Same},
    {90, "Seitenholz zu kurz"_cp, Same},
    {91, "Mindestabstand a4,tc überschritten, Holz nicht hoch genug"_cp,
     "Mindestabstand a2tc überschritten, Holz nicht hoch genug"_cp},
    {92, "Spaltgefahr => Seitenholz zu dünn oder Nagel zu dick"_cp, Same},
    {93, "Anzahl der Zeilen muss bei versetzter Anordnung ungerade sein!"_cp, Same},
    {94, "Anzahl der Spalten muss bei gruppierter Anordnung gerade sein!"_cp, Same},
    {95, "Anzahl der Spalten muss bei versetzter Anordnung > 2 sein!"_cp, Same},
    {96, "Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!"_cp, Same},
    {97, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt"_cp},
    {98, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp, nullptr},
    {99, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt"_cp},
    {100, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt"_cp},
    {101, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_cp, nullptr},
    {102, "Nagelabstände zu groß (Seitenholz ist zu lang)"_cp, Same},
    {103, "Sparren nicht hoch genug => Verbindungsmittel können nicht untergebracht werden"_cp, Same},
    {104, "Nagelabstände zu groß, Seitenholz ist zu hoch"_cp, Same},
    {105, "Verbindungsmittel ist zu kurz oder Seitenholz zu dick"_cp,
     "Nägel zu kurz oder Seitenholz ist zu dick"_cp},
    {106, "Mindestdicke des Mittelholz unterschritten"_cp, Same},
    {107, "Dübel zu hoch"_cp, Same},
    {108, "Seitenholz zu dünn bzw. Nageldurchmesser zu groß"_cp, Same},
    {109, "Mindestholzdicke im Seitenholz (24 mm) unterschritten"_cp, Same},
    {116, "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten"_cp, Same},
    {117, "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) unterschritten"_cp,
     "Oberer/Unterer Mindestrandabstand am Kehlbalken (a2c, a2t) unterschritten"_cp},
    {118, "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten"_cp,
     "Oberer/Unterer Mindestrandabstand am Sparren (a2c, a2t) unterschritten"_cp},
    {119, "Bitte mindestens eine gültige Schnittgrößenkombination eingeben"_cp, Same},
    {120, "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gewählt"_cp, Same},
    {121, "Zu wenig Verbindungsmittel am Sparrenanschluss gewählt"_cp, Same},
    {124, "Der Steg ist zu schmal "_cp, Same},
    {134, "Dübel aus Aluminium nicht in Nutzungsklasse 3 erlaubt "_cp, Same},
    {135, "Rechtes Seitenholz nicht hoch genug "_cp, Same},
    {136, "Mittenholz nicht hoch genug "_cp, Same},
    {137, "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen "_cp, nullptr},
    {138, "Achtung! Eindringtiefe ist < 4d "_cp, nullptr},
    {139, "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten "_cp, nullptr},
    {140, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_cp, nullptr},
    {141, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_cp, nullptr},
    {142, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 6mm betragen "_cp, nullptr},
    {143, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 8mm betragen "_cp, nullptr},
    {144, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 6mm betragen "_cp, nullptr},
    {145, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 8mm betragen "_cp, nullptr},
    {146, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1.2d betragen "_cp, nullptr},
    {147, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1.2d betragen "_cp, nullptr},
    {148, "gemäß DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P dürfen glattschäftige Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden "_cp, nullptr},
    {149, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe glattschäftiger Nägel mindestens 8d betragen "_cp, nullptr},
    {150, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von Nägeln mit profiliertem Schaft mindestens 6d betragen "_cp, nullptr},
    {151, "gemäß DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von Klammern mindestens 12d betragen "_cp, nullptr},
    {152, "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen "_cp, nullptr},
    {153, "Bei Klammern darf nur die beharzte Länge zur Ermittlung von Rax angesetzt werden "_cp,
     "Bei Klammern darf nur die beharzte Länge zur Ermittlung von Rax angesetzt werden (s. DIN 1052, 12.8.3(1)) "_cp},
    {154, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für glattschäftige Nägel und Sondernägel der Tragfähigkeitsklasse 1 mindestens 12d betragen "_cp, Same},
    {155, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für Sondernägel der Tragfähigkeitsklassen 2 und 3 mindestens 8d betragen "_cp, Same},
    {156, "gemäß DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die Einschlagtiefe lef auf 20d begrenzt "_cp, Same},
    {157, "Fv,Rk nicht ermittelbar "_cp, "Rk nicht ermittelbar "_cp},
    {158, "Lochleibungsspannung im Seitenholz nicht ermittelbar "_cp, Same},
    {159, "Lochleibungsspannung im Mittenholz nicht ermittelbar "_cp, Same},
    {1000, "gemäß Zulassung ETA-03/0050 für Fermacellplatten darf bei einschnittigen Verbindungen mit Nägeln oder Klammern bei überwiegend kurzzeitiger Beanspruchung die charakteristische Tragfähigkeit parallel zum Rand der Gipsfaserplatte um einen Anteil ΔFv,Rk erhöht werden "_cp,
     "gemäß Zulassung Z-9.1-434 für Fermacellplatten darf bei einschnittigen Verbindungen mit Nägeln oder Klammern bei überwiegend kurzzeitiger Beanspruchung die charakteristische Tragfähigkeit parallel zum Rand der Gipsfaserplatte um einen Anteil ΔRk erhöht werden "_cp},
    {1001, "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der charakteristische Wert der Tragfähigkeit Fv,Rk nach NAD 8.3.1.3 (NA.9) um einen Anteil ΔFv,Rk erhöht werden "_cp,
     "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der charakteristische Wert der Tragfähigkeit Rk nach Gl. (226) um einen Anteil ΔRk erhöht werden "_cp},
    {1002, "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil ΔRk erhöht werden "_cp,
     "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Rk infolge des Einhängeeffektes um einen Anteil ΔRk erhöht werden "_cp},
    {1003, "Bei Verbindungen mit Bolzen darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil ΔFv,Rk erhöht werden "_cp,
     "Bei Verbindungen mit Passbolzen darf der charakteristische Wert der Tragfähigkeit Rk infolge des Einhängeeffektes um einen Anteil ΔRk erhöht werden "_cp},
    {1004, "gemäß DIN EN 1995-1-1, 8.3.1.1(8) wird die Tragfähigkeit in Faserrichtung hintereinanderliegender Nägel abgemindert, sofern sie nicht um 1d versetzt angeordnet sind "_cp, nullptr},
    {1005, "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "_cp, Same},
    {1006, "gemäß ETA-11/0190, 4.2 dürfen Schrauben mit Ø ≥ 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden "_cp, Same},
    {1007, "Nägel in vorgebohrten Nagellöchern dürfen nach NAD 8.3.2(NA.11) nicht auf Herausziehen beansprucht werden "_cp,
     "gemäß DIN 1052, 12.8.1(3) dürfen Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden "_cp},
    {1008, "gemäß DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt "_cp, Same},
    {1009, "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052-10, A.1(2)b "_cp,
     "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052, 12.8.3(2) "_cp},
    {1010, "Abminderung von Rax auf 70% gemäß 8.4.5(5) "_cp,
     "Abminderung von Rax auf 70% gemäß DIN 1052, 12.8.3(3) "_cp},
    {1011, "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 "_cp,
     "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1), => Rk=0 "_cp},
    {1012, "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf gemäß NAD 8.3.2 (NA.13) der Ausziehparameter fax,k mit 70% in Ansatz gebracht werden "_cp,
     "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf der Ausziehparameter f1,k mit 70% in Ansatz gebracht werden "_cp},
    {1013, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) "_cp,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114 2.1) "_cp},
    {1014, "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) "_cp, nullptr},
    {1015, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)"_cp,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190 A.1.3.1)"_cp},
    {1016, "gemäß Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt "_cp, Same},
    {1017, "Das Gewinde nach DIN 7998 hat einen Einfluss auf die charakteristische Tragfähigkeit auf Zug in Schaftrichtung "_cp, Same},
    {1018, "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (8.18) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden "_cp,
     "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (219) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden "_cp},
    {1019, "Minimaler Abstand a1 unterschritten "_cp,
     "Minimaler Abstand a1 in Faserrichtung unterschritten "_cp},
    {1020, "gemäß ETA-12/0114, 4.2.2 dürfen Schrauben mit Ø ≥ 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden "_cp, Same},
    {1021, "gemäß ETA-12/0114, 4.2.4 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "_cp, Same},
    {1022, "Der charakteristische Wert des Ausziehparameters fhead,k muss >= 100E-6 ρρ sein "_cp, Same},
};

// The text of a code in the wording in force; NULL when it has none.
template <std::size_t N>
const char* Find_Text(const Text_Row (&rows)[N], int code) {
    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    for (const Text_Row& row : rows) {
        if (row.code != code) continue;
        if (!annex) return row.din == Same ? row.en : row.din;
        // The German annex's increases: nothing to say under recommended values.
        if ((code == VM_HINT_FERMACELL_INCREASE || code == VM_HINT_SPECIAL_NAIL_INCREASE) &&
            annex->variant == 0)
            return " ";
        return row.en;
    }
    return nullptr;
}

// Copies the text of a code, or the fallback, into the buffer.
const char* Fill(char* buffer, const char* text, int code) {
    if (text) std::snprintf(buffer, BUFFER_SIZE, "%s", text);
    else std::snprintf(buffer, BUFFER_SIZE, "unbekannter Fehler (Code %d)", code);
    return buffer;
}

// Code page 437 sequences that Windows-1252 writes otherwise; the longest
// first. The byte drawn as rho is kept as it is.
struct Ansi_Replacement {
    const char* cp437;
    const char* ansi;
};
const Ansi_Replacement Ansi_Replacements[] = {
    {"Ø ≥"_cp, "d>="}, {"Δ"_cp, "d"}, {"Ø"_cp, "d"}, {"≥"_cp, ">="}, {"≤"_cp, "<="},
};

// Unicode of the Windows-1252 bytes 0x80..0x9F (0: unused).
constexpr char32_t Ansi_High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char Ansi_Byte(unsigned char b) {
    if (b < 0x80 || b == 0xCB) return static_cast<char>(b);
    char32_t u = cp437::Display(b);
    if (u >= 0xA0 && u <= 0xFF) return static_cast<char>(u);
    for (int i = 0; i < 32; ++i)
        if (Ansi_High[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

char* Vm_Cp437_To_Ansi(const char* text, char* out, int size) {
    if (!out || size <= 0) return out;
    int n = 0;
    const char* p = text ? text : "";
    while (*p) {
        const char* piece = nullptr;
        std::size_t consumed = 1;
        for (const Ansi_Replacement& r : Ansi_Replacements) {
            std::size_t len = std::strlen(r.cp437);
            if (std::strncmp(p, r.cp437, len) == 0) {
                piece = r.ansi;
                consumed = len;
                break;
            }
        }
        char single[2] = {Ansi_Byte(static_cast<unsigned char>(*p)), '\0'};
        if (!piece) piece = single;
        std::size_t plen = std::strlen(piece);
        if (n + static_cast<int>(plen) >= size) break;
        std::memcpy(out + n, piece, plen);
        n += static_cast<int>(plen);
        p += consumed;
    }
    out[n] = '\0';
    return out;
}

const char* Vm_Get_Error_Text(int code) {
    if (code == 0) return nullptr;
    return Fill(Error_Buffer, Find_Text(Error_Texts, code), code);
}

const char* Vm_Get_Hint_Text(int code) {
    if (code == 0) return nullptr;
    return Fill(Hint_Buffer, Find_Text(Hint_Texts, code), code);
}

const char* Vm_Get_Hint_Text_Ansi(int code) {
    if (code == 0) return nullptr;
    char cp437_text[BUFFER_SIZE];
    Fill(cp437_text, Find_Text(Hint_Texts, code), code);
    return Vm_Cp437_To_Ansi(cp437_text, Ansi_Buffer, BUFFER_SIZE);
}
