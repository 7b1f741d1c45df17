<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Aufgabenart</name>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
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
</context>
<context>
    <name>Aufgabenmenue</name>
    <message>
        <source>&amp;Addition bis 100</source>
        <translation>&amp;Addition up to 100</translation>
    </message>
    <message>
        <source>&amp;ganze Zehner addieren</source>
        <translation>Adding whole &amp;tens</translation>
    </message>
    <message>
        <source>Aufgaben bis 1000</source>
        <translation>Tasks up to 1000</translation>
    </message>
    <message>
        <source>&amp;Subtraktion bis 100</source>
        <translation>&amp;Subtraction up to 100</translation>
    </message>
    <message>
        <source>&amp;ganze Zehner subtrahieren</source>
        <translation>Subtracting whole &amp;tens</translation>
    </message>
    <message>
        <source>&amp;Kleines 1 x 1</source>
        <translation>&amp;Times tables</translation>
    </message>
    <message>
        <source>1 x 1 bis &amp;20</source>
        <translation>Times tables up to &amp;20</translation>
    </message>
    <message>
        <source>1 x 1 bis &amp;100</source>
        <translation>Times tables up to &amp;100</translation>
    </message>
    <message>
        <source>&amp;einfache Aufgaben</source>
        <translation>&amp;Simple tasks</translation>
    </message>
    <message>
        <source>&amp;große Zahlen teilen</source>
        <translation>Dividing &amp;large numbers</translation>
    </message>
    <message>
        <source>M&amp;inus</source>
        <translation>&amp;Minus</translation>
    </message>
    <message>
        <source>&amp;Mal</source>
        <translation>&amp;Times</translation>
    </message>
    <message>
        <source>&amp;Geteilt</source>
        <translation>&amp;Divide</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plus</translation>
    </message>
</context>
<context>
    <name>Benutzerwahl</name>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden (keine Schreibberechtigung oder Datenträger voll). Sie gelten nur bis zum Ende des Programms.</source>
        <translation>The settings could not be saved in %1 (no write permission or the disk is full). They hold only until the program ends.</translation>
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
    <name>Export</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden (keine Schreibberechtigung oder Datenträger voll).</source>
        <translation>The file %1 could not be written (no permission to write or disk full).</translation>
    </message>
</context>
<context>
    <name>Lernstand</name>
    <message>
        <source>1 Antwort konnte nicht in die Lernstand-Datei %1 eingetragen werden: der Datenträger ist voll.</source>
        <translation>1 answer could not be written to the record file %1: the disk is full.</translation>
    </message>
    <message>
        <source>%2 Antworten konnten nicht in die Lernstand-Datei %1 eingetragen werden: der Datenträger ist voll.</source>
        <translation>%2 answers could not be written to the record file %1: the disk is full.</translation>
    </message>
    <message>
        <source>Sie ist verloren.</source>
        <translation>It is lost.</translation>
    </message>
    <message>
        <source>Sie sind verloren.</source>
        <translation>They are lost.</translation>
    </message>
    <message>
        <source>Der Schulserver hat sie erhalten.</source>
        <translation>The school server received it.</translation>
    </message>
    <message>
        <source>Der Schulserver hat sie alle erhalten.</source>
        <translation>The school server received all of them.</translation>
    </message>
    <message>
        <source>Der Schulserver hat %1 davon erhalten, %2 sind verloren.</source>
        <translation>The school server received %1 of them, %2 are lost.</translation>
    </message>
    <message>
        <source>Die Passwortdatei für den Schulserver (%1) kann nicht gelesen werden: Sie gehört einem anderen Benutzer oder ist für diesen Benutzer gesperrt.</source>
        <translation>The password file for the school server (%1) cannot be read: it belongs to another user or is locked for this user.</translation>
    </message>
    <message>
        <source>Der Schulserver nimmt gerade keine Verbindung an (zu viele Verbindungen). Die Antworten werden später gesendet.</source>
        <translation>The school server is not accepting connections right now (too many connections). The answers will be sent later.</translation>
    </message>
    <message>
        <source>Der Schulserver ist nicht erreichbar: Sein Zertifikat ist nicht von der angegebenen Zertifizierungsstelle unterschrieben.</source>
        <translation>The school server cannot be reached: its certificate is not signed by the certificate authority given.</translation>
    </message>
    <message>
        <source>Der Schulserver ist nicht erreichbar: Sein Zertifikat gilt nicht für den Namen in host=.</source>
        <translation>The school server cannot be reached: its certificate is not valid for the name in host=.</translation>
    </message>
    <message>
        <source>Der Schulserver ist nicht erreichbar: Die Datei der Zertifizierungsstelle (%1) fehlt.</source>
        <translation>The school server cannot be reached: the certificate authority file (%1) is missing.</translation>
    </message>
    <message>
        <source>der Name ist leer, zu lang oder enthält Steuerzeichen</source>
        <translation>the name is empty, too long or contains control characters</translation>
    </message>
    <message>
        <source>die Aufgabenart ist unbekannt</source>
        <translation>the task kind is unknown</translation>
    </message>
    <message>
        <source>der Zahlenbereich ist unbekannt</source>
        <translation>the number range is unknown</translation>
    </message>
    <message>
        <source>die Zeit ist unmöglich</source>
        <translation>the time is impossible</translation>
    </message>
    <message>
        <source>die Dauer ist kleiner als 0 oder länger als eine Stunde</source>
        <translation>the duration is below 0 or longer than an hour</translation>
    </message>
    <message>
        <source>Aufgabe, Lösung oder Antwort ist zu lang oder fehlerhaft</source>
        <translation>the task, solution or answer is too long or broken</translation>
    </message>
    <message>
        <source>sie ist für ein anderes Kind als das mit seinem Ticket angemeldete</source>
        <translation>it is for another child than the one logged in with its ticket</translation>
    </message>
    <message>
        <source>Der Schulserver verlangt die Anmeldung mit Kerberos, aber es gibt kein gültiges Ticket. Bitte neu anmelden; die Antworten werden später gesendet.</source>
        <translation>The school server asks for a Kerberos login, but there is no valid ticket. Please log in again; the answers will be sent later.</translation>
    </message>
    <message>
        <source>der Schulserver hat sie nicht angenommen</source>
        <translation>the school server did not accept them</translation>
    </message>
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
    <message>
        <source>%1 Antwort wartet darauf, eingetragen zu werden.</source>
        <translation>%1 answer is waiting to be written.</translation>
    </message>
    <message>
        <source>%1 Antworten warten darauf, eingetragen zu werden.</source>
        <translation>%1 answers are waiting to be written.</translation>
    </message>
    <message>
        <source>Name;Aufgaben;richtig (%);zuletzt geübt;schwächste Aufgabenart;dort richtig (%)</source>
        <translation>Name;Tasks;right (%);last practised;weakest task kind;right there (%)</translation>
    </message>
    <message>
        <source>Die Angabe LernstandServer in kauz.cfg ist keine gültige Verbindung.</source>
        <translation>The LernstandServer entry in kauz.cfg is not a valid connection.</translation>
    </message>
    <message>
        <source>Die Passwortdatei für den Schulserver fehlt oder darf von anderen geändert werden; sie wird nicht benutzt.</source>
        <translation>The password file for the school server is missing or may be changed by others; it is not used.</translation>
    </message>
    <message>
        <source>Der Schulserver hat die Anmeldung abgelehnt: Benutzer oder Passwort ist falsch.</source>
        <translation>The school server refused the login: the user or the password is wrong.</translation>
    </message>
    <message>
        <source>Der Schulserver hat abgelehnt: Diese Rolle hat dazu kein Recht.</source>
        <translation>The school server refused: this role has no right to do that.</translation>
    </message>
    <message>
        <source>Der Schulserver ist nicht erreichbar.</source>
        <translation>The school server cannot be reached.</translation>
    </message>
    <message>
        <source>Die Datenbank auf dem Schulserver stammt von einer neueren Version von Zahlenwabe. Dieses Programm liest und schreibt sie nicht.</source>
        <translation>The database on the school server comes from a newer version of Zahlenwabe. This program neither reads nor writes it.</translation>
    </message>
    <message>
        <source>Auf dem Schulserver ist die Datenbank für Zahlenwabe nicht eingerichtet.</source>
        <translation>The database for Zahlenwabe is not set up on the school server.</translation>
    </message>
    <message>
        <source>Der Schulserver hat die Anfrage abgelehnt.</source>
        <translation>The school server refused the request.</translation>
    </message>
    <message>
        <source>Der Datenträger der Lernstand-Datei %1 ist voll. Die Antworten werden eingetragen, sobald wieder Platz ist.</source>
        <translation>The disk of the learning record file %1 is full. The answers will be recorded as soon as there is room again.</translation>
    </message>
    <message>
        <source>Aufbewahrung: unbegrenzt (in kauz.cfg ist keine Frist eingestellt).</source>
        <translation>Retention: unlimited (kauz.cfg sets no period).</translation>
    </message>
    <message>
        <source>Auf dem Schulserver – %1</source>
        <translation>On the school server – %1</translation>
    </message>
    <message>
        <source>Auf dem Schulserver – Aufbewahrung: unbegrenzt (eine Frist legt „zahlenwabe-schulserver aufbewahrung“ fest).</source>
        <translation>On the school server – Retention: unlimited (“zahlenwabe-schulserver aufbewahrung” sets a period).</translation>
    </message>
    <message>
        <source>Aufbewahrung: Jede Antwort wird einen Monat nach ihrem Tag gelöscht.</source>
        <translation>Retention: each answer is deleted one month after its day.</translation>
    </message>
    <message>
        <source>Aufbewahrung: Jede Antwort wird %1 Monate nach ihrem Tag gelöscht.</source>
        <translation>Retention: each answer is deleted %1 months after its day.</translation>
    </message>
    <message>
        <source>Aufbewahrung: Jede Antwort wird am Ende ihres Schuljahres gelöscht (Schuljahre beginnen am 1. August).</source>
        <translation>Retention: each answer is deleted at the end of its school year (school years begin on 1 August).</translation>
    </message>
    <message>
        <source>Aufbewahrung: Jede Antwort wird am Ende des folgenden Schuljahres gelöscht (Schuljahre beginnen am 1. August).</source>
        <translation>Retention: each answer is deleted at the end of the following school year (school years begin on 1 August).</translation>
    </message>
    <message>
        <source>Aufbewahrung: Jede Antwort wird am Ende des %1. Schuljahres nach ihrem gelöscht (Schuljahre beginnen am 1. August).</source>
        <translation>Retention: each answer is deleted at the end of school year %1 after its own (school years begin on 1 August).</translation>
    </message>
    <message>
        <source>Der Ordner %1 für den Lernstand (Lernstand= in %2) lässt sich nicht bestimmen: der Heimatordner oder der Anmeldename fehlt. Es wird nichts aufgezeichnet.</source>
        <translation>The folder %1 for the record (Lernstand= in %2) cannot be worked out: the home folder or the login name is missing. Nothing is recorded.</translation>
    </message>
    <message>
        <source>Den Ordner %1 für den Lernstand (Lernstand= in %2) gibt es nicht, und er lässt sich nicht anlegen. Es wird nichts aufgezeichnet.</source>
        <translation>The folder %1 for the record (Lernstand= in %2) does not exist and cannot be made. Nothing is recorded.</translation>
    </message>
    <message>
        <source>%1 (Lernstand= in %2) ist kein Ordner. Es wird nichts aufgezeichnet.</source>
        <translation>%1 (Lernstand= in %2) is not a folder. Nothing is recorded.</translation>
    </message>
    <message>
        <source>In den Ordner %1 für den Lernstand (Lernstand= in %2) kann nicht geschrieben werden. Es wird nichts aufgezeichnet.</source>
        <translation>The folder %1 for the record (Lernstand= in %2) cannot be written to. Nothing is recorded.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung ist auf diesem Rechner für jeden Benutzer abgeschaltet (Aufzeichnen=nein in %1).</source>
        <translation>Recording is switched off on this computer for every user (Aufzeichnen=nein in %1).</translation>
    </message>
    <message>
        <source>Die Angabe Aufbewahrung=%1 in %2 ist keine Frist (Monate oder schuljahr+1); es wird nichts nach einer Frist gelöscht.</source>
        <translation>The setting Aufbewahrung=%1 in %2 is not a period (months or schuljahr+1); nothing is deleted for being past a period.</translation>
    </message>
    <message>
        <source>Der Schulserver zeigt dieser Rolle keine Klasse.</source>
        <translation>The school server shows this role no class.</translation>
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
        <source>Stand</source>
        <translation>Level</translation>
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
    <message>
        <source>keine Antworten im Zeitraum</source>
        <translation>no answers in the period</translation>
    </message>
    <message>
        <source>Klassenübersicht</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Klassenübersicht (Fortsetzung)</source>
        <translation>Class overview (continued)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>zuletzt geübt</source>
        <translation>last practised</translation>
    </message>
    <message>
        <source>schwächste Aufgabenart</source>
        <translation>weakest task kind</translation>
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
    <name>Lernstandsitzung</name>
    <message>
        <source>Zahlenwabe trotzdem beenden? Mit „Nein“ warten die Antworten weiter, bis wieder Platz ist.</source>
        <translation>Quit Zahlenwabe anyway? With “No” the answers keep waiting until there is room again.</translation>
    </message>
    <message>
        <source>Das Passwort stimmt nicht.</source>
        <translation>The password is not right.</translation>
    </message>
    <message>
        <source>Die Passwort-Datei %1 ist beschädigt. Erst wenn sie entfernt ist, öffnet sich das Lernstand-Fenster wieder.</source>
        <translation>The password file %1 is damaged. The learning record window opens again only once it has been removed.</translation>
    </message>
    <message>
        <source>Das Lehrerpasswort konnte nicht gespeichert werden.</source>
        <translation>The teacher password could not be saved.</translation>
    </message>
    <message>
        <source>Das Lehrerpasswort ist gespeichert.</source>
        <translation>The teacher password has been saved.</translation>
    </message>
    <message>
        <source>Das Lehrerpasswort konnte nicht entfernt werden.</source>
        <translation>The teacher password could not be removed.</translation>
    </message>
    <message>
        <source>Das Lehrerpasswort ist entfernt.</source>
        <translation>The teacher password has been removed.</translation>
    </message>
    <message>
        <source>Die Klassenliste liegt auf dem Schulserver und gilt für jeden Rechner. Zu Beginn eines Spiels wählt jedes Kind seinen Namen aus dieser Liste.</source>
        <translation>The class list is kept on the school server and applies to every computer. At the start of a game, each child picks their name from this list.</translation>
    </message>
    <message>
        <source>Die Klassenliste liegt auf dem Schulserver; hier steht, was dieser Rechner zuletzt von dort gelesen hat. Ändern lässt sie sich, wenn im Lernstand-Fenster die Quelle „Schulserver“ gewählt und die Lehrkraft angemeldet ist.</source>
        <translation>The class list is kept on the school server; this is what this computer last read from there. It can be changed once the source “School server” is chosen in the learning record window and the teacher has logged in.</translation>
    </message>
    <message>
        <source>Die Einstellung „Aufgaben aufzeichnen“ konnte nicht in %1 gespeichert werden (keine Schreibberechtigung oder Datenträger voll). Sie gilt nur bis zum Ende des Programms.</source>
        <translation>The setting “Record tasks” could not be saved in %1 (no write permission or the disk is full). It holds only until the program ends.</translation>
    </message>
    <message>
        <source>Beim Start wurde 1 Antwort gelöscht, deren Frist abgelaufen war.</source>
        <translation>At start, 1 answer past its period was deleted.</translation>
    </message>
    <message>
        <source>Beim Start wurden %1 Antworten gelöscht, deren Frist abgelaufen war.</source>
        <translation>At start, %1 answers past their period were deleted.</translation>
    </message>
    <message>
        <source>Beim Start ließen sich abgelaufene Antworten nicht löschen; beim nächsten Start wird es wieder versucht.</source>
        <translation>At start, answers past their period could not be deleted; the next start tries again.</translation>
    </message>
    <message>
        <source>Die Klassenliste der Klasse %1 liegt auf dem Schulserver und gilt für jeden Rechner. Zu Beginn eines Spiels wählt jedes Kind seine Klasse und seinen Namen. Eine andere Klasse wird in der Klassenübersicht gewählt.</source>
        <translation>The class list of class %1 is on the school server and holds for every computer. At the start of a game each child picks its class and its name. Another class is chosen in the class overview.</translation>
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
    <message>
        <source>1. Spieler (Server)</source>
        <translation>1st player (server)</translation>
    </message>
    <message>
        <source>2. Spieler (Client)</source>
        <translation>2nd player (client)</translation>
    </message>
</context>
<context>
    <name>Lernniveau</name>
    <message>
        <source>%1: seit %2 Wochen unter 60 %</source>
        <translation>%1: below 60 % for %2 weeks</translation>
    </message>
    <message>
        <source>fast sicher</source>
        <translation>almost sure</translation>
    </message>
    <message>
        <source>sicher</source>
        <translation>sure</translation>
    </message>
    <message>
        <source>zählt vermutlich: viele Fehler um 1, lange Zeiten</source>
        <translation>probably counting: many answers off by 1, long times</translation>
    </message>
    <message>
        <source>übt noch</source>
        <translation>practising</translation>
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
    <name>Start</name>
    <message>
        <source>1. Spieler (gelb)</source>
        <translation>1st player (yellow)</translation>
    </message>
    <message>
        <source>2. Spieler (pink)</source>
        <translation>2nd player (pink)</translation>
    </message>
</context>
<context>
    <name>Zahlenbereich</name>
    <message>
        <source>positive und negative ganze Zahlen</source>
        <translation>positive and negative integers</translation>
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
    <message>
        <source>Fehleraufgaben wiederholen</source>
        <translation>Repeat tasks answered wrong</translation>
    </message>
    <message>
        <source>Falsch gerechnete Aufgaben kommen in späteren Spielen wieder, bis sie in zwei Spielen und nach 1, 3 und 7 Tagen richtig sind</source>
        <translation>Tasks answered wrong come back in later games until they are right in two games and after 1, 3 and 7 days</translation>
    </message>
    <message>
        <source>Rechenhilfe zeigen</source>
        <translation>Show a picture of the task</translation>
    </message>
    <message>
        <source>Nach einer falschen Antwort zeigt die Korrektur die Aufgabe auch als Bild</source>
        <translation>After a wrong answer the correction also shows the task as a picture</translation>
    </message>
    <message>
        <source>Aufgaben passend wählen</source>
        <translation>Choose suitable tasks</translation>
    </message>
    <message>
        <source>Die Aufgaben werden so schwer, wie das Kind sie meistens richtig rechnet</source>
        <translation>The tasks get as hard as the child mostly solves them right</translation>
    </message>
    <message>
        <source>Rechenhilfe</source>
        <translation>Picture of the task</translation>
    </message>
    <message>
        <source>Datenschutz</source>
        <translation>Data protection</translation>
    </message>
</context>
<context>
    <name>zw::TEinstell</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Spie&amp;lart</source>
        <translation>Game t&amp;ype</translation>
    </message>
    <message>
        <source>&amp;Mensch gegen Computer</source>
        <translation>&amp;Human against computer</translation>
    </message>
    <message>
        <source>M&amp;ensch gegen Mensch</source>
        <translation>H&amp;uman against human</translation>
    </message>
    <message>
        <source>C&amp;omputer gegen Mensch</source>
        <translation>C&amp;omputer against human</translation>
    </message>
    <message>
        <source>&amp;Netzwerkspiel</source>
        <translation>&amp;Network game</translation>
    </message>
    <message>
        <source>Namen der Spieler</source>
        <translation>Players&apos; names</translation>
    </message>
    <message>
        <source>  &amp;1. Spieler  </source>
        <translation>  Player &amp;1  </translation>
    </message>
    <message>
        <source>  &amp;2. Spieler  </source>
        <translation>  Player &amp;2  </translation>
    </message>
    <message>
        <source>&amp;Zahlenbereich</source>
        <translation>Number &amp;range</translation>
    </message>
    <message>
        <source>&amp;natürliche Zahlen  {1, 2, 3, 4, ... }</source>
        <translation>&amp;natural numbers  {1, 2, 3, 4, ... }</translation>
    </message>
    <message>
        <source>positive und negative &amp;ganze Zahlen { ... -2, -1, 0, 1, 2, ... }</source>
        <translation>positive and negative &amp;integers { ... -2, -1, 0, 1, 2, ... }</translation>
    </message>
    <message>
        <source>positive &amp;Dezimalzahlen</source>
        <translation>positive &amp;decimals</translation>
    </message>
    <message>
        <source>positi&amp;ve und negative Dezimalzahlen</source>
        <translation>positi&amp;ve and negative decimals</translation>
    </message>
    <message>
        <source>C&amp;ursorgeschwindigkeit</source>
        <translation>&amp;Pointer speed</translation>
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
        <source>&amp;Abbruch</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>1. Spieler   (&amp;Server)</source>
        <translation>Player 1   (&amp;Server)</translation>
    </message>
    <message>
        <source>2. Spieler   (&amp;Client)</source>
        <translation>Player 2   (&amp;Client)</translation>
    </message>
    <message>
        <source>&amp;Tempo-Spiel</source>
        <translation>&amp;Tempo game</translation>
    </message>
    <message>
        <source>IP-Adr</source>
        <translation>IP addr</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>Conn&amp;ect</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Ge&amp;fundene Spiele</source>
        <translation>Games &amp;found</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Searching …</translation>
    </message>
    <message>
        <source>%1, Tempo-Spiel</source>
        <translation>%1, tempo game</translation>
    </message>
    <message>
        <source>%1, besetzt</source>
        <translation>%1, busy</translation>
    </message>
    <message>
        <source>Kein Spiel gefunden. Bitte prüfen:
• Auf dem ersten Rechner ist „1. Spieler (Server)“ gewählt.
• Beide Rechner sind im selben Netzwerk.
• Die Firewall lässt UDP- und TCP-Port %1 durch.
Dann auf „Suchen“ klicken.</source>
        <translation>No game found. Please check:
• On the first computer, “Player 1 (Server)” is chosen.
• Both computers are on the same network.
• The firewall lets UDP and TCP port %1 through.
Then click “Search”.</translation>
    </message>
    <message>
        <source>Bei %1 spielt schon ein anderes Kind.
Bitte ein anderes Spiel wählen oder noch einmal suchen.</source>
        <translation>Another child is already playing at %1.
Please choose another game or search again.</translation>
    </message>
    <message>
        <source>Status: Warte auf Verbindung</source>
        <translation>Status: waiting for connection</translation>
    </message>
    <message>
        <source>Bitte die letzte Stelle der gewünschten IP-Adresse eintragen!
Anschließend auf den &quot;Verbinden&quot;-Schalter klicken.</source>
        <translation>Please enter the last part of the IP address you want!
Then click the &quot;Connect&quot; button.</translation>
    </message>
    <message>
        <source>Verbinden kann nur der 2. Spieler (Client).</source>
        <translation>Only player 2 (client) can connect.</translation>
    </message>
    <message>
        <source>Bitte die IP-Adresse des Servers eintragen!</source>
        <translation>Please enter the server&apos;s IP address!</translation>
    </message>
    <message>
        <source>Verbindung hergestellt!
Der Server wird gleich das Spiel starten.</source>
        <translation>Connected!
The server will start the game soon.</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Stärke des Computers</source>
        <translation>Computer&apos;s strength</translation>
    </message>
    <message>
        <source>star&amp;k</source>
        <translation>stron&amp;g</translation>
    </message>
    <message>
        <source>m&amp;ittel</source>
        <translation>&amp;medium</translation>
    </message>
    <message>
        <source>leic&amp;ht</source>
        <translation>wea&amp;k</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>View</translation>
    </message>
    <message>
        <source>G&amp;roße Darstellung (150 %)</source>
        <translation>&amp;Large view (150 %)</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start des Programms.</source>
        <translation>Takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>Mensch</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Dieser Bildschirm erlaubt %1 %. Gilt ab dem nächsten Start.</source>
        <translation>This screen allows %1 %. Applies from the next start.</translation>
    </message>
    <message>
        <source>Dieser Bildschirm erlaubt keine größere Darstellung.</source>
        <translation>This screen allows no larger view.</translation>
    </message>
    <message>
        <source>Bitte gib deinen Namen ein!
Ohne Namen wird nichts aufgezeichnet.</source>
        <translation>Please enter your name!
Without a name nothing is recorded.</translation>
    </message>
    <message>
        <source>Fehleraufgaben &amp;wiederholen</source>
        <translation>Repeat tasks answered &amp;wrong</translation>
    </message>
    <message>
        <source>Rechenhilfe zeigen</source>
        <translation>Show a picture of the task</translation>
    </message>
    <message>
        <source>Aufgaben &amp;passend wählen</source>
        <translation>Choose suita&amp;ble tasks</translation>
    </message>
</context>
<context>
    <name>zw::Korrekturfenster</name>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>   So wird die Aufgabe richtig gelöst:   </source>
        <translation>   This is the right way to solve the task:   </translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>zw::Spielfenster</name>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>1. Spieler: %1</source>
        <translation>Player 1: %1</translation>
    </message>
    <message>
        <source>2. Spieler: %1</source>
        <translation>Player 2: %1</translation>
    </message>
    <message>
        <source>Tempo-Spiel !</source>
        <translation>Tempo game!</translation>
    </message>
    <message>
        <source>Gratulation!
%1 hat gewonnen!</source>
        <translation>Congratulations!
%1 has won!</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Gelb : %1</source>
        <translation>Yellow : %1</translation>
    </message>
    <message>
        <source>Pink : %1</source>
        <translation>Pink : %1</translation>
    </message>
    <message>
        <source>Der PC hat gewonnen!</source>
        <translation>The computer has won!</translation>
    </message>
    <message>
        <source>Der PC ist am Zug!</source>
        <translation>It&apos;s the computer&apos;s turn!</translation>
    </message>
    <message>
        <source>%1 hat gewonnen!</source>
        <translation>%1 has won!</translation>
    </message>
    <message>
        <source>%1 ist am Zug!</source>
        <translation>It&apos;s %1&apos;s turn!</translation>
    </message>
    <message>
        <source>Soll das Spiel wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop the game?</translation>
    </message>
    <message>
        <source>Lernstand wird nicht aufgezeichnet</source>
        <translation>Learning record is not being written</translation>
    </message>
    <message>
        <source>Der PC hat sich verrechnet.</source>
        <translation>The computer miscalculated.</translation>
    </message>
</context>
<context>
    <name>zw::TKlassenliste</name>
    <message>
        <source>Die Klassenliste wird vom Schulserver gelesen …</source>
        <translation>The class list is being read from the school server …</translation>
    </message>
    <message>
        <source>„%1“ wird auf dem Schulserver eingetragen …</source>
        <translation>“%1” is being added on the school server …</translation>
    </message>
    <message>
        <source>„%1“ wird auf dem Schulserver umbenannt …</source>
        <translation>“%1” is being renamed on the school server …</translation>
    </message>
    <message>
        <source>Der Schulserver wird nach dem Lernstand von „%1“ gefragt …</source>
        <translation>Asking the school server for the record of “%1” …</translation>
    </message>
    <message>
        <source>„%1“ wird auf dem Schulserver entfernt …</source>
        <translation>“%1” is being removed on the school server …</translation>
    </message>
    <message>
        <source>Klassenliste</source>
        <translation>Class list</translation>
    </message>
    <message>
        <source>Kinder der Klasse</source>
        <translation>Children of the class</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Umbenennen</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Entfernen…</source>
        <translation>R&amp;emove…</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Die Klassenliste kommt aus der Datei %1 (in kauz.cfg unter „Klassenliste=“ eingetragen) und wird hier nur gezeigt.</source>
        <translation>The class list comes from the file %1 (named in kauz.cfg under “Klassenliste=”) and is only shown here.</translation>
    </message>
    <message>
        <source>Die Kinder der Klasse, ein Name je Kind. Zu Beginn eines Spiels wählt jedes Kind seinen Namen aus dieser Liste.</source>
        <translation>The children of the class, one name per child. When a game starts, each child picks its name from this list.</translation>
    </message>
    <message>
        <source>Bitte einen Namen eintragen.</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>„%1“ steht schon in der Klassenliste.</source>
        <translation>“%1” is already in the class list.</translation>
    </message>
    <message>
        <source>Bitte ein Kind in der Liste wählen.</source>
        <translation>Please choose a child in the list.</translation>
    </message>
    <message>
        <source>Die Klassenliste %1 konnte nicht gespeichert werden (keine Schreibberechtigung oder Datenträger voll).</source>
        <translation>The class list %1 could not be saved (no write permission or disk full).</translation>
    </message>
    <message>
        <source>Der Lernstand konnte nicht geändert werden; die Klassenliste bleibt, wie sie war.</source>
        <translation>The learning record could not be changed; the class list stays as it was.</translation>
    </message>
    <message>
        <source>„%1“ ist hinzugefügt.</source>
        <translation>“%1” has been added.</translation>
    </message>
    <message>
        <source>„%1“ heißt jetzt „%2“; der Lernstand ist mit umbenannt.</source>
        <translation>“%1” is now called “%2”; the learning record has been renamed too.</translation>
    </message>
    <message>
        <source>Soll „%1“ aus der Klassenliste entfernt werden?</source>
        <translation>Remove “%1” from the class list?</translation>
    </message>
    <message>
        <source>Soll auch der Lernstand von „%1“ gelöscht werden?
Mit „Ja“ gehen alle %2 aufgezeichneten Antworten dieses Kindes verloren, mit „Nein“ bleiben sie erhalten.</source>
        <translation>Delete the learning record of “%1” too?
“Yes” loses all %2 recorded answers of this child, “No” keeps them.</translation>
    </message>
    <message>
        <source>„%1“ ist entfernt, sein Lernstand gelöscht.</source>
        <translation>“%1” has been removed and the learning record deleted.</translation>
    </message>
    <message>
        <source>„%1“ ist entfernt.</source>
        <translation>“%1” has been removed.</translation>
    </message>
    <message>
        <source>Dazu ist das Lehrerpasswort nötig.</source>
        <translation>This needs the teacher password.</translation>
    </message>
    <message>
        <source>Die Klassenliste %1 (in kauz.cfg unter „Klassenliste=“ eingetragen) wurde nicht gefunden.</source>
        <translation>The class list %1 (given in kauz.cfg as “Klassenliste=”) was not found.</translation>
    </message>
    <message>
        <source>Die Klassenliste %1 darf nicht gelesen werden (keine Leseberechtigung).</source>
        <translation>The class list %1 may not be read (no read permission).</translation>
    </message>
    <message>
        <source>Die Klassenliste %1 ist größer als %2 MB und wird nicht gelesen.</source>
        <translation>The class list %1 is larger than %2 MB and is not read.</translation>
    </message>
    <message>
        <source>Die Klassenliste %1 kann nicht gelesen werden (Lesefehler).</source>
        <translation>The class list %1 cannot be read (read error).</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht als Klassenliste gelesen.</source>
        <translation>%1 is no ordinary file (but a folder, a device or a pipe) and is not read as a class list.</translation>
    </message>
    <message>
        <source>Sie wird hier nur gezeigt.</source>
        <translation>It is only shown here.</translation>
    </message>
    <message>
        <source>Soll auch der Lernstand von „%1“ gelöscht werden?
Mit „Ja“ geht die eine aufgezeichnete Antwort dieses Kindes verloren, mit „Nein“ bleibt sie erhalten.</source>
        <translation>Delete the learning record of “%1” too?
“Yes” loses this child&apos;s one recorded answer, “No” keeps it.</translation>
    </message>
    <message>
        <source>„%1“ ist der Name des Computers und kann kein Kind der Klasse sein.</source>
        <translation>“%1” is the computer&apos;s name and cannot be a child of the class.</translation>
    </message>
    <message>
        <source>„%1“ steht für „kein Name“ und kann kein Kind der Klasse sein.</source>
        <translation>“%1” stands for “no name” and cannot be a child of the class.</translation>
    </message>
</context>
<context>
    <name>zw::TKlassenuebersicht</name>
    <message>
        <source>Zweifelhafte Antworten – dieselbe Kennung kam von zwei Rechnern mit verschiedenem Inhalt, eine davon ist vielleicht gefälscht: %1.</source>
        <translation>Doubtful answers – the same id came from two computers with different content, one of them may be forged: %1.</translation>
    </message>
    <message>
        <source>Klassenübersicht</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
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
        <source>zuletzt geübt</source>
        <translation>last practised</translation>
    </message>
    <message>
        <source>schwächste Aufgabenart</source>
        <translation>weakest task kind</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <translation>Save as &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zeitraum: %1 · zuerst die Kinder, die am meisten Hilfe brauchen</source>
        <translation>Period: %1 · the children who need help most first</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>de_DE</source>
        <comment>locale of the report&apos;s date</comment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>Klassenübersicht als PDF speichern</source>
        <translation>Save class overview as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>d. MMMM yyyy</source>
        <translation>MMMM d, yyyy</translation>
    </message>
    <message>
        <source>Klassenübersicht als CSV speichern</source>
        <translation>Save class overview as CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>braucht Hilfe</source>
        <translation>needs help</translation>
    </message>
    <message>
        <source>&amp;Elternabend (PDF)…</source>
        <translation>Parents' &amp;evening (PDF)…</translation>
    </message>
</context>
<context>
    <name>zw::TLehrerpasswort</name>
    <message>
        <source>Lehrerpasswort</source>
        <translation>Teacher password</translation>
    </message>
    <message>
        <source>&amp;Passwort:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Noch einmal:</source>
        <translation>Once &amp;more:</translation>
    </message>
    <message>
        <source>Passwort &amp;entfernen</source>
        <translation>R&amp;emove password</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Lernstand ist mit einem Lehrerpasswort geschützt.</source>
        <translation>The learning record is protected by a teacher password.</translation>
    </message>
    <message>
        <source>&amp;Öffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Mit einem Lehrerpasswort öffnet sich das Lernstand-Fenster erst nach dem Passwort; Löschen, das Abschalten der Aufzeichnung und Änderungen der Klassenliste brauchen es dann. Die Lernstand-Datei selbst schützt es nicht.</source>
        <translation>With a teacher password the learning record window opens only after the password; deleting, switching recording off and changing the class list then need it. It does not protect the record file itself.</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Das Passwort braucht mindestens %1 Zeichen.</source>
        <translation>The password needs at least %1 characters.</translation>
    </message>
    <message>
        <source>Die beiden Eingaben sind verschieden. Bitte noch einmal.</source>
        <translation>The two entries differ. Please try again.</translation>
    </message>
    <message>
        <source>Das nächste Passwort wird in %1 Sekunden geprüft.</source>
        <translation>The next password is checked in %1 seconds.</translation>
    </message>
    <message>
        <source>Das nächste Passwort wird in 1 Sekunde geprüft.</source>
        <translation>The next password is checked in 1 second.</translation>
    </message>
</context>
<context>
    <name>zw::TLernstand</name>
    <message>
        <source>Auskunft für dieses Kind…</source>
        <translation>Data access for this child…</translation>
    </message>
    <message>
        <source>Der Lernstand von „%1“ wird auf dem Schulserver gelöscht …</source>
        <translation>The record of “%1” is being deleted on the school server …</translation>
    </message>
    <message>
        <source>Die Klassenübersicht wird vom Schulserver geladen …</source>
        <translation>The class overview is being loaded from the school server …</translation>
    </message>
    <message>
        <source>%1 Antworten dieses Rechners hat der Schulserver abgelehnt (zuletzt: %2); sie bleiben auf diesem Rechner.</source>
        <translation>The school server refused %1 answers of this computer (last: %2); they stay on this computer.</translation>
    </message>
    <message>
        <source>%1 Antworten wurden unter einer neuen Kennung erneut gesendet, weil ihre Kennung auf dem Schulserver schon vergeben war.</source>
        <translation>%1 answers were sent again under a new id because their id was already taken on the school server.</translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Learning record</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>C&amp;hild:</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>diese Woche</source>
        <translation>this week</translation>
    </message>
    <message>
        <source>dieser Monat</source>
        <translation>this month</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>all</translation>
    </message>
    <message>
        <source>&amp;Aufgaben aufzeichnen</source>
        <translation>Record &amp;tasks</translation>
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
        <translation>correct</translation>
    </message>
    <message>
        <source>Median Sekunden</source>
        <translation>Median seconds</translation>
    </message>
    <message>
        <source>Am häufigsten falsch:</source>
        <translation>Most often wrong:</translation>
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
        <source>richtige Antwort</source>
        <translation>correct answer</translation>
    </message>
    <message>
        <source>wie oft</source>
        <translation>how often</translation>
    </message>
    <message>
        <source>&amp;Bericht als PDF…</source>
        <translation>&amp;Report as PDF…</translation>
    </message>
    <message>
        <source>&amp;Tabelle exportieren…</source>
        <translation>&amp;Export table…</translation>
    </message>
    <message>
        <source>Ü&amp;bungsblatt aus Fehlern…</source>
        <translation>Practice &amp;sheet from mistakes…</translation>
    </message>
    <message>
        <source>Lernstand dieses Kindes &amp;löschen…</source>
        <translation>&amp;Delete this child&apos;s learning record…</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Noch keine Antworten aufgezeichnet.</source>
        <translation>No answers recorded yet.</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>de_DE</source>
        <comment>locale of the report&apos;s date</comment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>d. MMMM yyyy</source>
        <translation>MMMM d, yyyy</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Tabelle exportieren</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>%1 hat keine Aufgabe falsch gelöst: es gibt nichts für ein Übungsblatt.</source>
        <translation>%1 has not got any task wrong: there is nothing for a practice sheet.</translation>
    </message>
    <message>
        <source>Übungsblatt speichern</source>
        <translation>Save practice sheet</translation>
    </message>
    <message>
        <source>Übungsblatt</source>
        <translation>Practice sheet</translation>
    </message>
    <message>
        <source>Soll der Lernstand von „%1“ wirklich gelöscht werden?
Alle %2 aufgezeichneten Antworten dieses Kindes gehen verloren.</source>
        <translation>Do you really want to delete the learning record of “%1”?
All %2 recorded answers of this child will be lost.</translation>
    </message>
    <message>
        <source>Der Lernstand von „%1“ konnte nicht gelöscht werden.
%2</source>
        <translation>The learning record of “%1” could not be deleted.
%2</translation>
    </message>
    <message>
        <source>Der Lernstand von „%1“ ist gelöscht.</source>
        <translation>The learning record of “%1” has been deleted.</translation>
    </message>
    <message>
        <source>Sollen wirklich keine Aufgaben mehr aufgezeichnet werden?
Bis der Haken wieder gesetzt ist, kommt keine Antwort in den Lernstand.</source>
        <translation>Really stop recording tasks?
Until “Record tasks” is checked again, no answer goes into the learning record.</translation>
    </message>
    <message>
        <source>Klasse&amp;nliste…</source>
        <translation>Class &amp;list…</translation>
    </message>
    <message>
        <source>In diesem Programmlauf wurde 1 Antwort ohne Namen nicht aufgezeichnet.</source>
        <translation>In this run 1 answer without a name was not recorded.</translation>
    </message>
    <message>
        <source>In diesem Programmlauf wurden %1 Antworten ohne Namen nicht aufgezeichnet.</source>
        <translation>In this run %1 answers without a name were not recorded.</translation>
    </message>
    <message>
        <source>Lehrerpass&amp;wort…</source>
        <translation>Teacher p&amp;assword…</translation>
    </message>
    <message>
        <source>Dazu ist das Lehrerpasswort nötig.</source>
        <translation>This needs the teacher password.</translation>
    </message>
    <message>
        <source>&amp;Quelle:</source>
        <translation>So&amp;urce:</translation>
    </message>
    <message>
        <source>Dieser Rechner</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>Schulserver</source>
        <translation>School server</translation>
    </message>
    <message>
        <source>&amp;Rolle:</source>
        <translation>R&amp;ole:</translation>
    </message>
    <message>
        <source>&amp;Passwort:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Anm&amp;elden</source>
        <translation>Log i&amp;n</translation>
    </message>
    <message>
        <source>Klassen&amp;übersicht…</source>
        <translation>Class o&amp;verview…</translation>
    </message>
    <message>
        <source>Bitte mit der Rolle der Lehrkraft und ihrem Passwort am Schulserver anmelden.</source>
        <translation>Please log in to the school server with the teacher&apos;s role and its password.</translation>
    </message>
    <message>
        <source>Antworten dieses Rechners, die noch auf den Schulserver warten: %1.</source>
        <translation>Answers of this computer still waiting for the school server: %1.</translation>
    </message>
    <message>
        <source>Zuletzt erfolgreich gesendet: %1.</source>
        <translation>Last sent successfully: %1.</translation>
    </message>
    <message>
        <source>Seit dem Start wurde nichts gesendet.</source>
        <translation>Nothing has been sent since the start.</translation>
    </message>
    <message>
        <source>offene Fehler: %1   gelernt: %2</source>
        <translation>open mistakes: %1   learned: %2</translation>
    </message>
    <message>
        <source>Soll der Lernstand von „%1“ wirklich gelöscht werden?
Die eine aufgezeichnete Antwort dieses Kindes geht verloren.</source>
        <translation>Really delete the learning record of “%1”?
This child&apos;s one recorded answer will be lost.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Der Lernstand wird gelesen …</source>
        <translation>Reading the learning record …</translation>
    </message>
    <message>
        <source>Woc&amp;henplan…</source>
        <translation>Wee&amp;k plan…</translation>
    </message>
    <message>
        <source>&amp;Verlauf über 12 Wochen…</source>
        <translation>Last &amp;12 weeks…</translation>
    </message>
    <message>
        <source>Die Seiten für den Elternabend werden vorbereitet …</source>
        <translation>Preparing the pages for parents' evening …</translation>
    </message>
    <message>
        <source>Elternabend als PDF speichern</source>
        <translation>Save parents' evening as PDF</translation>
    </message>
    <message>
        <source>Elternabend</source>
        <translation>Parents' evening</translation>
    </message>
</context>
<context>
    <name>zw::TSpielregeln</name>
    <message>
        <source>Spielregeln</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Eine gelbe Kette verbindet oben und unten, eine pinke Kette ist von links gekommen und aufgehalten worden.</source>
        <translation>A yellow chain joins top and bottom; a pink chain came from the left and was stopped.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Gelb verbindet oben und unten, Pink links und rechts.

Ein Feld gehört dir, wenn du die Aufgabe darin richtig rechnest: Klicke ein freies Feld an, tippe das Ergebnis ein und drücke die Eingabetaste. Ist es falsch, bleibt das Feld frei, und du siehst die richtige Lösung. Mit den Pfeiltasten und der Leertaste geht es auch ohne Maus.

Dann ist der andere dran. Wer zuerst eine Kette von Feldern von einem seiner Ränder zum anderen hat, gewinnt.

Hier hat Gelb gewonnen: Die gelbe Kette reicht von oben bis unten, Pink kommt nicht mehr durch.</source>
        <translation>Yellow joins top and bottom, pink joins left and right.

A cell is yours when you work out its task correctly: click a free cell, type the answer and press Enter. If it is wrong, the cell stays free and you see the right answer. The arrow keys and the space bar work too, without a mouse.

Then it is the other player&apos;s turn. Whoever first has a chain of cells from one of their edges to the other wins.

Here yellow has won: the yellow chain reaches from top to bottom, and pink cannot get through any more.</translation>
    </message>
</context>
<context>
    <name>zw::TTitelbild</name>
    <message>
        <source>&amp;Spielstart</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Ei&amp;nstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Lernstand…</source>
        <translation>&amp;Learning record…</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Programm</source>
        <translation>&amp;About the program</translation>
    </message>
    <message>
        <source>&amp;Spielregeln</source>
        <translation>&amp;Rules of the game</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Dieses Programm darf in Schulen und zu Hause frei verwendet werden.</source>
        <translation>This program may be used freely in schools and at home.</translation>
    </message>
    <message>
        <source>Es darf unverändert und kostenlos weitergegeben werden.</source>
        <translation>It may be passed on unchanged and free of charge.</translation>
    </message>
    <message>
        <source>Fehlermeldungen, Anregungen, Bemerkungen und Kommentare zu</source>
        <translation>Please send error reports, ideas, remarks and comments about</translation>
    </message>
    <message>
        <source>diesem Programm bitte per e-Mail an:</source>
        <translation>this program by e-mail to:</translation>
    </message>
    <message>
        <source>Weitere Lernprogramme zum Download unter</source>
        <translation>More learning programs to download at</translation>
    </message>
    <message>
        <source>Viel Spaß beim Üben!</source>
        <translation>Have fun practicing!</translation>
    </message>
    <message>
        <source>Das Zahlenwabe-Team, Freiburg, im Dezember 2026</source>
        <translation>The Zahlenwabe team, Freiburg, December 2026</translation>
    </message>
    <message>
        <source>%1 – Wochenplan</source>
        <translation>%1 – week plan</translation>
    </message>
</context>
<context>
    <name>zw::TWerSpielt</name>
    <message>
        <source>Wer spielt?</source>
        <translation>Who is playing?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wer spielt als %1? Tippe auf deinen Namen.</source>
        <translation>Who is playing as %1? Tap your name.</translation>
    </message>
    <message>
        <source>Wer spielt? Tippe auf deinen Namen.</source>
        <translation>Who is playing? Tap your name.</translation>
    </message>
    <message>
        <source>schon gewählt</source>
        <translation>already chosen</translation>
    </message>
    <message>
        <source>Das steht für „kein Name“.</source>
        <translation>It stands for “no name”.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>So heißt der Computer.</source>
        <translation>That is the computer&apos;s name.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht gewählt werden: %2</source>
        <translation>“%1” cannot be chosen: %2</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Welche Klasse? Tippe auf deine Klasse.</source>
        <translation>Which class? Tap your class.</translation>
    </message>
    <message>
        <source>Andere Klasse</source>
        <translation>Other class</translation>
    </message>
</context>
<context>
    <name>Wochenplan</name>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>%1: %2 richtig (Ziel %3)</source>
        <translation>%1: %2 right (goal %3)</translation>
    </message>
    <message>
        <source>%1: %2 (Ziel %3)</source>
        <translation>%1: %2 (goal %3)</translation>
    </message>
</context>
<context>
    <name>Rechenhilfe</name>
    <message>
        <source>1 Punkt</source>
        <translation>1 dot</translation>
    </message>
    <message>
        <source>%1 Punkte</source>
        <translation>%1 dots</translation>
    </message>
    <message>
        <source>1 Reihe</source>
        <translation>1 row</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>je 1 Punkt</source>
        <translation>1 dot each</translation>
    </message>
    <message>
        <source>je %1 Punkten</source>
        <translation>%1 dots each</translation>
    </message>
    <message>
        <source>Nuller</source>
        <translation>zeros</translation>
    </message>
    <message>
        <source>Einer</source>
        <translation>ones</translation>
    </message>
    <message>
        <source>Zweier</source>
        <translation>twos</translation>
    </message>
    <message>
        <source>Dreier</source>
        <translation>threes</translation>
    </message>
    <message>
        <source>Vierer</source>
        <translation>fours</translation>
    </message>
    <message>
        <source>Fünfer</source>
        <translation>fives</translation>
    </message>
    <message>
        <source>Sechser</source>
        <translation>sixes</translation>
    </message>
    <message>
        <source>Siebener</source>
        <translation>sevens</translation>
    </message>
    <message>
        <source>Achter</source>
        <translation>eights</translation>
    </message>
    <message>
        <source>Neuner</source>
        <translation>nines</translation>
    </message>
    <message>
        <source>Zehner</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>Elfer</source>
        <translation>elevens</translation>
    </message>
    <message>
        <source>Zwölfer</source>
        <translation>twelves</translation>
    </message>
    <message>
        <source>%1er</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1: in einem Sprung %2 bis %3</source>
        <translation>%1: one jump of %2 to %3</translation>
    </message>
    <message>
        <source>%1: erst %2 bis %3</source>
        <translation>%1: first %2 to %3</translation>
    </message>
    <message>
        <source>, dann %1 bis %2</source>
        <translation>, then %1 to %2</translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>nach links</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>%1: von %2 erst um %3 %4 bis 0, dann um %5 %4 bis %6</source>
        <translation>%1: from %2 first %3 %4 to 0, then %5 %4 to %6</translation>
    </message>
    <message>
        <source>%1: von %2 um %3 %4 bis %5</source>
        <translation>%1: from %2 by %3 %4 to %5</translation>
    </message>
    <message>
        <source>kein Übertrag</source>
        <translation>no carry</translation>
    </message>
    <message>
        <source>1 Übertrag</source>
        <translation>1 carry</translation>
    </message>
    <message>
        <source>%1 Überträge</source>
        <translation>%1 carries</translation>
    </message>
    <message>
        <source>%1 in der Stellenwerttafel: %2, Komma unter Komma, %3, Ergebnis %4</source>
        <translation>%1 in the place-value chart: %2, point under point, %3, result %4</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>T</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>z</source>
        <translation>t</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>t</source>
        <translation>th</translation>
    </message>
    <message>
        <source>%1: %2 mit %3, zusammen %4</source>
        <translation>%1: %2 with %3, %4 in all</translation>
    </message>
    <message>
        <source>, also %1</source>
        <translation>, so %1</translation>
    </message>
    <message>
        <source>%1 — wie viele %2 sind %3? %4 mit %5</source>
        <translation>%1 — how many %2 make %3? %4 with %5</translation>
    </message>
    <message>
        <source>%1: %2 Zehner und %3 Zehner sind %4 Zehner, also %5</source>
        <translation>%1: %2 tens and %3 tens are %4 tens, so %5</translation>
    </message>
    <message>
        <source>%1: %2 Zehner weniger %3 Zehner sind %4 Zehner, also %5</source>
        <translation>%1: %2 tens minus %3 tens are %4 tens, so %5</translation>
    </message>
    <message>
        <source>%1: %2 und %3 sind %4</source>
        <translation>%1: %2 and %3 make %4</translation>
    </message>
    <message>
        <source>%1: von %2 Punkten %3 weg, es bleiben %4</source>
        <translation>%1: %3 of %2 dots taken away, %4 are left</translation>
    </message>
</context>
<context>
    <name>zw::TWochenplan</name>
    <message>
        <source>Wochenplan</source>
        <translation>Week plan</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>&amp;Für:</source>
        <translation>&amp;For:</translation>
    </message>
    <message>
        <source>&amp;Bis einschließlich:</source>
        <translation>&amp;Up to and including:</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Task kind</translation>
    </message>
    <message>
        <source>Zahlenbereich</source>
        <translation>Number range</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Anzahl Aufgaben</source>
        <translation>Number of tasks</translation>
    </message>
    <message>
        <source>richtig in den letzten 20</source>
        <translation>right in the last 20</translation>
    </message>
    <message>
        <source>Stufe „sicher“</source>
        <translation>Level “sure”</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Plan &amp;entfernen</source>
        <translation>&amp;Remove plan</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Die Klasse, für die der Plan gilt</source>
        <translation>The class the plan is for</translation>
    </message>
    <message>
        <source>Für</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Die ganze Klasse oder ein einzelnes Kind</source>
        <translation>The whole class or a single child</translation>
    </message>
    <message>
        <source>Bis einschließlich</source>
        <translation>Up to and including</translation>
    </message>
    <message>
        <source>Der letzte Tag des Plans</source>
        <translation>The plan's last day</translation>
    </message>
    <message>
        <source>Aufgabenarten der Woche</source>
        <translation>Task kinds of the week</translation>
    </message>
    <message>
        <source>Angekreuzte Aufgabenarten gehören zum Plan, jede mit Zahlenbereich und Ziel</source>
        <translation>Ticked task kinds belong to the plan, each with its number range and goal</translation>
    </message>
    <message>
        <source> Aufgaben</source>
        <translation> tasks</translation>
    </message>
    <message>
        <source>Die Klassen werden vom Schulserver gelesen …</source>
        <translation>Reading the classes from the school server …</translation>
    </message>
    <message>
        <source>Die Klassen konnten nicht gelesen werden. %1</source>
        <translation>The classes could not be read. %1</translation>
    </message>
    <message>
        <source>Der Schulserver kennt noch keine Wochenpläne. Bitte dort „zahlenwabe-schulserver einrichten“ ausführen.</source>
        <translation>The school server does not keep week plans yet. Please run “zahlenwabe-schulserver einrichten” there.</translation>
    </message>
    <message>
        <source>Für diese Rolle ist auf dem Schulserver keine Klasse eingetragen.</source>
        <translation>No class is entered for this role on the school server.</translation>
    </message>
    <message>
        <source>die ganze Klasse</source>
        <translation>the whole class</translation>
    </message>
    <message>
        <source>Der Wochenplan wird vom Schulserver gelesen …</source>
        <translation>Reading the week plan from the school server …</translation>
    </message>
    <message>
        <source>Bitte mindestens eine Aufgabenart ankreuzen.</source>
        <translation>Please tick at least one task kind.</translation>
    </message>
    <message>
        <source>Der Wochenplan wird auf dem Schulserver gespeichert …</source>
        <translation>Saving the week plan on the school server …</translation>
    </message>
    <message>
        <source>Der Wochenplan konnte nicht gespeichert werden. %1</source>
        <translation>The week plan could not be saved. %1</translation>
    </message>
    <message>
        <source>Der Wochenplan der Klasse %1 ist gespeichert.</source>
        <translation>The week plan of class %1 is saved.</translation>
    </message>
    <message>
        <source>Der Wochenplan für %1 ist gespeichert.</source>
        <translation>The week plan for %1 is saved.</translation>
    </message>
    <message>
        <source>Der Wochenplan wird auf dem Schulserver entfernt …</source>
        <translation>Removing the week plan from the school server …</translation>
    </message>
    <message>
        <source>Der Wochenplan konnte nicht entfernt werden. %1</source>
        <translation>The week plan could not be removed. %1</translation>
    </message>
    <message>
        <source>Der Wochenplan ist entfernt.</source>
        <translation>The week plan is removed.</translation>
    </message>
</context>
<context>
    <name>zw::TWochenverlauf</name>
    <message>
        <source>Verlauf über 12 Wochen</source>
        <translation>The last 12 weeks</translation>
    </message>
    <message>
        <source>Woche ab</source>
        <translation>Week from</translation>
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
        <source>Stand je Aufgabenart</source>
        <translation>Level per task kind</translation>
    </message>
    <message>
        <source>Wochen</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 – die letzten %2 Wochen</source>
        <translation>%1 – the last %2 weeks</translation>
    </message>
</context>
<context>
    <name>Elternabend</name>
    <message>
        <source>Lernstand: %1</source>
        <translation>Learning record: %1</translation>
    </message>
    <message>
        <source>Stand: %1</source>
        <translation>As of: %1</translation>
    </message>
    <message>
        <source>Klasse %1 · Stand: %2</source>
        <translation>Class %1 · as of: %2</translation>
    </message>
    <message>
        <source>Wochenplan</source>
        <translation>Week plan</translation>
    </message>
    <message>
        <source>kein Wochenplan</source>
        <translation>no week plan</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>until %1</translation>
    </message>
    <message>
        <source>erreicht</source>
        <translation>reached</translation>
    </message>
    <message>
        <source>Stand je Aufgabenart</source>
        <translation>Level per task kind</translation>
    </message>
    <message>
        <source>noch keine Aufgaben</source>
        <translation>no tasks yet</translation>
    </message>
    <message>
        <source>Braucht Hilfe: %1</source>
        <translation>Needs help: %1</translation>
    </message>
    <message>
        <source>Die letzten 12 Wochen</source>
        <translation>The last 12 weeks</translation>
    </message>
    <message>
        <source>Offene Fehler</source>
        <translation>Open mistakes</translation>
    </message>
    <message>
        <source>keine offenen Fehler</source>
        <translation>no open mistakes</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Zahlenwabe %1 · Elternabend</source>
        <translation>Zahlenwabe %1 · parents' evening</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Elternabend</source>
        <translation>Parents' evening</translation>
    </message>
    <message>
        <source>Elternabend: Klasse %1</source>
        <translation>Parents' evening: class %1</translation>
    </message>
</context>
<context>
    <name>Datenauskunft</name>
    <message>
        <source>Auskunft %1.zip</source>
        <translation>Data access %1.zip</translation>
    </message>
    <message>
        <source>Auskunft speichern</source>
        <translation>Save data access</translation>
    </message>
    <message>
        <source>Der Schulserver war nicht zu lesen; die Auskunft enthält nur diesen Rechner. %1</source>
        <translation>The school server could not be read; the data access holds this computer only. %1</translation>
    </message>
    <message>
        <source>Die Auskunft kann nicht erstellt werden: Die Bibliothek für ZIP-Dateien fehlt (%1).</source>
        <translation>The data access cannot be made: the library for ZIP files is missing (%1).</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>ZIP-Dateien (*.zip)</source>
        <translation>ZIP files (*.zip)</translation>
    </message>
</context>
</TS>
