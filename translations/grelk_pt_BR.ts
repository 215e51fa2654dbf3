<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 Dorvane. All rights reserved.</source>
        <translation>© 2026 Dorvane. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Grelk! icon</source>
        <translation>Ícone do Grelk!</translation>
    </message>
    <message>
        <source>The game&apos;s icon: a pink worm&apos;s head with two eyes.</source>
        <translation>O ícone do jogo: a cabeça de uma minhoca rosa com dois olhos.</translation>
    </message>
    <message>
        <source>From slower on the left to faster on the right</source>
        <translation>Do mais lento à esquerda ao mais rápido à direita</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Zimble: a blue-violet grinning face</source>
        <translation>Zimble: um rosto sorridente azul-violeta</translation>
    </message>
    <message>
        <source>Hazard: an orange shaded square</source>
        <translation>Obstáculo: um quadrado laranja sombreado</translation>
    </message>
    <message>
        <source>Level warp: an orange disc with a blue W</source>
        <translation>Salto de nível: um disco laranja com um W azul</translation>
    </message>
    <message>
        <source>Extra life: a red heart</source>
        <translation>Vida extra: um coração vermelho</translation>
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
        <translation>Velocidade: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>GenericName</extracomment>
        <translation>Jogo da cobrinha</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards through 99 levels</source>
        <extracomment>Comment</extracomment>
        <translation>Guie uma minhoca faminta entre paredes e obstáculos por 99 níveis</translation>
    </message>
    <message>
        <source>snake;worm;arcade;levels;</source>
        <extracomment>A list of search words, each followed by &apos;;&apos;.</extracomment>
        <translation>cobrinha;cobra;minhoca;arcade;níveis;snake;</translation>
    </message>
    <message>
        <source>Steer a hungry worm around walls and hazards</source>
        <translation>Guie uma minhoca faminta entre paredes e obstáculos</translation>
    </message>
    <message>
        <source>Grelk! is a snake game for one player. Steer your worm around a field of 20 by 20 cells with the cursor keys, eat zimbles to score and grow, and do not run into the walls, the hazards or your own tail.</source>
        <translation>Grelk! é um jogo da cobrinha para um jogador. Guie sua minhoca por um campo de 20 por 20 casas com as teclas de direção, coma zimbles para marcar pontos e crescer, e não bata nas paredes, nos obstáculos nem na própria cauda.</translation>
    </message>
    <message>
        <source>Grow to twenty cells, or find a level warp, and you move on to the next of 99 levels, each with more hazards than the one before. Hearts give back a lost life. Choose a slow, medium or fast worm: the faster it goes, the more each zimble is worth. The ten best scores are kept in a top-ten table.</source>
        <translation>Cresça até vinte casas, ou encontre um salto de nível, e você passa para o próximo de 99 níveis, cada um com mais obstáculos que o anterior. Corações devolvem uma vida perdida. Escolha uma minhoca lenta, média ou rápida: quanto mais rápida ela for, mais vale cada zimble. As dez melhores pontuações ficam guardadas numa tabela de recordes.</translation>
    </message>
    <message>
        <source>A level in play</source>
        <translation>Um nível em jogo</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>This level&apos;s file has a fault; the level is played as the file reads.</source>
        <translation>O arquivo deste nível tem um erro; o nível é jogado conforme está no arquivo.</translation>
    </message>
    <message>
        <source>Level %1 cannot be set up.</source>
        <translation>Não é possível preparar o nível %1.</translation>
    </message>
    <message>
        <source>Died!</source>
        <translation>Morreu!</translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the same file.)</source>
        <translation>
            <numerusform>(Mais %n no mesmo arquivo.)</numerusform>
            <numerusform>(Mais %n no mesmo arquivo.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game: only the game&apos;s own levels enter the top-ten table.</source>
        <translation>Partida de treino: só os níveis do próprio jogo entram na tabela de recordes.</translation>
    </message>
    <message>
        <source>Practice game: a game taken over from a replay does not enter the top-ten table.</source>
        <translation>Partida de treino: uma partida assumida de uma gravação não entra na tabela de recordes.</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Guide your worm around the playing field using the cursor keys, collecting zimbles on the way. You will then get points added to your score for each zimble your worm eats, but it will also grow longer. If you crash into yourself or into any obstacles, you lose a life. When you lose all of your lives, you are dead.<byte value="xd"/><byte value="xd"/>When your worm reaches a certain length, you will progress to the next level, holding more hazards than before.<byte value="xd"/><byte value="xd"/>From time to time, bonuses will appear to help you.</source>
        <translation>Guie sua minhoca pelo campo de jogo com as teclas de direção, coletando zimbles pelo caminho. Cada zimble que sua minhoca come soma pontos à sua pontuação, mas ela também fica mais comprida. Se a minhoca bater nela mesma ou em qualquer obstáculo, você perde uma vida. Quando perder todas as suas vidas, você morre.<byte value="xd"/><byte value="xd"/>Quando sua minhoca atingir um certo comprimento, você passa para o próximo nível, com mais obstáculos do que antes.<byte value="xd"/><byte value="xd"/>De tempos em tempos, aparecerão bônus para ajudar você.</translation>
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
        <translation>Salto de nível</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Press the key that turns the worm up.</source>
        <translation>Pressione a tecla que vira a minhoca para cima.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm down.</source>
        <translation>Pressione a tecla que vira a minhoca para baixo.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm left.</source>
        <translation>Pressione a tecla que vira a minhoca para a esquerda.</translation>
    </message>
    <message>
        <source>Press the key that turns the worm right.</source>
        <translation>Pressione a tecla que vira a minhoca para a direita.</translation>
    </message>
    <message>
        <source>%1 already turns the worm up.</source>
        <translation>%1 já vira a minhoca para cima.</translation>
    </message>
    <message>
        <source>%1 already turns the worm down.</source>
        <translation>%1 já vira a minhoca para baixo.</translation>
    </message>
    <message>
        <source>%1 already turns the worm left.</source>
        <translation>%1 já vira a minhoca para a esquerda.</translation>
    </message>
    <message>
        <source>%1 already turns the worm right.</source>
        <translation>%1 já vira a minhoca para a direita.</translation>
    </message>
    <message>
        <source>Space starts each level.</source>
        <translation>Espaço inicia cada nível.</translation>
    </message>
    <message>
        <source>The cursor keys always steer.</source>
        <translation>As teclas de direção sempre conduzem a minhoca.</translation>
    </message>
    <message>
        <source>%1 only changes other keys.</source>
        <translation>%1 só modifica outras teclas.</translation>
    </message>
    <message>
        <source>Tab moves between controls.</source>
        <translation>Tab passa de um controle a outro.</translation>
    </message>
    <message>
        <source>This key has no name the game can keep.</source>
        <translation>Esta tecla não tem um nome que o jogo possa guardar.</translation>
    </message>
    <message>
        <source>%1 is the key of a command.</source>
        <translation>%1 é a tecla de um comando.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>the border has a gap; every cell on the edge of the field must be a hazard</source>
        <translation>a borda tem uma abertura; toda casa na beira do campo deve ser um obstáculo</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>linha %1, colunas %2 a %3</translation>
    </message>
    <message>
        <source>rows %1 to %2, column %3</source>
        <translation>linhas %1 a %2, coluna %3</translation>
    </message>
    <message>
        <source>the start is too low: the worm lies from here down to row %1, and all five cells must be inside the border; start in row %2 or higher</source>
        <translation>o início está baixo demais: a minhoca vai daqui até a linha %1, e todas as cinco casas devem ficar dentro da borda; comece na linha %2 ou acima</translation>
    </message>
    <message>
        <source>the worm&apos;s body is laid over %1, which is gone once the tail has passed; leave the four cells below the start empty</source>
        <translation>o corpo da minhoca fica sobre %1, que some assim que a cauda passa; deixe vazias as quatro casas abaixo do início</translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells straight above the start; the worm sets off upwards and needs at least %1 before it must turn</source>
        <translation>
            <numerusform>apenas %n casa livre logo acima do início; a minhoca parte para cima e precisa de pelo menos %1 antes de ter que virar</numerusform>
            <numerusform>apenas %n casas livres logo acima do início; a minhoca parte para cima e precisa de pelo menos %1 antes de ter que virar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cells from here cannot be reached from the start, and food placed there could never be eaten; open a way in or fill them with hazards</source>
        <translation>
            <numerusform>%n casa livre a partir daqui não pode ser alcançada a partir do início, e a comida posta ali nunca poderia ser comida; abra uma passagem ou preencha-a com obstáculos</numerusform>
            <numerusform>%n casas livres a partir daqui não podem ser alcançadas a partir do início, e a comida posta ali nunca poderia ser comida; abra uma passagem ou preencha-as com obstáculos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a dead end of %n cells, one cell wide: the worm can go in but not turn round and come out; widen it to two cells, join it up or fill it</source>
        <translation>
            <numerusform>um beco sem saída de %n casa, com uma casa de largura: a minhoca pode entrar, mas não dar a volta e sair; alargue-o para duas casas, ligue-o ao resto ou preencha-o</numerusform>
            <numerusform>um beco sem saída de %n casas, com uma casa de largura: a minhoca pode entrar, mas não dar a volta e sair; alargue-o para duas casas, ligue-o ao resto ou preencha-o</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n free cells can be reached from the start; the worm grows to %1 cells and needs at least %2 to move and turn in</source>
        <translation>
            <numerusform>apenas %n casa livre pode ser alcançada a partir do início; a minhoca cresce até %1 casas e precisa de pelo menos %2 para se mover e virar</numerusform>
            <numerusform>apenas %n casas livres podem ser alcançadas a partir do início; a minhoca cresce até %1 casas e precisa de pelo menos %2 para se mover e virar</numerusform>
        </translation>
    </message>
    <message>
        <source>the start is on the border; the worm&apos;s head and the four cells below it must lie inside the border</source>
        <translation>o início está na borda; a cabeça da minhoca e as quatro casas abaixo dela devem ficar dentro da borda</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>the level has no file yet</source>
        <translation>o nível ainda não tem arquivo</translation>
    </message>
    <message>
        <source>Grelk! Level Editor</source>
        <translation>Editor de níveis do Grelk!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Start (the worm&apos;s head; one a level)</source>
        <translation>Início (a cabeça da minhoca; um por nível)</translation>
    </message>
    <message>
        <source>Wall edge, lit along the top</source>
        <translation>Beira de parede, iluminada em cima</translation>
    </message>
    <message>
        <source>Wall edge, lit along the bottom</source>
        <translation>Beira de parede, iluminada embaixo</translation>
    </message>
    <message>
        <source>Wall edge, lit along the left</source>
        <translation>Beira de parede, iluminada à esquerda</translation>
    </message>
    <message>
        <source>Wall edge, lit along the right</source>
        <translation>Beira de parede, iluminada à direita</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and left</source>
        <translation>Canto de parede, iluminado em cima e à esquerda</translation>
    </message>
    <message>
        <source>Wall corner, lit along the top and right</source>
        <translation>Canto de parede, iluminado em cima e à direita</translation>
    </message>
    <message>
        <source>Wall corner, lit along the left and bottom</source>
        <translation>Canto de parede, iluminado à esquerda e embaixo</translation>
    </message>
    <message>
        <source>Wall corner, lit along the right and bottom</source>
        <translation>Canto de parede, iluminado à direita e embaixo</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mina</translation>
    </message>
    <message>
        <source>Red hazard</source>
        <translation>Obstáculo vermelho</translation>
    </message>
    <message>
        <source>Orange hazard</source>
        <translation>Obstáculo laranja</translation>
    </message>
    <message>
        <source>Yellow hazard</source>
        <translation>Obstáculo amarelo</translation>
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
        <translation>Obstáculo cinza</translation>
    </message>
    <message>
        <source>Zimble</source>
        <translation>Zimble</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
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
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Abrir nível</translation>
    </message>
    <message>
        <source>Levels (*.lev);;All files (*)</source>
        <translation>Níveis (*.lev);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Salvar nível como</translation>
    </message>
    <message>
        <source>Levels (*.lev)</source>
        <translation>Níveis (*.lev)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n faults:</source>
        <translation>
            <numerusform>%n erro:</numerusform>
            <numerusform>%n erros:</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the changes made before Grelk! was closed?</source>
        <translation>Recuperar as alterações feitas antes de o Grelk! ser fechado?</translation>
    </message>
</context>
<context>
    <name>LevelFaults</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; use -1 (start), 0 (empty) or a tile code 1 to 34</source>
        <translation>&quot;%1&quot; não é um número inteiro; use -1 (início), 0 (vazio) ou um código de peça de 1 a 34</translation>
    </message>
    <message>
        <source>%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34</source>
        <translation>%1 não é um código de peça; use -1 (início), 0 (vazio) ou de 1 a 34</translation>
    </message>
    <message>
        <source>the file ends after %1 of 400 numbers; a level is 20 rows of 20 numbers</source>
        <translation>o arquivo termina após %1 de 400 números; um nível tem 20 linhas de 20 números</translation>
    </message>
    <message>
        <source>no start marker; put -1 in the cell where the worm&apos;s head starts</source>
        <translation>nenhuma marca de início; coloque -1 na casa onde a cabeça da minhoca começa</translation>
    </message>
    <message>
        <source>another start marker; the worm starts at the last one (%1) and this one stays as a hazard; a level has exactly one -1</source>
        <translation>outra marca de início; a minhoca começa na última (%1) e esta fica como obstáculo; um nível tem exatamente um -1</translation>
    </message>
    <message>
        <source>the cell straight above the start is not free; the worm sets off upwards and would crash on its first step</source>
        <translation>a casa logo acima do início não está livre; a minhoca parte para cima e bateria no primeiro passo</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than 400 numbers need</source>
        <translation>tem mais de %1 bytes, muito mais do que 400 números precisam</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>there is no such file.</source>
        <translation>esse arquivo não existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a replay.</source>
        <translation>é uma pasta, não uma gravação.</translation>
    </message>
    <message>
        <source>it is larger than a replay can be.</source>
        <translation>é maior do que uma gravação pode ser.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 não pode ser gravado: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>algo que não é um arquivo</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>é %1, não um arquivo</translation>
    </message>
    <message>
        <source>the name %1 is not in the system&apos;s encoding, so it cannot be written</source>
        <translation>o nome %1 não está na codificação do sistema, então não pode ser gravado</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está aberta a outros usuários</translation>
    </message>
    <message>
        <source>the user has no cache or configuration folder</source>
        <translation>o usuário não tem pasta de cache nem de configuração</translation>
    </message>
    <message>
        <source>%1 could not be made (%2)</source>
        <translation>não foi possível criar %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>it is a link to %1, %2, not a file</source>
        <translation>é um link para %1, %2, não um arquivo</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>não foi possível gravar %1 (%2)</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <translation>não foi possível criar a pasta de %1</translation>
    </message>
    <message>
        <source>%1 cannot be used as a lock (%2)</source>
        <translation>%1 não pode servir de trava (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2), and there is no private folder instead (%3)</source>
        <translation>%1 não pode ser usado (%2), e não há uma pasta privada no lugar (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2); Qt&apos;s settings are kept in %3 for this run</source>
        <translation>%1 não pode ser usado (%2); as configurações do Qt ficam em %3 nesta execução</translation>
    </message>
</context>
<context>
    <name>ScoreSender</name>
    <message>
        <source>%1 is not a web address the game can send to.</source>
        <translation>%1 não é um endereço da web para o qual o jogo possa enviar.</translation>
    </message>
    <message>
        <source>The name %1 could not be looked up in time: the network may be off.</source>
        <translation>Não foi possível consultar o nome %1 a tempo: a rede pode estar desligada.</translation>
    </message>
    <message>
        <source>The server %1 cannot be found: its name does not resolve. Check the world top ten&apos;s address in the Preferences, and the network.</source>
        <translation>O servidor %1 não foi encontrado: o nome dele não é resolvido. Confira o endereço do top 10 mundial nas Preferências, e a rede.</translation>
    </message>
    <message>
        <source>The server %1 did not take the connection in time.</source>
        <translation>O servidor %1 não aceitou a conexão a tempo.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>O servidor %1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server %1 broke off the connection before it answered.</source>
        <translation>O servidor %1 cortou a conexão antes de responder.</translation>
    </message>
    <message>
        <source>Nothing answers at %1: the server may be down, or the network off.</source>
        <translation>Nada responde em %1: o servidor pode estar fora do ar ou a rede desligada.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: its certificate does not check out.</source>
        <translation>Não foi possível fazer a conexão segura com %1: o certificado dele não é válido.</translation>
    </message>
    <message>
        <source>The score could not be sent to %1.</source>
        <translation>Não foi possível enviar a pontuação para %1.</translation>
    </message>
    <message>
        <source>The world top ten has the score now.</source>
        <translation>O top 10 mundial já tem a pontuação.</translation>
    </message>
    <message>
        <source>The world top ten had this game already.</source>
        <translation>O top 10 mundial já tinha esta partida.</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer the game does not understand (HTTP status %2).</source>
        <translation>O servidor em %1 deu uma resposta que o jogo não entende (status HTTP %2).</translation>
    </message>
    <message>
        <source>The world top ten did not take the score: %1</source>
        <translation>O top 10 mundial não aceitou a pontuação: %1</translation>
    </message>
    <message>
        <source>The server at %1 gave an answer far too long for a reply.</source>
        <translation>O servidor em %1 deu uma resposta longa demais.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The top-ten table could not be saved.

%1.

The game keeps the table and tries again at the next save.</source>
        <translation>Não foi possível salvar a tabela de recordes.

%1.

O jogo mantém a tabela e tenta de novo na próxima vez que salvar.</translation>
    </message>
    <message>
        <source>the score of row %1 cannot be read</source>
        <translation>não é possível ler a pontuação da linha %1</translation>
    </message>
    <message>
        <source>the file of the table could not be read, and saving over it would lose the entries in it: %1</source>
        <translation>não foi possível ler o arquivo da tabela, e salvar por cima dele perderia as entradas que ele contém: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read just now: %1.

The table read before is kept, with your new entry.</source>
        <translation>Não foi possível ler o arquivo da tabela de recordes agora: %1.

A tabela lida antes é mantida, com a sua nova entrada.</translation>
    </message>
    <message>
        <source>the damaged file it replaces could not be kept aside first: %1</source>
        <translation>não foi possível guardar antes uma cópia do arquivo danificado que ele substitui: %1</translation>
    </message>
    <message>
        <source>The file of the top-ten table could not be read whole: %1.

A copy of it as it was is kept at
%2</source>
        <translation>Não foi possível ler o arquivo da tabela de recordes por inteiro: %1.

Uma cópia dele como estava foi guardada em
%2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it could not be read (%1)</source>
        <translation>não pôde ser lido (%1)</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>não está no formato de configurações</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; under [%2] is not a text</source>
        <translation>o valor de &quot;%1&quot; em [%2] não é um texto</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>não foi possível gravar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>não foi possível ler %1 (%2)</translation>
    </message>
    <message>
        <source>no temporary file could be made (%1)</source>
        <translation>não foi possível criar um arquivo temporário (%1)</translation>
    </message>
    <message>
        <source>no temporary file could be written</source>
        <translation>não foi possível gravar um arquivo temporário</translation>
    </message>
    <message>
        <source>no temporary file could be read (%1)</source>
        <translation>não foi possível ler um arquivo temporário (%1)</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2)</source>
        <translation>não foi possível copiar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3)</source>
        <translation>não foi possível copiar %1 para %2 (%3)</translation>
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
        <translation>Média</translation>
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
        <translation>tem mais de %1 KB</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing it</source>
        <translation>a linha %1 abre uma seção sem fechá-la</translation>
    </message>
    <message>
        <source>line %1 is not a setting (no &apos;=&apos;)</source>
        <translation>a linha %1 não é uma configuração (falta &apos;=&apos;)</translation>
    </message>
    <message>
        <source>line %1 has a value without a key</source>
        <translation>a linha %1 tem um valor sem chave</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>a linha %1 contém um caractere de controle</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>a linha %1 não é texto UTF-8</translation>
    </message>
</context>
<context>
    <name>SystemReport</name>
    <message>
        <source>no audio output</source>
        <translation>sem saída de áudio</translation>
    </message>
    <message>
        <source>default device</source>
        <translation>dispositivo padrão</translation>
    </message>
    <message>
        <source>%1, %2, %3 Hz, %4 channels</source>
        <translation>%1, %2, %3 Hz, %4 canais</translation>
    </message>
    <message>
        <source>unknown driver</source>
        <translation>driver desconhecido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>%1, %2 logical processors</source>
        <translation>%1, %2 processadores lógicos</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1, %2 × %3, scale %4 (%5 × %6 pixels)</source>
        <translation>%1, %2 × %3, escala %4 (%5 × %6 pixels)</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>sem nome</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Tela %1</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>heading up</source>
        <translation>indo para cima</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>indo para baixo</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>indo para a esquerda</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>indo para a direita</translation>
    </message>
    <message>
        <source>standing still</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>coração</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>salto de nível</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>minhoca</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>parede</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Coluna %1, linha %2</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>borda</translation>
    </message>
    <message>
        <source>ahead: %1</source>
        <translation>à frente: %1</translation>
    </message>
    <message>
        <source>no zimble</source>
        <translation>nenhum zimble</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 acima</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 abaixo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 à esquerda</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 à direita</translation>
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
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it holds a space or a control character</source>
        <translation>contém um espaço ou um caractere de controle</translation>
    </message>
    <message>
        <source>it is not a web address (http:// or https://)</source>
        <translation>não é um endereço da web (http:// ou https://)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>não indica nenhum servidor</translation>
    </message>
    <message>
        <source>it holds a user name or password, which would be kept in the clear</source>
        <translation>contém um nome de usuário ou uma senha, que seria guardado sem criptografia</translation>
    </message>
    <message>
        <source>it has a ? or # part</source>
        <translation>tem uma parte com ? ou #</translation>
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
        <translation>Mais comandos</translation>
    </message>
    <message>
        <source>Further Commands</source>
        <translation>Mais comandos</translation>
    </message>
</context>
<context>
    <name>grelk::InstructionsDialog</name>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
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
        <translation>Escolher teclas</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCanvas</name>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>zimble</source>
        <translation>zimble</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>coração</translation>
    </message>
    <message>
        <source>warp</source>
        <translation>salto de nível</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>parede</translation>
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
        <translation>Coluna %1, linha %2, %3</translation>
    </message>
</context>
<context>
    <name>grelk::LevelCommands</name>
    <message>
        <source>Play Levels From</source>
        <translation>Jogar níveis de</translation>
    </message>
    <message>
        <source>Level Editor…</source>
        <translation>Editor de níveis…</translation>
    </message>
    <message>
        <source>Play Levels From…</source>
        <translation>Jogar níveis de…</translation>
    </message>
    <message>
        <source>%1 holds no 01.lev, so it has no levels to play. The levels in use stay as they are.</source>
        <translation>%1 não contém 01.lev, então não tem níveis para jogar. Os níveis em uso continuam os mesmos.</translation>
    </message>
    <message>
        <source>Play the Game&apos;s Levels</source>
        <translation>Jogar os níveis do jogo</translation>
    </message>
    <message>
        <source>The choice of levels holds for this run only: %1</source>
        <translation>A escolha de níveis vale só para esta sessão: %1</translation>
    </message>
    <message>
        <source>Play Levels From… (%1)</source>
        <translation>Jogar níveis de… (%1)</translation>
    </message>
</context>
<context>
    <name>grelk::LevelEditorWindow</name>
    <message>
        <source>Faults</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Wall brush: joins wall pieces as you draw</source>
        <translation>Pincel de parede: junta as peças de parede enquanto você desenha</translation>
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
        <translation>o novo nível</translation>
    </message>
    <message>
        <source>The level could not be saved in %1: %2</source>
        <translation>Não foi possível salvar o nível em %1: %2</translation>
    </message>
    <message>
        <source>No faults: the level passes every check.</source>
        <translation>Nenhum erro: o nível passa em todas as verificações.</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Novo nível</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Ainda não salvo</translation>
    </message>
    <message>
        <source> — unsaved changes</source>
        <translation> — alterações não salvas</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nível</translation>
    </message>
    <message>
        <source>&amp;Play-Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Play-test speed (F5):</source>
        <translation>Velocidade do teste (F5):</translation>
    </message>
    <message>
        <source>Play-test speed</source>
        <translation>Velocidade do teste</translation>
    </message>
    <message>
        <source>Level file</source>
        <translation>Arquivo do nível</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Press SPACE to begin...</source>
        <translation>ESPAÇO para iniciar...</translation>
    </message>
    <message>
        <source>Visit the Grelk world top 10 list at</source>
        <translation>Veja os 10 melhores do Grelk em</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>End this game and start a new one?</source>
        <translation>Encerrar este jogo e começar um novo?</translation>
    </message>
    <message>
        <source>Level %1 complete</source>
        <translation>Nível %1 concluído</translation>
    </message>
    <message>
        <source>Level %1 comes next</source>
        <translation>A seguir, o nível %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N or F2) plays again</source>
        <translation>Jogue de novo: Novo jogo (Ctrl+N ou F2)</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>ESPAÇO</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>O zoom de %1 % vale a partir do próximo início</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for more commands</source>
        <translation>Clique direito ou Shift+F10: mais comandos</translation>
    </message>
    <message>
        <source>Right-click, the Menu key or Shift+F10 for more: preferences, zoom, full screen, the level editor. Ctrl+? lists every key.</source>
        <translation>Clique direito, a tecla Menu ou Shift+F10 para mais: preferências, zoom, tela cheia, o editor de níveis. Ctrl+? mostra todas as teclas.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start, or at once when chosen again with the game&apos;s other windows closed.</source>
        <translation>O zoom de %1 % vale a partir do próximo início, ou na hora se for escolhido de novo com as outras janelas do jogo fechadas.</translation>
    </message>
    <message>
        <source>The game goes on, paused.</source>
        <translation>O jogo continua, em pausa.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>Crash! Lives left: %1.</source>
        <translation>Batida! Vidas restantes: %1.</translation>
    </message>
    <message>
        <source>Crash! That was the last life.</source>
        <translation>Batida! Era a última vida.</translation>
    </message>
    <message>
        <source>Level %1 complete.</source>
        <translation>Nível %1 concluído.</translation>
    </message>
    <message>
        <source>Game over. Score %1, not in the top ten.</source>
        <translation>Fim de jogo. Pontos %1, fora dos dez melhores.</translation>
    </message>
    <message>
        <source>Heart! Lives: %1.</source>
        <translation>Coração! Vidas: %1.</translation>
    </message>
    <message>
        <source>Level %1. Space starts.</source>
        <translation>Nível %1. Espaço começa.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Vai!</translation>
    </message>
    <message>
        <source>Game over. Score %1, place %2 in the top ten.</source>
        <translation>Fim de jogo. Pontos %1, posição %2 entre os dez melhores.</translation>
    </message>
    <message>
        <source>Where Am I?</source>
        <translation>Onde estou?</translation>
    </message>
    <message>
        <source>No level is in play.</source>
        <translation>Nenhum nível em jogo.</translation>
    </message>
    <message>
        <source>such as Send to the World Top Ten…</source>
        <translation>como &quot;Enviar ao top 10 mundial…&quot;</translation>
    </message>
</context>
<context>
    <name>grelk::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>&amp;Novo jogo</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Press %1 to resume</source>
        <translation>Pressione %1 para continuar</translation>
    </message>
</context>
<context>
    <name>grelk::PlayTest</name>
    <message>
        <source>Play-test field</source>
        <translation>Campo de teste</translation>
    </message>
    <message>
        <source>The level could not be written for the play-test: %1</source>
        <translation>Não foi possível gravar o nível para o teste: %1</translation>
    </message>
    <message>
        <source>Play-test: level %1, score %2, lives %3.</source>
        <translation>Teste: nível %1, pontos %2, vidas %3.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fim de jogo.</translation>
    </message>
    <message>
        <source>Space starts the worm.</source>
        <translation>Espaço põe a minhoca em movimento.</translation>
    </message>
    <message>
        <source>Escape or F5 returns to editing.</source>
        <translation>Esc ou F5 volta à edição.</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>O novo idioma será usado a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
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
        <translation>&amp;Silenciar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Cursor keys only</source>
        <translation>Só as teclas de direção</translation>
    </message>
    <message>
        <source>Also W A S D</source>
        <translation>Também W A S D</translation>
    </message>
    <message>
        <source>Also H J K L</source>
        <translation>Também H J K L</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Keep a second quick turn for the next step</source>
        <translation>Guardar uma segunda virada rápida para o próximo passo</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Controle de jogo</translation>
    </message>
    <message>
        <source>No gamepad</source>
        <translation>Nenhum controle de jogo</translation>
    </message>
    <message>
        <source>Up %1, Down %2, Left %3, Right %4</source>
        <translation>Cima %1, baixo %2, esquerda %3, direita %4</translation>
    </message>
    <message>
        <source>The preferences are in force but could not be kept for the next start: %1.</source>
        <translation>As preferências estão em vigor, mas não puderam ser guardadas para a próxima inicialização: %1.</translation>
    </message>
    <message>
        <source>Keep or cancel</source>
        <translation>Manter ou cancelar</translation>
    </message>
    <message>
        <source>&amp;Position sounds, for playing without seeing the field</source>
        <translation>Sons de &amp;posição, para jogar sem ver o campo</translation>
    </message>
    <message>
        <source>A tick when the worm&apos;s head comes into the zimble&apos;s row or column, higher the nearer it is and from its side; the key sound from the head&apos;s column.</source>
        <translation>Um tique quando a cabeça da minhoca entra na linha ou na coluna do zimble, mais agudo quanto mais perto ele está e do lado dele; o som das teclas vem da coluna da cabeça.</translation>
    </message>
    <message>
        <source>World Top Ten</source>
        <translation>Top 10 mundial</translation>
    </message>
    <message>
        <source>&amp;Address scores are sent to:</source>
        <translation>&amp;Endereço para onde as pontuações vão:</translation>
    </message>
    <message>
        <source>World top ten address</source>
        <translation>Endereço do top 10 mundial</translation>
    </message>
    <message>
        <source>A score is sent only when you choose Send to the World Top Ten… and confirm it.</source>
        <translation>Uma pontuação só é enviada quando você escolhe &quot;Enviar ao top 10 mundial…&quot; e confirma.</translation>
    </message>
    <message>
        <source>The world top ten&apos;s address cannot be used: %1.</source>
        <translation>O endereço do top 10 mundial não pode ser usado: %1.</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayCommands</name>
    <message>
        <source>Export Replay</source>
        <translation>Exportar gravação</translation>
    </message>
    <message>
        <source>Replays (*%1)</source>
        <translation>Gravações (*%1)</translation>
    </message>
    <message>
        <source>Export Replay…</source>
        <translation>Exportar gravação…</translation>
    </message>
    <message>
        <source>There is no replay to export yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Ainda não há gravação para exportar: a gravação de uma partida é guardada quando a partida termina.</translation>
    </message>
    <message>
        <source>The replay was not exported.

%1</source>
        <translation>A gravação não foi exportada.

%1</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Abrir gravação</translation>
    </message>
    <message>
        <source>Watch the Last Game</source>
        <translation>Assistir à última partida</translation>
    </message>
    <message>
        <source>Open Replay…</source>
        <translation>Abrir gravação…</translation>
    </message>
    <message>
        <source>There is no game to watch yet: a game&apos;s replay is kept once the game has ended.</source>
        <translation>Ainda não há partida para assistir: a gravação de uma partida é guardada quando a partida termina.</translation>
    </message>
    <message>
        <source>Watch a Top Score…</source>
        <translation>Assistir a um recorde…</translation>
    </message>
</context>
<context>
    <name>grelk::ReplayWatch</name>
    <message>
        <source>The Levels of This Replay</source>
        <translation>Os níveis desta gravação</translation>
    </message>
    <message>
        <source>%1 cannot be watched: %2</source>
        <translation>%1 não pode ser assistido: %2</translation>
    </message>
    <message>
        <source>%1 cannot be watched: its first level cannot be set up.</source>
        <translation>%1 não pode ser assistido: seu primeiro nível não pode ser montado.</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2</source>
        <translation>%1 - gravação, ×%2</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, ended</source>
        <translation>%1 - gravação, ×%2, terminada</translation>
    </message>
    <message>
        <source>%1 - watching a replay, ×%2, paused</source>
        <translation>%1 - gravação, ×%2, em pausa</translation>
    </message>
</context>
<context>
    <name>grelk::ScreenReaderNews</name>
    <message>
        <source>Play field</source>
        <translation>Campo de jogo</translation>
    </message>
    <message>
        <source>The title picture: the name Grelk! glowing green, and beneath it a pink worm winding after a zimble. Choose New Game to play.</source>
        <translation>A imagem do título: o nome Grelk! brilhando em verde e, embaixo dele, uma minhoca rosa serpenteando atrás de um zimble. Escolha Novo jogo para jogar.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Level panel</source>
        <translation>Painel do nível</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>The publisher&apos;s logo: the word Dorvane glowing green above a pink worm. Opens the Grelk world top 10 list in the web browser.</source>
        <translation>O logotipo da editora: a palavra Dorvane brilhando em verde acima de uma minhoca rosa. Abre no navegador a lista mundial dos 10 melhores do Grelk.</translation>
    </message>
    <message>
        <source>Link: opens the Grelk world top 10 list in the web browser.</source>
        <translation>Link: abre no navegador a lista mundial dos 10 melhores do Grelk.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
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
        <translation>Retomado</translation>
    </message>
    <message>
        <source>Level %1, worm length %2, %3.</source>
        <translation>Nível %1, comprimento da minhoca %2, %3.</translation>
    </message>
    <message>
        <source> Paused.</source>
        <translation> Pausado.</translation>
    </message>
    <message>
        <source> Game over.</source>
        <translation> Fim de jogo.</translation>
    </message>
</context>
<context>
    <name>grelk::ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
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
        <translation>Direção</translation>
    </message>
    <message>
        <source>Steer up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Steer down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Steer left</source>
        <translation>Para a esquerda</translation>
    </message>
    <message>
        <source>Steer right</source>
        <translation>Para a direita</translation>
    </message>
    <message>
        <source>Start a waiting level</source>
        <translation>Começar o nível em espera</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Assistir a uma gravação</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pausar ou continuar</translation>
    </message>
    <message>
        <source>One step, while paused</source>
        <translation>Um passo, em pausa</translation>
    </message>
    <message>
        <source>Speed ×1, ×2, ×4</source>
        <translation>Velocidade ×1, ×2, ×4</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Parar de assistir</translation>
    </message>
    <message>
        <source>Take over as a practice game</source>
        <translation>Assumir como partida de treino</translation>
    </message>
</context>
<context>
    <name>grelk::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>grelk::TopScoresDialog</name>
    <message>
        <source>Top Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Well done! Please enter your name:</source>
        <translation>Muito bem! Digite seu nome:</translation>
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
        <translation>Assistir a um recorde</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>No game of the top-ten table has its replay kept yet.</source>
        <translation>Nenhuma partida da tabela de recordes tem gravação ainda.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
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
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Send to the World Top Ten…</source>
        <translation>Enviar ao top 10 mundial…</translation>
    </message>
    <message>
        <source>A score is on its way to the world top ten already.</source>
        <translation>Já há uma pontuação a caminho do top 10 mundial.</translation>
    </message>
    <message>
        <source>There is no game to send yet: the world top ten takes a game that entered the top ten, once it has ended.</source>
        <translation>Ainda não há partida para enviar: o top 10 mundial aceita uma partida que entrou no top 10, quando ela termina.</translation>
    </message>
    <message>
        <source>The last game&apos;s replay cannot be read, so it cannot be sent.</source>
        <translation>A gravação da última partida não pode ser lida, então não pode ser enviada.</translation>
    </message>
    <message>
        <source>The last game was played on other levels than the game&apos;s own, so it cannot go to the world top ten.</source>
        <translation>A última partida foi jogada em níveis diferentes dos do jogo, então não pode ir para o top 10 mundial.</translation>
    </message>
    <message>
        <source>The last game did not enter the top ten, so there is nothing to send to the world top ten.</source>
        <translation>A última partida não entrou no top 10, então não há nada para enviar ao top 10 mundial.</translation>
    </message>
    <message>
        <source>Send this score to the world top ten?

Name: %1
Score: %2
Address: %3

The game&apos;s replay is sent, so the server can play it again to check the score. Nothing else is sent.</source>
        <translation>Enviar esta pontuação ao top 10 mundial?

Nome: %1
Pontos: %2
Endereço: %3

A gravação da partida é enviada, para que o servidor a jogue de novo e confira a pontuação. Nada mais é enviado.</translation>
    </message>
    <message>
        <source>Its page: %1</source>
        <translation>A página: %1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1</source>
        <translation>A pontuação não foi enviada.

%1</translation>
    </message>
    <message>
        <source>The score was not sent.

%1

The replay is kept: &quot;Send to the World Top Ten…&quot; in the menu sends it again.</source>
        <translation>A pontuação não foi enviada.

%1

A gravação fica guardada: &quot;Enviar ao top 10 mundial…&quot; no menu a envia de novo.</translation>
    </message>
</context>
</TS>
