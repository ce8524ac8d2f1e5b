<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Birthstone</name>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agate</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Grenat</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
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
        <translation>Olive</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Platform plugin to open the windows with (xcb, wayland...).</source>
        <translation>Module de plateforme servant à ouvrir les fenêtres (xcb, wayland…).</translation>
    </message>
    <message>
        <source>Folder to look for platform plugins in.</source>
        <translation>Dossier où chercher les modules de plateforme.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Thème de plateforme Qt à utiliser.</translation>
    </message>
    <message>
        <source>Qt input plugin to load.</source>
        <translation>Module de saisie Qt à charger.</translation>
    </message>
    <message>
        <source>X display to open instead of $DISPLAY.</source>
        <translation>Écran X à ouvrir au lieu de $DISPLAY.</translation>
    </message>
    <message>
        <source>Instance name the X11 window manager sees.</source>
        <translation>Nom d’instance que voit le gestionnaire de fenêtres X11.</translation>
    </message>
    <message>
        <source>X visual to use.</source>
        <translation>Visuel X à utiliser.</translation>
    </message>
    <message>
        <source>Size and place of the first window (WxH+X+Y).</source>
        <translation>Taille et position de la première fenêtre (LxH+X+Y).</translation>
    </message>
    <message>
        <source>The same, on X11.</source>
        <translation>Idem, sous X11.</translation>
    </message>
    <message>
        <source>Caption of the first window.</source>
        <translation>Titre de la première fenêtre.</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Icône des fenêtres.</translation>
    </message>
    <message>
        <source>Widget style (for example Fusion).</source>
        <translation>Style des widgets (par exemple Fusion).</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Feuille de style Qt à appliquer.</translation>
    </message>
    <message>
        <source>Session to restore, as the session manager gives it.</source>
        <translation>Session à restaurer, telle que la donne le gestionnaire de sessions.</translation>
    </message>
    <message>
        <source>Qt&apos;s script debugger (no use to this program).</source>
        <translation>Débogueur de scripts de Qt (sans utilité pour ce programme).</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Reports at the end how many widgets were left.</source>
        <translation>Indique à la fin combien de widgets restaient.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability plugin.</source>
        <translation>Charge le module de testabilité de Qt.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Ne capture jamais la souris ni le clavier.</translation>
    </message>
    <message>
        <source>Grabs them even under a debugger.</source>
        <translation>Les capture même sous un débogueur.</translation>
    </message>
    <message>
        <source>A color tarot reading for your sun sign: type your name and pick your date of birth.
Qt&apos;s own options (-platform, -style and the like) are taken too; --help-all lists them.</source>
        <translation>Un tirage du tarot des couleurs pour votre signe solaire&#xa0;: saisissez votre nom et choisissez votre date de naissance.
Les options propres à Qt (-platform, -style, etc.) sont aussi acceptées&#x202f;; --help-all les énumère.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY and WAYLAND_DISPLAY are not set, and no platform is chosen with -platform or QT_QPA_PLATFORM</source>
        <translation>aucun écran à ouvrir&#xa0;: DISPLAY et WAYLAND_DISPLAY ne sont pas définies, et aucune plateforme n’a été choisie avec -platform ou QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Leo and Sagittarius</source>
        <translation>Lion et Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn and Virgo</source>
        <translation>Capricorne et Vierge</translation>
    </message>
    <message>
        <source>Aquarius and Libra</source>
        <translation>Verseau et Balance</translation>
    </message>
    <message>
        <source>Pisces and Scorpio</source>
        <translation>Poissons et Scorpion</translation>
    </message>
    <message>
        <source>Aries and Sagittarius</source>
        <translation>Bélier et Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn and Taurus</source>
        <translation>Capricorne et Taureau</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Verseau et Gémeaux</translation>
    </message>
    <message>
        <source>Cancer and Pisces</source>
        <translation>Cancer et Poissons</translation>
    </message>
    <message>
        <source>Aries and Leo</source>
        <translation>Bélier et Lion</translation>
    </message>
    <message>
        <source>Taurus and Virgo</source>
        <translation>Taureau et Vierge</translation>
    </message>
    <message>
        <source>Gemini and Libra</source>
        <translation>Gémeaux et Balance</translation>
    </message>
    <message>
        <source>Cancer and Scorpio</source>
        <translation>Cancer et Scorpion</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
</context>
<context>
    <name>ElementSuit</name>
    <message>
        <source>Tarot Card</source>
        <extracomment>Heads the tarot suit of the reader&apos;s element (Wands, Cups, Swords or Pentacles)</extracomment>
        <translation>Série du tarot</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations.</source>
        <translation>Renaissance, transformation, fin, changement radical, renouveau, cycle de vie, métamorphoses.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature.</source>
        <translation>Fertilité, créativité, naissance, abondance, réussite, féminité, nature.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.</source>
        <translation>Intuition, mystère, rêves, secrets, spiritualité, sagesse voilée, forces cachées.</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp; Effect.</source>
        <translation>Équilibre, justice, équité, aspirations, décision, juste mesure, cause et effet.</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities.</source>
        <translation>Savoir, pouvoir, action, individualité, moteur du changement, habileté, talents insoupçonnés.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance.</source>
        <translation>Courage, force, détermination, patience, maîtrise de soi, compassion, acceptation.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness.</source>
        <translation>Confiance, illumination, optimisme, réalisation, gaieté, regain d’énergie, grandeur.</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation.</source>
        <translation>Équilibre, dépendance, souplesse, patience, égalité, mélange, préservation.</translation>
    </message>
    <message>
        <source>Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement.</source>
        <translation>Victoire, maîtrise, affirmation de soi, voyage, combativité, discipline, mouvement.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality.</source>
        <translation>Jalousie, matérialisme, désespoir, servitude, dépendance, désespérance, sexualité.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.</source>
        <translation>Bases solides, figure paternelle, autorité, assurance, discipline, contrôle, raison.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection.</source>
        <translation>Conseil, enseignement, contemplation, illumination, retraite, quête, introspection.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual.</source>
        <translation>Institutions, société, religion, tradition, enseignement, croyances, spiritualité.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality.</source>
        <translation>Accord, liens, passion, unions, harmonie, relations, sexualité.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition.</source>
        <translation>Rêve, inconscient, peur, imagination, illusions, mystère, intuition.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality.</source>
        <translation>Réussite, espoir, optimisme, santé, aspirations, foi, spiritualité.</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation.</source>
        <translation>Fondations ébranlées, changements soudains, chute, libération, destruction, bouleversement, révélation.</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices.</source>
        <translation>Vision, chance, changement, karma, destin, occasion, choix.</translation>
    </message>
    <message>
        <source>Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration.</source>
        <translation>Expansion, récompense, aboutissements, conscience, perfection, accomplissement, intégration.</translation>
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
        <translation>8 et 9</translation>
    </message>
    <message>
        <source>3 and 5</source>
        <translation>3 et 5</translation>
    </message>
    <message>
        <source>6 and 9</source>
        <translation>6 et 9</translation>
    </message>
    <message>
        <source>2 and 4</source>
        <translation>2 et 4</translation>
    </message>
    <message>
        <source>5 and 7</source>
        <translation>5 et 7</translation>
    </message>
    <message>
        <source>8 and 2</source>
        <translation>8 et 2</translation>
    </message>
    <message>
        <source>1 and 7</source>
        <translation>1 et 7</translation>
    </message>
    <message>
        <source>2 and 6</source>
        <translation>2 et 6</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Tirer mon tarot des &amp;couleurs</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Gagner de l’argent en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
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
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
</context>
<context>
    <name>ReadingPage</name>
    <message>
        <source>Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Chiffre de chance</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Jour de chance</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Birthstone</source>
        <translation>Pierre de naissance</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Qualités</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Défauts</translation>
    </message>
    <message>
        <source>Tarot Card</source>
        <translation>Carte de tarot</translation>
    </message>
    <message>
        <source>Color Associated with Tarot Card</source>
        <translation>Couleur associée à la carte</translation>
    </message>
    <message>
        <source>KeyWords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>More About The Tarot Card</source>
        <translation>En savoir plus sur la carte</translation>
    </message>
    <message>
        <source>More About The Associated Color</source>
        <translation>En savoir plus sur la couleur associée</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Tarot Card</source>
        <translation>En savoir plus sur la carte de la planète maîtresse</translation>
    </message>
    <message>
        <source>More About The Color</source>
        <translation>En savoir plus sur la couleur</translation>
    </message>
    <message>
        <source>More About The Ruling Planet&apos;s Color</source>
        <translation>En savoir plus sur la couleur de la planète maîtresse</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Your reading for %1</source>
        <extracomment>What a screen reader calls the pages; %1 is the sun sign.</extracomment>
        <translation>Votre tirage pour le signe %1</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre courriel</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir le courriel de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses différentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse de courriel valide</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre courriel</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Courriel de votre ami</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
</context>
<context>
    <name>Suit</name>
    <message>
        <source>Wands</source>
        <translation>Bâtons</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Pentacles</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Épées</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Coupes</translation>
    </message>
</context>
<context>
    <name>TarotCard</name>
    <message>
        <source>Death</source>
        <translation>La Mort</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>L’Impératrice</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>La Grande Prêtresse</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justice</translation>
    </message>
    <message>
        <source>Magician</source>
        <translation>Le Magicien</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Force</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Tempérance</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Le Chariot</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Le Diable</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>L’Empereur</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>L’Ermite</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Le Hiérophante</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Les Amoureux</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>L’Étoile</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>La Tour</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Roue de Fortune</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Le Monde</translation>
    </message>
</context>
<context>
    <name>Traits</name>
    <message>
        <source> You have a flamboyant personality.</source>
        <extracomment>Ends the paragraph of positive traits; keep the space it starts with.</extracomment>
        <translation> Vous avez une personnalité flamboyante.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous la rechercher&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Icône de Velarune</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Cliquez ici pour en savoir plus</translation>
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
        <translation>Votre tirage</translation>
    </message>
    <message>
        <source>&amp;About Your Sun Sign</source>
        <translation>Votre &amp;signe solaire</translation>
    </message>
    <message>
        <source>About Your Tarot Card</source>
        <translation>Votre carte de tarot</translation>
    </message>
    <message>
        <source>More About Ruling Planet &amp;&amp; Element</source>
        <translation>Planète maîtresse et élément</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>frmFarewell</name>
    <message>
        <source>Velarune icon</source>
        <extracomment>Velarune is the program&apos;s name: it stays as it is</extracomment>
        <translation>Icône de Velarune</translation>
    </message>
    <message>
        <source>Opens the home page of %1 in your browser, and clears itself.</source>
        <extracomment>%1 is the maker&apos;s web site</extracomment>
        <translation>Ouvre la page d’accueil de %1 dans votre navigateur, puis se décoche.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recommander &amp;maintenant</translation>
    </message>
    <message>
        <source>Download Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Téléchargements Quellmoor</translation>
    </message>
    <message>
        <source>Click Here To Visit Quellmoor</source>
        <extracomment>Quellmoor is the maker&apos;s name: it stays as it is</extracomment>
        <translation>Cliquez ici pour découvrir Quellmoor</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse de courriel ne peut pas contenir d’espace</translation>
    </message>
    <message>
        <source>Your browser was asked to open the home page; the box is clear again.</source>
        <translation>Votre navigateur a été invité à ouvrir la page d’accueil&#x202f;; la case est de nouveau décochée.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Get My &amp;Color Tarot Reading</source>
        <translation>Tirer mon tarot des &amp;couleurs</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The person&apos;s name, above the box it is typed in</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The list of the days of the month</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>The name takes letters A to Z and blanks only</extracomment>
        <translation>Veuillez ne saisir que des lettres. Pour un nom accentué, écrivez les lettres sans accent ni cédille&#xa0;: é comme e, ç comme c.</translation>
    </message>
    <message>
        <source>Please Enter  Your Name !</source>
        <translation>Veuillez saisir votre nom&#x202f;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>February has no such day that year</extracomment>
        <translation>Veuillez choisir un jour ou un mois valide&#x202f;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The month has 30 days; the English differs from February&apos;s message by a space only</extracomment>
        <translation>Veuillez choisir un jour ou un mois valide&#x202f;!</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>L’application est déjà en cours d’exécution</translation>
    </message>
</context>
</TS>
