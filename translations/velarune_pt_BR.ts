<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Birthstone</name>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Pérola</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Safira</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Água-marinha</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Verde-oliva</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Platform plugin to open the windows with (xcb, wayland...).</source>
        <translation>Plugin de plataforma usado para abrir as janelas (xcb, wayland…).</translation>
    </message>
    <message>
        <source>Folder to look for platform plugins in.</source>
        <translation>Pasta onde procurar plugins de plataforma.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Tema de plataforma do Qt a ser usado.</translation>
    </message>
    <message>
        <source>Qt input plugin to load.</source>
        <translation>Plugin de entrada do Qt a ser carregado.</translation>
    </message>
    <message>
        <source>X display to open instead of $DISPLAY.</source>
        <translation>Tela do X a ser aberta em vez de $DISPLAY.</translation>
    </message>
    <message>
        <source>Instance name the X11 window manager sees.</source>
        <translation>Nome de instância visto pelo gerenciador de janelas do X11.</translation>
    </message>
    <message>
        <source>X visual to use.</source>
        <translation>Visual do X a ser usado.</translation>
    </message>
    <message>
        <source>Size and place of the first window (WxH+X+Y).</source>
        <translation>Tamanho e posição da primeira janela (LxA+X+Y).</translation>
    </message>
    <message>
        <source>The same, on X11.</source>
        <translation>O mesmo, no X11.</translation>
    </message>
    <message>
        <source>Caption of the first window.</source>
        <translation>Título da primeira janela.</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Ícone das janelas.</translation>
    </message>
    <message>
        <source>Widget style (for example Fusion).</source>
        <translation>Estilo dos widgets (por exemplo, Fusion).</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Folha de estilo do Qt a ser aplicada.</translation>
    </message>
    <message>
        <source>Session to restore, as the session manager gives it.</source>
        <translation>Sessão a ser restaurada, conforme indicado pelo gerenciador de sessões.</translation>
    </message>
    <message>
        <source>Qt&apos;s script debugger (no use to this program).</source>
        <translation>Depurador de scripts do Qt (sem utilidade para este programa).</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispõe as janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>Reports at the end how many widgets were left.</source>
        <translation>Informa ao final quantos widgets restaram.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability plugin.</source>
        <translation>Carrega o plugin de testabilidade do Qt.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Nunca captura o mouse nem o teclado.</translation>
    </message>
    <message>
        <source>Grabs them even under a debugger.</source>
        <translation>Captura ambos mesmo durante a depuração.</translation>
    </message>
    <message>
        <source>A color tarot reading for your sun sign: type your name and pick your date of birth.
Qt&apos;s own options (-platform, -style and the like) are taken too; --help-all lists them.</source>
        <translation>Uma leitura do tarô das cores para o seu signo solar: digite seu nome e escolha sua data de nascimento.
As opções próprias do Qt (-platform, -style e afins) também são aceitas; --help-all as lista.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY and WAYLAND_DISPLAY are not set, and no platform is chosen with -platform or QT_QPA_PLATFORM</source>
        <translation>nenhuma tela para abrir: DISPLAY e WAYLAND_DISPLAY não estão definidas, e nenhuma plataforma foi escolhida com -platform ou QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações da versão.</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Leo and Sagittarius</source>
        <translation>Leão e Sagitário</translation>
    </message>
    <message>
        <source>Capricorn and Virgo</source>
        <translation>Capricórnio e Virgem</translation>
    </message>
    <message>
        <source>Aquarius and Libra</source>
        <translation>Aquário e Libra</translation>
    </message>
    <message>
        <source>Pisces and Scorpio</source>
        <translation>Peixes e Escorpião</translation>
    </message>
    <message>
        <source>Aries and Sagittarius</source>
        <translation>Áries e Sagitário</translation>
    </message>
    <message>
        <source>Capricorn and Taurus</source>
        <translation>Capricórnio e Touro</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Aquário e Gêmeos</translation>
    </message>
    <message>
        <source>Cancer and Pisces</source>
        <translation>Câncer e Peixes</translation>
    </message>
    <message>
        <source>Aries and Leo</source>
        <translation>Áries e Leão</translation>
    </message>
    <message>
        <source>Taurus and Virgo</source>
        <translation>Touro e Virgem</translation>
    </message>
    <message>
        <source>Gemini and Libra</source>
        <translation>Gêmeos e Libra</translation>
    </message>
    <message>
        <source>Cancer and Scorpio</source>
        <translation>Câncer e Escorpião</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
</context>
<context>
    <name>ElementSuit</name>
    <message>
        <source>Tarot Card</source>
        <extracomment>Heads the tarot suit of the reader&apos;s element (Wands, Cups, Swords or Pentacles)</extracomment>
        <translation>Naipe</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations.</source>
        <translation>Renascimento, transformação, encerramento, mudança completa, renovação, ciclo da vida, metamorfoses.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature.</source>
        <translation>Fertilidade, criatividade, nascimento, abundância, sucesso, feminilidade, natureza.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.</source>
        <translation>Intuição, mistério, sonhos, segredos, espiritualidade, sabedoria invisível, forças ocultas.</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp; Effect.</source>
        <translation>Equilíbrio, justiça, imparcialidade, aspirações, decisão, ponderação, causa e efeito.</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities.</source>
        <translation>Conhecimento, poder, ação, individualidade, agente de mudança, destreza, habilidades desconhecidas.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance.</source>
        <translation>Coragem, força, determinação, paciência, autocontrole, compaixão, aceitação.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness.</source>
        <translation>Confiança, iluminação, otimismo, conquista, diversão, energia renovada, grandeza.</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation.</source>
        <translation>Equilíbrio, vício, flexibilidade, paciência, igualdade, mistura, conservação.</translation>
    </message>
    <message>
        <source>Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement.</source>
        <translation>Vitória, controle, afirmação, jornada, agressividade, disciplina, movimento.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality.</source>
        <translation>Ciúme, materialismo, desespero, servidão, vício, desesperança, sexualidade.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.</source>
        <translation>Base sólida, figura paterna, autoridade, confiança, disciplina, controle, razão.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection.</source>
        <translation>Orientação, ensinamento, contemplação, iluminação, recolhimento, busca, introspecção.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual.</source>
        <translation>Governo, sociedade, religião, tradição, ensino, crenças, espiritualidade.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality.</source>
        <translation>Alinhamento, laços, paixão, uniões, harmonia, relacionamentos, sexualidade.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition.</source>
        <translation>Sonho, subconsciente, medo, imaginação, ilusões, mistério, intuição.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality.</source>
        <translation>Sucesso, esperança, otimismo, saúde, aspirações, fé, espiritualidade.</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation.</source>
        <translation>Alicerces abalados, mudanças súbitas, queda, libertação, destruição, reviravolta, revelação.</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices.</source>
        <translation>Visão, sorte, mudança, carma, destino, oportunidade, escolhas.</translation>
    </message>
    <message>
        <source>Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration.</source>
        <translation>Expansão, recompensa, resultados, consciência, perfeição, realização, integração.</translation>
    </message>
</context>
<context>
    <name>LuckyNumber</name>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>8 and 9</source>
        <translation>8 e 9</translation>
    </message>
    <message>
        <source>3 and 5</source>
        <translation>3 e 5</translation>
    </message>
    <message>
        <source>6 and 9</source>
        <translation>6 e 9</translation>
    </message>
    <message>
        <source>2 and 4</source>
        <translation>2 e 4</translation>
    </message>
    <message>
        <source>5 and 7</source>
        <translation>5 e 7</translation>
    </message>
    <message>
        <source>8 and 2</source>
        <translation>8 e 2</translation>
    </message>
    <message>
        <source>1 and 7</source>
        <translation>1 e 7</translation>
    </message>
    <message>
        <source>2 and 6</source>
        <translation>2 e 6</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Ver minha leitura do tarô das &amp;cores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda na &amp;internet</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Lucrar na &amp;internet</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
</context>
<context>
    <name>ReadingPage</name>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Número da sorte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Dia da sorte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <source>Birthstone</source>
        <translation>Pedra do signo</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Traços positivos</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Traços negativos</translation>
    </message>
    <message>
        <source>Tarot Card</source>
        <translation>Carta de tarô</translation>
    </message>
    <message>
        <source>Color Associated with Tarot Card</source>
        <translation>Cor associada à carta</translation>
    </message>
    <message>
        <source>KeyWords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>More About The Tarot Card</source>
        <translation>Mais sobre a carta de tarô</translation>
    </message>
    <message>
        <source>More About The Associated Color</source>
        <translation>Mais sobre a cor associada</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Tarot Card</source>
        <translation>Mais sobre a carta do planeta regente</translation>
    </message>
    <message>
        <source>More About The Color</source>
        <translation>Mais sobre a cor</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Color</source>
        <translation>Mais sobre a cor do planeta regente</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Your reading for %1</source>
        <extracomment>What a screen reader calls the pages; %1 is the sun sign.</extracomment>
        <translation>Sua leitura para %1</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Digite sua mensagem</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Digite o nome do seu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Digite o e-mail do seu amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Digite endereços de e-mail diferentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Digite um endereço de e-mail válido</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome do amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail do amigo</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricórnio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
</context>
<context>
    <name>Suit</name>
    <message>
        <source>Wands</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Ouros</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Copas</translation>
    </message>
</context>
<context>
    <name>TarotCard</name>
    <message>
        <source>Death</source>
        <translation>A Morte</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>A Imperatriz</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>A Sacerdotisa</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>A Justiça</translation>
    </message>
    <message>
        <source>Magician</source>
        <translation>O Mago</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>A Força</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>O Sol</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>A Temperança</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>O Carro</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>O Diabo</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>O Imperador</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>O Eremita</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>O Hierofante</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Os Enamorados</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>A Lua</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>A Estrela</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>A Torre</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>A Roda da Fortuna</translation>
    </message>
    <message>
        <source>World</source>
        <translation>O Mundo</translation>
    </message>
</context>
<context>
    <name>Traits</name>
    <message>
        <source> You have a flamboyant personality.</source>
        <extracomment>Ends the paragraph of positive traits; keep the space it starts with.</extracomment>
        <translation> Você tem uma personalidade exuberante.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Talvez exista uma nova versão deste programa.<byte value="xd"/>Deseja procurar uma atualização?</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Ícone do Velarune</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Clique aqui para visitar %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Clique aqui para saber mais</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <source>Your reading</source>
        <translation>Sua leitura</translation>
    </message>
    <message>
        <source>&amp;About Your Sun Sign</source>
        <translation>Seu &amp;signo solar</translation>
    </message>
    <message>
        <source>About Your Tarot Card</source>
        <translation>Sua carta de tarô</translation>
    </message>
    <message>
        <source>More About Ruling Planet &amp;&amp; Element</source>
        <translation>Planeta regente e elemento</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>frmFarewell</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Ícone do Velarune</translation>
    </message>
    <message>
        <source>Opens the home page of %1 in your browser, and clears itself.</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Abre a página inicial de %1 no seu navegador e depois se desmarca.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Indique um amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Indicar um amigo &amp;agora</translation>
    </message>
    <message>
        <source>Download Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Baixe programas da Quellmoor</translation>
    </message>
    <message>
        <source>Click Here To Visit Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Clique aqui para visitar a Quellmoor</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O endereço de e-mail não pode conter espaços</translation>
    </message>
    <message>
        <source>Your browser was asked to open the home page; the box is clear again.</source>
        <translation>Pedimos ao seu navegador que abrisse a página inicial; a caixa foi desmarcada.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Ver minha leitura do tarô das &amp;cores</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Dados pessoais</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The person&apos;s name, above the box it is typed in</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The list of the days of the month</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>The name takes letters A to Z and blanks only</extracomment>
        <translation>Digite apenas letras, sem acentos: escreva é como e, ã como a, ç como c.</translation>
    </message>
    <message>
        <source>Please Enter  Your Name !</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>February has no such day that year</extracomment>
        <translation>Informe um dia e um mês válidos.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The month has 30 days; the English differs from February&apos;s message by a space only</extracomment>
        <translation>Informe um dia e um mês válidos.</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está em execução.</translation>
    </message>
</context>
</TS>
