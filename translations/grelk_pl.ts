<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation>© 2026 Dorvane. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Grelk! icon</source>
        <translation>Ikona Grelk!</translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation>Ikona gry: różowa głowa robaka z dwojgiem oczu.</translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation>Od wolniejszej po lewej do szybszej po prawej</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation>Zimble: niebiesko-fioletowa uśmiechnięta buźka</translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation>Przeszkoda: pomarańczowy cieniowany kwadrat</translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation>Przeskok poziomu: pomarańczowy krążek z niebieską literą W</translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation>Dodatkowe życie: czerwone serce</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Imię %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Szybkość: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>GenericName</extracomment>
        <translation>Gra w węża</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards through 99 levels</source>
        <extracomment>Comment</extracomment>
        <translation>Prowadź głodnego robaka między ścianami i przeszkodami przez 99 poziomów</translation>
    </message>
    <message>
        <source>snake;worm;arcade;levels;</source>
        <extracomment>A list of search words, each followed by &apos;;&apos;.</extracomment>
        <translation>wąż;robak;zręcznościowa;poziomy;snake;</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards</source>
        <translation>Prowadź głodnego robaka między ścianami i przeszkodami</translation>
    </message>
    <message>
        <source>Grelk! is a snake game for one player. Steer your worm around a field of 20 by 20 cells with the cursor keys, eat zimbles to score and grow, and do not run into the walls, the hazards or your own tail.</source>
        <translation>Grelk! to gra w węża dla jednego gracza. Prowadź robaka strzałkami po polu 20 na 20 kratek, zjadaj zimble, by zdobywać punkty i rosnąć, i nie wpadaj na ściany, przeszkody ani na własny ogon.</translation>
    </message>
    <message>
        <source>Grow to twenty cells, or find a level warp, and you move on to the next of 99 levels, each with more hazards than the one before. Hearts give back a lost life. Choose a slow, medium or fast worm: the faster it goes, the more each zimble is worth. The ten best scores are kept in a top-ten table.</source>
        <translation>Urośnij do dwudziestu kratek albo znajdź przeskok poziomu, a przejdziesz do następnego z 99 poziomów, każdy z większą liczbą przeszkód niż poprzedni. Serca oddają utracone życie. Wybierz wolnego, średniego lub szybkiego robaka: im szybciej się porusza, tym więcej wart jest każdy zimble. Dziesięć najlepszych wyników trafia do tabeli najlepszych wyników.</translation>
    </message>
    <message>
        <source>A level in play</source>
        <translation>Poziom w trakcie gry</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation>Plik tego poziomu zawiera błąd; poziom zostanie rozegrany tak, jak zapisano go w pliku.</translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation>Nie można przygotować poziomu %1.</translation>
    </message>
    <message>
        <source>Died!</source>
        <translation>Nie żyjesz!</translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation>
            <numerusform>(Jeszcze %n błąd w tym samym pliku.)</numerusform>
            <numerusform>(Jeszcze %n błędy w tym samym pliku.)</numerusform>
            <numerusform>(Jeszcze %n błędów w tym samym pliku.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game: only the game&apos;s own levels enter the top-ten table.</source>
        <translation>Gra treningowa: do tabeli najlepszych wyników trafiają tylko poziomy gry.</translation>
    </message>
    <message>
        <source>Practice game: a game taken over from a replay does not enter the top-ten table.</source>
        <translation>Gra treningowa: gra przejęta z zapisu nie trafia do tabeli najlepszych wyników.</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation>Prowadź robaka po planszy za pomocą klawiszy strzałek, zbierając po drodze zimble. Za każde zimble zjedzone przez robaka do wyniku dodawane są punkty, ale robak przy tym się wydłuża. Jeśli uderzysz w samego siebie lub w jakąkolwiek przeszkodę, tracisz życie. Gdy stracisz wszystkie życia, giniesz.<byte value="xd"/><byte value="xd"/>Gdy robak osiągnie określoną długość, przejdziesz na następny poziom, na którym jest więcej przeszkód niż poprzednio.<byte value="xd"/><byte value="xd"/>Od czasu do czasu pojawiają się premie, które ci pomogą.</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Hazards</source>
        <translation>Przeszkody</translation>
    </message>
    <message>
        <source>Extra Life</source>
        <translation>Dodatkowe życie</translation>
    </message>
    <message>
        <source>Level Warp</source>
        <translation>Przeskok poziomu</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation>Naciśnij klawisz, który skręca robaka w górę.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation>Naciśnij klawisz, który skręca robaka w dół.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation>Naciśnij klawisz, który skręca robaka w lewo.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation>Naciśnij klawisz, który skręca robaka w prawo.</translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation>%1 już skręca robaka w górę.</translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation>%1 już skręca robaka w dół.</translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation>%1 już skręca robaka w lewo.</translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation>%1 już skręca robaka w prawo.</translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation>Spacja rozpoczyna każdy poziom.</translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation>Klawisze strzałek sterują zawsze.</translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation>%1 tylko modyfikuje działanie innych klawiszy.</translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation>Tab przechodzi między kontrolkami.</translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation>Ten klawisz nie ma nazwy, którą gra mogłaby zapamiętać.</translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation>%1 to klawisz polecenia.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation>w obramowaniu jest luka; każde pole na krawędzi planszy musi być przeszkodą</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>wiersz %1, kolumny od %2 do %3</translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation>wiersze od %1 do %2, kolumna %3</translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation>start jest za nisko: robak leży stąd w dół aż do wiersza %1, a wszystkie pięć pól musi leżeć wewnątrz obramowania; umieść start w wierszu %2 lub wyżej</translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation>ciało robaka leży na płytce o kodzie %1, która znika, gdy minie ją ogon; zostaw puste cztery pola pod startem</translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation>
            <numerusform>tylko %n wolne pole prosto nad startem; robak rusza w górę i potrzebuje co najmniej %1, zanim będzie musiał skręcić</numerusform>
            <numerusform>tylko %n wolne pola prosto nad startem; robak rusza w górę i potrzebuje co najmniej %1, zanim będzie musiał skręcić</numerusform>
            <numerusform>tylko %n wolnych pól prosto nad startem; robak rusza w górę i potrzebuje co najmniej %1, zanim będzie musiał skręcić</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation>
            <numerusform>%n wolne pole stąd jest nieosiągalne ze startu, a położone tam jedzenie nigdy nie zostałoby zjedzone; otwórz do niego drogę albo wypełnij je przeszkodą</numerusform>
            <numerusform>%n wolne pola stąd są nieosiągalne ze startu, a położone tam jedzenie nigdy nie zostałoby zjedzone; otwórz do nich drogę albo wypełnij je przeszkodami</numerusform>
            <numerusform>%n wolnych pól stąd jest nieosiągalnych ze startu, a położone tam jedzenie nigdy nie zostałoby zjedzone; otwórz do nich drogę albo wypełnij je przeszkodami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation>
            <numerusform>ślepy zaułek długości %n pola, szeroki na jedno pole: robak może do niego wjechać, ale nie zawróci i nie wyjedzie; poszerz go do dwóch pól, połącz z resztą albo wypełnij</numerusform>
            <numerusform>ślepy zaułek długości %n pól, szeroki na jedno pole: robak może do niego wjechać, ale nie zawróci i nie wyjedzie; poszerz go do dwóch pól, połącz z resztą albo wypełnij</numerusform>
            <numerusform>ślepy zaułek długości %n pól, szeroki na jedno pole: robak może do niego wjechać, ale nie zawróci i nie wyjedzie; poszerz go do dwóch pól, połącz z resztą albo wypełnij</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation>
            <numerusform>ze startu osiągalne jest tylko %n wolne pole; robak rośnie do długości %1 i potrzebuje co najmniej %2, by się poruszać i zawracać</numerusform>
            <numerusform>ze startu osiągalne są tylko %n wolne pola; robak rośnie do długości %1 i potrzebuje co najmniej %2, by się poruszać i zawracać</numerusform>
            <numerusform>ze startu osiągalnych jest tylko %n wolnych pól; robak rośnie do długości %1 i potrzebuje co najmniej %2, by się poruszać i zawracać</numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation>start leży na obramowaniu; głowa robaka i cztery pola pod nią muszą leżeć wewnątrz obramowania</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation>poziom nie ma jeszcze pliku</translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation>Edytor poziomów Grelk!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Puste</translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation>Start (głowa robaka; jeden na poziom)</translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation>Krawędź ściany, oświetlona od góry</translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation>Krawędź ściany, oświetlona od dołu</translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation>Krawędź ściany, oświetlona od lewej</translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation>Krawędź ściany, oświetlona od prawej</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation>Narożnik ściany, oświetlony od góry i od lewej</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation>Narożnik ściany, oświetlony od góry i od prawej</translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation>Narożnik ściany, oświetlony od lewej i od dołu</translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation>Narożnik ściany, oświetlony od prawej i od dołu</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mina</translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation>Czerwona przeszkoda</translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation>Pomarańczowa przeszkoda</translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation>Żółta przeszkoda</translation>
    </message>
    <message>
        <source>Green hazard</source>
        <translation>Zielona przeszkoda</translation>
    </message>
    <message>
        <source>Blue hazard</source>
        <translation>Niebieska przeszkoda</translation>
    </message>
    <message>
        <source>Magenta hazard</source>
        <translation>Purpurowa przeszkoda</translation>
    </message>
    <message>
        <source>Grey hazard</source>
        <translation>Szara przeszkoda</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Serce</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Przeskok</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Otwórz poziom</translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation>Poziomy (*.lev);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Zapisz poziom jako</translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation>Poziomy (*.lev)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation>
            <numerusform>%n błąd:</numerusform>
            <numerusform>%n błędy:</numerusform>
            <numerusform>%n błędów:</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the changes made before Grelk! was closed?</source>
        <translation>Przywrócić zmiany wprowadzone przed zamknięciem Grelk!?</translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation>„%1” nie jest liczbą całkowitą; użyj -1 (start), 0 (puste) albo kodu płytki od 1 do 34</translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation>%1 nie jest kodem płytki; użyj -1 (start), 0 (puste) albo od 1 do 34</translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation>plik kończy się po %1 z 400 liczb; poziom to 20 wierszy po 20 liczb</translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation>brak znacznika startu; wpisz -1 w pole, w którym zaczyna głowa robaka</translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation>kolejny znacznik startu; robak zaczyna przy ostatnim (%1), a ten pozostaje przeszkodą; poziom ma dokładnie jedno -1</translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation>pole tuż nad startem nie jest wolne; robak rusza w górę i rozbiłby się już w pierwszym kroku</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to katalog, a nie plik</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation>jest większy niż %1 bajtów, o wiele więcej, niż potrzeba na 400 liczb</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>there is no such file.</source>
        <translation>nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>it is a folder, not a replay.</source>
        <translation>to folder, nie zapis gry.</translation>
    </message>
    <message>
        <source>it is larger than a replay can be.</source>
        <translation>plik jest większy, niż może być zapis gry.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>a folder</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>coś innego niż plik</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>to %1, a nie plik</translation>
    </message>
    <message>
        <source>the name %1 is not in the system&apos;s encoding, so it cannot be written</source>
        <translation>nazwa %1 nie jest w kodowaniu systemu, więc nie można jej zapisać</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 jest otwarty dla innych użytkowników</translation>
    </message>
    <message>
        <source>the user has no cache or configuration folder</source>
        <translation>użytkownik nie ma folderu pamięci podręcznej ani konfiguracji</translation>
    </message>
    <message>
        <source>%1 could not be made (%2)</source>
        <translation>nie udało się utworzyć %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>jest za duży</translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation>to dowiązanie do %1 (%2), a nie plik</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>nie można zapisać %1 (%2)</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation>nie można utworzyć katalogu dla %1</translation>
    </message>
    <message>
        <source>%1 cannot be used as a lock (%2)</source>
        <translation>%1 nie może służyć jako blokada (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2), and there is no private folder instead (%3)</source>
        <translation>nie można użyć %1 (%2), a nie ma zamiast niego prywatnego folderu (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2); Qt&apos;s settings are kept in %3 for this run</source>
        <translation>nie można użyć %1 (%2); ustawienia Qt są w tym uruchomieniu trzymane w %3</translation>
    </message>
</context>
<context>
    <name>ScoreSender</name>
    <message>
        <source>%1 is not a web address the game can send to.</source>
        <translation>%1 nie jest adresem internetowym, na który gra może wysyłać.</translation>
    </message>
    <message>
        <source>The name %1 could not be looked up in time: the network may be off.</source>
        <translation>Nie udało się na czas wyszukać nazwy %1: sieć może być odłączona.</translation>
    </message>
    <message>
        <source>The server %1 cannot be found: its name does not resolve. Check the world top ten&apos;s address in the Preferences, and the network.</source>
        <translation>Nie można znaleźć serwera %1: jego nazwa się nie rozwiązuje. Sprawdź adres światowej top 10 w Preferencjach oraz sieć.</translation>
    </message>
    <message>
        <source>The server %1 did not take the connection in time.</source>
        <translation>Serwer %1 nie przyjął połączenia na czas.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>Serwer %1 nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The server %1 broke off the connection before it answered.</source>
        <translation>Serwer %1 zerwał połączenie, zanim odpowiedział.</translation>
    </message>
    <message>
        <source>Nothing answers at %1: the server may be down, or the network off.</source>
        <translation>Pod %1 nic nie odpowiada: serwer może być wyłączony albo sieć odłączona.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: its certificate does not check out.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z %1: jego certyfikat jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The score could not be sent to %1.</source>
        <translation>Nie udało się wysłać wyniku do %1.</translation>
    </message>
    <message>
        <source>The world top ten has the score now.</source>
        <translation>Światowa top 10 ma już ten wynik.</translation>
    </message>
    <message>
        <source>The world top ten had this game already.</source>
        <translation>Światowa top 10 miała już tę grę.</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer the game does not understand (HTTP status %2).</source>
        <translation>Serwer pod %1 dał odpowiedź, której gra nie rozumie (status HTTP %2).</translation>
    </message>
    <message>
        <source>The world top ten did not take the score: %1</source>
        <translation>Światowa top 10 nie przyjęła wyniku: %1</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer far too long for a reply.</source>
        <translation>Serwer pod adresem %1 udzielił o wiele za długiej odpowiedzi.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation>Nie można zapisać tabeli najlepszych wyników.

%1.

Gra zachowuje tabelę i spróbuje ponownie przy następnym zapisie.</translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation>nie można odczytać wyniku w wierszu %1</translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation>nie można odczytać pliku tabeli, a zapisanie go od nowa zniszczyłoby zawarte w nim wpisy: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation>Nie udało się teraz odczytać pliku tabeli najlepszych wyników: %1.

Zachowano wcześniej odczytaną tabelę razem z twoim nowym wpisem.</translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation>nie udało się najpierw odłożyć na bok zastępowanego, uszkodzonego pliku: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation>Nie udało się odczytać całego pliku tabeli najlepszych wyników: %1.

Jego kopię w dotychczasowym stanie zachowano w
%2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it could not be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>nie jest w formacie ustawień</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation>wartość „%1” w sekcji [%2] nie jest tekstem</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>nie można zapisać %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>nie można odczytać %1 (%2)</translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation>nie można utworzyć pliku tymczasowego (%1)</translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation>nie można zapisać pliku tymczasowego</translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation>nie można odczytać pliku tymczasowego (%1)</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation>nie można skopiować %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation>nie można skopiować %1 do %2 (%3)</translation>
    </message>
</context>
<context>
    <name>SpeedTable</name>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>it is larger than %1 KB</source>
        <translation>jest większy niż %1 KB</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation>wiersz %1 otwiera sekcję, ale jej nie zamyka</translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation>wiersz %1 nie jest ustawieniem (brak &apos;=&apos;)</translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation>wiersz %1 ma wartość bez klucza</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>wiersz %1 zawiera znak sterujący</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>wiersz %1 nie jest tekstem w UTF-8</translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation>brak wyjścia dźwięku</translation>
    </message>
    <message>
        <source>default device</source>
        <translation>urządzenie domyślne</translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation>%1, %2, %3 Hz, kanały: %4</translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation>nieznany sterownik</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation>%1, procesory logiczne: %2</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation>%1, %2 × %3, skala %4 (%5 × %6 pikseli)</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>bez nazwy</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Jądro</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Ekran %1</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>heading up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>standing still</source>
        <translation>stoi</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wolne</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>serce</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>skok poziomu</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>robak</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>krawędź</translation>
    </message>
    <message>
        <source>ahead: %1</source>
        <translation>przed tobą: %1</translation>
    </message>
    <message>
        <source>no zimble</source>
        <translation>brak zimble</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 w górę</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 w dół</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 w lewo</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 w prawo</translation>
    </message>
    <message>
        <source>zimble %1</source>
        <translation>zimble %1</translation>
    </message>
</context>
<context>
    <name>WorldAddress</name>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>it holds a space or a control character</source>
        <translation>zawiera spację lub znak sterujący</translation>
    </message>
    <message>
        <source>it is not a web address (http:// or https://)</source>
        <translation>to nie jest adres internetowy (http:// lub https://)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>nie wskazuje serwera</translation>
    </message>
    <message>
        <source>it holds a user name or password, which would be kept in the clear</source>
        <translation>zawiera nazwę użytkownika lub hasło, które byłoby przechowywane jawnie</translation>
    </message>
    <message>
        <source>it has a ? or # part</source>
        <translation>ma część z ? lub #</translation>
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
        <translation>&amp;O systemie...</translation>
    </message>
</context>
<context>
    <name>grelk::FurtherCommands</name>
    <message>
        <source>Further commands</source>
        <translation>Dalsze polecenia</translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation>Dalsze polecenia</translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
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
        <translation>Wybierz klawisze</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>serce</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>skok poziomu</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>przeszkoda</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Kolumna %1, wiersz %2, %3</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCommands</name>
    <message>
        <source>Play Levels From</source>
        <translation>Graj poziomy z</translation>
    </message>
    <message>
        <source>Level Editor…</source>
        <translation>Edytor poziomów…</translation>
    </message>
    <message>
        <source>Play Levels From…</source>
        <translation>Graj poziomy z…</translation>
    </message>
    <message>
        <source>%1 holds no 01.lev, so it has no levels to play. The levels in use stay as they are.</source>
        <translation>%1 nie zawiera pliku 01.lev, więc nie ma poziomów do gry. Używane poziomy pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Play the Game&apos;s Levels</source>
        <translation>Graj poziomy gry</translation>
    </message>
    <message>
        <source>The choice of levels holds for this run only: %1</source>
        <translation>Wybór poziomów obowiązuje tylko w tej sesji: %1</translation>
    </message>
    <message>
        <source>Play Levels From… (%1)</source>
        <translation>Graj poziomy z… (%1)</translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Zam&amp;knij</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation>Pędzel ścian: łączy fragmenty ściany podczas rysowania</translation>
    </message>
    <message>
        <source>Wall posts:</source>
        <translation>Słupki ścian:</translation>
    </message>
    <message>
        <source>Wall posts</source>
        <translation>Słupki ścian</translation>
    </message>
    <message>
        <source>the new level</source>
        <translation>nowym poziomie</translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation>Nie można zapisać poziomu w %1: %2</translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation>Brak błędów: poziom przechodzi wszystkie sprawdzenia.</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Nowy poziom</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Jeszcze nie zapisano</translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation> — niezapisane zmiany</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Po&amp;ziom</translation>
    </message>
    <message>
        <source>&amp;Play-Test</source>
        <translation>&amp;Testuj</translation>
    </message>
    <message>
        <source>Play-test speed (F5):</source>
        <translation>Szybkość testu (F5):</translation>
    </message>
    <message>
        <source>Play-test speed</source>
        <translation>Szybkość testu</translation>
    </message>
    <message>
        <source>Level file</source>
        <translation>Plik poziomu</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
</context>
<context>
    <name>grelk::MainWindow</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation>Naciśnij SPACJĘ...</translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation>Światowa lista top 10 Grelk jest na</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Życia</translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation>Zakończyć tę grę i rozpocząć nową?</translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation>Poziom %1 ukończony</translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation>Następny poziom: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation>Nowa gra (Ctrl+N lub F2) – zagraj ponownie</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPACJA</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencje…</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>Powiększenie %1 % zadziała od następnego uruchomienia</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for more commands</source>
        <translation>Prawy przycisk, Shift+F10: więcej poleceń</translation>
    </message>
    <message>
        <source>Right-click, the Menu key or Shift+F10 for more: preferences, zoom, full screen, the level editor. Ctrl+? lists every key.</source>
        <translation>Prawy przycisk myszy, klawisz Menu lub Shift+F10: preferencje, powiększenie, pełny ekran, edytor poziomów. Ctrl+? pokazuje wszystkie klawisze.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start, or at once when chosen again with the game&apos;s other windows closed.</source>
        <translation>Powiększenie %1 % zadziała od następnego uruchomienia albo od razu, jeśli wybierzesz je ponownie po zamknięciu pozostałych okien gry.</translation>
    </message>
    <message>
        <source>The game goes on, paused.</source>
        <translation>Gra trwa dalej, wstrzymana.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>Crash! Lives left: %1.</source>
        <translation>Zderzenie! Pozostałe życia: %1.</translation>
    </message>
    <message>
        <source>Crash! That was the last life.</source>
        <translation>Zderzenie! To było ostatnie życie.</translation>
    </message>
    <message>
        <source>Level %1 complete.</source>
        <translation>Poziom %1 ukończony.</translation>
    </message>
    <message>
        <source>Game over. Score %1, not in the top ten.</source>
        <translation>Koniec gry. Punkty %1, poza pierwszą dziesiątką.</translation>
    </message>
    <message>
        <source>Heart! Lives: %1.</source>
        <translation>Serce! Życia: %1.</translation>
    </message>
    <message>
        <source>Level %1. Space starts.</source>
        <translation>Poziom %1. Spacja startuje.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Game over. Score %1, place %2 in the top ten.</source>
        <translation>Koniec gry. Punkty %1, miejsce %2 w pierwszej dziesiątce.</translation>
    </message>
    <message>
        <source>Where Am I?</source>
        <translation>Gdzie jestem?</translation>
    </message>
    <message>
        <source>No level is in play.</source>
        <translation>Żaden poziom nie jest w grze.</translation>
    </message>
    <message>
        <source>such as Send to the World Top Ten…</source>
        <translation>np. „Wyślij do światowej top 10…”</translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>grelk::PausedCard</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation>Naciśnij klawisz %1, aby wznowić</translation>
    </message>
</context>
<context>
    <name>grelk::PlayTest</name>
    <message>
        <source>Play-test field</source>
        <translation>Pole testowe</translation>
    </message>
    <message>
        <source>The level could not be written for the play-test: %1</source>
        <translation>Nie można zapisać poziomu do testu: %1</translation>
    </message>
    <message>
        <source>Play-test: level %1, score %2, lives %3.</source>
        <translation>Test: poziom %1, wynik %2, życia %3.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Koniec gry.</translation>
    </message>
    <message>
        <source>Space starts the worm.</source>
        <translation>Spacja rusza robaka.</translation>
    </message>
    <message>
        <source>Escape or F5 returns to editing.</source>
        <translation>Esc lub F5 wraca do edycji.</translation>
    </message>
</context>
<context>
    <name>grelk::PreferencesDialog</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Nowy język zostanie użyty od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Głośność</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Wycisz</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation>Tylko klawisze strzałek</translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation>Także W A S D</translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation>Także H J K L</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation>Zachowuj drugi szybki skręt na następny krok</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation>Brak gamepada</translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation>Góra %1, dół %2, lewo %3, prawo %4</translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation>Preferencje obowiązują, ale nie udało się ich zachować na następne uruchomienie: %1.</translation>
    </message>
    <message>
        <source>Keep or cancel</source>
        <translation>Zachowaj lub anuluj</translation>
    </message>
    <message>
        <source>&amp;Position sounds, for playing without seeing the field</source>
        <translation>Dźwięki &amp;położenia, do gry bez patrzenia na planszę</translation>
    </message>
    <message>
        <source>A tick when the worm&apos;s head comes into the zimble&apos;s row or column, higher the nearer it is and from its side; the key sound from the head&apos;s column.</source>
        <translation>Tyknięcie, gdy głowa robaka wchodzi w wiersz lub kolumnę zimbla, tym wyższe, im bliżej on jest, i z jego strony; dźwięk klawiszy z kolumny głowy.</translation>
    </message>
    <message>
        <source>World Top Ten</source>
        <translation>Światowa top 10</translation>
    </message>
    <message>
        <source>&amp;Address scores are sent to:</source>
        <translation>&amp;Adres, na który trafiają wyniki:</translation>
    </message>
    <message>
        <source>World top ten address</source>
        <translation>Adres światowej top 10</translation>
    </message>
    <message>
        <source>A score is sent only when you choose Send to the World Top Ten… and confirm it.</source>
        <translation>Wynik jest wysyłany tylko wtedy, gdy wybierzesz „Wyślij do światowej top 10…” i potwierdzisz.</translation>
    </message>
    <message>
        <source>The world top ten&apos;s address cannot be used: %1.</source>
        <translation>Nie można użyć adresu światowej top 10: %1.</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayCommands</name>
    <message>
        <source>Export Replay</source>
        <translation>Eksportuj zapis gry</translation>
    </message>
    <message>
        <source>Replays (*%1)</source>
        <translation>Zapisy gry (*%1)</translation>
    </message>
    <message>
        <source>Export Replay…</source>
        <translation>Eksportuj zapis gry…</translation>
    </message>
    <message>
        <source>There is no replay to export yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Nie ma jeszcze zapisu do wyeksportowania: zapis gry jest zachowywany po jej zakończeniu.</translation>
    </message>
    <message>
        <source>The replay was not exported.

%1</source>
        <translation>Zapis gry nie został wyeksportowany.

%1</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Otwórz zapis gry</translation>
    </message>
    <message>
        <source>Watch the Last Game</source>
        <translation>Obejrzyj ostatnią grę</translation>
    </message>
    <message>
        <source>Open Replay…</source>
        <translation>Otwórz zapis gry…</translation>
    </message>
    <message>
        <source>There is no game to watch yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Nie ma jeszcze gry do obejrzenia: zapis gry jest zachowywany po jej zakończeniu.</translation>
    </message>
    <message>
        <source>Watch a Top Score…</source>
        <translation>Obejrzyj najlepszy wynik…</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayWatch</name>
    <message>
        <source>The Levels of This Replay</source>
        <translation>Poziomy tego zapisu gry</translation>
    </message>
    <message>
        <source>%1 cannot be watched: %2</source>
        <translation>Nie można obejrzeć %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be watched: its first level cannot be set up.</source>
        <translation>Nie można obejrzeć %1: nie da się przygotować jego pierwszego poziomu.</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2</source>
        <translation>%1 - zapis gry, ×%2</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, ended</source>
        <translation>%1 - zapis gry, ×%2, koniec</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, paused</source>
        <translation>%1 - zapis gry, ×%2, pauza</translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation>Obraz tytułowy: nazwa Grelk! świecąca na zielono, a pod nią różowy robak wijący się za zimble. Wybierz „Nowa gra”, aby zagrać.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation>Panel poziomu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation>Logo wydawcy: słowo Dorvane świecące na zielono nad różowym robakiem. Otwiera światową listę top 10 Grelk w przeglądarce internetowej.</translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation>Odnośnik: otwiera światową listę top 10 Grelk w przeglądarce internetowej.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Życia</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Życia: %1</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Wznowiono</translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation>Poziom %1, długość robaka %2, %3.</translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation> Wstrzymano.</translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation> Koniec gry.</translation>
    </message>
</context>
<context>
    <name>grelk::ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Steer up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Steer down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Steer left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Steer right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Start a waiting level</source>
        <translation>Rozpocznij czekający poziom</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Oglądanie zapisu gry</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pauza lub dalej</translation>
    </message>
    <message>
        <source>One step, while paused</source>
        <translation>Jeden krok podczas pauzy</translation>
    </message>
    <message>
        <source>Speed ×1, ×2, ×4</source>
        <translation>Tempo ×1, ×2, ×4</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Zakończ oglądanie</translation>
    </message>
    <message>
        <source>Take over as a practice game</source>
        <translation>Przejmij jako grę treningową</translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation>Brawo! Wpisz swoje imię:</translation>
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
        <translation>Obejrzyj najlepszy wynik</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>No game of the top-ten table has its replay kept yet.</source>
        <translation>Żadna gra z tabeli najlepszych wyników nie ma jeszcze zapisu.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Obejrzyj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>grelk::WorldCommands</name>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Send to the World Top Ten…</source>
        <translation>Wyślij do światowej top 10…</translation>
    </message>
    <message>
        <source>A score is on its way to the world top ten already.</source>
        <translation>Wynik jest już w drodze do światowej top 10.</translation>
    </message>
    <message>
        <source>There is no game to send yet: the world top ten takes a game that entered the top ten, once it has ended.</source>
        <translation>Nie ma jeszcze gry do wysłania: światowa top 10 przyjmuje grę, która weszła do top 10, gdy się zakończy.</translation>
    </message>
    <message>
        <source>The last game&apos;s replay cannot be read, so it cannot be sent.</source>
        <translation>Nie można odczytać zapisu ostatniej gry, więc nie można go wysłać.</translation>
    </message>
    <message>
        <source>The last game was played on other levels than the game&apos;s own, so it cannot go to the world top ten.</source>
        <translation>Ostatnią grę rozegrano na innych poziomach niż poziomy gry, więc nie może trafić do światowej top 10.</translation>
    </message>
    <message>
        <source>The last game did not enter the top ten, so there is nothing to send to the world top ten.</source>
        <translation>Ostatnia gra nie weszła do top 10, więc nie ma czego wysłać do światowej top 10.</translation>
    </message>
    <message>
        <source>Send this score to the world top ten?

Name: %1
Score: %2
Address: %3

The game&apos;s replay is sent, so the server can play it again to check the score. Nothing else is sent.</source>
        <translation>Wysłać ten wynik do światowej top 10?

Imię: %1
Wynik: %2
Adres: %3

Wysyłany jest zapis gry, aby serwer mógł rozegrać ją ponownie i sprawdzić wynik. Nic więcej nie jest wysyłane.</translation>
    </message>
    <message>
        <source>Its page: %1</source>
        <translation>Strona: %1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1</source>
        <translation>Wynik nie został wysłany.

%1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1

The replay is kept: &quot;Send to the World Top Ten…&quot; in the menu sends it again.</source>
        <translation>Wynik nie został wysłany.

%1

Zapis gry jest zachowany: „Wyślij do światowej top 10…” w menu wyśle go ponownie.</translation>
    </message>
</context>
</TS>
