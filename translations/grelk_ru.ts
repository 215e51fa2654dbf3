<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Grelk! icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Died!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Warp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey hazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesStore</name>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedTable</name>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>it is larger than %1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::AboutDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::FurtherCommands</name>
    <message>
        <source>Further commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::KeyChooser</name>
    <message>
        <source>Choose Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall posts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::MainWindow</name>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::PausedCard</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
