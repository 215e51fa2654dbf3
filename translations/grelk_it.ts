<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation>Copyright © 2026 Dorvane. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Grelk! icon</source>
        <translation>Icona di Grelk!</translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation>L&apos;icona del gioco: la testa di un verme rosa con due occhi.</translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation>Dal più lento a sinistra al più veloce a destra</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation>Zimble: una faccia sorridente blu-viola</translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation>Ostacolo: un quadrato arancione ombreggiato</translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation>Salto di livello: un disco arancione con una W blu</translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation>Vita extra: un cuore rosso</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nome %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Velocità: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>GenericName</extracomment>
        <translation>Gioco del serpente</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards through 99 levels</source>
        <extracomment>Comment</extracomment>
        <translation>Guida un verme affamato tra muri e ostacoli attraverso 99 livelli</translation>
    </message>
    <message>
        <source>snake;worm;arcade;levels;</source>
        <extracomment>A list of search words, each followed by &apos;;&apos;.</extracomment>
        <translation>serpente;verme;arcade;livelli;snake;</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards</source>
        <translation>Guida un verme affamato tra muri e ostacoli</translation>
    </message>
    <message>
        <source>Grelk! is a snake game for one player. Steer your worm around a field of 20 by 20 cells with the cursor keys, eat zimbles to score and grow, and do not run into the walls, the hazards or your own tail.</source>
        <translation>Grelk! è un gioco del serpente per un giocatore. Guida il tuo verme in un campo di 20 per 20 caselle con i tasti freccia, mangia gli zimble per fare punti e crescere, e non andare a sbattere contro i muri, gli ostacoli o la tua stessa coda.</translation>
    </message>
    <message>
        <source>Grow to twenty cells, or find a level warp, and you move on to the next of 99 levels, each with more hazards than the one before. Hearts give back a lost life. Choose a slow, medium or fast worm: the faster it goes, the more each zimble is worth. The ten best scores are kept in a top-ten table.</source>
        <translation>Cresci fino a venti caselle, o trova un salto di livello, e passi al successivo di 99 livelli, ognuno con più ostacoli del precedente. I cuori restituiscono una vita persa. Scegli un verme lento, medio o veloce: più va veloce, più vale ogni zimble. I dieci punteggi migliori sono conservati in una tabella dei punteggi.</translation>
    </message>
    <message>
        <source>A level in play</source>
        <translation>Un livello in corso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation>Il file di questo livello contiene un errore; il livello viene giocato così come è scritto nel file.</translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation>Impossibile preparare il livello %1.</translation>
    </message>
    <message>
        <source>Died!</source>
        <translation>Morto!</translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation>
            <numerusform>(Ancora %n nello stesso file.)</numerusform>
            <numerusform>(Ancora %n nello stesso file.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game: only the game&apos;s own levels enter the top-ten table.</source>
        <translation>Partita di prova: solo i livelli del gioco entrano nella tabella dei punteggi.</translation>
    </message>
    <message>
        <source>Practice game: a game taken over from a replay does not enter the top-ten table.</source>
        <translation>Partita di prova: una partita ripresa da una registrazione non entra nella tabella dei punteggi.</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation>Guida il tuo verme nel campo di gioco con i tasti freccia, raccogliendo zimble lungo la strada. Per ogni zimble che il verme mangia guadagni punti, ma il verme diventa anche più lungo. Se il verme sbatte contro se stesso o contro un ostacolo, perdi una vita. Quando perdi tutte le vite, sei morto.<byte value="xd"/><byte value="xd"/>Quando il tuo verme raggiunge una certa lunghezza, passi al livello successivo, con più ostacoli di prima.<byte value="xd"/><byte value="xd"/>Di tanto in tanto appariranno dei bonus per aiutarti.</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Hazards</source>
        <translation>Ostacoli</translation>
    </message>
    <message>
        <source>Extra Life</source>
        <translation>Vita extra</translation>
    </message>
    <message>
        <source>Level Warp</source>
        <translation>Salto di livello</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation>Premi il tasto che gira il verme verso l&apos;alto.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation>Premi il tasto che gira il verme verso il basso.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation>Premi il tasto che gira il verme a sinistra.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation>Premi il tasto che gira il verme a destra.</translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation>%1 gira già il verme verso l&apos;alto.</translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation>%1 gira già il verme verso il basso.</translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation>%1 gira già il verme a sinistra.</translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation>%1 gira già il verme a destra.</translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation>Spazio avvia ogni livello.</translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation>I tasti freccia guidano sempre.</translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation>%1 modifica solo altri tasti.</translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation>Tab passa da un controllo all&apos;altro.</translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation>Questo tasto non ha un nome che il gioco possa conservare.</translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation>%1 è il tasto di un comando.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation>il bordo ha un varco; ogni casella sul margine del campo deve essere un ostacolo</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>riga %1, colonne da %2 a %3</translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation>righe da %1 a %2, colonna %3</translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation>la partenza è troppo in basso: il verme va da qui fino alla riga %1, e tutte e cinque le caselle devono stare dentro il bordo; parti dalla riga %2 o più in alto</translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation>il corpo del verme è steso su %1, che sparisce appena passa la coda; lascia vuote le quattro caselle sotto la partenza</translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation>
            <numerusform>solo %n casella libera subito sopra la partenza; il verme parte verso l&apos;alto e ha bisogno di almeno %1 prima di dover girare</numerusform>
            <numerusform>solo %n caselle libere subito sopra la partenza; il verme parte verso l&apos;alto e ha bisogno di almeno %1 prima di dover girare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation>
            <numerusform>%n casella libera a partire da qui non è raggiungibile dalla partenza, e il cibo messo lì non potrebbe mai essere mangiato; apri un passaggio o riempila di ostacoli</numerusform>
            <numerusform>%n caselle libere a partire da qui non sono raggiungibili dalla partenza, e il cibo messo lì non potrebbe mai essere mangiato; apri un passaggio o riempile di ostacoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation>
            <numerusform>un vicolo cieco di %n casella, largo una casella: il verme può entrarci ma non girarsi e uscire; allargalo a due caselle, collegalo o riempilo</numerusform>
            <numerusform>un vicolo cieco di %n caselle, largo una casella: il verme può entrarci ma non girarsi e uscire; allargalo a due caselle, collegalo o riempilo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation>
            <numerusform>solo %n casella libera è raggiungibile dalla partenza; il verme cresce fino a %1 caselle e ha bisogno di almeno %2 per muoversi e girare</numerusform>
            <numerusform>solo %n caselle libere sono raggiungibili dalla partenza; il verme cresce fino a %1 caselle e ha bisogno di almeno %2 per muoversi e girare</numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation>la partenza è sul bordo; la testa del verme e le quattro caselle sotto di essa devono stare dentro il bordo</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation>il livello non ha ancora un file</translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation>Editor dei livelli di Grelk!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation>Partenza (la testa del verme; una per livello)</translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation>Bordo di muro, illuminato in alto</translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation>Bordo di muro, illuminato in basso</translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation>Bordo di muro, illuminato a sinistra</translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation>Bordo di muro, illuminato a destra</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation>Angolo di muro, illuminato in alto e a sinistra</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation>Angolo di muro, illuminato in alto e a destra</translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation>Angolo di muro, illuminato a sinistra e in basso</translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation>Angolo di muro, illuminato a destra e in basso</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mina</translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation>Ostacolo rosso</translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation>Ostacolo arancione</translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation>Ostacolo giallo</translation>
    </message>
    <message>
        <source>Green hazard</source>
        <translation>Ostacolo verde</translation>
    </message>
    <message>
        <source>Blue hazard</source>
        <translation>Ostacolo blu</translation>
    </message>
    <message>
        <source>Magenta hazard</source>
        <translation>Ostacolo magenta</translation>
    </message>
    <message>
        <source>Grey hazard</source>
        <translation>Ostacolo grigio</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Apri livello</translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation>Livelli (*.lev);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Salva livello come</translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation>Livelli (*.lev)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation>
            <numerusform>%n errore:</numerusform>
            <numerusform>%n errori:</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the changes made before Grelk! was closed?</source>
        <translation>Recuperare le modifiche fatte prima della chiusura di Grelk!?</translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation>«%1» non è un numero intero; usa -1 (partenza), 0 (vuoto) o un codice di casella da 1 a 34</translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation>%1 non è un codice di casella; usa -1 (partenza), 0 (vuoto) o da 1 a 34</translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation>il file finisce dopo %1 numeri su 400; un livello è fatto di 20 righe di 20 numeri</translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation>nessun segno di partenza; metti -1 nella casella dove parte la testa del verme</translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation>un altro segno di partenza; il verme parte dall&apos;ultimo (%1) e questo resta come ostacolo; un livello ha esattamente un -1</translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation>la casella subito sopra la partenza non è libera; il verme parte verso l&apos;alto e si schianterebbe al primo passo</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation>è più grande di %1 byte, molto più del necessario per 400 numeri</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>there is no such file.</source>
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>it is a folder, not a replay.</source>
        <translation>è una cartella, non una registrazione.</translation>
    </message>
    <message>
        <source>it is larger than a replay can be.</source>
        <translation>è più grande di quanto possa essere una registrazione.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>qualcosa che non è un file</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>the name %1 is not in the system&apos;s encoding, so it cannot be written</source>
        <translation>il nome %1 non è nella codifica del sistema, quindi non può essere scritto</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 è aperta ad altri utenti</translation>
    </message>
    <message>
        <source>the user has no cache or configuration folder</source>
        <translation>l&apos;utente non ha una cartella di cache né di configurazione</translation>
    </message>
    <message>
        <source>%1 could not be made (%2)</source>
        <translation>non è stato possibile creare %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation>è un collegamento a %1, %2, non un file</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>impossibile scrivere %1 (%2)</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation>impossibile creare la cartella di %1</translation>
    </message>
    <message>
        <source>%1 cannot be used as a lock (%2)</source>
        <translation>%1 non può fare da blocco (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2), and there is no private folder instead (%3)</source>
        <translation>%1 non può essere usato (%2) e non c&apos;è una cartella privata al suo posto (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2); Qt&apos;s settings are kept in %3 for this run</source>
        <translation>%1 non può essere usato (%2); le impostazioni di Qt sono tenute in %3 per questa sessione</translation>
    </message>
</context>
<context>
    <name>ScoreSender</name>
    <message>
        <source>%1 is not a web address the game can send to.</source>
        <translation>%1 non è un indirizzo web a cui il gioco possa inviare.</translation>
    </message>
    <message>
        <source>The name %1 could not be looked up in time: the network may be off.</source>
        <translation>Non è stato possibile cercare il nome %1 in tempo: la rete potrebbe essere scollegata.</translation>
    </message>
    <message>
        <source>The server %1 cannot be found: its name does not resolve. Check the world top ten&apos;s address in the Preferences, and the network.</source>
        <translation>Il server %1 non si trova: il suo nome non si risolve. Controlla l’indirizzo della top 10 mondiale nelle Preferenze, e la rete.</translation>
    </message>
    <message>
        <source>The server %1 did not take the connection in time.</source>
        <translation>Il server %1 non ha accettato la connessione in tempo.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>Il server %1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The server %1 broke off the connection before it answered.</source>
        <translation>Il server %1 ha interrotto la connessione prima di rispondere.</translation>
    </message>
    <message>
        <source>Nothing answers at %1: the server may be down, or the network off.</source>
        <translation>Niente risponde a %1: il server potrebbe essere spento o la rete scollegata.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: its certificate does not check out.</source>
        <translation>Non è stato possibile stabilire la connessione sicura con %1: il suo certificato non è valido.</translation>
    </message>
    <message>
        <source>The score could not be sent to %1.</source>
        <translation>Non è stato possibile inviare il punteggio a %1.</translation>
    </message>
    <message>
        <source>The world top ten has the score now.</source>
        <translation>La top 10 mondiale ora ha il punteggio.</translation>
    </message>
    <message>
        <source>The world top ten had this game already.</source>
        <translation>La top 10 mondiale aveva già questa partita.</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer the game does not understand (HTTP status %2).</source>
        <translation>Il server a %1 ha dato una risposta che il gioco non capisce (stato HTTP %2).</translation>
    </message>
    <message>
        <source>The world top ten did not take the score: %1</source>
        <translation>La top 10 mondiale non ha accettato il punteggio: %1</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer far too long for a reply.</source>
        <translation>Il server a %1 ha dato una risposta troppo lunga.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation>Impossibile salvare la tabella dei punteggi.

%1.

Il gioco conserva la tabella e riprova al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation>impossibile leggere il punteggio della riga %1</translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation>impossibile leggere il file della tabella, e salvarci sopra farebbe perdere le voci che contiene: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation>Impossibile leggere ora il file della tabella dei punteggi: %1.

Viene conservata la tabella letta prima, con la tua nuova voce.</translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation>impossibile mettere prima da parte il file danneggiato che sostituisce: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation>Impossibile leggere per intero il file della tabella dei punteggi: %1.

Una copia del file com&apos;era è conservata in
%2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it could not be read (%1)</source>
        <translation>impossibile leggerlo (%1)</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>non è nel formato delle impostazioni</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation>il valore di «%1» in [%2] non è un testo</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>impossibile scrivere %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>impossibile leggere %1 (%2)</translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation>impossibile creare un file temporaneo (%1)</translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation>impossibile scrivere un file temporaneo</translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation>impossibile leggere un file temporaneo (%1)</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation>impossibile copiare %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation>impossibile copiare %1 in %2 (%3)</translation>
    </message>
</context>
<context>
    <name>SpeedTable</name>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>it is larger than %1 KB</source>
        <translation>è più grande di %1 KB</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation>la riga %1 apre una sezione senza chiuderla</translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation>la riga %1 non è un&apos;impostazione (manca &apos;=&apos;)</translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation>la riga %1 ha un valore senza chiave</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>la riga %1 contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>la riga %1 non è testo UTF-8</translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation>nessuna uscita audio</translation>
    </message>
    <message>
        <source>default device</source>
        <translation>dispositivo predefinito</translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation>%1, %2, %3 Hz, %4 canali</translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation>driver sconosciuto</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation>%1, %2 processori logici</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation>%1, %2 × %3, scala %4 (%5 × %6 pixel)</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>senza nome</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Schermo %1</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>heading up</source>
        <translation>verso l’alto</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>verso sinistra</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>verso destra</translation>
    </message>
    <message>
        <source>standing still</source>
        <translation>fermo</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cuore</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>salto di livello</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>verme</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Colonna %1, riga %2</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>bordo</translation>
    </message>
    <message>
        <source>ahead: %1</source>
        <translation>davanti: %1</translation>
    </message>
    <message>
        <source>no zimble</source>
        <translation>nessuno zimble</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 su</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 giù</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 a sinistra</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 a destra</translation>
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
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it holds a space or a control character</source>
        <translation>contiene uno spazio o un carattere di controllo</translation>
    </message>
    <message>
        <source>it is not a web address (http:// or https://)</source>
        <translation>non è un indirizzo web (http:// o https://)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>non indica alcun server</translation>
    </message>
    <message>
        <source>it holds a user name or password, which would be kept in the clear</source>
        <translation>contiene un nome utente o una password, che verrebbe conservata in chiaro</translation>
    </message>
    <message>
        <source>it has a ? or # part</source>
        <translation>ha una parte con ? o #</translation>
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
        <translation>&amp;Sistema...</translation>
    </message>
</context>
<context>
    <name>grelk::FurtherCommands</name>
    <message>
        <source>Further commands</source>
        <translation>Altri comandi</translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation>Altri comandi</translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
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
        <translation>Scegli i tasti</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>start</source>
        <translation>partenza</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cuore</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>salto di livello</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>ostacolo</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Colonna %1, riga %2, %3</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCommands</name>
    <message>
        <source>Play Levels From</source>
        <translation>Gioca i livelli da</translation>
    </message>
    <message>
        <source>Level Editor…</source>
        <translation>Editor dei livelli…</translation>
    </message>
    <message>
        <source>Play Levels From…</source>
        <translation>Gioca i livelli da…</translation>
    </message>
    <message>
        <source>%1 holds no 01.lev, so it has no levels to play. The levels in use stay as they are.</source>
        <translation>%1 non contiene 01.lev, quindi non ha livelli da giocare. I livelli in uso restano invariati.</translation>
    </message>
    <message>
        <source>Play the Game&apos;s Levels</source>
        <translation>Gioca i livelli del gioco</translation>
    </message>
    <message>
        <source>The choice of levels holds for this run only: %1</source>
        <translation>La scelta dei livelli vale solo per questa sessione: %1</translation>
    </message>
    <message>
        <source>Play Levels From… (%1)</source>
        <translation>Gioca i livelli da… (%1)</translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva co&amp;me…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation>Pennello per muri: unisce i pezzi di muro mentre disegni</translation>
    </message>
    <message>
        <source>Wall posts:</source>
        <translation>Pilastri:</translation>
    </message>
    <message>
        <source>Wall posts</source>
        <translation>Pilastri</translation>
    </message>
    <message>
        <source>the new level</source>
        <translation>il nuovo livello</translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation>Impossibile salvare il livello in %1: %2</translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation>Nessun errore: il livello supera tutti i controlli.</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Non ancora salvato</translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation> — modifiche non salvate</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>&amp;Play-Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Play-test speed (F5):</source>
        <translation>Velocità di prova (F5):</translation>
    </message>
    <message>
        <source>Play-test speed</source>
        <translation>Velocità di prova</translation>
    </message>
    <message>
        <source>Level file</source>
        <translation>File del livello</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
</context>
<context>
    <name>grelk::MainWindow</name>
    <message>
        <source>New Game</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation>SPAZIO per iniziare...</translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation>La top 10 mondiale di Grelk è su</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation>Terminare questa partita e iniziarne una nuova?</translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation>Livello %1 completato</translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation>Segue il livello %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation>Gioca ancora: Nuova partita (Ctrl+N o F2)</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPAZIO</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>Lo zoom %1 % vale dal prossimo avvio</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for more commands</source>
        <translation>Clic destro o Maiusc+F10: altri comandi</translation>
    </message>
    <message>
        <source>Right-click, the Menu key or Shift+F10 for more: preferences, zoom, full screen, the level editor. Ctrl+? lists every key.</source>
        <translation>Clic destro, il tasto Menu o Maiusc+F10 per altro: preferenze, zoom, schermo intero, l&apos;editor dei livelli. Ctrl+? elenca tutti i tasti.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start, or at once when chosen again with the game&apos;s other windows closed.</source>
        <translation>Lo zoom %1 % vale dal prossimo avvio, oppure subito se viene scelto di nuovo con le altre finestre del gioco chiuse.</translation>
    </message>
    <message>
        <source>The game goes on, paused.</source>
        <translation>La partita continua, in pausa.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message>
        <source>Crash! Lives left: %1.</source>
        <translation>Scontro! Vite rimaste: %1.</translation>
    </message>
    <message>
        <source>Crash! That was the last life.</source>
        <translation>Scontro! Era l’ultima vita.</translation>
    </message>
    <message>
        <source>Level %1 complete.</source>
        <translation>Livello %1 completato.</translation>
    </message>
    <message>
        <source>Game over. Score %1, not in the top ten.</source>
        <translation>Partita finita. Punti %1, fuori dai dieci migliori.</translation>
    </message>
    <message>
        <source>Heart! Lives: %1.</source>
        <translation>Cuore! Vite: %1.</translation>
    </message>
    <message>
        <source>Level %1. Space starts.</source>
        <translation>Livello %1. Spazio per iniziare.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Via!</translation>
    </message>
    <message>
        <source>Game over. Score %1, place %2 in the top ten.</source>
        <translation>Partita finita. Punti %1, posto %2 tra i dieci migliori.</translation>
    </message>
    <message>
        <source>Where Am I?</source>
        <translation>Dove sono?</translation>
    </message>
    <message>
        <source>No level is in play.</source>
        <translation>Nessun livello in gioco.</translation>
    </message>
    <message>
        <source>such as Send to the World Top Ten…</source>
        <translation>come «Invia alla top 10 mondiale…»</translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>grelk::PausedCard</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation>Premi %1 per riprendere</translation>
    </message>
</context>
<context>
    <name>grelk::PlayTest</name>
    <message>
        <source>Play-test field</source>
        <translation>Campo di prova</translation>
    </message>
    <message>
        <source>The level could not be written for the play-test: %1</source>
        <translation>Impossibile scrivere il livello per la prova: %1</translation>
    </message>
    <message>
        <source>Play-test: level %1, score %2, lives %3.</source>
        <translation>Prova: livello %1, punti %2, vite %3.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partita finita.</translation>
    </message>
    <message>
        <source>Space starts the worm.</source>
        <translation>Spazio fa partire il verme.</translation>
    </message>
    <message>
        <source>Escape or F5 returns to editing.</source>
        <translation>Esc o F5 torna alla modifica.</translation>
    </message>
</context>
<context>
    <name>grelk::PreferencesDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>La nuova lingua verrà usata dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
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
        <translation>&amp;Muto</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation>Solo i tasti freccia</translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation>Anche W A S D</translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation>Anche H J K L</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation>Tieni una seconda svolta rapida per il passo successivo</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation>Nessun gamepad</translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation>Su %1, giù %2, sinistra %3, destra %4</translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation>Le preferenze sono in vigore, ma non è stato possibile conservarle per il prossimo avvio: %1.</translation>
    </message>
    <message>
        <source>Keep or cancel</source>
        <translation>Conferma o annulla</translation>
    </message>
    <message>
        <source>&amp;Position sounds, for playing without seeing the field</source>
        <translation>Suoni di &amp;posizione, per giocare senza vedere il campo</translation>
    </message>
    <message>
        <source>A tick when the worm&apos;s head comes into the zimble&apos;s row or column, higher the nearer it is and from its side; the key sound from the head&apos;s column.</source>
        <translation>Un tic quando la testa del verme entra nella riga o nella colonna dello zimble, più acuto quanto più è vicino e dal suo lato; il suono dei tasti dalla colonna della testa.</translation>
    </message>
    <message>
        <source>World Top Ten</source>
        <translation>Top 10 mondiale</translation>
    </message>
    <message>
        <source>&amp;Address scores are sent to:</source>
        <translation>&amp;Indirizzo a cui inviare i punteggi:</translation>
    </message>
    <message>
        <source>World top ten address</source>
        <translation>Indirizzo della top 10 mondiale</translation>
    </message>
    <message>
        <source>A score is sent only when you choose Send to the World Top Ten… and confirm it.</source>
        <translation>Un punteggio viene inviato solo quando scegli «Invia alla top 10 mondiale…» e confermi.</translation>
    </message>
    <message>
        <source>The world top ten&apos;s address cannot be used: %1.</source>
        <translation>L’indirizzo della top 10 mondiale non si può usare: %1.</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayCommands</name>
    <message>
        <source>Export Replay</source>
        <translation>Esporta registrazione</translation>
    </message>
    <message>
        <source>Replays (*%1)</source>
        <translation>Registrazioni (*%1)</translation>
    </message>
    <message>
        <source>Export Replay…</source>
        <translation>Esporta registrazione…</translation>
    </message>
    <message>
        <source>There is no replay to export yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Non c’è ancora una registrazione da esportare: la registrazione di una partita viene conservata quando la partita è finita.</translation>
    </message>
    <message>
        <source>The replay was not exported.

%1</source>
        <translation>La registrazione non è stata esportata.

%1</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Apri registrazione</translation>
    </message>
    <message>
        <source>Watch the Last Game</source>
        <translation>Guarda l’ultima partita</translation>
    </message>
    <message>
        <source>Open Replay…</source>
        <translation>Apri registrazione…</translation>
    </message>
    <message>
        <source>There is no game to watch yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Non c’è ancora una partita da guardare: la registrazione di una partita viene conservata quando la partita è finita.</translation>
    </message>
    <message>
        <source>Watch a Top Score…</source>
        <translation>Guarda un punteggio…</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayWatch</name>
    <message>
        <source>The Levels of This Replay</source>
        <translation>I livelli di questa registrazione</translation>
    </message>
    <message>
        <source>%1 cannot be watched: %2</source>
        <translation>%1 non si può guardare: %2</translation>
    </message>
    <message>
        <source>%1 cannot be watched: its first level cannot be set up.</source>
        <translation>%1 non si può guardare: il suo primo livello non può essere preparato.</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2</source>
        <translation>%1 - registrazione, ×%2</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, ended</source>
        <translation>%1 - registrazione, ×%2, finita</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, paused</source>
        <translation>%1 - registrazione, ×%2, in pausa</translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation>L&apos;immagine del titolo: il nome Grelk! che brilla di verde e, sotto, un verme rosa che serpeggia dietro a uno zimble. Scegli Nuova per iniziare una partita.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation>Pannello del livello</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation>Il logo dell&apos;editore: la parola Dorvane che brilla di verde sopra un verme rosa. Apre nel browser web la classifica mondiale dei 10 migliori di Grelk.</translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation>Collegamento: apre nel browser web la classifica mondiale dei 10 migliori di Grelk.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vite: %1</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Ripreso</translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation>Livello %1, lunghezza del verme %2, %3.</translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation> In pausa.</translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation> Partita finita.</translation>
    </message>
</context>
<context>
    <name>grelk::ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Steer up</source>
        <translation>Verso l&apos;alto</translation>
    </message>
    <message>
        <source>Steer down</source>
        <translation>Verso il basso</translation>
    </message>
    <message>
        <source>Steer left</source>
        <translation>Verso sinistra</translation>
    </message>
    <message>
        <source>Steer right</source>
        <translation>Verso destra</translation>
    </message>
    <message>
        <source>Start a waiting level</source>
        <translation>Avvia il livello in attesa</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Guardare una registrazione</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pausa o riprendi</translation>
    </message>
    <message>
        <source>One step, while paused</source>
        <translation>Un passo, in pausa</translation>
    </message>
    <message>
        <source>Speed ×1, ×2, ×4</source>
        <translation>Velocità ×1, ×2, ×4</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Smetti di guardare</translation>
    </message>
    <message>
        <source>Take over as a practice game</source>
        <translation>Riprendi come partita di prova</translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation>Ben fatto! Inserisci il tuo nome:</translation>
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
        <translation>Guarda un punteggio</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>No game of the top-ten table has its replay kept yet.</source>
        <translation>Nessuna partita della tabella dei punteggi ha ancora la sua registrazione.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>grelk::WorldCommands</name>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Send to the World Top Ten…</source>
        <translation>Invia alla top 10 mondiale…</translation>
    </message>
    <message>
        <source>A score is on its way to the world top ten already.</source>
        <translation>Un punteggio è già in viaggio verso la top 10 mondiale.</translation>
    </message>
    <message>
        <source>There is no game to send yet: the world top ten takes a game that entered the top ten, once it has ended.</source>
        <translation>Non c’è ancora una partita da inviare: la top 10 mondiale accetta una partita entrata nella top 10, una volta finita.</translation>
    </message>
    <message>
        <source>The last game&apos;s replay cannot be read, so it cannot be sent.</source>
        <translation>La registrazione dell’ultima partita non è leggibile, quindi non si può inviare.</translation>
    </message>
    <message>
        <source>The last game was played on other levels than the game&apos;s own, so it cannot go to the world top ten.</source>
        <translation>L’ultima partita è stata giocata su livelli diversi da quelli del gioco, quindi non può andare nella top 10 mondiale.</translation>
    </message>
    <message>
        <source>The last game did not enter the top ten, so there is nothing to send to the world top ten.</source>
        <translation>L’ultima partita non è entrata nella top 10, quindi non c’è nulla da inviare alla top 10 mondiale.</translation>
    </message>
    <message>
        <source>Send this score to the world top ten?

Name: %1
Score: %2
Address: %3

The game&apos;s replay is sent, so the server can play it again to check the score. Nothing else is sent.</source>
        <translation>Inviare questo punteggio alla top 10 mondiale?

Nome: %1
Punti: %2
Indirizzo: %3

Viene inviata la registrazione della partita, così il server può rigiocarla e verificare il punteggio. Non viene inviato nient’altro.</translation>
    </message>
    <message>
        <source>Its page: %1</source>
        <translation>La pagina: %1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1</source>
        <translation>Il punteggio non è stato inviato.

%1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1

The replay is kept: &quot;Send to the World Top Ten…&quot; in the menu sends it again.</source>
        <translation>Il punteggio non è stato inviato.

%1

La registrazione è conservata: «Invia alla top 10 mondiale…» nel menu la invia di nuovo.</translation>
    </message>
</context>
</TS>
