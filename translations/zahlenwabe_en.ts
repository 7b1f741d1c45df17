<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Aufgabenart</name>
    <message>
        <source>Addition bis 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ganze Zehner addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition bis 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraktion bis 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ganze Zehner subtrahieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kleines 1x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x1 bis 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x1 bis 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einfache Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>große Zahlen teilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Brett</name>
    <message>
        <source>frei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihe %1, Feld %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lernstand</name>
    <message>
        <source>Zeit;Name;Aufgabenart;Zahlenbereich;Aufgabe;Antwort;Lösung;Richtig;Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Lernstand-Datei %1 stammt von einer neueren Version von Zahlenwabe (Datenstand %2). Dieses Programm zeigt und ändert sie nicht und zeichnet nichts auf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Lernstand-Datei %1 ist beschädigt oder keine Lernstand-Datei. Sie bleibt unverändert; es wird nichts aufgezeichnet, bis sie ersetzt oder entfernt ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In die Lernstand-Datei %1 kann nicht geschrieben werden (keine Schreibberechtigung oder Datenträger voll). Es wird nichts aufgezeichnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Lernstand-Datei %1 ist von einem anderen Programm gesperrt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Nachrichten</name>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld liegt nicht auf dem Brett (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zug trägt die falsche Spielerfarbe (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Aufgabenart beim Spielstart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufgabe ist länger als %1 Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufgabe enthält unzulässige Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Nachricht (Zeichen %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld (%1) ist schon besetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwort für ein Feld ohne offene Aufgabe (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielstart, während noch ein Spiel läuft.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Partie</name>
    <message>
        <source>Der andere Rechner ist nicht am Zug (%1, %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zahlenbereich</name>
    <message>
        <source>positive und negative ganze Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive Dezimalzahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive und negative Dezimalzahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürliche Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
