<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation>Copyright © 2026 Dorvane. Tous droits réservés.</translation>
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
        <translation>Icône de Grelk!</translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation>L&apos;icône du jeu&#xa0;: une tête de ver rose avec deux yeux.</translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation>Plus lent à gauche, plus rapide à droite</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation>Zimble&#xa0;: un visage souriant bleu-violet</translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation>Obstacle&#xa0;: un carré orange ombré</translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation>Saut de niveau&#xa0;: un disque orange avec un W bleu</translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation>Vie supplémentaire&#xa0;: un cœur rouge</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nom %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Vitesse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>GenericName</extracomment>
        <translation>Jeu du serpent</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards through 99 levels</source>
        <extracomment>Comment</extracomment>
        <translation>Guidez un ver affamé entre murs et obstacles à travers 99 niveaux</translation>
    </message>
    <message>
        <source>snake;worm;arcade;levels;</source>
        <extracomment>A list of search words, each followed by &apos;;&apos;.</extracomment>
        <translation>serpent;ver;arcade;niveaux;snake;</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards</source>
        <translation>Guidez un ver affamé entre murs et obstacles</translation>
    </message>
    <message>
        <source>Grelk! is a snake game for one player. Steer your worm around a field of 20 by 20 cells with the cursor keys, eat zimbles to score and grow, and do not run into the walls, the hazards or your own tail.</source>
        <translation>Grelk! est un jeu du serpent pour un joueur. Guidez votre ver sur un terrain de 20 cases sur 20 avec les touches fléchées, mangez des zimbles pour marquer des points et grandir, et ne heurtez ni les murs, ni les obstacles, ni votre propre queue.</translation>
    </message>
    <message>
        <source>Grow to twenty cells, or find a level warp, and you move on to the next of 99 levels, each with more hazards than the one before. Hearts give back a lost life. Choose a slow, medium or fast worm: the faster it goes, the more each zimble is worth. The ten best scores are kept in a top-ten table.</source>
        <translation>Atteignez vingt cases ou trouvez un saut de niveau, et vous passez au suivant des 99 niveaux, chacun avec plus d’obstacles que le précédent. Les cœurs rendent une vie perdue. Choisissez un ver lent, moyen ou rapide&#xa0;: plus il va vite, plus chaque zimble rapporte. Les dix meilleurs scores sont gardés dans un tableau.</translation>
    </message>
    <message>
        <source>A level in play</source>
        <translation>Un niveau en cours de partie</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation>Le fichier de ce niveau contient une erreur&#xa0;; le niveau est joué tel que le fichier le décrit.</translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation>Le niveau %1 ne peut pas être mis en place.</translation>
    </message>
    <message>
        <source>Died!</source>
        <translation>Mort&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation>
            <numerusform>(%n autre dans le même fichier.)</numerusform>
            <numerusform>(%n autres dans le même fichier.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game: only the game&apos;s own levels enter the top-ten table.</source>
        <translation>Partie d’entraînement : seuls les niveaux du jeu entrent au tableau des dix meilleurs.</translation>
    </message>
    <message>
        <source>Practice game: a game taken over from a replay does not enter the top-ten table.</source>
        <translation>Partie d’entraînement : une partie reprise d’un enregistrement n’entre pas au tableau des dix meilleurs.</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation>Guidez votre ver sur le terrain de jeu avec les touches fléchées et ramassez les zimbles en chemin. Chaque zimble mangé par votre ver vous rapporte des points, mais le fait aussi grandir. Si vous vous heurtez à vous-même ou à un obstacle, vous perdez une vie. Quand vous avez perdu toutes vos vies, vous êtes mort.<byte value="xd"/><byte value="xd"/>Quand votre ver atteint une certaine longueur, vous passez au niveau suivant, qui compte plus d&apos;obstacles que le précédent.<byte value="xd"/><byte value="xd"/>De temps en temps, des bonus apparaissent pour vous aider.</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Hazards</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>Extra Life</source>
        <translation>Vie en plus</translation>
    </message>
    <message>
        <source>Level Warp</source>
        <translation>Saut de niveau</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation>Appuyez sur la touche qui tourne le ver vers le haut.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation>Appuyez sur la touche qui tourne le ver vers le bas.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation>Appuyez sur la touche qui tourne le ver vers la gauche.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation>Appuyez sur la touche qui tourne le ver vers la droite.</translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation>%1 tourne déjà le ver vers le haut.</translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation>%1 tourne déjà le ver vers le bas.</translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation>%1 tourne déjà le ver vers la gauche.</translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation>%1 tourne déjà le ver vers la droite.</translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation>Espace lance chaque niveau.</translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation>Les touches fléchées dirigent toujours.</translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation>%1 ne fait que modifier les autres touches.</translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation>Tab passe d’un contrôle à l’autre.</translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation>Cette touche n’a pas de nom que le jeu puisse retenir.</translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation>%1 est la touche d’une commande.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation>la bordure a une brèche&#xa0;; chaque case au bord du terrain doit être un obstacle</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>ligne %1, colonnes %2 à %3</translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation>lignes %1 à %2, colonne %3</translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation>le départ est trop bas&#xa0;: le ver s’étend d’ici jusqu’à la ligne %1, et ses cinq cases doivent être à l’intérieur de la bordure&#xa0;; placez le départ en ligne %2 ou plus haut</translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation>le corps du ver est posé sur %1, qui disparaît après le passage de la queue&#xa0;; laissez vides les quatre cases sous le départ</translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation>
            <numerusform>seulement %n case libre juste au-dessus du départ&#xa0;; le ver part vers le haut et en a besoin d’au moins %1 avant de devoir tourner</numerusform>
            <numerusform>seulement %n cases libres juste au-dessus du départ&#xa0;; le ver part vers le haut et en a besoin d’au moins %1 avant de devoir tourner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation>
            <numerusform>%n case libre ici est inaccessible depuis le départ, et la nourriture placée là ne pourrait jamais être mangée&#xa0;; ouvrez un passage ou remplissez-la d’obstacles</numerusform>
            <numerusform>%n cases libres à partir d’ici sont inaccessibles depuis le départ, et la nourriture placée là ne pourrait jamais être mangée&#xa0;; ouvrez un passage ou remplissez-les d’obstacles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation>
            <numerusform>un cul-de-sac de %n case, large d’une case&#xa0;: le ver peut y entrer mais ni faire demi-tour ni en sortir&#xa0;; élargissez-le à deux cases, reliez-le ou remplissez-le</numerusform>
            <numerusform>un cul-de-sac de %n cases, large d’une case&#xa0;: le ver peut y entrer mais ni faire demi-tour ni en sortir&#xa0;; élargissez-le à deux cases, reliez-le ou remplissez-le</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation>
            <numerusform>seulement %n case libre est accessible depuis le départ&#xa0;; le ver grandit jusqu’à %1 cases et en a besoin d’au moins %2 pour avancer et tourner</numerusform>
            <numerusform>seulement %n cases libres sont accessibles depuis le départ&#xa0;; le ver grandit jusqu’à %1 cases et en a besoin d’au moins %2 pour avancer et tourner</numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation>le départ est sur la bordure&#xa0;; la tête du ver et les quatre cases en dessous doivent être à l’intérieur de la bordure</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation>le niveau n’a pas encore de fichier</translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation>Éditeur de niveaux de Grelk!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation>Départ (la tête du ver&#xa0;; un par niveau)</translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation>Bord de mur, éclairé en haut</translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation>Bord de mur, éclairé en bas</translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation>Bord de mur, éclairé à gauche</translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation>Bord de mur, éclairé à droite</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation>Coin de mur, éclairé en haut et à gauche</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation>Coin de mur, éclairé en haut et à droite</translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation>Coin de mur, éclairé à gauche et en bas</translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation>Coin de mur, éclairé à droite et en bas</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation>Obstacle rouge</translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation>Obstacle orange</translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation>Obstacle jaune</translation>
    </message>
    <message>
        <source>Green hazard</source>
        <translation>Obstacle vert</translation>
    </message>
    <message>
        <source>Blue hazard</source>
        <translation>Obstacle bleu</translation>
    </message>
    <message>
        <source>Magenta hazard</source>
        <translation>Obstacle magenta</translation>
    </message>
    <message>
        <source>Grey hazard</source>
        <translation>Obstacle gris</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Ouvrir un niveau</translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation>Niveaux (*.lev);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Enregistrer le niveau sous</translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation>Niveaux (*.lev)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation>
            <numerusform>%n erreur&#xa0;:</numerusform>
            <numerusform>%n erreurs&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the changes made before Grelk! was closed?</source>
        <translation>Récupérer les modifications faites avant la fermeture de Grelk! ?</translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier&#xa0;; utilisez -1 (départ), 0 (vide) ou un code de case de 1 à 34</translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation>%1 n’est pas un code de case&#xa0;; utilisez -1 (départ), 0 (vide) ou 1 à 34</translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation>le fichier s’arrête après %1 nombres sur 400&#xa0;; un niveau compte 20 lignes de 20 nombres</translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation>aucune marque de départ&#xa0;; mettez -1 dans la case où part la tête du ver</translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation>une autre marque de départ&#xa0;; le ver part de la dernière (%1) et celle-ci reste un obstacle&#xa0;; un niveau a exactement un -1</translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation>la case juste au-dessus du départ n’est pas libre&#xa0;; le ver part vers le haut et s’écraserait dès son premier pas</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation>il dépasse %1 octets, bien plus qu’il n’en faut pour 400 nombres</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>there is no such file.</source>
        <translation>ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>it is a folder, not a replay.</source>
        <translation>c’est un dossier, pas un enregistrement.</translation>
    </message>
    <message>
        <source>it is larger than a replay can be.</source>
        <translation>il est plus gros qu’un enregistrement ne peut l’être.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c’est %1, pas un fichier</translation>
    </message>
    <message>
        <source>the name %1 is not in the system&apos;s encoding, so it cannot be written</source>
        <translation>le nom %1 n&apos;est pas dans le codage du système, il ne peut donc pas être écrit</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 est ouvert à d&apos;autres utilisateurs</translation>
    </message>
    <message>
        <source>the user has no cache or configuration folder</source>
        <translation>l&apos;utilisateur n&apos;a ni dossier de cache ni dossier de configuration</translation>
    </message>
    <message>
        <source>%1 could not be made (%2)</source>
        <translation>%1 n&apos;a pas pu être créé (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation>c’est un lien vers %1, %2, pas un fichier</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 n’a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation>le dossier de %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 cannot be used as a lock (%2)</source>
        <translation>%1 ne peut pas servir de verrou (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2), and there is no private folder instead (%3)</source>
        <translation>%1 ne peut pas être utilisé (%2), et il n&apos;y a pas de dossier privé à la place (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2); Qt&apos;s settings are kept in %3 for this run</source>
        <translation>%1 ne peut pas être utilisé (%2) ; les réglages de Qt sont gardés dans %3 pour cette session</translation>
    </message>
</context>
<context>
    <name>ScoreSender</name>
    <message>
        <source>%1 is not a web address the game can send to.</source>
        <translation>%1 n’est pas une adresse web à laquelle le jeu peut envoyer.</translation>
    </message>
    <message>
        <source>The name %1 could not be looked up in time: the network may be off.</source>
        <translation>Le nom %1 n’a pas pu être résolu à temps&#xa0;: le réseau est peut-être coupé.</translation>
    </message>
    <message>
        <source>The server %1 cannot be found: its name does not resolve. Check the world top ten&apos;s address in the Preferences, and the network.</source>
        <translation>Le serveur %1 est introuvable&#xa0;: son nom ne se résout pas. Vérifiez l’adresse du top 10 mondial dans les Préférences, et le réseau.</translation>
    </message>
    <message>
        <source>The server %1 did not take the connection in time.</source>
        <translation>Le serveur %1 n’a pas accepté la connexion à temps.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>Le serveur %1 n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server %1 broke off the connection before it answered.</source>
        <translation>Le serveur %1 a coupé la connexion avant de répondre.</translation>
    </message>
    <message>
        <source>Nothing answers at %1: the server may be down, or the network off.</source>
        <translation>Rien ne répond à %1&#xa0;: le serveur est peut-être arrêté, ou le réseau coupé.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: its certificate does not check out.</source>
        <translation>La connexion sécurisée à %1 n’a pas pu être établie&#xa0;: son certificat n’est pas valable.</translation>
    </message>
    <message>
        <source>The score could not be sent to %1.</source>
        <translation>Le score n’a pas pu être envoyé à %1.</translation>
    </message>
    <message>
        <source>The world top ten has the score now.</source>
        <translation>Le top 10 mondial a maintenant le score.</translation>
    </message>
    <message>
        <source>The world top ten had this game already.</source>
        <translation>Le top 10 mondial avait déjà cette partie.</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer the game does not understand (HTTP status %2).</source>
        <translation>Le serveur à %1 a donné une réponse que le jeu ne comprend pas (statut HTTP %2).</translation>
    </message>
    <message>
        <source>The world top ten did not take the score: %1</source>
        <translation>Le top 10 mondial n’a pas pris le score&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer far too long for a reply.</source>
        <translation>Le serveur à %1 a donné une réponse bien trop longue.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation>Le tableau des dix meilleurs n’a pas pu être enregistré.

%1.

Le jeu garde le tableau et réessaiera au prochain enregistrement.</translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation>le score de la ligne %1 est illisible</translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation>le fichier du tableau n’a pas pu être lu, et l’écraser ferait perdre ses entrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation>Le fichier du tableau des dix meilleurs n’a pas pu être lu à l’instant&#xa0;: %1.

Le tableau lu auparavant est conservé, avec votre nouvelle entrée.</translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation>le fichier endommagé qu’il remplace n’a pas pu être mis de côté d’abord&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation>Le fichier du tableau des dix meilleurs n’a pas pu être lu en entier&#xa0;: %1.

Une copie de son état d’origine est conservée ici&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it could not be read (%1)</source>
        <translation>il n’a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>il n’est pas au format des réglages</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation>la valeur de «&#xa0;%1&#xa0;» sous [%2] n’est pas un texte</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 n’a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 n’a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation>aucun fichier temporaire n’a pu être créé (%1)</translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation>aucun fichier temporaire n’a pu être écrit</translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation>aucun fichier temporaire n’a pu être lu (%1)</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation>%1 n’a pas pu être copié (%2)</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation>%1 n’a pas pu être copié vers %2 (%3)</translation>
    </message>
</context>
<context>
    <name>SpeedTable</name>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>it is larger than %1 KB</source>
        <translation>il dépasse %1&#xa0;Ko</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation>la ligne %1 ouvre une section sans la fermer</translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation>la ligne %1 n’est pas un réglage (pas de «&#xa0;=&#xa0;»)</translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation>la ligne %1 a une valeur sans clé</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>la ligne %1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>la ligne %1 n’est pas du texte UTF-8</translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation>aucune sortie audio</translation>
    </message>
    <message>
        <source>default device</source>
        <translation>périphérique par défaut</translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation>%1, %2, %3&#xa0;Hz, %4 canaux</translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation>pilote inconnu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation>%1, %2 processeurs logiques</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation>%1, %2 × %3, échelle %4 (%5 × %6 pixels)</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Écran %1</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>heading up</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>standing still</source>
        <translation>à l’arrêt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>saut de niveau</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>ver</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>bord</translation>
    </message>
    <message>
        <source>ahead: %1</source>
        <translation>devant&#xa0;: %1</translation>
    </message>
    <message>
        <source>no zimble</source>
        <translation>pas de zimble</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 en haut</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 en bas</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 à gauche</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 à droite</translation>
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
        <translation>elle est vide</translation>
    </message>
    <message>
        <source>it holds a space or a control character</source>
        <translation>elle contient une espace ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>it is not a web address (http:// or https://)</source>
        <translation>ce n’est pas une adresse web (http:// ou https://)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>elle ne nomme aucun serveur</translation>
    </message>
    <message>
        <source>it holds a user name or password, which would be kept in the clear</source>
        <translation>elle contient un nom d’utilisateur ou un mot de passe, qui serait gardé en clair</translation>
    </message>
    <message>
        <source>it has a ? or # part</source>
        <translation>elle contient une partie ? ou #</translation>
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
        <translation>&amp;Système...</translation>
    </message>
</context>
<context>
    <name>grelk::FurtherCommands</name>
    <message>
        <source>Further commands</source>
        <translation>Autres commandes</translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation>Autres commandes</translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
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
        <translation>Choisir les touches</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>saut de niveau</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>obstacle</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Colonne %1, ligne %2, %3</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCommands</name>
    <message>
        <source>Play Levels From</source>
        <translation>Jouer les niveaux de</translation>
    </message>
    <message>
        <source>Level Editor…</source>
        <translation>Éditeur de niveaux…</translation>
    </message>
    <message>
        <source>Play Levels From…</source>
        <translation>Jouer les niveaux de…</translation>
    </message>
    <message>
        <source>%1 holds no 01.lev, so it has no levels to play. The levels in use stay as they are.</source>
        <translation>%1 ne contient pas de 01.lev : il n’a aucun niveau à jouer. Les niveaux en cours restent les mêmes.</translation>
    </message>
    <message>
        <source>Play the Game&apos;s Levels</source>
        <translation>Jouer les niveaux du jeu</translation>
    </message>
    <message>
        <source>The choice of levels holds for this run only: %1</source>
        <translation>Le choix des niveaux ne vaut que pour cette session : %1</translation>
    </message>
    <message>
        <source>Play Levels From… (%1)</source>
        <translation>Jouer les niveaux de… (%1)</translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation>Pinceau de mur&#xa0;: relie les pièces de mur pendant le tracé</translation>
    </message>
    <message>
        <source>Wall posts:</source>
        <translation>Piliers de mur&#xa0;:</translation>
    </message>
    <message>
        <source>Wall posts</source>
        <translation>Piliers de mur</translation>
    </message>
    <message>
        <source>the new level</source>
        <translation>le nouveau niveau</translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation>Le niveau n’a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation>Aucune erreur&#xa0;: le niveau passe toutes les vérifications.</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Pas encore enregistré</translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation> — modifications non enregistrées</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Play-Test</source>
        <translation>&amp;Essayer</translation>
    </message>
    <message>
        <source>Play-test speed (F5):</source>
        <translation>Vitesse d’essai (F5) :</translation>
    </message>
    <message>
        <source>Play-test speed</source>
        <translation>Vitesse d’essai</translation>
    </message>
    <message>
        <source>Level file</source>
        <translation>Fichier du niveau</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation>Appuyez sur ESPACE...</translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation>Le top 10 mondial de Grelk sur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vies</translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation>Terminer cette partie et en commencer une nouvelle&#xa0;?</translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation>Niveau %1 terminé</translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation>Ensuite&#xa0;: niveau %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation>Nouvelle partie avec Ctrl+N ou F2</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>ESPACE</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>Le zoom %1 % s’applique au prochain lancement</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for more commands</source>
        <translation>Clic droit ou Maj+F10&#xa0;: autres commandes</translation>
    </message>
    <message>
        <source>Right-click, the Menu key or Shift+F10 for more: preferences, zoom, full screen, the level editor. Ctrl+? lists every key.</source>
        <translation>Clic droit, touche Menu ou Maj+F10 pour plus&#xa0;: préférences, zoom, plein écran, éditeur de niveaux. Ctrl+? liste toutes les touches.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start, or at once when chosen again with the game&apos;s other windows closed.</source>
        <translation>Le zoom %1 % s’applique au prochain lancement, ou tout de suite s’il est choisi à nouveau une fois les autres fenêtres du jeu fermées.</translation>
    </message>
    <message>
        <source>The game goes on, paused.</source>
        <translation>La partie continue, en pause.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Crash! Lives left: %1.</source>
        <translation>Collision&#xa0;! Vies restantes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Crash! That was the last life.</source>
        <translation>Collision&#xa0;! C’était la dernière vie.</translation>
    </message>
    <message>
        <source>Level %1 complete.</source>
        <translation>Niveau %1 terminé.</translation>
    </message>
    <message>
        <source>Game over. Score %1, not in the top ten.</source>
        <translation>Partie terminée. Score %1, hors des dix meilleurs.</translation>
    </message>
    <message>
        <source>Heart! Lives: %1.</source>
        <translation>Cœur&#xa0;! Vies&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Level %1. Space starts.</source>
        <translation>Niveau %1. Espace pour démarrer.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>C’est parti&#xa0;!</translation>
    </message>
    <message>
        <source>Game over. Score %1, place %2 in the top ten.</source>
        <translation>Partie terminée. Score %1, place %2 parmi les dix meilleurs.</translation>
    </message>
    <message>
        <source>Where Am I?</source>
        <translation>Où suis-je&#xa0;?</translation>
    </message>
    <message>
        <source>No level is in play.</source>
        <translation>Aucun niveau en jeu.</translation>
    </message>
    <message>
        <source>such as Send to the World Top Ten…</source>
        <translation>dont «&#xa0;Envoyer au top 10 mondial…&#xa0;»</translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>grelk::PausedCard</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation>Reprendre avec %1</translation>
    </message>
</context>
<context>
    <name>grelk::PlayTest</name>
    <message>
        <source>Play-test field</source>
        <translation>Terrain d’essai</translation>
    </message>
    <message>
        <source>The level could not be written for the play-test: %1</source>
        <translation>Le niveau n’a pas pu être écrit pour l’essai : %1</translation>
    </message>
    <message>
        <source>Play-test: level %1, score %2, lives %3.</source>
        <translation>Essai : niveau %1, score %2, vies %3.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>Space starts the worm.</source>
        <translation>Espace lance le ver.</translation>
    </message>
    <message>
        <source>Escape or F5 returns to editing.</source>
        <translation>Échap ou F5 revient à l’édition.</translation>
    </message>
</context>
<context>
    <name>grelk::PreferencesDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Muet</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation>Touches fléchées seules</translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation>Aussi W A S D</translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation>Aussi H J K L</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation>Garder un second virage rapide pour le pas suivant</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation>Aucune manette</translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation>Haut %1, Bas %2, Gauche %3, Droite %4</translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation>Les préférences s’appliquent, mais n’ont pas pu être conservées pour le prochain démarrage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Keep or cancel</source>
        <translation>Garder ou annuler</translation>
    </message>
    <message>
        <source>&amp;Position sounds, for playing without seeing the field</source>
        <translation>Sons de &amp;position, pour jouer sans voir le terrain</translation>
    </message>
    <message>
        <source>A tick when the worm&apos;s head comes into the zimble&apos;s row or column, higher the nearer it is and from its side; the key sound from the head&apos;s column.</source>
        <translation>Un tic quand la tête du ver entre dans la ligne ou la colonne du zimble, plus aigu plus il est proche, et de son côté ; le son des touches vient de la colonne de la tête.</translation>
    </message>
    <message>
        <source>World Top Ten</source>
        <translation>Top 10 mondial</translation>
    </message>
    <message>
        <source>&amp;Address scores are sent to:</source>
        <translation>&amp;Adresse où envoyer les scores&#xa0;:</translation>
    </message>
    <message>
        <source>World top ten address</source>
        <translation>Adresse du top 10 mondial</translation>
    </message>
    <message>
        <source>A score is sent only when you choose Send to the World Top Ten… and confirm it.</source>
        <translation>Un score n’est envoyé que si vous choisissez «&#xa0;Envoyer au top 10 mondial…&#xa0;» et confirmez.</translation>
    </message>
    <message>
        <source>The world top ten&apos;s address cannot be used: %1.</source>
        <translation>L’adresse du top 10 mondial ne peut pas servir&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayCommands</name>
    <message>
        <source>Export Replay</source>
        <translation>Exporter l’enregistrement</translation>
    </message>
    <message>
        <source>Replays (*%1)</source>
        <translation>Enregistrements (*%1)</translation>
    </message>
    <message>
        <source>Export Replay…</source>
        <translation>Exporter l’enregistrement…</translation>
    </message>
    <message>
        <source>There is no replay to export yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Il n’y a pas encore d’enregistrement à exporter : celui d’une partie est gardé une fois la partie finie.</translation>
    </message>
    <message>
        <source>The replay was not exported.

%1</source>
        <translation>L’enregistrement n’a pas été exporté.

%1</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>Watch the Last Game</source>
        <translation>Revoir la dernière partie</translation>
    </message>
    <message>
        <source>Open Replay…</source>
        <translation>Ouvrir un enregistrement…</translation>
    </message>
    <message>
        <source>There is no game to watch yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Il n’y a pas encore de partie à revoir : l’enregistrement d’une partie est gardé une fois la partie finie.</translation>
    </message>
    <message>
        <source>Watch a Top Score…</source>
        <translation>Regarder un meilleur score…</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayWatch</name>
    <message>
        <source>The Levels of This Replay</source>
        <translation>Les niveaux de cet enregistrement</translation>
    </message>
    <message>
        <source>%1 cannot be watched: %2</source>
        <translation>%1 ne peut pas être revu : %2</translation>
    </message>
    <message>
        <source>%1 cannot be watched: its first level cannot be set up.</source>
        <translation>%1 ne peut pas être revu : son premier niveau ne peut pas être mis en place.</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2</source>
        <translation>%1 - enregistrement, ×%2</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, ended</source>
        <translation>%1 - enregistrement, ×%2, terminé</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, paused</source>
        <translation>%1 - enregistrement, ×%2, en pause</translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation>L’image de titre&#xa0;: le nom Grelk! en vert lumineux, et en dessous un ver rose qui serpente vers un zimble. Choisissez Nouveau pour jouer.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation>Panneau du niveau</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation>Le logo de l’éditeur&#xa0;: le mot Dorvane en vert lumineux au-dessus d’un ver rose. Ouvre le top 10 mondial de Grelk dans le navigateur web.</translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation>Lien&#xa0;: ouvre le top 10 mondial de Grelk dans le navigateur web.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vies</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vies&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation>Niveau %1, longueur du ver %2, %3.</translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation> En pause.</translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation> Partie terminée.</translation>
    </message>
</context>
<context>
    <name>grelk::ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Steer up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Steer down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Steer left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Steer right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Start a waiting level</source>
        <translation>Lancer le niveau en attente</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Revoir un enregistrement</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pause ou reprise</translation>
    </message>
    <message>
        <source>One step, while paused</source>
        <translation>Un pas, en pause</translation>
    </message>
    <message>
        <source>Speed ×1, ×2, ×4</source>
        <translation>Vitesse ×1, ×2, ×4</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Arrêter de revoir</translation>
    </message>
    <message>
        <source>Take over as a practice game</source>
        <translation>Reprendre en partie d’entraînement</translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation>Bravo&#xa0;! Entrez votre nom&#xa0;:</translation>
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
        <translation>Regarder un meilleur score</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>No game of the top-ten table has its replay kept yet.</source>
        <translation>Aucune partie du tableau des dix meilleurs n’a encore d’enregistrement.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>grelk::WorldCommands</name>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Send to the World Top Ten…</source>
        <translation>Envoyer au top 10 mondial…</translation>
    </message>
    <message>
        <source>A score is on its way to the world top ten already.</source>
        <translation>Un score est déjà en route vers le top 10 mondial.</translation>
    </message>
    <message>
        <source>There is no game to send yet: the world top ten takes a game that entered the top ten, once it has ended.</source>
        <translation>Il n’y a pas encore de partie à envoyer&#xa0;: le top 10 mondial prend une partie entrée dans le top 10, une fois finie.</translation>
    </message>
    <message>
        <source>The last game&apos;s replay cannot be read, so it cannot be sent.</source>
        <translation>L’enregistrement de la dernière partie est illisible&#xa0;; il ne peut donc pas être envoyé.</translation>
    </message>
    <message>
        <source>The last game was played on other levels than the game&apos;s own, so it cannot go to the world top ten.</source>
        <translation>La dernière partie a été jouée sur d’autres niveaux que ceux du jeu&#xa0;; elle ne peut donc pas aller au top 10 mondial.</translation>
    </message>
    <message>
        <source>The last game did not enter the top ten, so there is nothing to send to the world top ten.</source>
        <translation>La dernière partie n’est pas entrée dans le top 10&#xa0;: il n’y a rien à envoyer au top 10 mondial.</translation>
    </message>
    <message>
        <source>Send this score to the world top ten?

Name: %1
Score: %2
Address: %3

The game&apos;s replay is sent, so the server can play it again to check the score. Nothing else is sent.</source>
        <translation>Envoyer ce score au top 10 mondial&#xa0;?

Nom&#xa0;: %1
Score&#xa0;: %2
Adresse&#xa0;: %3

L’enregistrement de la partie est envoyé, pour que le serveur la rejoue et vérifie le score. Rien d’autre n’est envoyé.</translation>
    </message>
    <message>
        <source>Its page: %1</source>
        <translation>Sa page&#xa0;: %1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1</source>
        <translation>Le score n’a pas été envoyé.

%1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1

The replay is kept: &quot;Send to the World Top Ten…&quot; in the menu sends it again.</source>
        <translation>Le score n’a pas été envoyé.

%1

L’enregistrement est gardé&#xa0;: «&#xa0;Envoyer au top 10 mondial…&#xa0;» dans le menu l’envoie de nouveau.</translation>
    </message>
</context>
</TS>
