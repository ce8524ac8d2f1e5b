<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Birthstone</name>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agata</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zaffiro</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topazio</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granato</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Acquamarina</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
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
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Platform plugin to open the windows with (xcb, wayland...).</source>
        <translation>Plugin di piattaforma con cui aprire le finestre (xcb, wayland…).</translation>
    </message>
    <message>
        <source>Folder to look for platform plugins in.</source>
        <translation>Cartella in cui cercare i plugin di piattaforma.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Tema di piattaforma Qt da usare.</translation>
    </message>
    <message>
        <source>Qt input plugin to load.</source>
        <translation>Plugin di input Qt da caricare.</translation>
    </message>
    <message>
        <source>X display to open instead of $DISPLAY.</source>
        <translation>Display X da aprire al posto di $DISPLAY.</translation>
    </message>
    <message>
        <source>Instance name the X11 window manager sees.</source>
        <translation>Nome di istanza visto dal gestore di finestre X11.</translation>
    </message>
    <message>
        <source>X visual to use.</source>
        <translation>Visual X da usare.</translation>
    </message>
    <message>
        <source>Size and place of the first window (WxH+X+Y).</source>
        <translation>Dimensioni e posizione della prima finestra (LxA+X+Y).</translation>
    </message>
    <message>
        <source>The same, on X11.</source>
        <translation>Lo stesso, su X11.</translation>
    </message>
    <message>
        <source>Caption of the first window.</source>
        <translation>Titolo della prima finestra.</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Icona delle finestre.</translation>
    </message>
    <message>
        <source>Widget style (for example Fusion).</source>
        <translation>Stile dei widget (per esempio Fusion).</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Foglio di stile Qt da applicare.</translation>
    </message>
    <message>
        <source>Session to restore, as the session manager gives it.</source>
        <translation>Sessione da ripristinare, come la indica il gestore delle sessioni.</translation>
    </message>
    <message>
        <source>Qt&apos;s script debugger (no use to this program).</source>
        <translation>Debugger di script di Qt (inutile per questo programma).</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispone le finestre da destra a sinistra.</translation>
    </message>
    <message>
        <source>Reports at the end how many widgets were left.</source>
        <translation>Indica al termine quanti widget sono rimasti.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability plugin.</source>
        <translation>Carica il plugin di testabilità di Qt.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Non cattura mai il mouse né la tastiera.</translation>
    </message>
    <message>
        <source>Grabs them even under a debugger.</source>
        <translation>Li cattura anche con un debugger attivo.</translation>
    </message>
    <message>
        <source>A color tarot reading for your sun sign: type your name and pick your date of birth.
Qt&apos;s own options (-platform, -style and the like) are taken too; --help-all lists them.</source>
        <translation>Una lettura dei tarocchi dei colori per il tuo segno zodiacale: scrivi il tuo nome e scegli la data di nascita.
Sono accettate anche le opzioni proprie di Qt (-platform, -style e simili); --help-all le elenca.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY and WAYLAND_DISPLAY are not set, and no platform is chosen with -platform or QT_QPA_PLATFORM</source>
        <translation>nessun display da aprire: DISPLAY e WAYLAND_DISPLAY non sono impostate e non è stata scelta alcuna piattaforma con -platform o QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, comprese le opzioni proprie di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Leo and Sagittarius</source>
        <translation>Leone e Sagittario</translation>
    </message>
    <message>
        <source>Capricorn and Virgo</source>
        <translation>Capricorno e Vergine</translation>
    </message>
    <message>
        <source>Aquarius and Libra</source>
        <translation>Acquario e Bilancia</translation>
    </message>
    <message>
        <source>Pisces and Scorpio</source>
        <translation>Pesci e Scorpione</translation>
    </message>
    <message>
        <source>Aries and Sagittarius</source>
        <translation>Ariete e Sagittario</translation>
    </message>
    <message>
        <source>Capricorn and Taurus</source>
        <translation>Capricorno e Toro</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Acquario e Gemelli</translation>
    </message>
    <message>
        <source>Cancer and Pisces</source>
        <translation>Cancro e Pesci</translation>
    </message>
    <message>
        <source>Aries and Leo</source>
        <translation>Ariete e Leone</translation>
    </message>
    <message>
        <source>Taurus and Virgo</source>
        <translation>Toro e Vergine</translation>
    </message>
    <message>
        <source>Gemini and Libra</source>
        <translation>Gemelli e Bilancia</translation>
    </message>
    <message>
        <source>Cancer and Scorpio</source>
        <translation>Cancro e Scorpione</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
</context>
<context>
    <name>ElementSuit</name>
    <message>
        <source>Tarot Card</source>
        <extracomment>Heads the tarot suit of the reader&apos;s element (Wands, Cups, Swords or Pentacles)</extracomment>
        <translation>Seme</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations.</source>
        <translation>Rinascita, trasformazione, fine, cambiamento radicale, rinnovamento, ciclo vitale, metamorfosi.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature.</source>
        <translation>Fertilità, creatività, nascita, abbondanza, successo, femminilità, natura.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.</source>
        <translation>Intuizione, mistero, sogni, segreti, spiritualità, saggezza invisibile, forze nascoste.</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp; Effect.</source>
        <translation>Equilibrio, giustizia, equità, aspirazioni, decisione, misura, causa ed effetto.</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities.</source>
        <translation>Conoscenza, potere, azione, individualità, motore del cambiamento, abilità, talenti inespressi.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance.</source>
        <translation>Coraggio, forza, determinazione, pazienza, autocontrollo, compassione, accettazione.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness.</source>
        <translation>Fiducia, illuminazione, ottimismo, realizzazione, divertimento, energia rinnovata, grandezza.</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation.</source>
        <translation>Equilibrio, dipendenza, flessibilità, pazienza, uguaglianza, fusione, conservazione.</translation>
    </message>
    <message>
        <source>Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement.</source>
        <translation>Vittoria, controllo, affermazione, viaggio, aggressività, disciplina, movimento.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality.</source>
        <translation>Gelosia, materialismo, disperazione, schiavitù, dipendenza, sconforto, sessualità.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.</source>
        <translation>Basi solide, figura paterna, autorità, sicurezza di sé, disciplina, controllo, ragione.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection.</source>
        <translation>Guida, insegnamento, contemplazione, illuminazione, isolamento, ricerca, introspezione.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual.</source>
        <translation>Governo, società, religione, tradizione, insegnamento, credenze, spiritualità.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality.</source>
        <translation>Sintonia, legami, passione, unioni, armonia, relazioni, sessualità.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition.</source>
        <translation>Sogno, subconscio, paura, immaginazione, illusioni, mistero, intuizione.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality.</source>
        <translation>Successo, speranza, ottimismo, salute, aspirazioni, fede, spiritualità.</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation.</source>
        <translation>Fondamenta scosse, cambiamenti improvvisi, caduta, liberazione, distruzione, sconvolgimento, rivelazione.</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices.</source>
        <translation>Visione, fortuna, cambiamento, karma, destino, opportunità, scelte.</translation>
    </message>
    <message>
        <source>Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration.</source>
        <translation>Espansione, ricompensa, risultati, consapevolezza, perfezione, compimento, integrazione.</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Leggimi i tarocchi dei &amp;colori</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Guadagna &amp;online</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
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
        <translation>Venere</translation>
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
        <translation>Sole</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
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
        <translation>Pianeta dominante</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Numero fortunato</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Giorno fortunato</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Affinità</translation>
    </message>
    <message>
        <source>Birthstone</source>
        <translation>Pietra zodiacale</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Pregi</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Difetti</translation>
    </message>
    <message>
        <source>Tarot Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Color Associated with Tarot Card</source>
        <translation>Colore della carta</translation>
    </message>
    <message>
        <source>KeyWords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>More About The Tarot Card</source>
        <translation>Il significato della carta</translation>
    </message>
    <message>
        <source>More About The Associated Color</source>
        <translation>Il significato del suo colore</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Tarot Card</source>
        <translation>Il significato della carta del pianeta dominante</translation>
    </message>
    <message>
        <source>More About The Color</source>
        <translation>Il significato del colore</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Color</source>
        <translation>Il significato del colore del pianeta dominante</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Your reading for %1</source>
        <extracomment>What a screen reader calls the pages; %1 is the sun sign.</extracomment>
        <translation>La tua lettura per il segno %1</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Inserisci il tuo indirizzo email</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome del tuo amico</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Inserisci l’indirizzo email del tuo amico</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci due indirizzi email diversi</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo email valido</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Il tuo indirizzo email</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome dell’amico</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Email dell’amico</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpione</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorno</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
</context>
<context>
    <name>Suit</name>
    <message>
        <source>Wands</source>
        <translation>Bastoni</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Denari</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Spade</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Coppe</translation>
    </message>
</context>
<context>
    <name>TarotCard</name>
    <message>
        <source>Death</source>
        <translation>La Morte</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>L’Imperatrice</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>La Papessa</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Giustizia</translation>
    </message>
    <message>
        <source>Magician</source>
        <translation>Il Mago</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Forza</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Il Sole</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Temperanza</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Il Carro</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Il Diavolo</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>L’Imperatore</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>L’Eremita</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Il Papa</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Gli Amanti</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>La Stella</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Ruota della Fortuna</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Il Mondo</translation>
    </message>
</context>
<context>
    <name>Traits</name>
    <message>
        <source> You have a flamboyant personality.</source>
        <extracomment>Ends the paragraph of positive traits; keep the space it starts with.</extracomment>
        <translation> La tua è una personalità esuberante e piena di colore.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Potrebbe esserci un aggiornamento per questo programma.<byte value="xd"/>Vuoi controllare se è disponibile?</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Icona di Velarune</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Clicca qui per visitare %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Clicca qui per saperne di più</translation>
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
        <translation>La tua lettura</translation>
    </message>
    <message>
        <source>&amp;About Your Sun Sign</source>
        <translation>Il tuo &amp;segno zodiacale</translation>
    </message>
    <message>
        <source>About Your Tarot Card</source>
        <translation>La tua carta dei tarocchi</translation>
    </message>
    <message>
        <source>More About Ruling Planet &amp;&amp; Element</source>
        <translation>Pianeta dominante ed elemento</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
</context>
<context>
    <name>frmFarewell</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Icona di Velarune</translation>
    </message>
    <message>
        <source>Opens the home page of %1 in your browser, and clears itself.</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Apre la pagina iniziale di %1 nel tuo browser e poi si deseleziona da sola.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Invita un amico</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Invita &amp;ora</translation>
    </message>
    <message>
        <source>Download Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Scarica da Quellmoor</translation>
    </message>
    <message>
        <source>Click Here To Visit Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Clicca qui per visitare Quellmoor</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L’indirizzo email non può contenere spazi</translation>
    </message>
    <message>
        <source>Your browser was asked to open the home page; the box is clear again.</source>
        <translation>Il tuo browser ha ricevuto la richiesta di aprire la pagina iniziale; la casella è di nuovo deselezionata.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Leggimi i tarocchi dei &amp;colori</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The person&apos;s name, above the box it is typed in</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The list of the days of the month</extracomment>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>The name takes letters A to Z and blanks only</extracomment>
        <translation>Inserisci solo lettere e spazi. Scrivi le lettere accentate senza accento (à come a, è come e, ò come o) e metti uno spazio al posto dell’apostrofo.</translation>
    </message>
    <message>
        <source>Please Enter  Your Name !</source>
        <translation>Inserisci il tuo nome!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>February has no such day that year</extracomment>
        <translation>Inserisci un giorno o un mese valido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The month has 30 days; the English differs from February&apos;s message by a space only</extracomment>
        <translation>Inserisci un giorno o un mese valido!</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>Il programma è già in esecuzione</translation>
    </message>
</context>
</TS>
