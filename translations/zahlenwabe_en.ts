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
        <translation type="unfinished">Tasks</translation>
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
    <name>Lernstandbericht</name>
    <message>
        <source>Lernstand: %1</source>
        <translation>Learning record: %1</translation>
    </message>
    <message>
        <source>Zeitraum: %1 · Stand: %2</source>
        <translation>Period: %1 · As of: %2</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Task kind</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Median Sekunden</source>
        <translation>Median seconds</translation>
    </message>
    <message>
        <source>zusammen</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Am häufigsten falsch</source>
        <translation>Most often wrong</translation>
    </message>
    <message>
        <source>keine falschen Antworten</source>
        <translation>no wrong answers</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Antworten des Kindes</source>
        <translation>Child&apos;s answers</translation>
    </message>
    <message>
        <source>Lernstand: %1 (Fortsetzung)</source>
        <translation>Learning record: %1 (continued)</translation>
    </message>
    <message>
        <source>%1 (%2-mal falsch)</source>
        <translation>%1 (%2× wrong)</translation>
    </message>
    <message>
        <source>Zahlenwabe %1 · Lernstand</source>
        <translation>Zahlenwabe %1 · Learning record</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Learning record</translation>
    </message>
    <message>
        <source>Übungsblatt für %1</source>
        <translation>Practice sheet for %1</translation>
    </message>
    <message>
        <source>Aufgaben, die beim Spielen falsch gelöst wurden</source>
        <translation>Tasks answered wrongly while playing</translation>
    </message>
    <message>
        <source>Übungsblatt aus Fehlern von %1</source>
        <translation>Practice sheet from the mistakes of %1</translation>
    </message>
</context>
<context>
    <name>Lernstanddiagramm</name>
    <message>
        <source>Keine Antworten in diesem Zeitraum</source>
        <translation>No answers in this period</translation>
    </message>
    <message>
        <source>Richtig und falsch je Aufgabenart</source>
        <translation>Right and wrong per task kind</translation>
    </message>
    <message>
        <source>Anteil richtig je Tag</source>
        <translation>Share right per day</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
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
    <name>Rechenblatt</name>
    <message>
        <source>%1 (Fortsetzung)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Rechenblatt: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Lösungen (Fortsetzung): %1</source>
        <translation>Answers (continued): %1</translation>
    </message>
    <message>
        <source>Lösungen: %1</source>
        <translation>Answers: %1</translation>
    </message>
    <message>
        <source>Lösungen (Fortsetzung): %1, %2</source>
        <translation>Answers (continued): %1, %2</translation>
    </message>
    <message>
        <source>Lösungen: %1, %2</source>
        <translation>Answers: %1, %2</translation>
    </message>
    <message>
        <source>Zahlenbereich: %1</source>
        <translation>Number range: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Startwert %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Rechenblatt: %1 (%2)</source>
        <translation>Worksheet: %1 (%2)</translation>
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
