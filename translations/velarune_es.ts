<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Perla</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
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
        <translation>Dorado</translation>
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
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Amarillo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Platform plugin to open the windows with (xcb, wayland...).</source>
        <translation>Complemento de plataforma con el que abrir las ventanas (xcb, wayland…).</translation>
    </message>
    <message>
        <source>Folder to look for platform plugins in.</source>
        <translation>Carpeta donde buscar complementos de plataforma.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Tema de plataforma de Qt que usar.</translation>
    </message>
    <message>
        <source>Qt input plugin to load.</source>
        <translation>Complemento de entrada de Qt que cargar.</translation>
    </message>
    <message>
        <source>X display to open instead of $DISPLAY.</source>
        <translation>Pantalla X que abrir en lugar de $DISPLAY.</translation>
    </message>
    <message>
        <source>Instance name the X11 window manager sees.</source>
        <translation>Nombre de instancia que ve el gestor de ventanas de X11.</translation>
    </message>
    <message>
        <source>X visual to use.</source>
        <translation>Visual de X que usar.</translation>
    </message>
    <message>
        <source>Size and place of the first window (WxH+X+Y).</source>
        <translation>Tamaño y posición de la primera ventana (AnxAl+X+Y).</translation>
    </message>
    <message>
        <source>The same, on X11.</source>
        <translation>Lo mismo, en X11.</translation>
    </message>
    <message>
        <source>Caption of the first window.</source>
        <translation>Título de la primera ventana.</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Icono de las ventanas.</translation>
    </message>
    <message>
        <source>Widget style (for example Fusion).</source>
        <translation>Estilo de los widgets (por ejemplo, Fusion).</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Hoja de estilo de Qt que aplicar.</translation>
    </message>
    <message>
        <source>Session to restore, as the session manager gives it.</source>
        <translation>Sesión que restaurar, tal como la indica el gestor de sesiones.</translation>
    </message>
    <message>
        <source>Qt&apos;s script debugger (no use to this program).</source>
        <translation>Depurador de scripts de Qt (no sirve para este programa).</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Reports at the end how many widgets were left.</source>
        <translation>Informa al final de cuántos widgets quedaban.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability plugin.</source>
        <translation>Carga el complemento de pruebas de Qt.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Nunca captura el ratón ni el teclado.</translation>
    </message>
    <message>
        <source>Grabs them even under a debugger.</source>
        <translation>Los captura incluso durante la depuración.</translation>
    </message>
    <message>
        <source>A color tarot reading for your sun sign: type your name and pick your date of birth.
Qt&apos;s own options (-platform, -style and the like) are taken too; --help-all lists them.</source>
        <translation>Una lectura del tarot de colores para tu signo solar: escribe tu nombre y elige tu fecha de nacimiento.
También se aceptan las opciones propias de Qt (-platform, -style y similares); --help-all las enumera.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY and WAYLAND_DISPLAY are not set, and no platform is chosen with -platform or QT_QPA_PLATFORM</source>
        <translation>no hay pantalla que abrir: DISPLAY y WAYLAND_DISPLAY no están definidas y no se ha elegido ninguna plataforma con -platform o QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Leo and Sagittarius</source>
        <translation>Leo y Sagitario</translation>
    </message>
    <message>
        <source>Capricorn and Virgo</source>
        <translation>Capricornio y Virgo</translation>
    </message>
    <message>
        <source>Aquarius and Libra</source>
        <translation>Acuario y Libra</translation>
    </message>
    <message>
        <source>Pisces and Scorpio</source>
        <translation>Piscis y Escorpio</translation>
    </message>
    <message>
        <source>Aries and Sagittarius</source>
        <translation>Aries y Sagitario</translation>
    </message>
    <message>
        <source>Capricorn and Taurus</source>
        <translation>Capricornio y Tauro</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Acuario y Géminis</translation>
    </message>
    <message>
        <source>Cancer and Pisces</source>
        <translation>Cáncer y Piscis</translation>
    </message>
    <message>
        <source>Aries and Leo</source>
        <translation>Aries y Leo</translation>
    </message>
    <message>
        <source>Taurus and Virgo</source>
        <translation>Tauro y Virgo</translation>
    </message>
    <message>
        <source>Gemini and Libra</source>
        <translation>Géminis y Libra</translation>
    </message>
    <message>
        <source>Cancer and Scorpio</source>
        <translation>Cáncer y Escorpio</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
</context>
<context>
    <name>ElementSuit</name>
    <message>
        <source>Tarot Card</source>
        <extracomment>Heads the tarot suit of the reader&apos;s element (Wands, Cups, Swords or Pentacles)</extracomment>
        <translation>Palo del tarot</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations.</source>
        <translation>Renacimiento, transformación, final, cambio total, renovación, ciclo vital, metamorfosis.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature.</source>
        <translation>Fertilidad, creatividad, nacimiento, abundancia, éxito, feminidad, naturaleza.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.</source>
        <translation>Intuición, misterio, sueños, secretos, espiritualidad, sabiduría velada, fuerzas ocultas.</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp; Effect.</source>
        <translation>Equilibrio, justicia, equidad, aspiraciones, decisión, ecuanimidad, causa y efecto.</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities.</source>
        <translation>Conocimiento, poder, acción, individualidad, agente de cambio, destreza, talentos por descubrir.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance.</source>
        <translation>Valor, fuerza, determinación, paciencia, autocontrol, compasión, aceptación.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness.</source>
        <translation>Confianza, iluminación, optimismo, logro, diversión, energía renovada, grandeza.</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation.</source>
        <translation>Equilibrio, adicción, flexibilidad, paciencia, igualdad, fusión, conservación.</translation>
    </message>
    <message>
        <source>Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement.</source>
        <translation>Victoria, control, firmeza, viaje, agresividad, disciplina, movimiento.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality.</source>
        <translation>Celos, materialismo, desesperación, ataduras, adicción, desesperanza, sexualidad.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.</source>
        <translation>Bases sólidas, figura paterna, autoridad, confianza, disciplina, control, razón.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection.</source>
        <translation>Orientación, enseñanza, contemplación, iluminación, retiro, búsqueda, introspección.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual.</source>
        <translation>Gobierno, sociedad, religión, tradición, doctrina, creencias, espiritualidad.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality.</source>
        <translation>Afinidad, vínculos, pasión, uniones, armonía, relaciones, sexualidad.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition.</source>
        <translation>Sueño, subconsciente, miedo, imaginación, ilusiones, misterio, intuición.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality.</source>
        <translation>Éxito, esperanza, optimismo, salud, aspiraciones, fe, espiritualidad.</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation.</source>
        <translation>Cimientos sacudidos, cambios repentinos, caída, liberación, destrucción, conmoción, revelación.</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices.</source>
        <translation>Visión, suerte, cambio, karma, destino, oportunidad, elecciones.</translation>
    </message>
    <message>
        <source>Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration.</source>
        <translation>Expansión, recompensa, resultados, conciencia, perfección, realización, integración.</translation>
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
        <translation>8 y 9</translation>
    </message>
    <message>
        <source>3 and 5</source>
        <translation>3 y 5</translation>
    </message>
    <message>
        <source>6 and 9</source>
        <translation>6 y 9</translation>
    </message>
    <message>
        <source>2 and 4</source>
        <translation>2 y 4</translation>
    </message>
    <message>
        <source>5 and 7</source>
        <translation>5 y 7</translation>
    </message>
    <message>
        <source>8 and 2</source>
        <translation>8 y 2</translation>
    </message>
    <message>
        <source>1 and 7</source>
        <translation>1 y 7</translation>
    </message>
    <message>
        <source>2 and 6</source>
        <translation>2 y 6</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Ver mi lectura del tarot de &amp;colores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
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
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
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
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Birthstone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <source>Tarot Card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <source>Color Associated with Tarot Card</source>
        <translation>Color asociado a la carta</translation>
    </message>
    <message>
        <source>KeyWords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>More About The Tarot Card</source>
        <translation>Más sobre la carta</translation>
    </message>
    <message>
        <source>More About The Associated Color</source>
        <translation>Más sobre el color asociado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Tarot Card</source>
        <translation>Más sobre la carta del planeta regente</translation>
    </message>
    <message>
        <source>More About The Color</source>
        <translation>Más sobre el color</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Color</source>
        <translation>Más sobre el color del planeta regente</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Your reading for %1</source>
        <extracomment>What a screen reader calls the pages; %1 is the sun sign.</extracomment>
        <translation>Tu lectura para %1</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu correo electrónico</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
</context>
<context>
    <name>Suit</name>
    <message>
        <source>Wands</source>
        <translation>Bastos</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Oros</translation>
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
        <translation>La Muerte</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>La Emperatriz</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>La Sacerdotisa</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justicia</translation>
    </message>
    <message>
        <source>Magician</source>
        <translation>El Mago</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Fuerza</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Templanza</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>El Carro</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>El Diablo</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>El Emperador</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>El Ermitaño</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>El Hierofante</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Los Enamorados</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>La Estrella</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Rueda de la Fortuna</translation>
    </message>
    <message>
        <source>World</source>
        <translation>El Mundo</translation>
    </message>
</context>
<context>
    <name>Traits</name>
    <message>
        <source> You have a flamboyant personality.</source>
        <extracomment>Ends the paragraph of positive traits; keep the space it starts with.</extracomment>
        <translation> Tienes una personalidad deslumbrante.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización disponible para este programa.<byte value="xd"/>¿Quieres comprobarlo ahora?</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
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
        <translation>Icono de Velarune</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para saber más</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <source>Your reading</source>
        <translation>Tu lectura</translation>
    </message>
    <message>
        <source>&amp;About Your Sun Sign</source>
        <translation>&amp;Tu signo solar</translation>
    </message>
    <message>
        <source>About Your Tarot Card</source>
        <translation>Tu carta del tarot</translation>
    </message>
    <message>
        <source>More About Ruling Planet &amp;&amp; Element</source>
        <translation>Planeta regente y elemento</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>frmFarewell</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Icono de Velarune</translation>
    </message>
    <message>
        <source>Opens the home page of %1 in your browser, and clears itself.</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Abre la página principal de %1 en tu navegador y luego se desmarca.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomiéndanos a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Download Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Descargas de Quellmoor</translation>
    </message>
    <message>
        <source>Click Here To Visit Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Haz clic aquí para visitar Quellmoor</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios</translation>
    </message>
    <message>
        <source>Your browser was asked to open the home page; the box is clear again.</source>
        <translation>Se pidió a tu navegador que abriera la página principal; la casilla vuelve a estar desmarcada.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Ver mi lectura del tarot de &amp;colores</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The person&apos;s name, above the box it is typed in</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The list of the days of the month</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>The name takes letters A to Z and blanks only</extracomment>
        <translation>Escribe solo letras de la A a la Z. Si tu nombre lleva tilde, escríbelo sin ella: á como a, ñ como n.</translation>
    </message>
    <message>
        <source>Please Enter  Your Name !</source>
        <translation>¡Escribe tu nombre!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>February has no such day that year</extracomment>
        <translation>¡Elige un día o un mes válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The month has 30 days; the English differs from February&apos;s message by a space only</extracomment>
        <translation>¡Elige un día o un mes válido!</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando</translation>
    </message>
</context>
</TS>
