<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation>Copyright © 2026 Dorvane. Все права защищены.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Grelk! icon</source>
        <translation>Значок Grelk!</translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation>Значок игры: розовая голова червяка с двумя глазами.</translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation>От медленной слева к быстрой справа</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Обозначения</translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation>Зимбл: сине-фиолетовая улыбающаяся рожица</translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation>Препятствие: оранжевый затенённый квадрат</translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation>Пропуск уровня: оранжевый круг с синей буквой W</translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation>Дополнительная жизнь: красное сердце</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Имя %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Скорость: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>GenericName</extracomment>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards through 99 levels</source>
        <extracomment>Comment</extracomment>
        <translation>Проведите голодного червяка мимо стен и препятствий через 99 уровней</translation>
    </message>
    <message>
        <source>snake;worm;arcade;levels;</source>
        <extracomment>A list of search words, each followed by &apos;;&apos;.</extracomment>
        <translation>змейка;червяк;аркада;уровни;snake;</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards</source>
        <translation>Проведите голодного червяка мимо стен и препятствий</translation>
    </message>
    <message>
        <source>Grelk! is a snake game for one player. Steer your worm around a field of 20 by 20 cells with the cursor keys, eat zimbles to score and grow, and do not run into the walls, the hazards or your own tail.</source>
        <translation>Grelk! — игра «змейка» для одного игрока. Ведите червяка клавишами со стрелками по полю 20 на 20 клеток, ешьте зимблы, чтобы набирать очки и расти, и не врезайтесь в стены, препятствия и собственный хвост.</translation>
    </message>
    <message>
        <source>Grow to twenty cells, or find a level warp, and you move on to the next of 99 levels, each with more hazards than the one before. Hearts give back a lost life. Choose a slow, medium or fast worm: the faster it goes, the more each zimble is worth. The ten best scores are kept in a top-ten table.</source>
        <translation>Вырастите до двадцати клеток или найдите пропуск уровня — и вы перейдёте на следующий из 99 уровней, и в каждом препятствий больше, чем в предыдущем. Сердца возвращают потерянную жизнь. Выберите медленного, среднего или быстрого червяка: чем он быстрее, тем дороже каждый зимбл. Десять лучших результатов хранятся в таблице рекордов.</translation>
    </message>
    <message>
        <source>A level in play</source>
        <translation>Уровень в игре</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation>В файле этого уровня есть ошибка; уровень будет сыгран так, как он записан в файле.</translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation>Не удаётся подготовить уровень %1.</translation>
    </message>
    <message>
        <source>Died!</source>
        <translation>Погиб!</translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation>
            <numerusform>(Ещё %n ошибка в том же файле.)</numerusform>
            <numerusform>(Ещё %n ошибки в том же файле.)</numerusform>
            <numerusform>(Ещё %n ошибок в том же файле.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game: only the game&apos;s own levels enter the top-ten table.</source>
        <translation>Тренировочная игра: в таблицу рекордов попадают только уровни самой игры.</translation>
    </message>
    <message>
        <source>Practice game: a game taken over from a replay does not enter the top-ten table.</source>
        <translation>Тренировочная игра: игра, продолженная из записи, не попадает в таблицу рекордов.</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation>Ведите червяка по игровому полю клавишами со стрелками, собирая по пути зимблы. За каждый съеденный червяком зимбл к вашему счёту прибавляются очки, но и сам червяк становится длиннее. Если вы врежетесь в себя или в любое препятствие, вы потеряете жизнь. Когда вы потеряете все жизни, вы погибнете.<byte value="xd"/><byte value="xd"/>Когда червяк достигнет определённой длины, вы перейдёте на следующий уровень, где препятствий больше, чем прежде.<byte value="xd"/><byte value="xd"/>Время от времени будут появляться бонусы, которые вам помогут.</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Зимбл</translation>
    </message>
    <message>
        <source>Hazards</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>Extra Life</source>
        <translation>Дополнительная жизнь</translation>
    </message>
    <message>
        <source>Level Warp</source>
        <translation>Пропуск уровня</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation>Нажмите клавишу, которая поворачивает червяка вверх.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation>Нажмите клавишу, которая поворачивает червяка вниз.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation>Нажмите клавишу, которая поворачивает червяка влево.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation>Нажмите клавишу, которая поворачивает червяка вправо.</translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation>%1 уже поворачивает червяка вверх.</translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation>%1 уже поворачивает червяка вниз.</translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation>%1 уже поворачивает червяка влево.</translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation>%1 уже поворачивает червяка вправо.</translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation>Пробел начинает каждый уровень.</translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation>Клавиши со стрелками управляют всегда.</translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation>%1 лишь меняет действие других клавиш.</translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation>Tab переключает между элементами окна.</translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation>У этой клавиши нет имени, которое игра могла бы запомнить.</translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation>%1 — клавиша команды.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation>в рамке есть разрыв; каждая клетка на краю поля должна быть препятствием</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>строка %1, столбцы с %2 по %3</translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation>строки с %1 по %2, столбец %3</translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation>старт слишком низко: червяк лежит отсюда вниз до строки %1, а все пять клеток должны быть внутри рамки; поставьте старт в строку %2 или выше</translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation>тело червяка лежит на клетке с кодом %1, которая исчезнет, когда пройдёт хвост; оставьте пустыми четыре клетки под стартом</translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation>
            <numerusform>прямо над стартом только %n свободная клетка; червяк трогается вверх, и ему нужно не меньше %1, прежде чем придётся повернуть</numerusform>
            <numerusform>прямо над стартом только %n свободные клетки; червяк трогается вверх, и ему нужно не меньше %1, прежде чем придётся повернуть</numerusform>
            <numerusform>прямо над стартом только %n свободных клеток; червяк трогается вверх, и ему нужно не меньше %1, прежде чем придётся повернуть</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation>
            <numerusform>%n свободная клетка отсюда недостижима от старта, и еду там никогда не удастся съесть; откройте к ней проход или заполните её препятствием</numerusform>
            <numerusform>%n свободные клетки отсюда недостижимы от старта, и еду там никогда не удастся съесть; откройте к ним проход или заполните их препятствиями</numerusform>
            <numerusform>%n свободных клеток отсюда недостижимы от старта, и еду там никогда не удастся съесть; откройте к ним проход или заполните их препятствиями</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation>
            <numerusform>тупик длиной в %n клетку и шириной в одну: червяк может войти, но не сможет развернуться и выйти; расширьте его до двух клеток, соедините с остальным полем или заполните</numerusform>
            <numerusform>тупик длиной в %n клетки и шириной в одну: червяк может войти, но не сможет развернуться и выйти; расширьте его до двух клеток, соедините с остальным полем или заполните</numerusform>
            <numerusform>тупик длиной в %n клеток и шириной в одну: червяк может войти, но не сможет развернуться и выйти; расширьте его до двух клеток, соедините с остальным полем или заполните</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation>
            <numerusform>от старта достижима только %n свободная клетка; червяк вырастает до длины %1, и ему нужно не меньше %2, чтобы двигаться и разворачиваться</numerusform>
            <numerusform>от старта достижимы только %n свободные клетки; червяк вырастает до длины %1, и ему нужно не меньше %2, чтобы двигаться и разворачиваться</numerusform>
            <numerusform>от старта достижимы только %n свободных клеток; червяк вырастает до длины %1, и ему нужно не меньше %2, чтобы двигаться и разворачиваться</numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation>старт стоит на рамке; голова червяка и четыре клетки под ней должны лежать внутри рамки</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation>у уровня ещё нет файла</translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation>Редактор уровней Grelk!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation>Старт (голова червяка; один на уровень)</translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation>Край стены, освещённый сверху</translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation>Край стены, освещённый снизу</translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation>Край стены, освещённый слева</translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation>Край стены, освещённый справа</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation>Угол стены, освещённый сверху и слева</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation>Угол стены, освещённый сверху и справа</translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation>Угол стены, освещённый слева и снизу</translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation>Угол стены, освещённый справа и снизу</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Мина</translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation>Красное препятствие</translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation>Оранжевое препятствие</translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation>Жёлтое препятствие</translation>
    </message>
    <message>
        <source>Green hazard</source>
        <translation>Зелёное препятствие</translation>
    </message>
    <message>
        <source>Blue hazard</source>
        <translation>Синее препятствие</translation>
    </message>
    <message>
        <source>Magenta hazard</source>
        <translation>Пурпурное препятствие</translation>
    </message>
    <message>
        <source>Grey hazard</source>
        <translation>Серое препятствие</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Зимбл</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Открыть уровень</translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation>Уровни (*.lev);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Сохранить уровень как</translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation>Уровни (*.lev)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation>
            <numerusform>%n ошибка:</numerusform>
            <numerusform>%n ошибки:</numerusform>
            <numerusform>%n ошибок:</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the changes made before Grelk! was closed?</source>
        <translation>Восстановить изменения, сделанные до закрытия Grelk!?</translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation>«%1» — не целое число; используйте -1 (старт), 0 (пусто) или код клетки от 1 до 34</translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation>%1 — не код клетки; используйте -1 (старт), 0 (пусто) или от 1 до 34</translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation>файл кончается после %1 из 400 чисел; уровень — это 20 строк по 20 чисел</translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation>нет метки старта; поставьте -1 в клетку, где начинается голова червяка</translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation>ещё одна метка старта; червяк начинает с последней (%1), а эта остаётся препятствием; на уровне ровно одна -1</translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation>клетка прямо над стартом не свободна; червяк трогается вверх и разбился бы на первом же шаге</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation>он больше %1 байт, намного больше, чем нужно для 400 чисел</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>there is no such file.</source>
        <translation>такого файла нет.</translation>
    </message>
    <message>
        <source>it is a folder, not a replay.</source>
        <translation>это папка, а не запись игры.</translation>
    </message>
    <message>
        <source>it is larger than a replay can be.</source>
        <translation>файл больше, чем может быть запись игры.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>что-то иное, чем файл</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>это %1, а не файл</translation>
    </message>
    <message>
        <source>the name %1 is not in the system&apos;s encoding, so it cannot be written</source>
        <translation>имя %1 не в кодировке системы, поэтому записать его нельзя</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 открыта другим пользователям</translation>
    </message>
    <message>
        <source>the user has no cache or configuration folder</source>
        <translation>у пользователя нет папки кэша или настроек</translation>
    </message>
    <message>
        <source>%1 could not be made (%2)</source>
        <translation>не удалось создать %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>он слишком велик</translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation>это ссылка на %1 (%2), а не файл</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>не удалось записать %1 (%2)</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation>не удалось создать папку для %1</translation>
    </message>
    <message>
        <source>%1 cannot be used as a lock (%2)</source>
        <translation>%1 нельзя использовать как блокировку (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2), and there is no private folder instead (%3)</source>
        <translation>%1 нельзя использовать (%2), а личной папки вместо него нет (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2); Qt&apos;s settings are kept in %3 for this run</source>
        <translation>%1 нельзя использовать (%2); настройки Qt на этот запуск хранятся в %3</translation>
    </message>
</context>
<context>
    <name>ScoreSender</name>
    <message>
        <source>%1 is not a web address the game can send to.</source>
        <translation>%1 — не веб-адрес, на который игра может отправлять.</translation>
    </message>
    <message>
        <source>The name %1 could not be looked up in time: the network may be off.</source>
        <translation>Не удалось вовремя найти имя %1: возможно, нет сети.</translation>
    </message>
    <message>
        <source>The server %1 cannot be found: its name does not resolve. Check the world top ten&apos;s address in the Preferences, and the network.</source>
        <translation>Сервер %1 не найден: его имя не разрешается. Проверьте адрес мирового топ-10 в Настройках, а также сеть.</translation>
    </message>
    <message>
        <source>The server %1 did not take the connection in time.</source>
        <translation>Сервер %1 не принял соединение вовремя.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>Сервер %1 не ответил вовремя.</translation>
    </message>
    <message>
        <source>The server %1 broke off the connection before it answered.</source>
        <translation>Сервер %1 разорвал соединение, не ответив.</translation>
    </message>
    <message>
        <source>Nothing answers at %1: the server may be down, or the network off.</source>
        <translation>По адресу %1 никто не отвечает: возможно, сервер выключен или нет сети.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: its certificate does not check out.</source>
        <translation>Не удалось установить защищённое соединение с %1: его сертификат не проходит проверку.</translation>
    </message>
    <message>
        <source>The score could not be sent to %1.</source>
        <translation>Не удалось отправить результат на %1.</translation>
    </message>
    <message>
        <source>The world top ten has the score now.</source>
        <translation>Мировой топ-10 получил результат.</translation>
    </message>
    <message>
        <source>The world top ten had this game already.</source>
        <translation>Эта игра уже есть в мировом топ-10.</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer the game does not understand (HTTP status %2).</source>
        <translation>Сервер %1 дал ответ, который игра не понимает (HTTP-статус %2).</translation>
    </message>
    <message>
        <source>The world top ten did not take the score: %1</source>
        <translation>Мировой топ-10 не принял результат: %1</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer far too long for a reply.</source>
        <translation>Сервер по адресу %1 прислал слишком длинный ответ.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation>Не удалось сохранить таблицу рекордов.

%1.

Игра сохраняет таблицу и попробует ещё раз при следующем сохранении.</translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation>не удаётся прочитать счёт в строке %1</translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation>не удалось прочитать файл таблицы, а запись поверх него уничтожила бы его записи: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation>Файл таблицы рекордов сейчас не удалось прочитать: %1.

Прочитанная ранее таблица сохранена вместе с вашей новой записью.</translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation>повреждённый файл, который он заменяет, не удалось сначала отложить в сторону: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation>Файл таблицы рекордов не удалось прочитать целиком: %1.

Его копия в прежнем виде сохранена в
%2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it could not be read (%1)</source>
        <translation>его не удалось прочитать (%1)</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>он не в формате настроек</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation>значение «%1» в разделе [%2] не является текстом</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>не удалось записать %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>не удалось прочитать %1 (%2)</translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation>не удалось создать временный файл (%1)</translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation>не удалось записать временный файл</translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation>не удалось прочитать временный файл (%1)</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation>не удалось скопировать %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation>не удалось скопировать %1 в %2 (%3)</translation>
    </message>
</context>
<context>
    <name>SpeedTable</name>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>it is larger than %1 KB</source>
        <translation>он больше %1 КБ</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation>строка %1 открывает раздел, но не закрывает его</translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation>строка %1 — не настройка (нет &apos;=&apos;)</translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation>в строке %1 значение без ключа</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>строка %1 содержит управляющий символ</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>строка %1 — не текст в UTF-8</translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation>нет вывода звука</translation>
    </message>
    <message>
        <source>default device</source>
        <translation>устройство по умолчанию</translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation>%1, %2, %3 Гц, каналов: %4</translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation>неизвестный драйвер</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation>%1, логических процессоров: %2</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation>%1, %2 × %3, масштаб %4 (%5 × %6 пикселей)</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Экран %1</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>heading up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>standing still</source>
        <translation>стоит</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>свободно</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>зимбл</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>сердце</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>переход</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>червяк</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>стена</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Столбец %1, строка %2</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>край</translation>
    </message>
    <message>
        <source>ahead: %1</source>
        <translation>впереди: %1</translation>
    </message>
    <message>
        <source>no zimble</source>
        <translation>зимбла нет</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 вверх</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 вниз</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 влево</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 вправо</translation>
    </message>
    <message>
        <source>zimble %1</source>
        <translation>зимбл %1</translation>
    </message>
</context>
<context>
    <name>WorldAddress</name>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it holds a space or a control character</source>
        <translation>он содержит пробел или управляющий символ</translation>
    </message>
    <message>
        <source>it is not a web address (http:// or https://)</source>
        <translation>это не веб-адрес (http:// или https://)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>в нём не указан сервер</translation>
    </message>
    <message>
        <source>it holds a user name or password, which would be kept in the clear</source>
        <translation>в нём есть имя пользователя или пароль, которые хранились бы открытым текстом</translation>
    </message>
    <message>
        <source>it has a ? or # part</source>
        <translation>в нём есть часть с ? или #</translation>
    </message>
</context>
<context>
    <name>grelk::AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;О системе...</translation>
    </message>
</context>
<context>
    <name>grelk::FurtherCommands</name>
    <message>
        <source>Further commands</source>
        <translation>Другие команды</translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation>Другие команды</translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>grelk::KeyChooser</name>
    <message>
        <source>Choose Keys</source>
        <translation>Выбор клавиш</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>start</source>
        <translation>старт</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>зимбл</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>сердце</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>переход</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>стена</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>мина</translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>препятствие</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Столбец %1, строка %2, %3</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCommands</name>
    <message>
        <source>Play Levels From</source>
        <translation>Играть уровни из</translation>
    </message>
    <message>
        <source>Level Editor…</source>
        <translation>Редактор уровней…</translation>
    </message>
    <message>
        <source>Play Levels From…</source>
        <translation>Играть уровни из…</translation>
    </message>
    <message>
        <source>%1 holds no 01.lev, so it has no levels to play. The levels in use stay as they are.</source>
        <translation>В %1 нет файла 01.lev, поэтому в нём нет уровней для игры. Текущие уровни остаются прежними.</translation>
    </message>
    <message>
        <source>Play the Game&apos;s Levels</source>
        <translation>Играть уровни игры</translation>
    </message>
    <message>
        <source>The choice of levels holds for this run only: %1</source>
        <translation>Выбор уровней действует только до выхода из игры: %1</translation>
    </message>
    <message>
        <source>Play Levels From… (%1)</source>
        <translation>Играть уровни из… (%1)</translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Соз&amp;дать</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation>Кисть стен: соединяет части стены при рисовании</translation>
    </message>
    <message>
        <source>Wall posts:</source>
        <translation>Столбики стен:</translation>
    </message>
    <message>
        <source>Wall posts</source>
        <translation>Столбики стен</translation>
    </message>
    <message>
        <source>the new level</source>
        <translation>новом уровне</translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation>Не удалось сохранить уровень в %1: %2</translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation>Ошибок нет: уровень проходит все проверки.</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Новый уровень</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Ещё не сохранён</translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation> — есть несохранённые изменения</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>&amp;Play-Test</source>
        <translation>&amp;Испытать</translation>
    </message>
    <message>
        <source>Play-test speed (F5):</source>
        <translation>Скорость испытания (F5):</translation>
    </message>
    <message>
        <source>Play-test speed</source>
        <translation>Скорость испытания</translation>
    </message>
    <message>
        <source>Level file</source>
        <translation>Файл уровня</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
</context>
<context>
    <name>grelk::MainWindow</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation>Нажмите ПРОБЕЛ...</translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation>Мировой топ-10 Grelk на сайте</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ур.</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Жизни</translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation>Завершить эту игру и начать новую?</translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation>Уровень %1 пройден</translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation>Далее уровень %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation>Новая игра (Ctrl+N или F2) — ещё раз</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>ПРОБЕЛ</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>Масштаб %1 % применится при следующем запуске</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for more commands</source>
        <translation>Правый клик, Shift+F10: другие команды</translation>
    </message>
    <message>
        <source>Right-click, the Menu key or Shift+F10 for more: preferences, zoom, full screen, the level editor. Ctrl+? lists every key.</source>
        <translation>Правая кнопка мыши, клавиша Menu или Shift+F10 — ещё: настройки, масштаб, весь экран, редактор уровней. Ctrl+? — все клавиши.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start, or at once when chosen again with the game&apos;s other windows closed.</source>
        <translation>Масштаб %1 % применится при следующем запуске или сразу, если выбрать его снова, закрыв остальные окна игры.</translation>
    </message>
    <message>
        <source>The game goes on, paused.</source>
        <translation>Игра продолжается, на паузе.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>Crash! Lives left: %1.</source>
        <translation>Столкновение! Осталось жизней: %1.</translation>
    </message>
    <message>
        <source>Crash! That was the last life.</source>
        <translation>Столкновение! Это была последняя жизнь.</translation>
    </message>
    <message>
        <source>Level %1 complete.</source>
        <translation>Уровень %1 пройден.</translation>
    </message>
    <message>
        <source>Game over. Score %1, not in the top ten.</source>
        <translation>Игра окончена. Очки: %1, не в первой десятке.</translation>
    </message>
    <message>
        <source>Heart! Lives: %1.</source>
        <translation>Сердце! Жизни: %1.</translation>
    </message>
    <message>
        <source>Level %1. Space starts.</source>
        <translation>Уровень %1. Пробел — старт.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Вперёд!</translation>
    </message>
    <message>
        <source>Game over. Score %1, place %2 in the top ten.</source>
        <translation>Игра окончена. Очки: %1, место %2 в первой десятке.</translation>
    </message>
    <message>
        <source>Where Am I?</source>
        <translation>Где я?</translation>
    </message>
    <message>
        <source>No level is in play.</source>
        <translation>Ни один уровень не идёт.</translation>
    </message>
    <message>
        <source>such as Send to the World Top Ten…</source>
        <translation>и «Отправить в мировой топ-10…»</translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>grelk::PausedCard</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation>Нажмите %1, чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>grelk::PlayTest</name>
    <message>
        <source>Play-test field</source>
        <translation>Поле испытания</translation>
    </message>
    <message>
        <source>The level could not be written for the play-test: %1</source>
        <translation>Не удалось записать уровень для испытания: %1</translation>
    </message>
    <message>
        <source>Play-test: level %1, score %2, lives %3.</source>
        <translation>Испытание: уровень %1, очки %2, жизни %3.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>Space starts the worm.</source>
        <translation>Пробел запускает червяка.</translation>
    </message>
    <message>
        <source>Escape or F5 returns to editing.</source>
        <translation>Esc или F5 возвращает к редактированию.</translation>
    </message>
</context>
<context>
    <name>grelk::PreferencesDialog</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Новый язык будет применён при следующем запуске.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Громкость</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Без звука</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation>Только клавиши со стрелками</translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation>Также W A S D</translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation>Также H J K L</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation>Запоминать второй быстрый поворот на следующий шаг</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation>Нет геймпада</translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation>Вверх %1, вниз %2, влево %3, вправо %4</translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation>Настройки действуют, но их не удалось сохранить до следующего запуска: %1.</translation>
    </message>
    <message>
        <source>Keep or cancel</source>
        <translation>Сохранить или отменить</translation>
    </message>
    <message>
        <source>&amp;Position sounds, for playing without seeing the field</source>
        <translation>Звуки &amp;положения, чтобы играть, не видя поля</translation>
    </message>
    <message>
        <source>A tick when the worm&apos;s head comes into the zimble&apos;s row or column, higher the nearer it is and from its side; the key sound from the head&apos;s column.</source>
        <translation>Тиканье, когда голова червяка входит в строку или столбец зимбла, тем выше, чем он ближе, и с его стороны; звук клавиш — из столбца головы.</translation>
    </message>
    <message>
        <source>World Top Ten</source>
        <translation>Мировой топ-10</translation>
    </message>
    <message>
        <source>&amp;Address scores are sent to:</source>
        <translation>&amp;Адрес для отправки результатов:</translation>
    </message>
    <message>
        <source>World top ten address</source>
        <translation>Адрес мирового топ-10</translation>
    </message>
    <message>
        <source>A score is sent only when you choose Send to the World Top Ten… and confirm it.</source>
        <translation>Результат отправляется, только если выбрать «Отправить в мировой топ-10…» и подтвердить.</translation>
    </message>
    <message>
        <source>The world top ten&apos;s address cannot be used: %1.</source>
        <translation>Адрес мирового топ-10 не подходит: %1.</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayCommands</name>
    <message>
        <source>Export Replay</source>
        <translation>Экспорт записи игры</translation>
    </message>
    <message>
        <source>Replays (*%1)</source>
        <translation>Записи игр (*%1)</translation>
    </message>
    <message>
        <source>Export Replay…</source>
        <translation>Экспорт записи игры…</translation>
    </message>
    <message>
        <source>There is no replay to export yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Пока нечего экспортировать: запись игры сохраняется, когда игра окончена.</translation>
    </message>
    <message>
        <source>The replay was not exported.

%1</source>
        <translation>Запись игры не экспортирована.

%1</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Открыть запись игры</translation>
    </message>
    <message>
        <source>Watch the Last Game</source>
        <translation>Посмотреть последнюю игру</translation>
    </message>
    <message>
        <source>Open Replay…</source>
        <translation>Открыть запись игры…</translation>
    </message>
    <message>
        <source>There is no game to watch yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Пока нечего смотреть: запись игры сохраняется, когда игра окончена.</translation>
    </message>
    <message>
        <source>Watch a Top Score…</source>
        <translation>Посмотреть рекорд…</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayWatch</name>
    <message>
        <source>The Levels of This Replay</source>
        <translation>Уровни этой записи игры</translation>
    </message>
    <message>
        <source>%1 cannot be watched: %2</source>
        <translation>Невозможно посмотреть %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be watched: its first level cannot be set up.</source>
        <translation>Невозможно посмотреть %1: не удаётся подготовить её первый уровень.</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2</source>
        <translation>%1 - запись игры, ×%2</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, ended</source>
        <translation>%1 - запись игры, ×%2, конец</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, paused</source>
        <translation>%1 - запись игры, ×%2, пауза</translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation>Титульная картинка: название Grelk!, светящееся зелёным, а под ним розовый червяк, ползущий за зимблом. Выберите «Новая игра», чтобы начать.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation>Панель уровня</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation>Логотип издателя: слово Dorvane, светящееся зелёным, над розовым червяком. Открывает мировой топ-10 Grelk в веб-браузере.</translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation>Ссылка: открывает мировой топ-10 Grelk в веб-браузере.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Жизни</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Жизни: %1</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Игра продолжена</translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation>Уровень %1, длина червяка %2, %3.</translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation> Пауза.</translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation> Игра окончена.</translation>
    </message>
</context>
<context>
    <name>grelk::ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Steer up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Steer down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Steer left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Steer right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Start a waiting level</source>
        <translation>Начать ожидающий уровень</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Просмотр записи игры</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Пауза или продолжить</translation>
    </message>
    <message>
        <source>One step, while paused</source>
        <translation>Один шаг во время паузы</translation>
    </message>
    <message>
        <source>Speed ×1, ×2, ×4</source>
        <translation>Скорость ×1, ×2, ×4</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Прекратить просмотр</translation>
    </message>
    <message>
        <source>Take over as a practice game</source>
        <translation>Продолжить как тренировочную игру</translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation>Отлично! Введите своё имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>grelk::WatchTopScoreDialog</name>
    <message>
        <source>Watch a Top Score</source>
        <translation>Посмотреть рекорд</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>No game of the top-ten table has its replay kept yet.</source>
        <translation>Ни у одной игры из таблицы рекордов ещё нет записи.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>grelk::WorldCommands</name>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Send to the World Top Ten…</source>
        <translation>Отправить в мировой топ-10…</translation>
    </message>
    <message>
        <source>A score is on its way to the world top ten already.</source>
        <translation>Результат уже отправляется в мировой топ-10.</translation>
    </message>
    <message>
        <source>There is no game to send yet: the world top ten takes a game that entered the top ten, once it has ended.</source>
        <translation>Пока нечего отправлять: мировой топ-10 принимает игру, попавшую в десятку лучших, когда она окончена.</translation>
    </message>
    <message>
        <source>The last game&apos;s replay cannot be read, so it cannot be sent.</source>
        <translation>Запись последней игры не читается, поэтому её нельзя отправить.</translation>
    </message>
    <message>
        <source>The last game was played on other levels than the game&apos;s own, so it cannot go to the world top ten.</source>
        <translation>Последняя игра шла не на уровнях самой игры, поэтому в мировой топ-10 она попасть не может.</translation>
    </message>
    <message>
        <source>The last game did not enter the top ten, so there is nothing to send to the world top ten.</source>
        <translation>Последняя игра не попала в десятку лучших, поэтому в мировой топ-10 отправлять нечего.</translation>
    </message>
    <message>
        <source>Send this score to the world top ten?

Name: %1
Score: %2
Address: %3

The game&apos;s replay is sent, so the server can play it again to check the score. Nothing else is sent.</source>
        <translation>Отправить этот результат в мировой топ-10?

Имя: %1
Счёт: %2
Адрес: %3

Отправляется запись игры, чтобы сервер мог сыграть её заново и проверить результат. Больше ничего не отправляется.</translation>
    </message>
    <message>
        <source>Its page: %1</source>
        <translation>Страница: %1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1</source>
        <translation>Результат не отправлен.

%1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1

The replay is kept: &quot;Send to the World Top Ten…&quot; in the menu sends it again.</source>
        <translation>Результат не отправлен.

%1

Запись игры сохранена: «Отправить в мировой топ-10…» в меню отправит её снова.</translation>
    </message>
</context>
</TS>
