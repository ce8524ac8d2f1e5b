<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Birthstone</name>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Platform plugin to open the windows with (xcb, wayland...).</source>
        <translation>Plattform-Plugin, mit dem die Fenster geöffnet werden (xcb, wayland …).</translation>
    </message>
    <message>
        <source>Folder to look for platform plugins in.</source>
        <translation>Ordner, in dem nach Plattform-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Zu verwendendes Qt-Plattformthema.</translation>
    </message>
    <message>
        <source>Qt input plugin to load.</source>
        <translation>Zu ladendes Qt-Eingabe-Plugin.</translation>
    </message>
    <message>
        <source>X display to open instead of $DISPLAY.</source>
        <translation>X-Display, das statt $DISPLAY geöffnet wird.</translation>
    </message>
    <message>
        <source>Instance name the X11 window manager sees.</source>
        <translation>Instanzname, den der X11-Fenstermanager sieht.</translation>
    </message>
    <message>
        <source>X visual to use.</source>
        <translation>Zu verwendendes X-Visual.</translation>
    </message>
    <message>
        <source>Size and place of the first window (WxH+X+Y).</source>
        <translation>Größe und Position des ersten Fensters (BxH+X+Y).</translation>
    </message>
    <message>
        <source>The same, on X11.</source>
        <translation>Dasselbe unter X11.</translation>
    </message>
    <message>
        <source>Caption of the first window.</source>
        <translation>Titel des ersten Fensters.</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Symbol der Fenster.</translation>
    </message>
    <message>
        <source>Widget style (for example Fusion).</source>
        <translation>Widget-Stil (zum Beispiel Fusion).</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Anzuwendendes Qt-Stylesheet.</translation>
    </message>
    <message>
        <source>Session to restore, as the session manager gives it.</source>
        <translation>Wiederherzustellende Sitzung, wie sie die Sitzungsverwaltung angibt.</translation>
    </message>
    <message>
        <source>Qt&apos;s script debugger (no use to this program).</source>
        <translation>Skript-Debugger von Qt (für dieses Programm ohne Nutzen).</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Reports at the end how many widgets were left.</source>
        <translation>Meldet am Ende, wie viele Widgets übrig geblieben sind.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability plugin.</source>
        <translation>Lädt das Testbarkeits-Plugin von Qt.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Fängt Maus und Tastatur nie ein.</translation>
    </message>
    <message>
        <source>Grabs them even under a debugger.</source>
        <translation>Fängt sie auch unter einem Debugger ein.</translation>
    </message>
    <message>
        <source>A color tarot reading for your sun sign: type your name and pick your date of birth.
Qt&apos;s own options (-platform, -style and the like) are taken too; --help-all lists them.</source>
        <translation>Eine Farbtarot-Deutung für dein Sternzeichen: Gib deinen Namen ein und wähle dein Geburtsdatum.
Auch die Qt-eigenen Optionen (-platform, -style usw.) werden angenommen; --help-all listet sie auf.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY and WAYLAND_DISPLAY are not set, and no platform is chosen with -platform or QT_QPA_PLATFORM</source>
        <translation>Kein Display zum Öffnen: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt, und es wurde keine Plattform mit -platform oder QT_QPA_PLATFORM gewählt</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Leo and Sagittarius</source>
        <translation>Löwe und Schütze</translation>
    </message>
    <message>
        <source>Capricorn and Virgo</source>
        <translation>Steinbock und Jungfrau</translation>
    </message>
    <message>
        <source>Aquarius and Libra</source>
        <translation>Wassermann und Waage</translation>
    </message>
    <message>
        <source>Pisces and Scorpio</source>
        <translation>Fische und Skorpion</translation>
    </message>
    <message>
        <source>Aries and Sagittarius</source>
        <translation>Widder und Schütze</translation>
    </message>
    <message>
        <source>Capricorn and Taurus</source>
        <translation>Steinbock und Stier</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Wassermann und Zwillinge</translation>
    </message>
    <message>
        <source>Cancer and Pisces</source>
        <translation>Krebs und Fische</translation>
    </message>
    <message>
        <source>Aries and Leo</source>
        <translation>Widder und Löwe</translation>
    </message>
    <message>
        <source>Taurus and Virgo</source>
        <translation>Stier und Jungfrau</translation>
    </message>
    <message>
        <source>Gemini and Libra</source>
        <translation>Zwillinge und Waage</translation>
    </message>
    <message>
        <source>Cancer and Scorpio</source>
        <translation>Krebs und Skorpion</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
</context>
<context>
    <name>ElementSuit</name>
    <message>
        <source>Tarot Card</source>
        <extracomment>Heads the tarot suit of the reader&apos;s element (Wands, Cups, Swords or Pentacles)</extracomment>
        <translation>Reihe</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations.</source>
        <translation>Wiedergeburt, Verwandlung, Ende, völliger Wandel, Erneuerung, Lebenszyklus, Umwandlungen.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature.</source>
        <translation>Fruchtbarkeit, Kreativität, Geburt, Fülle, Erfolg, Weiblichkeit, Natur.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.</source>
        <translation>Intuition, Mysterium, Träume, Geheimnisse, Spiritualität, stille Weisheit, verborgene Kräfte.</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp; Effect.</source>
        <translation>Gleichgewicht, Gerechtigkeit, Fairness, Streben, Entscheidung, Ausgleich, Ursache und Wirkung.</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities.</source>
        <translation>Wissen, Macht, Handeln, Individualität, Impulsgeber, Geschick, ungeahnte Fähigkeiten.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance.</source>
        <translation>Mut, Stärke, Entschlossenheit, Geduld, Selbstbeherrschung, Mitgefühl, Akzeptanz.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness.</source>
        <translation>Zuversicht, Erleuchtung, Optimismus, Erfüllung, Freude, neue Energie, Größe.</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation.</source>
        <translation>Ausgleich, Sucht, Flexibilität, Geduld, Gleichheit, Verschmelzung, Bewahrung.</translation>
    </message>
    <message>
        <source>Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement.</source>
        <translation>Sieg, Kontrolle, Durchsetzung, Reise, Angriffslust, Disziplin, Bewegung.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality.</source>
        <translation>Eifersucht, Materialismus, Verzweiflung, Fesseln, Sucht, Hoffnungslosigkeit, Sexualität.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.</source>
        <translation>Festes Fundament, Vaterfigur, Autorität, Selbstsicherheit, Disziplin, Kontrolle, Vernunft.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection.</source>
        <translation>Führung, Lehre, Besinnung, Erleuchtung, Zurückgezogenheit, Suche, Innenschau.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual.</source>
        <translation>Obrigkeit, Gesellschaft, Religion, Tradition, Lehre, Glaube, Spiritualität.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality.</source>
        <translation>Einklang, Bindungen, Leidenschaft, Vereinigung, Harmonie, Beziehungen, Sexualität.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition.</source>
        <translation>Traum, Unterbewusstsein, Angst, Fantasie, Illusionen, Mysterium, Intuition.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality.</source>
        <translation>Erfolg, Hoffnung, Optimismus, Gesundheit, Streben, Glaube, Spiritualität.</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation.</source>
        <translation>Erschüttertes Fundament, jäher Wandel, Sturz, Befreiung, Zerstörung, Umbruch, Offenbarung.</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices.</source>
        <translation>Vision, Glück, Wandel, Karma, Schicksal, Gelegenheit, Entscheidungen.</translation>
    </message>
    <message>
        <source>Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration.</source>
        <translation>Entfaltung, Lohn, Ergebnisse, Bewusstsein, Vollkommenheit, Vollendung, Integration.</translation>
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
        <translation>8 und 9</translation>
    </message>
    <message>
        <source>3 and 5</source>
        <translation>3 und 5</translation>
    </message>
    <message>
        <source>6 and 9</source>
        <translation>6 und 9</translation>
    </message>
    <message>
        <source>2 and 4</source>
        <translation>2 und 4</translation>
    </message>
    <message>
        <source>5 and 7</source>
        <translation>5 und 7</translation>
    </message>
    <message>
        <source>8 and 2</source>
        <translation>8 und 2</translation>
    </message>
    <message>
        <source>1 and 7</source>
        <translation>1 und 7</translation>
    </message>
    <message>
        <source>2 and 6</source>
        <translation>2 und 6</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>&amp;Farbtarot-Deutung anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber die Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Geld &amp;online verdienen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
</context>
<context>
    <name>ReadingPage</name>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Passt zu</translation>
    </message>
    <message>
        <source>Birthstone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>Tarot Card</source>
        <translation>Tarotkarte</translation>
    </message>
    <message>
        <source>Color Associated with Tarot Card</source>
        <translation>Farbe der Tarotkarte</translation>
    </message>
    <message>
        <source>KeyWords</source>
        <translation>Stichworte</translation>
    </message>
    <message>
        <source>More About The Tarot Card</source>
        <translation>Mehr über die Tarotkarte</translation>
    </message>
    <message>
        <source>More About The Associated Color</source>
        <translation>Mehr über die zugehörige Farbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Tarot Card</source>
        <translation>Mehr über die Tarotkarte des Herrscherplaneten</translation>
    </message>
    <message>
        <source>More About The Color</source>
        <translation>Mehr über die Farbe</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Color</source>
        <translation>Mehr über die Farbe des Herrscherplaneten</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Your reading for %1</source>
        <extracomment>What a screen reader calls the pages; %1 is the sun sign.</extracomment>
        <translation>Deine Deutung für %1</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte gib deine E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte gib deine Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte gib den Namen deines Freundes ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte gib die E-Mail-Adresse deines Freundes ein.</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte gib zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name deines Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse deines Freundes</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
</context>
<context>
    <name>Suit</name>
    <message>
        <source>Wands</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Kelche</translation>
    </message>
</context>
<context>
    <name>TarotCard</name>
    <message>
        <source>Death</source>
        <translation>Der Tod</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>Die Hohepriesterin</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Die Gerechtigkeit</translation>
    </message>
    <message>
        <source>Magician</source>
        <translation>Der Magier</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Die Kraft</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Die Mäßigkeit</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Der Wagen</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Der Teufel</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>Der Herrscher</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Der Eremit</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Der Hierophant</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Die Liebenden</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Der Stern</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Der Turm</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Das Schicksalsrad</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Die Welt</translation>
    </message>
</context>
<context>
    <name>Traits</name>
    <message>
        <source> You have a flamboyant personality.</source>
        <extracomment>Ends the paragraph of positive traits; keep the space it starts with.</extracomment>
        <translation> Du hast eine glanzvolle Persönlichkeit.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Für diese Software ist vielleicht ein Update verfügbar.<byte value="xd"/>Möchtest du danach suchen?</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Velarune-Symbol</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Hier geht’s zu %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Klick hier für Details</translation>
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
        <translation>Deine Deutung</translation>
    </message>
    <message>
        <source>&amp;About Your Sun Sign</source>
        <translation>&amp;Über dein Sternzeichen</translation>
    </message>
    <message>
        <source>About Your Tarot Card</source>
        <translation>Über deine Tarotkarte</translation>
    </message>
    <message>
        <source>More About Ruling Planet &amp;&amp; Element</source>
        <translation>Mehr über Herrscherplanet &amp;&amp; Element</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>frmFarewell</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Velarune-Symbol</translation>
    </message>
    <message>
        <source>Opens the home page of %1 in your browser, and clears itself.</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Öffnet die Startseite von %1 in deinem Browser; danach verschwindet das Häkchen wieder.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt empfehlen</translation>
    </message>
    <message>
        <source>Download Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Programme von Quellmoor</translation>
    </message>
    <message>
        <source>Click Here To Visit Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Hier geht’s zu Quellmoor</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Your browser was asked to open the home page; the box is clear again.</source>
        <translation>Die Startseite wurde an deinen Browser übergeben; das Häkchen ist wieder entfernt.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>&amp;Farbtarot-Deutung anzeigen</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The person&apos;s name, above the box it is typed in</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geboren am</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The list of the days of the month</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>The name takes letters A to Z and blanks only</extracomment>
        <translation>Bitte gib nur Buchstaben von A bis Z ein. Schreib Ä, Ö, Ü und ß als Ae, Oe, Ue und ss.</translation>
    </message>
    <message>
        <source>Please Enter  Your Name !</source>
        <translation>Bitte gib deinen Namen ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>February has no such day that year</extracomment>
        <translation>Bitte gib einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The month has 30 days; the English differs from February&apos;s message by a space only</extracomment>
        <translation>Bitte gib einen gültigen Tag oder Monat ein!</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
</TS>
