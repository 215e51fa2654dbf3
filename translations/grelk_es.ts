<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation>© 2026 Dorvane. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Grelk! icon</source>
        <translation>Icono de Grelk!</translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation>El icono del juego: la cabeza de un gusano rosa con dos ojos.</translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation>De más lento a la izquierda a más rápido a la derecha</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation>Zimble: una cara sonriente de color azul violeta</translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation>Obstáculo: un cuadrado naranja sombreado</translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation>Salto de nivel: un disco naranja con una W azul</translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation>Vida extra: un corazón rojo</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nombre %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Velocidad: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>GenericName</extracomment>
        <translation>Juego de la serpiente</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards through 99 levels</source>
        <extracomment>Comment</extracomment>
        <translation>Guía a un gusano hambriento entre muros y obstáculos a lo largo de 99 niveles</translation>
    </message>
    <message>
        <source>snake;worm;arcade;levels;</source>
        <extracomment>A list of search words, each followed by &apos;;&apos;.</extracomment>
        <translation>serpiente;gusano;arcade;niveles;snake;</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards</source>
        <translation>Guía a un gusano hambriento entre muros y obstáculos</translation>
    </message>
    <message>
        <source>Grelk! is a snake game for one player. Steer your worm around a field of 20 by 20 cells with the cursor keys, eat zimbles to score and grow, and do not run into the walls, the hazards or your own tail.</source>
        <translation>Grelk! es un juego de la serpiente para un jugador. Guía a tu gusano por un campo de 20 por 20 casillas con las teclas de cursor, come zimbles para sumar puntos y crecer, y no choques con los muros, los obstáculos ni tu propia cola.</translation>
    </message>
    <message>
        <source>Grow to twenty cells, or find a level warp, and you move on to the next of 99 levels, each with more hazards than the one before. Hearts give back a lost life. Choose a slow, medium or fast worm: the faster it goes, the more each zimble is worth. The ten best scores are kept in a top-ten table.</source>
        <translation>Crece hasta veinte casillas, o encuentra un salto de nivel, y pasarás al siguiente de 99 niveles, cada uno con más obstáculos que el anterior. Los corazones devuelven una vida perdida. Elige un gusano lento, medio o rápido: cuanto más rápido va, más vale cada zimble. Las diez mejores puntuaciones se guardan en una tabla de récords.</translation>
    </message>
    <message>
        <source>A level in play</source>
        <translation>Un nivel en juego</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation>El archivo de este nivel tiene un error; el nivel se juega tal como está en el archivo.</translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation>No se puede preparar el nivel %1.</translation>
    </message>
    <message>
        <source>Died!</source>
        <translation>¡Muerto!</translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation>
            <numerusform>(%n más en el mismo archivo.)</numerusform>
            <numerusform>(%n más en el mismo archivo.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game: only the game&apos;s own levels enter the top-ten table.</source>
        <translation>Partida de práctica: solo los niveles del juego entran en la tabla de récords.</translation>
    </message>
    <message>
        <source>Practice game: a game taken over from a replay does not enter the top-ten table.</source>
        <translation>Partida de práctica: una partida tomada de una grabación no entra en la tabla de récords.</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation>Guía a tu gusano por el campo de juego con las teclas de cursor y recoge zimbles por el camino. Cada zimble que coma tu gusano suma puntos a tu puntuación, pero también lo hace más largo. Si chocas contigo mismo o con cualquier obstáculo, pierdes una vida. Cuando pierdes todas tus vidas, estás muerto.<byte value="xd"/><byte value="xd"/>Cuando tu gusano alcanza cierta longitud, pasas al nivel siguiente, con más obstáculos que antes.<byte value="xd"/><byte value="xd"/>De vez en cuando aparecerán premios para ayudarte.</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Hazards</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>Extra Life</source>
        <translation>Vida extra</translation>
    </message>
    <message>
        <source>Level Warp</source>
        <translation>Salto de nivel</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation>Pulsa la tecla que gira el gusano hacia arriba.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation>Pulsa la tecla que gira el gusano hacia abajo.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation>Pulsa la tecla que gira el gusano a la izquierda.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation>Pulsa la tecla que gira el gusano a la derecha.</translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation>%1 ya gira el gusano hacia arriba.</translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation>%1 ya gira el gusano hacia abajo.</translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation>%1 ya gira el gusano a la izquierda.</translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation>%1 ya gira el gusano a la derecha.</translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation>Espacio inicia cada nivel.</translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation>Las teclas de cursor siempre dirigen.</translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation>%1 solo modifica otras teclas.</translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation>Tabulador pasa de un control a otro.</translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation>Esta tecla no tiene un nombre que el juego pueda guardar.</translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation>%1 es la tecla de un comando.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation>el borde tiene un hueco; cada casilla del borde del campo debe ser un obstáculo</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>fila %1, columnas %2 a %3</translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation>filas %1 a %2, columna %3</translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation>la salida está demasiado baja: el gusano ocupa desde aquí hasta la fila %1, y las cinco casillas deben quedar dentro del borde; pon la salida en la fila %2 o más arriba</translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation>el cuerpo del gusano queda sobre %1, que desaparece en cuanto pasa la cola; deja vacías las cuatro casillas bajo la salida</translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation>
            <numerusform>solo hay %n casilla libre justo encima de la salida; el gusano arranca hacia arriba y necesita al menos %1 antes de tener que girar</numerusform>
            <numerusform>solo hay %n casillas libres justo encima de la salida; el gusano arranca hacia arriba y necesita al menos %1 antes de tener que girar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation>
            <numerusform>%n casilla libre desde aquí no se puede alcanzar desde la salida, y la comida puesta ahí nunca se podría comer; abre un camino o llénala de obstáculos</numerusform>
            <numerusform>%n casillas libres desde aquí no se pueden alcanzar desde la salida, y la comida puesta ahí nunca se podría comer; abre un camino o llénalas de obstáculos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation>
            <numerusform>un callejón sin salida de %n casilla, de una casilla de ancho: el gusano puede entrar pero no dar la vuelta y salir; ensánchalo a dos casillas, conéctalo o llénalo</numerusform>
            <numerusform>un callejón sin salida de %n casillas, de una casilla de ancho: el gusano puede entrar pero no dar la vuelta y salir; ensánchalo a dos casillas, conéctalo o llénalo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation>
            <numerusform>solo se puede alcanzar %n casilla libre desde la salida; el gusano crece hasta %1 casillas y necesita al menos %2 para moverse y girar</numerusform>
            <numerusform>solo se pueden alcanzar %n casillas libres desde la salida; el gusano crece hasta %1 casillas y necesita al menos %2 para moverse y girar</numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation>la salida está en el borde; la cabeza del gusano y las cuatro casillas bajo ella deben quedar dentro del borde</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation>el nivel aún no tiene archivo</translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation>Editor de niveles de Grelk!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation>Salida (la cabeza del gusano; una por nivel)</translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation>Borde de muro, iluminado por arriba</translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation>Borde de muro, iluminado por abajo</translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation>Borde de muro, iluminado por la izquierda</translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation>Borde de muro, iluminado por la derecha</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation>Esquina de muro, iluminada por arriba y por la izquierda</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation>Esquina de muro, iluminada por arriba y por la derecha</translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation>Esquina de muro, iluminada por la izquierda y por abajo</translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation>Esquina de muro, iluminada por la derecha y por abajo</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mina</translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation>Obstáculo rojo</translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation>Obstáculo naranja</translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation>Obstáculo amarillo</translation>
    </message>
    <message>
        <source>Green hazard</source>
        <translation>Obstáculo verde</translation>
    </message>
    <message>
        <source>Blue hazard</source>
        <translation>Obstáculo azul</translation>
    </message>
    <message>
        <source>Magenta hazard</source>
        <translation>Obstáculo magenta</translation>
    </message>
    <message>
        <source>Grey hazard</source>
        <translation>Obstáculo gris</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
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
        <translation>Abrir nivel</translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation>Niveles (*.lev);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Guardar nivel como</translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation>Niveles (*.lev)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation>
            <numerusform>%n error:</numerusform>
            <numerusform>%n errores:</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the changes made before Grelk! was closed?</source>
        <translation>¿Recuperar los cambios hechos antes de que se cerrara Grelk!?</translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation>«%1» no es un número entero; usa -1 (salida), 0 (vacío) o un código de casilla del 1 al 34</translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation>%1 no es un código de casilla; usa -1 (salida), 0 (vacío) o del 1 al 34</translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation>el archivo termina tras %1 de 400 números; un nivel son 20 filas de 20 números</translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation>no hay marca de salida; pon -1 en la casilla donde empieza la cabeza del gusano</translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation>otra marca de salida; el gusano sale de la última (%1) y esta queda como obstáculo; un nivel tiene exactamente un -1</translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation>la casilla justo encima de la salida no está libre; el gusano arranca hacia arriba y chocaría en su primer paso</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation>ocupa más de %1 bytes, mucho más de lo que necesitan 400 números</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>there is no such file.</source>
        <translation>ese archivo no existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a replay.</source>
        <translation>es una carpeta, no una grabación.</translation>
    </message>
    <message>
        <source>it is larger than a replay can be.</source>
        <translation>es más grande de lo que puede ser una grabación.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>algo que no es un archivo</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>the name %1 is not in the system&apos;s encoding, so it cannot be written</source>
        <translation>el nombre %1 no está en la codificación del sistema, así que no se puede escribir</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está abierta a otros usuarios</translation>
    </message>
    <message>
        <source>the user has no cache or configuration folder</source>
        <translation>el usuario no tiene carpeta de caché ni de configuración</translation>
    </message>
    <message>
        <source>%1 could not be made (%2)</source>
        <translation>no se pudo crear %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation>es un enlace a %1, %2, no un archivo</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>no se pudo escribir %1 (%2)</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation>no se pudo crear la carpeta de %1</translation>
    </message>
    <message>
        <source>%1 cannot be used as a lock (%2)</source>
        <translation>%1 no puede servir de bloqueo (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2), and there is no private folder instead (%3)</source>
        <translation>%1 no se puede usar (%2) y no hay una carpeta privada en su lugar (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2); Qt&apos;s settings are kept in %3 for this run</source>
        <translation>%1 no se puede usar (%2); los ajustes de Qt se guardan en %3 durante esta sesión</translation>
    </message>
</context>
<context>
    <name>ScoreSender</name>
    <message>
        <source>%1 is not a web address the game can send to.</source>
        <translation>%1 no es una dirección web a la que el juego pueda enviar.</translation>
    </message>
    <message>
        <source>The name %1 could not be looked up in time: the network may be off.</source>
        <translation>No se pudo buscar el nombre %1 a tiempo: puede que la red esté desconectada.</translation>
    </message>
    <message>
        <source>The server %1 cannot be found: its name does not resolve. Check the world top ten&apos;s address in the Preferences, and the network.</source>
        <translation>No se encuentra el servidor %1: su nombre no se resuelve. Revisa la dirección del top 10 mundial en las Preferencias, y la red.</translation>
    </message>
    <message>
        <source>The server %1 did not take the connection in time.</source>
        <translation>El servidor %1 no aceptó la conexión a tiempo.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>El servidor %1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server %1 broke off the connection before it answered.</source>
        <translation>El servidor %1 cortó la conexión antes de responder.</translation>
    </message>
    <message>
        <source>Nothing answers at %1: the server may be down, or the network off.</source>
        <translation>Nada responde en %1: puede que el servidor esté caído o la red desconectada.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: its certificate does not check out.</source>
        <translation>No se pudo establecer la conexión segura con %1: su certificado no es válido.</translation>
    </message>
    <message>
        <source>The score could not be sent to %1.</source>
        <translation>No se pudo enviar la puntuación a %1.</translation>
    </message>
    <message>
        <source>The world top ten has the score now.</source>
        <translation>El top 10 mundial ya tiene la puntuación.</translation>
    </message>
    <message>
        <source>The world top ten had this game already.</source>
        <translation>El top 10 mundial ya tenía esta partida.</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer the game does not understand (HTTP status %2).</source>
        <translation>El servidor en %1 dio una respuesta que el juego no entiende (estado HTTP %2).</translation>
    </message>
    <message>
        <source>The world top ten did not take the score: %1</source>
        <translation>El top 10 mundial no aceptó la puntuación: %1</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer far too long for a reply.</source>
        <translation>El servidor en %1 dio una respuesta demasiado larga.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation>No se pudo guardar la tabla de récords.

%1.

El juego conserva la tabla y lo vuelve a intentar la próxima vez que guarde.</translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation>no se puede leer la puntuación de la fila %1</translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation>no se pudo leer el archivo de la tabla, y guardar encima perdería sus entradas: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation>No se pudo leer ahora el archivo de la tabla de récords: %1.

Se conserva la tabla leída antes, con tu nueva entrada.</translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation>no se pudo apartar antes el archivo dañado que reemplaza: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation>No se pudo leer entero el archivo de la tabla de récords: %1.

Se guarda una copia tal como estaba en
%2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it could not be read (%1)</source>
        <translation>no se pudo leer (%1)</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>no tiene el formato de configuración</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation>el valor de «%1» en [%2] no es un texto</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>no se pudo escribir %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>no se pudo leer %1 (%2)</translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation>no se pudo crear un archivo temporal (%1)</translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation>no se pudo escribir un archivo temporal</translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation>no se pudo leer un archivo temporal (%1)</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation>no se pudo copiar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation>no se pudo copiar %1 en %2 (%3)</translation>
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
        <translation>Rápida</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>it is larger than %1 KB</source>
        <translation>ocupa más de %1 KB</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation>la línea %1 abre una sección sin cerrarla</translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation>la línea %1 no es un ajuste (no tiene &apos;=&apos;)</translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation>la línea %1 tiene un valor sin clave</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>la línea %1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>la línea %1 no es texto UTF-8</translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation>sin salida de audio</translation>
    </message>
    <message>
        <source>default device</source>
        <translation>dispositivo predeterminado</translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation>%1, %2, %3 Hz, %4 canales</translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation>controlador desconocido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation>%1, %2 procesadores lógicos</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation>%1, %2 × %3, escala %4 (%5 × %6 píxeles)</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Pantalla %1</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>heading up</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>standing still</source>
        <translation>quieto</translation>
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
        <translation>corazón</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>salto de nivel</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>gusano</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>borde</translation>
    </message>
    <message>
        <source>ahead: %1</source>
        <translation>delante: %1</translation>
    </message>
    <message>
        <source>no zimble</source>
        <translation>ningún zimble</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 arriba</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 abajo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 a la izquierda</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 a la derecha</translation>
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
        <translation>está vacía</translation>
    </message>
    <message>
        <source>it holds a space or a control character</source>
        <translation>contiene un espacio o un carácter de control</translation>
    </message>
    <message>
        <source>it is not a web address (http:// or https://)</source>
        <translation>no es una dirección web (http:// o https://)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>no indica ningún servidor</translation>
    </message>
    <message>
        <source>it holds a user name or password, which would be kept in the clear</source>
        <translation>contiene un nombre de usuario o una contraseña, que se guardaría sin cifrar</translation>
    </message>
    <message>
        <source>it has a ? or # part</source>
        <translation>tiene una parte con ? o #</translation>
    </message>
</context>
<context>
    <name>grelk::AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Más comandos</translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation>Más comandos</translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>grelk::KeyChooser</name>
    <message>
        <source>Choose Keys</source>
        <translation>Elegir teclas</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>start</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>corazón</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>salto de nivel</translation>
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
        <translation>obstáculo</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Columna %1, fila %2, %3</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCommands</name>
    <message>
        <source>Play Levels From</source>
        <translation>Jugar niveles de</translation>
    </message>
    <message>
        <source>Level Editor…</source>
        <translation>Editor de niveles…</translation>
    </message>
    <message>
        <source>Play Levels From…</source>
        <translation>Jugar niveles de…</translation>
    </message>
    <message>
        <source>%1 holds no 01.lev, so it has no levels to play. The levels in use stay as they are.</source>
        <translation>%1 no contiene 01.lev, así que no tiene niveles para jugar. Los niveles en uso no cambian.</translation>
    </message>
    <message>
        <source>Play the Game&apos;s Levels</source>
        <translation>Jugar los niveles del juego</translation>
    </message>
    <message>
        <source>The choice of levels holds for this run only: %1</source>
        <translation>La elección de niveles solo vale para esta sesión: %1</translation>
    </message>
    <message>
        <source>Play Levels From… (%1)</source>
        <translation>Jugar niveles de… (%1)</translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation>Pincel de muro: une las piezas de muro mientras dibujas</translation>
    </message>
    <message>
        <source>Wall posts:</source>
        <translation>Pilares:</translation>
    </message>
    <message>
        <source>Wall posts</source>
        <translation>Pilares</translation>
    </message>
    <message>
        <source>the new level</source>
        <translation>el nivel nuevo</translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation>No se pudo guardar el nivel en %1: %2</translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation>Sin errores: el nivel pasa todas las comprobaciones.</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Nivel nuevo</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Aún sin guardar</translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation> — cambios sin guardar</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Play-Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Play-test speed (F5):</source>
        <translation>Velocidad de prueba (F5):</translation>
    </message>
    <message>
        <source>Play-test speed</source>
        <translation>Velocidad de prueba</translation>
    </message>
    <message>
        <source>Level file</source>
        <translation>Archivo del nivel</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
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
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation>ESPACIO para iniciar...</translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation>Visita los 10 mejores de Grelk en</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation>¿Terminar esta partida y empezar una nueva?</translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation>Nivel %1 completado</translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation>Ahora viene el nivel %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation>Juega otra vez: Nueva partida (Ctrl+N o F2)</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>ESPACIO</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>El zoom %1 % se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for more commands</source>
        <translation>Clic derecho o Mayús+F10: más comandos</translation>
    </message>
    <message>
        <source>Right-click, the Menu key or Shift+F10 for more: preferences, zoom, full screen, the level editor. Ctrl+? lists every key.</source>
        <translation>Clic derecho, la tecla Menú o Mayús+F10 para más: preferencias, zoom, pantalla completa, el editor de niveles. Ctrl+? muestra todas las teclas.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start, or at once when chosen again with the game&apos;s other windows closed.</source>
        <translation>El zoom %1 % se aplica en el próximo inicio, o al instante si se elige de nuevo con las demás ventanas del juego cerradas.</translation>
    </message>
    <message>
        <source>The game goes on, paused.</source>
        <translation>La partida sigue, en pausa.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Partida nueva.</translation>
    </message>
    <message>
        <source>Crash! Lives left: %1.</source>
        <translation>¡Choque! Vidas restantes: %1.</translation>
    </message>
    <message>
        <source>Crash! That was the last life.</source>
        <translation>¡Choque! Era la última vida.</translation>
    </message>
    <message>
        <source>Level %1 complete.</source>
        <translation>Nivel %1 completado.</translation>
    </message>
    <message>
        <source>Game over. Score %1, not in the top ten.</source>
        <translation>Fin de la partida. Puntos %1, fuera de los diez mejores.</translation>
    </message>
    <message>
        <source>Heart! Lives: %1.</source>
        <translation>¡Corazón! Vidas: %1.</translation>
    </message>
    <message>
        <source>Level %1. Space starts.</source>
        <translation>Nivel %1. Espacio para empezar.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>Game over. Score %1, place %2 in the top ten.</source>
        <translation>Fin de la partida. Puntos %1, puesto %2 entre los diez mejores.</translation>
    </message>
    <message>
        <source>Where Am I?</source>
        <translation>¿Dónde estoy?</translation>
    </message>
    <message>
        <source>No level is in play.</source>
        <translation>No hay ningún nivel en juego.</translation>
    </message>
    <message>
        <source>such as Send to the World Top Ten…</source>
        <translation>como «Enviar al top 10 mundial…»</translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>grelk::PausedCard</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation>Pulsa %1 para continuar</translation>
    </message>
</context>
<context>
    <name>grelk::PlayTest</name>
    <message>
        <source>Play-test field</source>
        <translation>Campo de prueba</translation>
    </message>
    <message>
        <source>The level could not be written for the play-test: %1</source>
        <translation>No se pudo escribir el nivel para la prueba: %1</translation>
    </message>
    <message>
        <source>Play-test: level %1, score %2, lives %3.</source>
        <translation>Prueba: nivel %1, puntos %2, vidas %3.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>Space starts the worm.</source>
        <translation>Espacio pone en marcha el gusano.</translation>
    </message>
    <message>
        <source>Escape or F5 returns to editing.</source>
        <translation>Esc o F5 vuelve a la edición.</translation>
    </message>
</context>
<context>
    <name>grelk::PreferencesDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Silenciar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation>Solo las teclas de cursor</translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation>También W A S D</translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation>También H J K L</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation>Guardar un segundo giro rápido para el paso siguiente</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Mando de juego</translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation>Ningún mando de juego</translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation>Arriba %1, abajo %2, izquierda %3, derecha %4</translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation>Las preferencias están en vigor, pero no se pudieron guardar para el próximo inicio: %1.</translation>
    </message>
    <message>
        <source>Keep or cancel</source>
        <translation>Guardar o cancelar</translation>
    </message>
    <message>
        <source>&amp;Position sounds, for playing without seeing the field</source>
        <translation>Sonidos de &amp;posición, para jugar sin ver el campo</translation>
    </message>
    <message>
        <source>A tick when the worm&apos;s head comes into the zimble&apos;s row or column, higher the nearer it is and from its side; the key sound from the head&apos;s column.</source>
        <translation>Un tic cuando la cabeza del gusano entra en la fila o la columna del zimble, más agudo cuanto más cerca está y desde su lado; el sonido de las teclas desde la columna de la cabeza.</translation>
    </message>
    <message>
        <source>World Top Ten</source>
        <translation>Top 10 mundial</translation>
    </message>
    <message>
        <source>&amp;Address scores are sent to:</source>
        <translation>&amp;Dirección a la que se envían las puntuaciones:</translation>
    </message>
    <message>
        <source>World top ten address</source>
        <translation>Dirección del top 10 mundial</translation>
    </message>
    <message>
        <source>A score is sent only when you choose Send to the World Top Ten… and confirm it.</source>
        <translation>Una puntuación solo se envía cuando eliges «Enviar al top 10 mundial…» y lo confirmas.</translation>
    </message>
    <message>
        <source>The world top ten&apos;s address cannot be used: %1.</source>
        <translation>No se puede usar la dirección del top 10 mundial: %1.</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayCommands</name>
    <message>
        <source>Export Replay</source>
        <translation>Exportar grabación</translation>
    </message>
    <message>
        <source>Replays (*%1)</source>
        <translation>Grabaciones (*%1)</translation>
    </message>
    <message>
        <source>Export Replay…</source>
        <translation>Exportar grabación…</translation>
    </message>
    <message>
        <source>There is no replay to export yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Todavía no hay ninguna grabación que exportar: la grabación de una partida se guarda cuando la partida termina.</translation>
    </message>
    <message>
        <source>The replay was not exported.

%1</source>
        <translation>La grabación no se ha exportado.

%1</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Abrir grabación</translation>
    </message>
    <message>
        <source>Watch the Last Game</source>
        <translation>Ver la última partida</translation>
    </message>
    <message>
        <source>Open Replay…</source>
        <translation>Abrir grabación…</translation>
    </message>
    <message>
        <source>There is no game to watch yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Todavía no hay ninguna partida que ver: la grabación de una partida se guarda cuando la partida termina.</translation>
    </message>
    <message>
        <source>Watch a Top Score…</source>
        <translation>Ver un récord…</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayWatch</name>
    <message>
        <source>The Levels of This Replay</source>
        <translation>Los niveles de esta grabación</translation>
    </message>
    <message>
        <source>%1 cannot be watched: %2</source>
        <translation>%1 no se puede ver: %2</translation>
    </message>
    <message>
        <source>%1 cannot be watched: its first level cannot be set up.</source>
        <translation>%1 no se puede ver: su primer nivel no se puede preparar.</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2</source>
        <translation>%1 - grabación, ×%2</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, ended</source>
        <translation>%1 - grabación, ×%2, terminada</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, paused</source>
        <translation>%1 - grabación, ×%2, en pausa</translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation>La imagen del título: el nombre Grelk! brillando en verde y, debajo, un gusano rosa serpenteando tras un zimble. Elige Nueva para empezar una partida.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation>Panel del nivel</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation>El logotipo del editor: la palabra Dorvane brillando en verde sobre un gusano rosa. Abre en el navegador web la lista mundial de los 10 mejores de Grelk.</translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation>Enlace: abre en el navegador web la lista mundial de los 10 mejores de Grelk.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation>Nivel %1, longitud del gusano %2, %3.</translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation> En pausa.</translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation> Fin de la partida.</translation>
    </message>
</context>
<context>
    <name>grelk::ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Steer up</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Steer down</source>
        <translation>Hacia abajo</translation>
    </message>
    <message>
        <source>Steer left</source>
        <translation>Hacia la izquierda</translation>
    </message>
    <message>
        <source>Steer right</source>
        <translation>Hacia la derecha</translation>
    </message>
    <message>
        <source>Start a waiting level</source>
        <translation>Empezar el nivel en espera</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Ver una grabación</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pausa o seguir</translation>
    </message>
    <message>
        <source>One step, while paused</source>
        <translation>Un paso, en pausa</translation>
    </message>
    <message>
        <source>Speed ×1, ×2, ×4</source>
        <translation>Velocidad ×1, ×2, ×4</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Dejar de ver</translation>
    </message>
    <message>
        <source>Take over as a practice game</source>
        <translation>Tomar el control como partida de práctica</translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation>¡Bien hecho! Escribe tu nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>grelk::WatchTopScoreDialog</name>
    <message>
        <source>Watch a Top Score</source>
        <translation>Ver un récord</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>No game of the top-ten table has its replay kept yet.</source>
        <translation>Ninguna partida de la tabla de récords tiene aún su grabación.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>grelk::WorldCommands</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Send to the World Top Ten…</source>
        <translation>Enviar al top 10 mundial…</translation>
    </message>
    <message>
        <source>A score is on its way to the world top ten already.</source>
        <translation>Ya hay una puntuación de camino al top 10 mundial.</translation>
    </message>
    <message>
        <source>There is no game to send yet: the world top ten takes a game that entered the top ten, once it has ended.</source>
        <translation>Aún no hay ninguna partida que enviar: el top 10 mundial acepta una partida que entró en el top 10, cuando termina.</translation>
    </message>
    <message>
        <source>The last game&apos;s replay cannot be read, so it cannot be sent.</source>
        <translation>La grabación de la última partida no se puede leer, así que no se puede enviar.</translation>
    </message>
    <message>
        <source>The last game was played on other levels than the game&apos;s own, so it cannot go to the world top ten.</source>
        <translation>La última partida se jugó en niveles distintos de los del juego, así que no puede ir al top 10 mundial.</translation>
    </message>
    <message>
        <source>The last game did not enter the top ten, so there is nothing to send to the world top ten.</source>
        <translation>La última partida no entró en el top 10, así que no hay nada que enviar al top 10 mundial.</translation>
    </message>
    <message>
        <source>Send this score to the world top ten?

Name: %1
Score: %2
Address: %3

The game&apos;s replay is sent, so the server can play it again to check the score. Nothing else is sent.</source>
        <translation>¿Enviar esta puntuación al top 10 mundial?

Nombre: %1
Puntos: %2
Dirección: %3

Se envía la grabación de la partida, para que el servidor la vuelva a jugar y compruebe la puntuación. No se envía nada más.</translation>
    </message>
    <message>
        <source>Its page: %1</source>
        <translation>Su página: %1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1</source>
        <translation>La puntuación no se envió.

%1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1

The replay is kept: &quot;Send to the World Top Ten…&quot; in the menu sends it again.</source>
        <translation>La puntuación no se envió.

%1

La grabación se guarda: «Enviar al top 10 mundial…» en el menú la envía de nuevo.</translation>
    </message>
</context>
</TS>
