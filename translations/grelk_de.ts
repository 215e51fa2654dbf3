<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation>Copyright © 2026 Dorvane. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Grelk! icon</source>
        <translation>Grelk!-Symbol</translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation>Das Symbol des Spiels: ein rosa Wurmkopf mit zwei Augen.</translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation>Links langsamer, rechts schneller</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation>Zimble: ein blauviolettes grinsendes Gesicht</translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation>Hindernis: ein orange schattiertes Quadrat</translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation>Levelsprung: eine orange Scheibe mit blauem W</translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation>Extraleben: ein rotes Herz</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Name %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>GenericName</extracomment>
        <translation>Schlangenspiel</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards through 99 levels</source>
        <extracomment>Comment</extracomment>
        <translation>Lenke einen hungrigen Wurm durch 99 Level voller Mauern und Hindernisse</translation>
    </message>
    <message>
        <source>snake;worm;arcade;levels;</source>
        <extracomment>A list of search words, each followed by &apos;;&apos;.</extracomment>
        <translation>Schlange;Wurm;Arcade;Level;snake;</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards</source>
        <translation>Lenke einen hungrigen Wurm um Mauern und Hindernisse</translation>
    </message>
    <message>
        <source>Grelk! is a snake game for one player. Steer your worm around a field of 20 by 20 cells with the cursor keys, eat zimbles to score and grow, and do not run into the walls, the hazards or your own tail.</source>
        <translation>Grelk! ist ein Schlangenspiel für einen Spieler. Lenke deinen Wurm mit den Pfeiltasten über ein Feld von 20 mal 20 Feldern, friss Zimbles, um Punkte zu sammeln und zu wachsen, und stoße nicht gegen Mauern, Hindernisse oder deinen eigenen Schwanz.</translation>
    </message>
    <message>
        <source>Grow to twenty cells, or find a level warp, and you move on to the next of 99 levels, each with more hazards than the one before. Hearts give back a lost life. Choose a slow, medium or fast worm: the faster it goes, the more each zimble is worth. The ten best scores are kept in a top-ten table.</source>
        <translation>Wachse auf zwanzig Felder oder finde einen Levelsprung, und du kommst ins nächste von 99 Leveln, jedes mit mehr Hindernissen als das vorige. Herzen geben ein verlorenes Leben zurück. Wähle einen langsamen, mittleren oder schnellen Wurm: Je schneller er ist, desto mehr ist jeder Zimble wert. Die zehn besten Ergebnisse stehen in einer Bestenliste.</translation>
    </message>
    <message>
        <source>A level in play</source>
        <translation>Ein Level im Spiel</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation>Die Datei dieses Levels hat einen Fehler; das Level wird so gespielt, wie die Datei es angibt.</translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation>Level %1 kann nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>Died!</source>
        <translation>Tot!</translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation>
            <numerusform>(%n weiterer in derselben Datei.)</numerusform>
            <numerusform>(%n weitere in derselben Datei.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game: only the game&apos;s own levels enter the top-ten table.</source>
        <translation>Übungsspiel: Nur die Level des Spiels kommen in die Bestenliste.</translation>
    </message>
    <message>
        <source>Practice game: a game taken over from a replay does not enter the top-ten table.</source>
        <translation>Übungsspiel: Ein aus einer Aufzeichnung übernommenes Spiel kommt nicht in die Bestenliste.</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation>Steuere deinen Wurm mit den Pfeiltasten über das Spielfeld und sammle unterwegs Zimbles. Für jeden Zimble, den dein Wurm frisst, bekommst du Punkte, aber er wird auch länger. Stößt du gegen dich selbst oder gegen ein Hindernis, verlierst du ein Leben. Hast du alle Leben verloren, ist das Spiel aus.<byte value="xd"/><byte value="xd"/>Hat dein Wurm eine bestimmte Länge erreicht, kommst du ins nächste Level, mit mehr Hindernissen als zuvor.<byte value="xd"/><byte value="xd"/>Von Zeit zu Zeit erscheinen Boni, die dir helfen.</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Hazards</source>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>Extra Life</source>
        <translation>Extraleben</translation>
    </message>
    <message>
        <source>Level Warp</source>
        <translation>Levelsprung</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation>Drücke die Taste, die den Wurm nach oben lenkt.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation>Drücke die Taste, die den Wurm nach unten lenkt.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation>Drücke die Taste, die den Wurm nach links lenkt.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation>Drücke die Taste, die den Wurm nach rechts lenkt.</translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation>%1 lenkt den Wurm schon nach oben.</translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation>%1 lenkt den Wurm schon nach unten.</translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation>%1 lenkt den Wurm schon nach links.</translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation>%1 lenkt den Wurm schon nach rechts.</translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation>Die Leertaste startet jedes Level.</translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation>Die Pfeiltasten lenken immer.</translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation>%1 verändert nur andere Tasten.</translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation>Tab wechselt zwischen den Bedienelementen.</translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation>Diese Taste hat keinen Namen, den das Spiel sich merken kann.</translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation>%1 ist die Taste eines Befehls.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation>der Rand hat eine Lücke; jedes Feld am Rand muss ein Hindernis sein</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>Zeile %1, Spalten %2 bis %3</translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation>Zeilen %1 bis %2, Spalte %3</translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation>der Start liegt zu tief: der Wurm liegt von hier bis Zeile %1, und alle fünf Felder müssen innerhalb des Rands liegen; starte in Zeile %2 oder höher</translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation>der Körper des Wurms liegt über %1, das verschwindet, sobald der Schwanz darüber ist; lass die vier Felder unter dem Start leer</translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation>
            <numerusform>nur %n freies Feld direkt über dem Start; der Wurm startet nach oben und braucht mindestens %1, bevor er abbiegen muss</numerusform>
            <numerusform>nur %n freie Felder direkt über dem Start; der Wurm startet nach oben und braucht mindestens %1, bevor er abbiegen muss</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation>
            <numerusform>%n freies Feld hier ist vom Start aus nicht erreichbar, und Futter dort könnte nie gefressen werden; öffne einen Weg hinein oder fülle es mit Hindernissen</numerusform>
            <numerusform>%n freie Felder ab hier sind vom Start aus nicht erreichbar, und Futter dort könnte nie gefressen werden; öffne einen Weg hinein oder fülle sie mit Hindernissen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation>
            <numerusform>eine Sackgasse aus %n Feld, ein Feld breit: der Wurm kommt hinein, kann aber nicht wenden und heraus; verbreitere sie auf zwei Felder, verbinde sie oder fülle sie</numerusform>
            <numerusform>eine Sackgasse aus %n Feldern, ein Feld breit: der Wurm kommt hinein, kann aber nicht wenden und heraus; verbreitere sie auf zwei Felder, verbinde sie oder fülle sie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation>
            <numerusform>nur %n freies Feld ist vom Start aus erreichbar; der Wurm wächst auf %1 Felder und braucht mindestens %2 zum Fahren und Wenden</numerusform>
            <numerusform>nur %n freie Felder sind vom Start aus erreichbar; der Wurm wächst auf %1 Felder und braucht mindestens %2 zum Fahren und Wenden</numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation>der Start liegt auf dem Rand; der Kopf des Wurms und die vier Felder darunter müssen innerhalb des Rands liegen</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation>das Level hat noch keine Datei</translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation>Grelk! Level-Editor</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation>Start (der Kopf des Wurms; einer je Level)</translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation>Mauerkante, oben beleuchtet</translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation>Mauerkante, unten beleuchtet</translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation>Mauerkante, links beleuchtet</translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation>Mauerkante, rechts beleuchtet</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation>Mauerecke, oben und links beleuchtet</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation>Mauerecke, oben und rechts beleuchtet</translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation>Mauerecke, links und unten beleuchtet</translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation>Mauerecke, rechts und unten beleuchtet</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation>Rotes Hindernis</translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation>Oranges Hindernis</translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation>Gelbes Hindernis</translation>
    </message>
    <message>
        <source>Green hazard</source>
        <translation>Grünes Hindernis</translation>
    </message>
    <message>
        <source>Blue hazard</source>
        <translation>Blaues Hindernis</translation>
    </message>
    <message>
        <source>Magenta hazard</source>
        <translation>Magenta Hindernis</translation>
    </message>
    <message>
        <source>Grey hazard</source>
        <translation>Graues Hindernis</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Level öffnen</translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation>Levels (*.lev);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Level speichern unter</translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation>Levels (*.lev)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation>
            <numerusform>%n Fehler:</numerusform>
            <numerusform>%n Fehler:</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the changes made before Grelk! was closed?</source>
        <translation>Die Änderungen wiederherstellen, die vor dem Schließen von Grelk! gemacht wurden?</translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation>„%1“ ist keine ganze Zahl; verwende -1 (Start), 0 (leer) oder einen Feldcode von 1 bis 34</translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation>%1 ist kein Feldcode; verwende -1 (Start), 0 (leer) oder 1 bis 34</translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation>die Datei endet nach %1 von 400 Zahlen; ein Level sind 20 Zeilen mit je 20 Zahlen</translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation>keine Startmarke; setze -1 in das Feld, in dem der Kopf des Wurms startet</translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation>eine weitere Startmarke; der Wurm startet an der letzten (%1), und diese bleibt ein Hindernis; ein Level hat genau eine -1</translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation>das Feld direkt über dem Start ist nicht frei; der Wurm startet nach oben und würde beim ersten Schritt verunglücken</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation>sie ist größer als %1 Bytes, weit mehr, als 400 Zahlen brauchen</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>there is no such file.</source>
        <translation>die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>it is a folder, not a replay.</source>
        <translation>das ist ein Ordner, keine Aufzeichnung.</translation>
    </message>
    <message>
        <source>it is larger than a replay can be.</source>
        <translation>die Datei ist größer, als eine Aufzeichnung sein kann.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es ist %1, keine Datei</translation>
    </message>
    <message>
        <source>the name %1 is not in the system&apos;s encoding, so it cannot be written</source>
        <translation>der Name %1 ist nicht in der Kodierung des Systems, daher kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 ist für andere Benutzer offen</translation>
    </message>
    <message>
        <source>the user has no cache or configuration folder</source>
        <translation>der Benutzer hat keinen Cache- oder Konfigurationsordner</translation>
    </message>
    <message>
        <source>%1 could not be made (%2)</source>
        <translation>%1 konnte nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation>es ist eine Verknüpfung auf %1, %2, keine Datei</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation>der Ordner von %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be used as a lock (%2)</source>
        <translation>%1 kann nicht als Sperre dienen (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2), and there is no private folder instead (%3)</source>
        <translation>%1 kann nicht benutzt werden (%2), und es gibt keinen privaten Ordner dafür (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2); Qt&apos;s settings are kept in %3 for this run</source>
        <translation>%1 kann nicht benutzt werden (%2); die Einstellungen von Qt liegen für diesen Lauf in %3</translation>
    </message>
</context>
<context>
    <name>ScoreSender</name>
    <message>
        <source>%1 is not a web address the game can send to.</source>
        <translation>%1 ist keine Webadresse, an die das Spiel senden kann.</translation>
    </message>
    <message>
        <source>The name %1 could not be looked up in time: the network may be off.</source>
        <translation>Der Name %1 ließ sich nicht rechtzeitig nachschlagen: Vielleicht ist das Netzwerk getrennt.</translation>
    </message>
    <message>
        <source>The server %1 cannot be found: its name does not resolve. Check the world top ten&apos;s address in the Preferences, and the network.</source>
        <translation>Der Server %1 ist nicht zu finden: Sein Name lässt sich nicht auflösen. Prüfe die Adresse der Welt-Top-Ten in den Einstellungen und das Netzwerk.</translation>
    </message>
    <message>
        <source>The server %1 did not take the connection in time.</source>
        <translation>Der Server %1 hat die Verbindung nicht rechtzeitig angenommen.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server %1 broke off the connection before it answered.</source>
        <translation>Der Server %1 hat die Verbindung vor seiner Antwort abgebrochen.</translation>
    </message>
    <message>
        <source>Nothing answers at %1: the server may be down, or the network off.</source>
        <translation>Unter %1 antwortet nichts: Der Server ist vielleicht aus oder das Netzwerk getrennt.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: its certificate does not check out.</source>
        <translation>Die sichere Verbindung zu %1 kam nicht zustande: Sein Zertifikat ist nicht gültig.</translation>
    </message>
    <message>
        <source>The score could not be sent to %1.</source>
        <translation>Das Ergebnis konnte nicht an %1 gesendet werden.</translation>
    </message>
    <message>
        <source>The world top ten has the score now.</source>
        <translation>Die Welt-Top-Ten hat das Ergebnis jetzt.</translation>
    </message>
    <message>
        <source>The world top ten had this game already.</source>
        <translation>Die Welt-Top-Ten hatte dieses Spiel schon.</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer the game does not understand (HTTP status %2).</source>
        <translation>Der Server unter %1 gab eine Antwort, die das Spiel nicht versteht (HTTP-Status %2).</translation>
    </message>
    <message>
        <source>The world top ten did not take the score: %1</source>
        <translation>Die Welt-Top-Ten hat das Ergebnis nicht angenommen: %1</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer far too long for a reply.</source>
        <translation>Der Server unter %1 gab eine viel zu lange Antwort.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation>Die Bestenliste konnte nicht gespeichert werden.

%1.

Das Spiel behält die Liste und versucht es beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation>die Punktzahl in Zeile %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation>die Datei der Liste konnte nicht gelesen werden, und sie zu überschreiben würde ihre Einträge löschen: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation>Die Datei der Bestenliste konnte gerade nicht gelesen werden: %1.

Die zuvor gelesene Liste bleibt erhalten, mit deinem neuen Eintrag.</translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation>die beschädigte Datei, die sie ersetzt, konnte vorher nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation>Die Datei der Bestenliste konnte nicht vollständig gelesen werden: %1.

Eine Kopie in ihrem alten Zustand liegt unter
%2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it could not be read (%1)</source>
        <translation>sie konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>sie ist nicht im Format der Einstellungen</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation>der Wert von „%1“ unter [%2] ist kein Text</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation>keine temporäre Datei konnte angelegt werden (%1)</translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation>keine temporäre Datei konnte geschrieben werden</translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation>keine temporäre Datei konnte gelesen werden (%1)</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation>%1 konnte nicht kopiert werden (%2)</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation>%1 konnte nicht nach %2 kopiert werden (%3)</translation>
    </message>
</context>
<context>
    <name>SpeedTable</name>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>it is larger than %1 KB</source>
        <translation>sie ist größer als %1 KB</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation>Zeile %1 öffnet einen Abschnitt, ohne ihn zu schließen</translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation>Zeile %1 ist keine Einstellung (kein „=“)</translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation>Zeile %1 hat einen Wert ohne Schlüssel</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>Zeile %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>Zeile %1 ist kein UTF-8-Text</translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation>keine Tonausgabe</translation>
    </message>
    <message>
        <source>default device</source>
        <translation>Standardgerät</translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation>%1, %2, %3 Hz, %4 Kanäle</translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation>unbekannter Treiber</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation>%1, %2 logische Prozessoren</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation>%1, %2 × %3, Skalierung %4 (%5 × %6 Pixel)</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Bildschirm %1</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>heading up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>standing still</source>
        <translation>steht still</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>Levelsprung</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>Wurm</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>ahead: %1</source>
        <translation>voraus: %1</translation>
    </message>
    <message>
        <source>no zimble</source>
        <translation>kein Zimble</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 runter</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 rechts</translation>
    </message>
    <message>
        <source>zimble %1</source>
        <translation>Zimble %1</translation>
    </message>
</context>
<context>
    <name>WorldAddress</name>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it holds a space or a control character</source>
        <translation>sie enthält ein Leerzeichen oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>it is not a web address (http:// or https://)</source>
        <translation>sie ist keine Webadresse (http:// oder https://)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>sie nennt keinen Server</translation>
    </message>
    <message>
        <source>it holds a user name or password, which would be kept in the clear</source>
        <translation>sie enthält einen Benutzernamen oder ein Passwort, das unverschlüsselt gespeichert würde</translation>
    </message>
    <message>
        <source>it has a ? or # part</source>
        <translation>sie hat einen Teil mit ? oder #</translation>
    </message>
</context>
<context>
    <name>grelk::AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>grelk::FurtherCommands</name>
    <message>
        <source>Further commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation>Weitere Befehle</translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>grelk::KeyChooser</name>
    <message>
        <source>Choose Keys</source>
        <translation>Tasten wählen</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>Levelsprung</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>Hindernis</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Spalte %1, Zeile %2, %3</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCommands</name>
    <message>
        <source>Play Levels From</source>
        <translation>Level spielen aus</translation>
    </message>
    <message>
        <source>Level Editor…</source>
        <translation>Level-Editor…</translation>
    </message>
    <message>
        <source>Play Levels From…</source>
        <translation>Level spielen aus…</translation>
    </message>
    <message>
        <source>%1 holds no 01.lev, so it has no levels to play. The levels in use stay as they are.</source>
        <translation>%1 enthält keine 01.lev und damit keine Level zum Spielen. Die Level bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Play the Game&apos;s Levels</source>
        <translation>Level des Spiels spielen</translation>
    </message>
    <message>
        <source>The choice of levels holds for this run only: %1</source>
        <translation>Die Wahl der Level gilt nur für diesen Start: %1</translation>
    </message>
    <message>
        <source>Play Levels From… (%1)</source>
        <translation>Level spielen aus… (%1)</translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation>Mauerpinsel: verbindet Mauerteile beim Zeichnen</translation>
    </message>
    <message>
        <source>Wall posts:</source>
        <translation>Mauerpfosten:</translation>
    </message>
    <message>
        <source>Wall posts</source>
        <translation>Mauerpfosten</translation>
    </message>
    <message>
        <source>the new level</source>
        <translation>das neue Level</translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation>Das Level konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation>Keine Fehler: das Level besteht jede Prüfung.</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Noch nicht gespeichert</translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation> — ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Play-Test</source>
        <translation>&amp;Probespiel</translation>
    </message>
    <message>
        <source>Play-test speed (F5):</source>
        <translation>Probespiel-Tempo (F5):</translation>
    </message>
    <message>
        <source>Play-test speed</source>
        <translation>Probespiel-Tempo</translation>
    </message>
    <message>
        <source>Level file</source>
        <translation>Leveldatei</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
</context>
<context>
    <name>grelk::MainWindow</name>
    <message>
        <source>New Game</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation>LEERTASTE drücken...</translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation>Zur Grelk-Weltbestenliste unter</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation>Dieses Spiel beenden und ein neues beginnen?</translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation>Level %1 geschafft</translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation>Als Nächstes: Level %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation>Neues Spiel mit Strg+N oder F2</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>LEERTASTE</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>Zoom %1 % gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for more commands</source>
        <translation>Rechtsklick, Umschalt+F10: weitere Befehle</translation>
    </message>
    <message>
        <source>Right-click, the Menu key or Shift+F10 for more: preferences, zoom, full screen, the level editor. Ctrl+? lists every key.</source>
        <translation>Rechtsklick, Menütaste oder Umschalt+F10 für mehr: Einstellungen, Zoom, Vollbild, Level-Editor. Strg+? zeigt alle Tasten.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start, or at once when chosen again with the game&apos;s other windows closed.</source>
        <translation>Zoom %1 % gilt ab dem nächsten Start, oder sofort, wenn er bei geschlossenen anderen Fenstern des Spiels erneut gewählt wird.</translation>
    </message>
    <message>
        <source>The game goes on, paused.</source>
        <translation>Das Spiel geht weiter, pausiert.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Crash! Lives left: %1.</source>
        <translation>Zusammenstoß! Verbleibende Leben: %1.</translation>
    </message>
    <message>
        <source>Crash! That was the last life.</source>
        <translation>Zusammenstoß! Das war das letzte Leben.</translation>
    </message>
    <message>
        <source>Level %1 complete.</source>
        <translation>Level %1 geschafft.</translation>
    </message>
    <message>
        <source>Game over. Score %1, not in the top ten.</source>
        <translation>Spiel vorbei. Punkte %1, nicht unter den besten zehn.</translation>
    </message>
    <message>
        <source>Heart! Lives: %1.</source>
        <translation>Herz! Leben: %1.</translation>
    </message>
    <message>
        <source>Level %1. Space starts.</source>
        <translation>Level %1. Leertaste startet.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Game over. Score %1, place %2 in the top ten.</source>
        <translation>Spiel vorbei. Punkte %1, Platz %2 unter den besten zehn.</translation>
    </message>
    <message>
        <source>Where Am I?</source>
        <translation>Wo bin ich?</translation>
    </message>
    <message>
        <source>No level is in play.</source>
        <translation>Kein Level im Spiel.</translation>
    </message>
    <message>
        <source>such as Send to the World Top Ten…</source>
        <translation>etwa „An die Welt-Top-Ten senden…“</translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>grelk::PausedCard</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation>Weiter mit %1</translation>
    </message>
</context>
<context>
    <name>grelk::PlayTest</name>
    <message>
        <source>Play-test field</source>
        <translation>Probespielfeld</translation>
    </message>
    <message>
        <source>The level could not be written for the play-test: %1</source>
        <translation>Das Level konnte für das Probespiel nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Play-test: level %1, score %2, lives %3.</source>
        <translation>Probespiel: Level %1, Punkte %2, Leben %3.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>Space starts the worm.</source>
        <translation>Leertaste startet den Wurm.</translation>
    </message>
    <message>
        <source>Escape or F5 returns to editing.</source>
        <translation>Esc oder F5 kehrt zum Bearbeiten zurück.</translation>
    </message>
</context>
<context>
    <name>grelk::PreferencesDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Stumm</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation>Nur Pfeiltasten</translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation>Auch W A S D</translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation>Auch H J K L</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation>Eine zweite schnelle Drehung für den nächsten Schritt merken</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation>Kein Gamepad</translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation>Hoch %1, Runter %2, Links %3, Rechts %4</translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation>Die Einstellungen gelten, konnten aber nicht für den nächsten Start gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Keep or cancel</source>
        <translation>Übernehmen oder abbrechen</translation>
    </message>
    <message>
        <source>&amp;Position sounds, for playing without seeing the field</source>
        <translation>&amp;Positionsklänge, zum Spielen ohne Blick aufs Spielfeld</translation>
    </message>
    <message>
        <source>A tick when the worm&apos;s head comes into the zimble&apos;s row or column, higher the nearer it is and from its side; the key sound from the head&apos;s column.</source>
        <translation>Ein Ticken, wenn der Kopf des Wurms in die Zeile oder Spalte des Zimbles kommt, höher je näher er ist und von seiner Seite; der Tastenklang aus der Spalte des Kopfes.</translation>
    </message>
    <message>
        <source>World Top Ten</source>
        <translation>Welt-Top-Ten</translation>
    </message>
    <message>
        <source>&amp;Address scores are sent to:</source>
        <translation>&amp;Adresse, an die Ergebnisse gehen:</translation>
    </message>
    <message>
        <source>World top ten address</source>
        <translation>Adresse der Welt-Top-Ten</translation>
    </message>
    <message>
        <source>A score is sent only when you choose Send to the World Top Ten… and confirm it.</source>
        <translation>Ein Ergebnis wird nur gesendet, wenn du „An die Welt-Top-Ten senden…“ wählst und bestätigst.</translation>
    </message>
    <message>
        <source>The world top ten&apos;s address cannot be used: %1.</source>
        <translation>Die Adresse der Welt-Top-Ten ist nicht verwendbar: %1.</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayCommands</name>
    <message>
        <source>Export Replay</source>
        <translation>Aufzeichnung exportieren</translation>
    </message>
    <message>
        <source>Replays (*%1)</source>
        <translation>Aufzeichnungen (*%1)</translation>
    </message>
    <message>
        <source>Export Replay…</source>
        <translation>Aufzeichnung exportieren…</translation>
    </message>
    <message>
        <source>There is no replay to export yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Noch gibt es keine Aufzeichnung zum Exportieren: Die Aufzeichnung eines Spiels wird gespeichert, sobald es zu Ende ist.</translation>
    </message>
    <message>
        <source>The replay was not exported.

%1</source>
        <translation>Die Aufzeichnung wurde nicht exportiert.

%1</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Watch the Last Game</source>
        <translation>Letztes Spiel ansehen</translation>
    </message>
    <message>
        <source>Open Replay…</source>
        <translation>Aufzeichnung öffnen…</translation>
    </message>
    <message>
        <source>There is no game to watch yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Noch gibt es kein Spiel zum Ansehen: Die Aufzeichnung eines Spiels wird gespeichert, sobald es zu Ende ist.</translation>
    </message>
    <message>
        <source>Watch a Top Score…</source>
        <translation>Spiel aus der Bestenliste ansehen…</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayWatch</name>
    <message>
        <source>The Levels of This Replay</source>
        <translation>Die Level dieser Aufzeichnung</translation>
    </message>
    <message>
        <source>%1 cannot be watched: %2</source>
        <translation>%1 kann nicht angesehen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be watched: its first level cannot be set up.</source>
        <translation>%1 kann nicht angesehen werden: Sein erstes Level lässt sich nicht aufbauen.</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2</source>
        <translation>%1 - Aufzeichnung, ×%2</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, ended</source>
        <translation>%1 - Aufzeichnung, ×%2, zu Ende</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, paused</source>
        <translation>%1 - Aufzeichnung, ×%2, angehalten</translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation>Das Titelbild: der Name Grelk! in grünem Leuchten, darunter ein rosa Wurm, der sich zu einem Zimble schlängelt. Wähle „Neu“, um zu spielen.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation>Level-Tafel</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation>Das Logo des Herausgebers: das Wort Dorvane in grünem Leuchten über einem rosa Wurm. Öffnet die Grelk-Weltbestenliste im Webbrowser.</translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation>Link: öffnet die Grelk-Weltbestenliste im Webbrowser.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Leben: %1</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation>Level %1, Wurmlänge %2, %3.</translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation> Pausiert.</translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation> Spiel vorbei.</translation>
    </message>
</context>
<context>
    <name>grelk::ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Steer up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Steer down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Steer left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Steer right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Start a waiting level</source>
        <translation>Wartendes Level starten</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Aufzeichnung ansehen</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Anhalten oder weiter</translation>
    </message>
    <message>
        <source>One step, while paused</source>
        <translation>Ein Schritt, wenn angehalten</translation>
    </message>
    <message>
        <source>Speed ×1, ×2, ×4</source>
        <translation>Tempo ×1, ×2, ×4</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Ansehen beenden</translation>
    </message>
    <message>
        <source>Take over as a practice game</source>
        <translation>Als Übungsspiel übernehmen</translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation>Gut gemacht! Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>grelk::WatchTopScoreDialog</name>
    <message>
        <source>Watch a Top Score</source>
        <translation>Spiel aus der Bestenliste ansehen</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>No game of the top-ten table has its replay kept yet.</source>
        <translation>Noch hat kein Spiel der Bestenliste eine Aufzeichnung.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>grelk::WorldCommands</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Send to the World Top Ten…</source>
        <translation>An die Welt-Top-Ten senden…</translation>
    </message>
    <message>
        <source>A score is on its way to the world top ten already.</source>
        <translation>Ein Ergebnis ist schon unterwegs zur Welt-Top-Ten.</translation>
    </message>
    <message>
        <source>There is no game to send yet: the world top ten takes a game that entered the top ten, once it has ended.</source>
        <translation>Noch gibt es kein Spiel zum Senden: Die Welt-Top-Ten nimmt ein Spiel, das in die Top Ten kam, sobald es zu Ende ist.</translation>
    </message>
    <message>
        <source>The last game&apos;s replay cannot be read, so it cannot be sent.</source>
        <translation>Die Aufzeichnung des letzten Spiels ist nicht lesbar und kann daher nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The last game was played on other levels than the game&apos;s own, so it cannot go to the world top ten.</source>
        <translation>Das letzte Spiel lief auf anderen Leveln als denen des Spiels und kann daher nicht in die Welt-Top-Ten.</translation>
    </message>
    <message>
        <source>The last game did not enter the top ten, so there is nothing to send to the world top ten.</source>
        <translation>Das letzte Spiel kam nicht in die Top Ten, also gibt es nichts für die Welt-Top-Ten.</translation>
    </message>
    <message>
        <source>Send this score to the world top ten?

Name: %1
Score: %2
Address: %3

The game&apos;s replay is sent, so the server can play it again to check the score. Nothing else is sent.</source>
        <translation>Dieses Ergebnis an die Welt-Top-Ten senden?

Name: %1
Punkte: %2
Adresse: %3

Gesendet wird die Aufzeichnung des Spiels, damit der Server es zur Prüfung noch einmal spielen kann. Sonst wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Its page: %1</source>
        <translation>Die Seite: %1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1</source>
        <translation>Das Ergebnis wurde nicht gesendet.

%1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1

The replay is kept: &quot;Send to the World Top Ten…&quot; in the menu sends it again.</source>
        <translation>Das Ergebnis wurde nicht gesendet.

%1

Die Aufzeichnung bleibt erhalten: „An die Welt-Top-Ten senden…“ im Menü sendet sie erneut.</translation>
    </message>
</context>
</TS>
