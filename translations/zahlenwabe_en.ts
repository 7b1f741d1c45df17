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
    <name>Meldung</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>Netzsitzung</name>
    <message>
        <source>Verbindungsfehler
Spielabbruch!</source>
        <translation>Connection error
Game stopped!</translation>
    </message>
    <message>
        <source>Verbindung hergestellt!
Nach Auswahl einer Aufgabenart wird das Spiel gestartet!</source>
        <translation>Connected!
The game starts as soon as a task kind is chosen!</translation>
    </message>
    <message>
        <source>Nachricht vom anderen Rechner abgelehnt:
%1</source>
        <translation>Message from the other computer refused:
%1</translation>
    </message>
    <message>
        <source>Spieler: %1</source>
        <translation>Player: %1</translation>
    </message>
    <message>
        <source>Auf Port %1 kann nicht gewartet werden:
Der Port ist belegt, vielleicht von einem anderen Zahlenwabe.</source>
        <translation>Cannot wait on port %1:
The port is in use, perhaps by another Zahlenwabe.</translation>
    </message>
    <message>
        <source>Die Verbindung zu %1 besteht schon oder wird gerade aufgebaut.</source>
        <translation>The connection to %1 is already there or is being made.</translation>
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
<context>
    <name>Zugaenglichkeit</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Weitere Menüeinträge</source>
        <translation>More menu entries</translation>
    </message>
    <message>
        <source>Titelbild</source>
        <translation>Title picture</translation>
    </message>
    <message>
        <source>Eine Wabe mit vier gelben und vier pinken Feldern. Die Spiele beginnen im Menü Spielstart.</source>
        <translation>A honeycomb with four yellow and four pink cells. The games start in the first menu.</translation>
    </message>
    <message>
        <source>Spielart</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>Mensch gegen Computer</source>
        <translation>Human against computer</translation>
    </message>
    <message>
        <source>Mensch gegen Mensch</source>
        <translation>Human against human</translation>
    </message>
    <message>
        <source>Computer gegen Mensch</source>
        <translation>Computer against human</translation>
    </message>
    <message>
        <source>Netzwerkspiel</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>Du spielst Gelb, der Computer Pink</source>
        <translation>You play yellow, the computer pink</translation>
    </message>
    <message>
        <source>Zwei Kinder spielen an diesem Bildschirm</source>
        <translation>Two children play at this screen</translation>
    </message>
    <message>
        <source>Der Computer spielt Gelb und beginnt, du spielst Pink</source>
        <translation>The computer plays yellow and starts, you play pink</translation>
    </message>
    <message>
        <source>Spiel mit einem Kind an einem anderen Rechner</source>
        <translation>Play with a child at another computer</translation>
    </message>
    <message>
        <source>Namen der Spieler</source>
        <translation>Names of the players</translation>
    </message>
    <message>
        <source>1. Spieler</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Name des 1. Spielers</source>
        <translation>Name of player 1</translation>
    </message>
    <message>
        <source>Gelb, verbindet oben und unten</source>
        <translation>Yellow, connects top and bottom</translation>
    </message>
    <message>
        <source>2. Spieler</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Name des 2. Spielers</source>
        <translation>Name of player 2</translation>
    </message>
    <message>
        <source>Pink, verbindet links und rechts</source>
        <translation>Pink, connects left and right</translation>
    </message>
    <message>
        <source>1. Spieler (Server)</source>
        <translation>Player 1 (server)</translation>
    </message>
    <message>
        <source>Dieser Rechner spielt Gelb und wartet auf den anderen</source>
        <translation>This computer plays yellow and waits for the other one</translation>
    </message>
    <message>
        <source>2. Spieler (Client)</source>
        <translation>Player 2 (client)</translation>
    </message>
    <message>
        <source>Dieser Rechner spielt Pink und verbindet sich mit dem anderen</source>
        <translation>This computer plays pink and connects to the other one</translation>
    </message>
    <message>
        <source>Tempo-Spiel</source>
        <translation>Tempo game</translation>
    </message>
    <message>
        <source>Beide Seiten rechnen zur gleichen Zeit</source>
        <translation>Both sides work out tasks at the same time</translation>
    </message>
    <message>
        <source>Farbe des 1. Spielers</source>
        <translation>Color of player 1</translation>
    </message>
    <message>
        <source>Farbe des 2. Spielers</source>
        <translation>Color of player 2</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>IP-Adresse des Servers</source>
        <translation>IP address of the server</translation>
    </message>
    <message>
        <source>Die Adresse des anderen Rechners, zum Beispiel 192.168.1.20</source>
        <translation>The address of the other computer, for example 192.168.1.20</translation>
    </message>
    <message>
        <source>Eigene IP-Adresse</source>
        <translation>Own IP address</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Verbindet mit dem Server unter dieser Adresse</source>
        <translation>Connects to the server at this address</translation>
    </message>
    <message>
        <source>Gefundene Spiele</source>
        <translation>Games found</translation>
    </message>
    <message>
        <source>Die Spiele im Netzwerk, die auf einen 2. Spieler warten. Ein Klick übernimmt die Adresse, ein Doppelklick verbindet</source>
        <translation>The games in the network that wait for a player 2. A click takes the address, a double click connects</translation>
    </message>
    <message>
        <source>Bildlaufleiste der gefundenen Spiele, senkrecht</source>
        <translation>Scroll bar of the games found, vertical</translation>
    </message>
    <message>
        <source>Bildlaufleiste der gefundenen Spiele, waagerecht</source>
        <translation>Scroll bar of the games found, horizontal</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sucht noch einmal nach Spielen im Netzwerk</source>
        <translation>Searches the network for games once more</translation>
    </message>
    <message>
        <source>Zahlenbereich</source>
        <translation>Number range</translation>
    </message>
    <message>
        <source>natürliche Zahlen</source>
        <translation>natural numbers</translation>
    </message>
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
        <source>1, 2, 3, 4 und so weiter</source>
        <translation>1, 2, 3, 4 and so on</translation>
    </message>
    <message>
        <source>zum Beispiel -2, -1, 0, 1, 2</source>
        <translation>for example -2, -1, 0, 1, 2</translation>
    </message>
    <message>
        <source>Zahlen mit Komma, zum Beispiel 0,5</source>
        <translation>Numbers with a decimal comma, for example 0,5</translation>
    </message>
    <message>
        <source>Zahlen mit Komma, auch unter null</source>
        <translation>Numbers with a decimal comma, also below zero</translation>
    </message>
    <message>
        <source>Cursorgeschwindigkeit</source>
        <translation>Cursor speed</translation>
    </message>
    <message>
        <source>Wie schnell der Computer den Mauszeiger bewegt: 1 langsam bis 7 schnell</source>
        <translation>How fast the computer moves the mouse pointer: 1 slow to 7 fast</translation>
    </message>
    <message>
        <source>langsam</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Stärke des Computers</source>
        <translation>Strength of the computer</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>Der Computer spielt so gut er kann und rechnet immer richtig</source>
        <translation>The computer plays as well as it can and always gets the task right</translation>
    </message>
    <message>
        <source>Der Computer nimmt manchmal ein anderes Feld und rechnet manchmal falsch</source>
        <translation>The computer sometimes takes another cell and sometimes gets a task wrong</translation>
    </message>
    <message>
        <source>Der Computer nimmt oft ein anderes Feld und rechnet öfter falsch</source>
        <translation>The computer often takes another cell and gets tasks wrong more often</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Große Darstellung</source>
        <translation>Large view</translation>
    </message>
    <message>
        <source>Zeigt die Fenster um die Hälfte größer, ab dem nächsten Start</source>
        <translation>Shows the windows half as large again, from the next start on</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Schließt, ohne die Namen und das Tempo zu übernehmen</source>
        <translation>Closes without keeping the names and the tempo game</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Übernimmt die Namen und das Tempo</source>
        <translation>Keeps the names and the tempo game</translation>
    </message>
    <message>
        <source>Gelb verbindet oben und unten, Pink links und rechts. Ein Feld gehört dem, der die Aufgabe darin richtig löst.</source>
        <translation>Yellow connects top and bottom, pink left and right. A cell belongs to whoever gets its task right.</translation>
    </message>
    <message>
        <source>Spielbrett</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet das Spiel und schließt das Fenster</source>
        <translation>Stops the game and closes the window</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Beginnt ein neues Spiel</source>
        <translation>Starts a new game</translation>
    </message>
    <message>
        <source>Tastenfeld</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Tasten für die Antwort, solange eine Aufgabe offen ist</source>
        <translation>Keys for the answer while a task is open</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Die Aufgabe und deine Antwort</source>
        <translation>The task and your answer</translation>
    </message>
    <message>
        <source>Ziffer %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Eingabe bestätigen</source>
        <translation>Confirm answer</translation>
    </message>
    <message>
        <source>Prüft die Antwort</source>
        <translation>Checks the answer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löscht das letzte Zeichen der Antwort</source>
        <translation>Deletes the last character of the answer</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Hängt ein Minuszeichen an die Antwort an</source>
        <translation>Adds a minus sign to the answer</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Game rules</translation>
    </message>
    <message>
        <source>Schließt die Spielregeln</source>
        <translation>Closes the game rules</translation>
    </message>
    <message>
        <source>So wird die Aufgabe richtig gelöst:</source>
        <translation>This is how the task is solved:</translation>
    </message>
    <message>
        <source>Richtige Lösung</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Aufgaben je Aufgabenart</source>
        <translation>Tasks per task kind</translation>
    </message>
    <message>
        <source>Anzahl, Anteil richtig und Median der Sekunden</source>
        <translation>Number, share right and median of the seconds</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Richtig und falsch je Aufgabenart, Anteil richtig je Tag</source>
        <translation>Right and wrong per task kind, share right per day</translation>
    </message>
    <message>
        <source>Am häufigsten falsch</source>
        <translation>Most often wrong</translation>
    </message>
    <message>
        <source>Aufgabe, Antworten des Kindes, richtige Antwort, wie oft</source>
        <translation>Task, the child&apos;s answers, right answer, how often</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
</TS>
