<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Aufgabenart</name>
    <message>
        <source>Addition bis 100</source>
        <translation>Addition up to 100</translation>
    </message>
    <message>
        <source>ganze Zehner addieren</source>
        <translation>Adding whole tens</translation>
    </message>
    <message>
        <source>Addition bis 1000</source>
        <translation>Addition up to 1000</translation>
    </message>
    <message>
        <source>Subtraktion bis 100</source>
        <translation>Subtraction up to 100</translation>
    </message>
    <message>
        <source>ganze Zehner subtrahieren</source>
        <translation>Subtracting whole tens</translation>
    </message>
    <message>
        <source>Kleines 1x1</source>
        <translation>Times tables</translation>
    </message>
    <message>
        <source>1x1 bis 20</source>
        <translation>Times tables up to 20</translation>
    </message>
    <message>
        <source>1x1 bis 100</source>
        <translation>Times tables up to 100</translation>
    </message>
    <message>
        <source>einfache Division</source>
        <translation>Simple division</translation>
    </message>
    <message>
        <source>große Zahlen teilen</source>
        <translation>Dividing large numbers</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
</context>
<context>
    <name>Brett</name>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>gewählt</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Reihe %1, Feld %2, %3</source>
        <translation>Row %1, cell %2, %3</translation>
    </message>
</context>
<context>
    <name>Lernstand</name>
    <message>
        <source>Zeit;Name;Aufgabenart;Zahlenbereich;Aufgabe;Antwort;Lösung;Richtig;Sekunden</source>
        <translation>Time;Name;Task kind;Number range;Task;Answer;Solution;Correct;Seconds</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei %1 stammt von einer neueren Version von Zahlenwabe (Datenstand %2). Dieses Programm zeigt und ändert sie nicht und zeichnet nichts auf.</source>
        <translation>The learning record file %1 comes from a newer version of Zahlenwabe (data version %2). This program neither shows nor changes it and records nothing.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei %1 ist beschädigt oder keine Lernstand-Datei. Sie bleibt unverändert; es wird nichts aufgezeichnet, bis sie ersetzt oder entfernt ist.</source>
        <translation>The learning record file %1 is damaged or not a learning record file. It stays unchanged; nothing is recorded until it is replaced or removed.</translation>
    </message>
    <message>
        <source>In die Lernstand-Datei %1 kann nicht geschrieben werden (keine Schreibberechtigung oder Datenträger voll). Es wird nichts aufgezeichnet.</source>
        <translation>The learning record file %1 cannot be written (no write permission or disk full). Nothing is recorded.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei %1 ist von einem anderen Programm gesperrt.</source>
        <translation>The learning record file %1 is locked by another program.</translation>
    </message>
</context>
<context>
    <name>Nachrichten</name>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>Das Feld liegt nicht auf dem Brett (%1).</source>
        <translation>The cell is not on the board (%1).</translation>
    </message>
    <message>
        <source>Der Zug trägt die falsche Spielerfarbe (%1).</source>
        <translation>The move has the wrong player color (%1).</translation>
    </message>
    <message>
        <source>Unbekannte Aufgabenart beim Spielstart.</source>
        <translation>Unknown task kind at the start of the game.</translation>
    </message>
    <message>
        <source>Die Aufgabe ist länger als %1 Zeichen.</source>
        <translation>The task is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Die Aufgabe enthält unzulässige Zeichen.</source>
        <translation>The task contains characters that are not allowed.</translation>
    </message>
    <message>
        <source>Unbekannte Nachricht (Zeichen %1).</source>
        <translation>Unknown message (character %1).</translation>
    </message>
    <message>
        <source>Das Feld (%1) ist schon besetzt.</source>
        <translation>The cell (%1) is already taken.</translation>
    </message>
    <message>
        <source>Antwort für ein Feld ohne offene Aufgabe (%1).</source>
        <translation>Answer for a cell without an open task (%1).</translation>
    </message>
    <message>
        <source>Spielstart, während noch ein Spiel läuft.</source>
        <translation>Game start while a game is still running.</translation>
    </message>
</context>
<context>
    <name>Partie</name>
    <message>
        <source>Der andere Rechner ist nicht am Zug (%1, %2).</source>
        <translation>It is not the other computer&apos;s turn (%1, %2).</translation>
    </message>
</context>
<context>
    <name>Zahlenbereich</name>
    <message>
        <source>positive und negative ganze Zahlen</source>
        <translation>positive and negative whole numbers</translation>
    </message>
    <message>
        <source>positive Dezimalzahlen</source>
        <translation>positive decimals</translation>
    </message>
    <message>
        <source>positive und negative Dezimalzahlen</source>
        <translation>positive and negative decimals</translation>
    </message>
    <message>
        <source>natürliche Zahlen</source>
        <translation>natural numbers</translation>
    </message>
</context>
</TS>
