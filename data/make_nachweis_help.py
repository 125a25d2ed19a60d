#!/usr/bin/env python3
"""Writes NACHWEIS.HLP, the help file of the checks library, beside this script.

The texts are kept here in readable UTF-8 and written as code page 437 bytes
with the letters of the environment's fonts (gamma 0xC0, psi 0xB8, ...), the
way the program's own texts are stored. Sections: "[key] title", then the
text up to the next section; lines starting with ';' are comments.

Run:  python3 data/make_nachweis_help.py
"""
import os
import sys

# Letters that the environment's fonts draw for these bytes (same table as
# the program's code page helper); everything else is plain code page 437.
ENVIRONMENT = {
    "⇒": 0x88, "‰": 0x89, "Ø": 0x8C, "Δ": 0xA3, "θ": 0xB0, "ψ": 0xB8,
    "β": 0xBB, "χ": 0xBC, "ε": 0xBE, "γ": 0xC0, "η": 0xC1, "λ": 0xC5,
    "μ": 0xC6, "ν": 0xC7, "ρ": 0xCB, "σ": 0xCC, "³": 0xFA,
}

MAX_COLUMNS = 72  # what the help viewer shows without scrolling sideways

HEADER = """\
; Hilfetexte der Nachweisverwaltung (Nachweise, Extremierungen,
; Lastkollektive und Generierungsvorschriften).
; Typische Texte, vom Entwickler dieses Programms verfasst.
; Ein Abschnitt je Thema: "[Schlüssel] Titel", darunter der Text bis zum
; nächsten Abschnitt. Zeichensatz: Codepage 437.
; Erzeugt von make_nachweis_help.py; Änderungen dort vornehmen.
"""

SECTIONS = [
    ("XNCHW_GLOBAL", "Nachweisverwaltung", """\
In der Nachweisverwaltung werden die Nachweise festgelegt, die das
Rechenprogramm mit den Einwirkungen und Lastfällen der Lastzusammen-
stellung führt. Jeder Nachweis ist von einem Nachweistyp des Katalogs
(z. B. "Holz EN 1995-1-1: Tragfähigkeit") und gilt für alle, keine oder
ausgewählte Objekte (z. B. Stäbe) des Rechenmodells.

Einem Nachweis werden die maßgebenden Lastkombinationen auf drei Arten
zugeordnet:
  Extremierung      eine Tabelle mit ψ- und γ-Beiwerten je Einwirkung
                    oder Lastfall; das Rechenprogramm bildet daraus
                    selbst die ungünstigsten Kombinationen
                    (Extremalbildung).
  Lastkollektiv     eine feste Kombination: Lastfälle mit ihren
                    Faktoren ψ und γ, wie von Hand aufgestellt.
  Generierungs-     Einstellungen, nach denen Lastkollektive
  vorschrift        automatisch erzeugt werden (sofort oder später im
                    Rechenprogramm).
Welche Arten ein Nachweistyp zulässt, zeigt die Typbeschreibung auf der
Seite des Nachweises ("Extremierungen erlaubt", "... nicht möglich").

Da Extremierungen und Lastkollektive auf Einwirkungen und Lastfälle
Bezug nehmen, sollten diese zuerst vollständig beschrieben sein. Ohne
Einwirkungen oder ohne Lastfälle lässt sich die Nachweisverwaltung nicht
öffnen.

Links steht der Baum der Nachweise mit ihren Extremierungen, Lastkollek-
tiven und Generierungsvorschriften, rechts die Seite des gewählten
Objekts. Die Schaltflächen oben:
  einen neuen Nachweis erzeugen
  eine neue Extremierungsvorschrift hinzufügen
  ein neues Lastkollektiv hinzufügen
  Lastkollektive generieren
  benutzerdefinierte Anmerkungen zum aktuellen Nachweis
  aktuelles Objekt löschen (auch mit der Entf-Taste)
  allgemeine Nachweiseinstellungen
  aktuellen Zustand überprüfen: Widerspruchsprüfung aller Nachweise
  Nachweisbearbeitung abbrechen / Ende Nachweise
Mit den Pfeiltasten wird im Baum das vorige oder nächste Objekt gewählt.

Seite eines Nachweises: Nummer, Bezeichnung, Schalter "aktiviert"
(ein deaktivierter Nachweis bleibt erhalten, wird aber nicht geführt),
die Objektauswahl je Objektart (für alle, für keine oder für ausgewählte
Objekte), die Optionen des Nachweistyps und die Hilfe zum Nachweistyp.

Seite einer Extremierung: Tabelle der Beiwerte je Zeile (Nummer der
Einwirkung oder des Lastfalls, ψ dom, ψ sub, γ sup, γ inf).
  standard           die Zeilen folgen den Normbeiwerten und werden
                     nach jeder Änderung der Beiwerte neu gebildet
  benutzerdefiniert  die Zeilen bleiben wie eingegeben; über die
                     Schaltfläche daneben lassen sie sich nach Regel,
                     Nachweisart und Auswahl neu erzeugen
Automatisch eingerichtete Extremierungen (siehe Einstellungen) können
nicht gelöscht werden.

Seite eines Lastkollektivs: Tabelle der Lastfälle mit ψ, γ und dem
Gesamtfaktor ψ∙γ. Die Spalten ψ/γ oder der Gesamtfaktor können
bearbeitet werden; "Tabelleninhalt (neu) erzeugen" füllt die Tabelle
programmgestützt nach Norm, die Übersicht zeigt alle Lastkollektive des
Nachweises nebeneinander.

Allgemeine Nachweiseinstellungen (für das ganze Bauwerk):
  Tragfähigkeitsnachweise nach Eurocode: für welche Bemessungs-
    situationen Extremierungen automatisch eingerichtet werden
    (ständig und vorübergehend, außergewöhnlich, Norddeutsche Tief-
    ebene mit 2.3-facher Schneelast, Erdbeben).
  Höhe über NN: bestimmt die ψ-Beiwerte für Schnee nach DIN 1055-100
    (bis NN + 1000 m: ψ0 = 0.5, ψ1 = 0.2, ψ2 = 0;
     über NN + 1000 m: ψ0 = 0.7, ψ1 = 0.5, ψ2 = 0.2).
  Holzbau: Nutzungsklasse 1, 2 oder 3 des Bauwerks; sie wählt k_mod
    und k_def.
  DIN 18800: Kombination nach DIN 18800 (Haupt- und Nebenkombina-
    tionen) oder nach DIN 1055-100 (führende und begleitende
    Einwirkungen).
  DIN 1045-1: Teilsicherheitsbeiwerte γc und γs je Bemessungs-
    situation, Standard 1.50 / 1.15, außergewöhnlich 1.30 / 1.00.
  DIN 1052:2008: γM (ständig und vorübergehend 1.3, Erdbeben 1.3,
    außergewöhnlich 1.0), k_mod je Klasse der Lasteinwirkungsdauer
    (Nutzungsklasse 1 und 2: ständig 0.6, lang 0.7, mittel 0.8,
    kurz 0.9, sehr kurz 1.1; Nutzungsklasse 3: 0.5 / 0.55 / 0.65 /
    0.7 / 0.9), k_def (0.6 / 0.8 / 2.0 für Nutzungsklasse 1 / 2 / 3)
    und die Grenzwerte der Durchbiegung (l/300, l/200, l/200;
    Kragarm l/150, l/100, l/100). Mit "standard" gelten die Werte
    der Norm, sonst die eingetragenen.
  DIN 1055-100: γG,sup / γG,inf der Standardkombination: 1.35 / 1.00
    (Regelfall) oder 1.10 / 0.90 bzw. 1.05 / 0.95 (Sätze für den
    Nachweis der Lagesicherheit).
Nach "OK" werden alle Nachweise an die neuen Werte angepasst.

Einen neuen Nachweis auswählen: im Baum der Nachweistypen die Gruppe
öffnen und den Typ anklicken; rechts erscheint seine Beschreibung
(Material, Kombinationsarten, Nachweisart, Kombinationsregel, Optionen,
Rechenmodus). "OK" ist nur bei gewähltem Nachweistyp möglich.
"""),
    ("XNCHW_NEWNCHW", "Einen neuen Nachweis hinzufügen", """\
Links wird der Nachweistyp aus dem Katalog gewählt; darunter stehen
seine Angaben: Bezeichnung und interne Nummer, Material, erlaubte
Extremierungen und Lastkollektive, Nachweisart (Tragfähigkeit oder
Gebrauchstauglichkeit mit Kombinationsart), Kombinationsregel,
Optionen und Rechenmodus.

Nummer und Bezeichnung des neuen Nachweises: vorgeschlagen wird die
nächste freie Nummer; die Nummer muss größer als 0 sein. Die Schalt-
fläche rechts übernimmt die Bezeichnung des Nachweistyps. Bleibt die
Bezeichnung leer, erhält der Nachweis die des Nachweistyps.

Der neue Nachweis ist aktiviert, gilt nach den Vorgaben des Typs für
die Objekte des Modells und erhält die Standardwerte der Optionen.
Lässt der Typ Extremierungen zu, wird sofort eine Extremierung
"Standardkombination" mit den Normbeiwerten angelegt; bei Tragfähig-
keitsnachweisen nach Eurocode (außer Brandfall) werden stattdessen die
Extremierungen der in den allgemeinen Nachweiseinstellungen gewählten
Bemessungssituationen automatisch eingerichtet. Lässt er keine zu, legt
das Programm, sofern so eingestellt, eine Standardgenerierungsvorschrift
mit ihren Lastkollektiven an.
"""),
    ("XNCHW_NEWEXTR", "Eine neue Extremierung hinzufügen", """\
Eine Extremierung (Extremalbildungsvorschrift) ist eine Tabelle mit
Beiwerten je Einwirkung oder Lastfall:
  ψ dom   Kombinationsbeiwert, wenn die Einwirkung führt (dominiert)
  ψ sub   Kombinationsbeiwert als begleitende Einwirkung
  γ sup   Teilsicherheitsbeiwert bei ungünstiger Wirkung
  γ inf   Teilsicherheitsbeiwert bei günstiger Wirkung
Das Rechenprogramm sucht damit für jede Schnittgröße selbst die
ungünstigste Kombination, z. B. nach DIN 1055-100 bzw. EN 1990
  Σ γG Gk  +  γQ Qk,1  +  Σ γQ ψ0,i Qk,i
mit wechselnder führender Einwirkung.

Anzugeben sind Nummer und Bezeichnung (vorgeschlagen: die nächste freie
Nummer des Nachweises und "Extremierung n") und der Nachweis, zu dem
die Extremierung gehört. Rot dargestellte Nachweise lassen im aktuellen
Rechenmodus keine Extremierung zu.

Die neue Extremierung erhält die Normbeiwerte der Kombinationsregel des
Nachweistyps (Tabellenmodus "standard"). Sind automatische Extremie-
rungen eingeschaltet, wird sie als "benutzerdefiniert" angelegt und
behält ihre Zeilen.
"""),
    ("XNCHW_NEWLKOM", "Ein neues Lastkollektiv hinzufügen", """\
Ein Lastkollektiv ist eine feste Lastkombination: eine Liste von
Lastfällen, jeder mit Kombinationsbeiwert ψ, Teilsicherheitsbeiwert γ
und dem Gesamtfaktor ψ∙γ. Das Rechenprogramm rechnet jedes Lastkollektiv
als eigene Kombination.

Anzugeben sind Nummer und Bezeichnung (vorgeschlagen: die nächste freie
Nummer des Nachweises und "Lastkollektiv n") und der Nachweis, zu dem
das Lastkollektiv gehört. Rot dargestellte Nachweise lassen im aktuellen
Rechenmodus keine Lastkollektive zu.

Nach "OK" öffnet sich die programmgestützte Erzeugung der Lastkollektiv-
Tabelle: Kombinationsregel, führende Einwirkung und beteiligte
Lastfälle wählen, die Faktoren setzt das Programm nach Norm ein. Die
Tabelle kann danach auf der Seite des Lastkollektivs bearbeitet werden.
"""),
    ("XNCHW_OBJSELECT", "Auswahl der Nachweisobjekte", """\
Hier werden die Objekte des Rechenmodells (z. B. Stäbe) angekreuzt, für
die der Nachweis geführt wird. Die Liste zeigt "Nummer: Name" aller
Objekte dieser Art.

Ein Klick auf einen Eintrag wechselt sein Kreuz; wird bei gedrückter
Maustaste ein Rechteck aufgezogen, wechseln alle Einträge darin.
  alle auswählen   kreuzt alle Objekte an
  alle abwählen    entfernt alle Kreuze
  invertieren      kehrt die Auswahl um

"OK" übernimmt die angekreuzten Objekte als Auswahlliste des
Nachweises; ist nichts angekreuzt, bleibt die Liste leer. "abbrechen"
lässt die bisherige Auswahl unverändert. Objekte, die im Modell nicht
mehr vorhanden sind, werden beim Abgleich der Nachweise aus den
Auswahllisten entfernt.
"""),
    ("XNCHW_UDEFEXTR", "Benutzerdefinierte Extremierungsvorschriften", """\
Die Zeilen einer benutzerdefinierten Extremierung werden hier aus den
Normbeiwerten erzeugt, für eine frei gewählte Kombinationsregel und
Auswahl von Einwirkungen oder Lastfällen.

  Überlagerungsregel  DIN 1055-100, Eurocode (EN 1990), DIN 18800,
                      alte Norm (charakteristisch), DIN 1072,
                      Brückenbau
  Überlagerungsbasis  Zeilen je Einwirkung oder je Lastfall
  Nachweistyp         Tragfähigkeit oder Gebrauchstauglichkeit
                      (nur DIN 1055-100 und Eurocode)
  Kombinationstyp     bei Gebrauchstauglichkeit: selten (charakte-
                      ristisch), häufig oder quasi-ständig
  γ(G)                bei DIN 1055-100, Tragfähigkeit: 1.00 / 1.35
                      (Regelfall), 0.90 / 1.10 oder 0.95 / 1.05
                      (Lagesicherheit)

Kombinationen der Gebrauchstauglichkeit (DIN 1055-100, EN 1990):
  selten        Σ Gk + Qk,1 + Σ ψ0,i Qk,i
  häufig        Σ Gk + ψ1,1 Qk,1 + Σ ψ2,i Qk,i
  quasi-ständig Σ Gk + Σ ψ2,i Qk,i

Rechts werden die beteiligten Einwirkungen bzw. Lastfälle angekreuzt
(Klick oder aufgezogenes Rechteck; Menü: alle auswählen, alle abwählen,
invertieren). Rot dargestellte Einstellungen erlaubt der Nachweistyp
nicht. "auf Standard setzen" stellt die Vorgaben des Nachweistyps ein
und kreuzt alle Einwirkungen außer Sonderlasten und Erdbeben an.

"Extremierungstabelle erzeugen" ersetzt die Zeilen der Extremierung;
"abbrechen" lässt sie unverändert.
"""),
    ("XNCHW_UDEFLKOM", "Programmgestützte Erzeugung von Lastkollektiv-Tabellen", """\
Das Programm füllt die Tabelle des Lastkollektivs mit den Faktoren der
gewählten Kombinationsregel; jede Zeile erhält ψ, γ und ψ∙γ.

  Überlagerungsregel    DIN 1055-100, Eurocode, DIN 18800,
                        charakteristisch, DIN 1072, Brückenbau
  führende Einwirkung   die Leiteinwirkung Qk,1 (nicht bei DIN 18800
                        und charakteristisch)
  Nachweistyp           Tragfähigkeit oder Gebrauchstauglichkeit
  Kombinationstyp       selten, häufig, quasi-ständig (Gebrauchs-
                        tauglichkeit), bei DIN 1055-100 Tragfähigkeit
                        der γ(G)-Satz, bei DIN 18800 Haupt- oder
                        Nebenkombination

Faktoren (DIN 1055-100 und Eurocode, Tragfähigkeit):
  ständige Lastfälle    ψ = 1, γ = γG,sup (ungünstig) oder γG,inf
                        (günstig)
  führende Einwirkung   ψ = 1 (ψ dom), γ = γQ
  begleitende           ψ = ψ0, γ = γQ
Lastfälle von Sonderlasten ergeben die außergewöhnliche, Erdbeben die
Erdbeben-Bemessungssituation mit ihren Beiwerten; das Programm weist
darauf hin. Bei Gebrauchstauglichkeit werden Sonderlasten in der Regel
nicht angesetzt.

Hinter den Lastfällen ständiger Einwirkungen steht ein Symbol für
"ungünstig wirkend" oder "günstig wirkend"; ein Klick darauf wechselt
es. Ergeben sich Faktoren zu 0, weist das Programm darauf hin: diese
Zeilen bitte prüfen.

"Lastkollektiv erzeugen" ersetzt die Tabelle; "abbrechen" lässt sie
unverändert.
"""),
    ("LKOM_GENERATION", "Generierung von Lastkollektiven", """\
Eine Generierungsvorschrift erzeugt alle Lastkollektive, die sich aus
den Einwirkungen nach der gewählten Kombinationsregel ergeben, und
schränkt ihre Anzahl durch die Angaben dieser Registerkarten ein.

allgemein
  Nachweis, Überlagerungsregel (DIN 1055-100, Eurocode, DIN 18800,
  charakteristisch), Nachweistyp und Kombinationstyp bzw. γ(G)-Satz.
  Schalter: Lastkollektive auch ohne Imperfektionen; Imperfektionen
  mit beiden Vorzeichen (+/-); unterschiedliche Imperfektionen
  gleichzeitig; mindestens ein Lastfall der führenden Einwirkung muss
  ungünstig wirken (DIN 1055-100, Eurocode) bzw. Hauptkombinationen
  generieren (DIN 18800).
  Liste: welche veränderlichen Einwirkungen führend werden können
  (bei DIN 18800: für welche Nebenkombinationen gebildet werden).
Faktorisierung
  "standard": Beiwerte der Norm für die gewählte Bemessungssituation
  (ständig und vorübergehend, außergewöhnlich, Erdbeben);
  "benutzerdefiniert": eigene ψ- und γ-Werte je Einwirkung oder je
  Lastfall.
Lastfallgruppierungen
  Lastfälle einer Gruppierung (1 bis 9) treten nur gemeinsam und
  gleichwirkend auf; nicht gruppierte Lastfälle wirken unabhängig.
  Die Lastfälle werden mit der Maus verschoben (Drag and Drop).
Die Lastfälle wirken ...
  günstig und ungünstig, immer ungünstig oder immer günstig. Je
  weniger Lastfälle in beiden Richtungen wirken können, desto weniger
  Lastkollektive entstehen.

Nach "OK" werden die Lastkollektive gebildet und gezählt (Abbruch mit
Esc). Im Übernahmemodus wird dann gewählt:
  Generierung jetzt durchführen
    Die Lastkollektive werden erzeugt und erscheinen im Baum; sie
    können einzeln bearbeitet oder gelöscht werden.
  Generierungsvorschrift speichern
    Im Baum erscheint die Vorschrift; die Lastkollektive bildet das
    Rechenprogramm. Die Vorschrift kann später geändert werden.
    (Nur, wenn das Programm gespeicherte Vorschriften zulässt.)
Rot dargestellte Möglichkeiten sind für diese Anzahl nicht zulässig.
Auf Wunsch werden die bestehenden Lastkollektive des Nachweises vorher
gelöscht. Über das Symbol lassen sich die Lastkollektive vorab ansehen.
"""),
    ("XNCHW_HOLZ_1052_GZT", "Holz DIN 1052: Tragfähigkeit", """\
Spannungs- und Stabilitätsnachweise für Stäbe aus Holz im Grenzzustand
der Tragfähigkeit nach DIN 1052:2008; das Rechenprogramm führt sie mit
den Bemessungsschnittgrößen der Kombinationen.

Bemessungswert der Festigkeit:  fd = k_mod ∙ fk / γM
  γM    ständige und vorübergehende Situation 1.3, außergewöhnliche
        1.0, Erdbeben 1.3
  k_mod nach Nutzungsklasse und Klasse der Lasteinwirkungsdauer der
        kürzesten beteiligten Einwirkung; Nutzungsklasse 1 und 2:
        ständig 0.6, lang 0.7, mittel 0.8, kurz 0.9, sehr kurz 1.1
Die Werte stehen in den allgemeinen Nachweiseinstellungen (Gruppe
DIN 1052:2008 und Holzbau).

Kombinationsregel DIN 1055-100: Extremierung und Lastkollektive sind
möglich. Eine Extremierung wird dem Rechenprogramm nach k_mod
gestaffelt übergeben: Fall n enthält alle Einwirkungen bis zum n-t-
kleinsten k_mod und wird mit diesem k_mod nachgewiesen (bis zu fünf
Fälle). Enthält sie eine Sonderlast oder Erdbeben, gelten γM und k_mod
dieser Situation. Ein Lastkollektiv erhält den größten k_mod seiner
Lastfälle.
"""),
    ("XNCHW_HOLZ_1052_GZG", "Holz DIN 1052: Durchbiegung", """\
Nachweis der Durchbiegung von Holzstäben in der Gebrauchstauglichkeit
nach DIN 1052, Kombinationsregel DIN 1055-100, seltene (charakte-
ristische) Kombination. Die Extremierung wird in zwei Teilnachweisen
übergeben:
  Teil A: wQ,inst ≤ l/300 (Kragarm l/150)
          elastische Durchbiegung aus den veränderlichen Einwirkungen;
          die ständigen Einwirkungen erhalten den Faktor 0
  Teil B: wfin - wG,inst ≤ l/200 (Kragarm l/100)
          Enddurchbiegung mit Kriechen: ständige Einwirkungen mit
          dem Faktor k_def, veränderliche mit ψ + ψ2 ∙ k_def
k_def nach Nutzungsklasse (Vollholz 0.6 / 0.8 / 2.0 für Nutzungs-
klasse 1 / 2 / 3). k_def und die Grenzwerte stehen in den allgemeinen
Nachweiseinstellungen (Gruppe DIN 1052:2008).
"""),
    ("XNCHW_HOLZ_1052_KRIECH", "Holz DIN 1052: Verformung mit Kriechen", """\
Verformungen von Holzstäben unter der quasi-ständigen Kombination
(DIN 1055-100: Σ Gk + Σ ψ2,i Qk,i) einschließlich des Kriechens nach
DIN 1052. Die Teilsicherheitsbeiwerte der Extremierung werden dafür
mit (1 + k_def) vervielfacht; das Rechenprogramm rechnet so die
Endverformung.

k_def nach Nutzungsklasse (Vollholz 0.6 / 0.8 / 2.0 für Nutzungs-
klasse 1 / 2 / 3), einstellbar in den allgemeinen Nachweiseinstellun-
gen (Gruppe DIN 1052:2008). Der Grenzwert für wfin - w0 ist dort
ebenfalls angegeben (Richtwert l/200, Kragarm l/100).
"""),
    ("XNCHW_HOLZ_EC5_GZT", "Holz EN 1995-1-1: Tragfähigkeit", """\
Nachweise für Stäbe aus Holz im Grenzzustand der Tragfähigkeit nach
EN 1995-1-1 mit der Kombinationsregel des Eurocodes (EN 1990):
  ständig/vorübergehend  Σ γG Gk + γQ Qk,1 + Σ γQ ψ0,i Qk,i
  außergewöhnlich        Σ Gk + Ad + (ψ1,1 oder ψ2,1) Qk,1
                         + Σ ψ2,i Qk,i

Bemessungswert der Festigkeit:  fd = k_mod ∙ fk / γM
k_mod, k_def und γM kommen aus dem Nationalen Anhang zu EN 1995 (Dialog
der nationalen Anwendungsdokumente), die Nutzungsklasse aus den
allgemeinen Nachweiseinstellungen. Empfohlene Werte nach EN 1995-1-1:
  k_mod Vollholz/BSH, Nutzungsklasse 1 und 2: ständig 0.6, lang 0.7,
        mittel 0.8, kurz 0.9, sehr kurz 1.1; Nutzungsklasse 3: 0.5,
        0.55, 0.65, 0.7, 0.9
  γM    Vollholz 1.3, Brettschichtholz 1.25 (der deutsche Anhang
        setzt 1.3); außergewöhnliche Situation 1.0
Eine Extremierung wird nach k_mod gestaffelt übergeben (Fall n mit
allen Einwirkungen bis zum n-t-kleinsten k_mod, bis zu fünf Fälle);
enthält sie eine Sonderlast, gilt γM der außergewöhnlichen Situation.
Ein Lastkollektiv erhält den größten k_mod seiner Lastfälle. Sind
automatische Extremierungen eingeschaltet, wird für jede gewählte
Bemessungssituation eine eigene Extremierung eingerichtet.
"""),
    ("XNCHW_HOLZ_EC5_GZG", "Holz EN 1995-1-1: Durchbiegung", """\
Durchbiegungsnachweise für Holzstäbe nach EN 1995-1-1, Abschnitt 7.2,
mit der Kombinationsregel des Eurocodes. Welche Teile geführt werden,
wird in den Optionen des Nachweises gewählt:
  Teil A  Anfangsdurchbiegung winst (charakteristische Kombination)
  Teil B  Enddurchbiegung wfin: ständige Einwirkungen mit (1 + k_def),
          veränderliche mit dem Zuschlag ψ2 ∙ k_def
  Teil C  Netto-Enddurchbiegung wnet,fin = wfin - w0 (Überhöhung w0)
k_def nach Nutzungsklasse aus dem Nationalen Anhang zu EN 1995 (emp-
fohlen für Vollholz 0.6 / 0.8 / 2.0 in Nutzungsklasse 1 / 2 / 3).
Empfohlene Grenzwerte nach EN 1995-1-1, Tabelle 7.2, für Träger auf
zwei Stützen: winst l/300 bis l/500, wnet,fin l/250 bis l/350,
wfin l/150 bis l/300; maßgebend ist der Nationale Anhang.
"""),
    ("XNCHW_HOLZ_EC5_BRAND", "Holz EN 1995-1-2: Brandfall", """\
Tragfähigkeit von Holzstäben im Brandfall nach EN 1995-1-2 mit der
Kombination für die außergewöhnliche Bemessungssituation Brand nach
EN 1990:  Σ Gk + (ψ1,1 oder ψ2,1) Qk,1 + Σ ψ2,i Qk,i
(welcher Beiwert gilt, legt der Nationale Anhang fest).

Bemessungswert der Festigkeit im Brandfall:
  fd,fi = k_mod,fi ∙ kfi ∙ fk / γM,fi
  k_mod,fi = 1 für den Restquerschnitt (Verfahren mit reduziertem
  Querschnitt), γM,fi = 1.0 (empfohlen; Wert aus dem Nationalen
  Anhang zu EN 1995).
Das Programm übergibt dem Rechenprogramm γM,fi und k_mod = 1 für
diesen Nachweis.
"""),
]


def encode(text, where):
    out = bytearray()
    for ch in text:
        if ch == "\u00b7":
            # 0xFA is drawn as the cubed sign by the environment's fonts.
            sys.exit("%s: use the bullet operator for a product, not the middle dot" % where)
        if ch in ENVIRONMENT:
            out.append(ENVIRONMENT[ch])
            continue
        try:
            out += ch.encode("cp437")
        except UnicodeEncodeError:
            sys.exit("%s: %r has no code page 437 byte" % (where, ch))
    return bytes(out)


def main():
    lines = HEADER.splitlines()
    keys = set()
    for key, title, body in SECTIONS:
        if key in keys:
            sys.exit("key %s twice" % key)
        keys.add(key)
        lines.append("")
        lines.append("[%s] %s" % (key, title))
        lines.extend(body.rstrip("\n").splitlines())
    for n, line in enumerate(lines, 1):
        if len(line) > MAX_COLUMNS:
            sys.exit("line %d longer than %d: %s" % (n, MAX_COLUMNS, line))
        if "\t" in line:
            sys.exit("line %d holds a tab" % n)
    data = b"".join(encode(l, "line %d" % n) + b"\n" for n, l in enumerate(lines, 1))
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "NACHWEIS.HLP")
    tmp = target + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, target)


if __name__ == "__main__":
    main()
