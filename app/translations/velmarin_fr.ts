<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>AbsencesParticipants</name>
        <message>
            <source>Seminar dates</source>
            <translation>Dates du séminaire</translation>
        </message>
        <message>
            <source>Date No.</source>
            <translation>N° de date</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Absences on that date</source>
            <translation>Absences à cette date</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Participants' absences</source>
            <translation>Absences des participants</translation>
        </message>
    </context>
    <context>
        <name>AdministrationModule</name>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
    </context>
    <context>
        <name>AttestationPage</name>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Print the whole class</source>
            <translation>Imprimer toute la classe</translation>
        </message>
        <message>
            <source>Fields (double-click to insert)</source>
            <translation>Champs (double-clic pour insérer)</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>The class list has no participant.</source>
            <translation>La liste de classe ne compte aucun participant.</translation>
        </message>
        <message>
            <source>The printer cannot print.</source>
            <translation>L'imprimante ne peut pas imprimer.</translation>
        </message>
        <message>
            <source>E-mail the whole class (PDF)</source>
            <translation>Envoyer à toute la classe (PDF)</translation>
        </message>
        <message numerus="yes">
            <source>Send each of the %n participants their certificate as a PDF file by e-mail (to the company's contact when the participant has no address)?</source>
            <translation>
                <numerusform>Envoyer par courriel à %n participant son attestation en fichier PDF (au contact de l'entreprise si le participant n'a pas d'adresse) ?</numerusform>
                <numerusform>Envoyer par courriel à chacun des %n participants son attestation en fichier PDF (au contact de l'entreprise si le participant n'a pas d'adresse) ?</numerusform>
            </translation>
        </message>
        <message>
            <source>Certificate</source>
            <translation>Attestation</translation>
        </message>
    </context>
    <context>
        <name>BusyRunner</name>
        <message>
            <source>Loading…</source>
            <translation>Chargement…</translation>
        </message>
    </context>
    <context>
        <name>Calendrier</name>
        <message>
            <source>Instructor: %1</source>
            <translation>Formateur : %1</translation>
        </message>
        <message>
            <source>Room: %1</source>
            <translation>Salle : %1</translation>
        </message>
        <message>
            <source>Seminar no. %1</source>
            <translation>Séminaire n° %1</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>Fichiers iCalendar (*.ics)</translation>
        </message>
        <message>
            <source>Export to calendar</source>
            <translation>Exporter vers un calendrier</translation>
        </message>
        <message>
            <source>The calendar could not be saved to %1.
%2</source>
            <translation>Le calendrier n'a pas pu être enregistré dans %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CataloguePage</name>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Course code</source>
            <translation>Code du cours</translation>
        </message>
        <message>
            <source>Course name</source>
            <translation>Nom du cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Coût par jour</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Hourly cost</source>
            <translation>Coût horaire</translation>
        </message>
        <message>
            <source>Course catalogue</source>
            <translation>Catalogue des cours</translation>
        </message>
    </context>
    <context>
        <name>ChampsFusion</name>
        <message>
            <source>Participant's full name</source>
            <translation>Nom complet du participant</translation>
        </message>
        <message>
            <source>Participant's first name</source>
            <translation>Prénom du participant</translation>
        </message>
        <message>
            <source>Participant's last name</source>
            <translation>Nom du participant</translation>
        </message>
        <message>
            <source>Participant's occupation</source>
            <translation>Profession du participant</translation>
        </message>
        <message>
            <source>Participant's e-mail</source>
            <translation>Courriel du participant</translation>
        </message>
        <message>
            <source>Participant's telephone</source>
            <translation>Téléphone du participant</translation>
        </message>
        <message>
            <source>Hours attended</source>
            <translation>Heures de présence</translation>
        </message>
        <message>
            <source>Participant's material</source>
            <translation>Matériel du participant</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Company address</source>
            <translation>Adresse de l'entreprise</translation>
        </message>
        <message>
            <source>Company city</source>
            <translation>Ville de l'entreprise</translation>
        </message>
        <message>
            <source>Company postal code</source>
            <translation>Code postal de l'entreprise</translation>
        </message>
        <message>
            <source>Training manager</source>
            <translation>Responsable de la formation</translation>
        </message>
        <message>
            <source>Training manager's telephone</source>
            <translation>Téléphone du responsable de la formation</translation>
        </message>
        <message>
            <source>Company e-mail</source>
            <translation>Courriel de l'entreprise</translation>
        </message>
        <message>
            <source>Billing address</source>
            <translation>Adresse de facturation</translation>
        </message>
        <message>
            <source>Billing city</source>
            <translation>Ville de facturation</translation>
        </message>
        <message>
            <source>Billing postal code</source>
            <translation>Code postal de facturation</translation>
        </message>
        <message>
            <source>Amount paid</source>
            <translation>Montant payé</translation>
        </message>
        <message>
            <source>Balance due</source>
            <translation>Solde à payer</translation>
        </message>
        <message>
            <source>Payment method</source>
            <translation>Mode de paiement</translation>
        </message>
        <message>
            <source>Seminar number</source>
            <translation>Numéro du séminaire</translation>
        </message>
        <message>
            <source>Course code</source>
            <translation>Code du cours</translation>
        </message>
        <message>
            <source>Course name</source>
            <translation>Nom du cours</translation>
        </message>
        <message>
            <source>Course title</source>
            <translation>Titre du cours</translation>
        </message>
        <message>
            <source>Course level</source>
            <translation>Niveau du cours</translation>
        </message>
        <message>
            <source>Start date</source>
            <translation>Date de début</translation>
        </message>
        <message>
            <source>End date</source>
            <translation>Date de fin</translation>
        </message>
        <message>
            <source>Duration in hours</source>
            <translation>Durée en heures</translation>
        </message>
        <message>
            <source>Duration in days</source>
            <translation>Durée en jours</translation>
        </message>
        <message>
            <source>Hours per day</source>
            <translation>Heures par jour</translation>
        </message>
        <message>
            <source>Session type</source>
            <translation>Type de session</translation>
        </message>
        <message>
            <source>Course language</source>
            <translation>Langue du cours</translation>
        </message>
        <message>
            <source>Training adviser</source>
            <translation>Conseiller en formation</translation>
        </message>
        <message>
            <source>Course material</source>
            <translation>Matériel du cours</translation>
        </message>
        <message>
            <source>Hourly rate</source>
            <translation>Coût horaire</translation>
        </message>
        <message>
            <source>Daily rate</source>
            <translation>Coût par jour</translation>
        </message>
    </context>
    <context>
        <name>ChiffreAffaires</name>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>By company</source>
            <translation>Par entreprise</translation>
        </message>
        <message>
            <source>By course</source>
            <translation>Par cours</translation>
        </message>
        <message>
            <source>By seminar</source>
            <translation>Par séminaire</translation>
        </message>
        <message>
            <source>By session type</source>
            <translation>Par type de session</translation>
        </message>
        <message>
            <source>By month</source>
            <translation>Par mois</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Amount paid</source>
            <translation>Montant payé</translation>
        </message>
        <message>
            <source>Session type</source>
            <translation>Type de session</translation>
        </message>
        <message>
            <source>Turnover</source>
            <translation>Chiffre d'affaires</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Turnover by company</source>
            <translation>Chiffre d'affaires par entreprise</translation>
        </message>
        <message>
            <source>Turnover by course</source>
            <translation>Chiffre d'affaires par cours</translation>
        </message>
        <message>
            <source>Turnover by seminar</source>
            <translation>Chiffre d'affaires par séminaire</translation>
        </message>
        <message>
            <source>Turnover by session type</source>
            <translation>Chiffre d'affaires par type de session</translation>
        </message>
        <message>
            <source>Turnover by month</source>
            <translation>Chiffre d'affaires par mois</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Runs the training centre's program. With one of --export, --report, --calendar, --new-database, --help or --version it does that without a window and ends: status 0 when done, 1 when it failed, 2 when the command was not understood.</source>
            <translation>Lance le programme du centre de formation. Avec --export, --report, --calendar, --new-database, --help ou --version, il le fait sans fenêtre et se termine : état 0 une fois fait, 1 en cas d'échec, 2 quand la commande n'a pas été comprise.</translation>
        </message>
        <message>
            <source>Shows this usage and ends.</source>
            <translation>Affiche ce mode d'emploi et se termine.</translation>
        </message>
        <message>
            <source>Shows the program's version and ends.</source>
            <translation>Affiche la version du programme et se termine.</translation>
        </message>
        <message>
            <source>Works on this database: a file, or server:path.</source>
            <translation>Travaille sur cette base de données : un fichier, ou serveur:chemin.</translation>
        </message>
        <message>
            <source>PATH</source>
            <translation>CHEMIN</translation>
        </message>
        <message>
            <source>Texts in English (en) or French (fr).</source>
            <translation>Textes en anglais (en) ou en français (fr).</translation>
        </message>
        <message>
            <source>Saves a list, as its page shows it, to --output. The lists are named below.</source>
            <translation>Enregistre une liste, telle que sa page la montre, dans --output. Les listes sont nommées plus bas.</translation>
        </message>
        <message>
            <source>LIST</source>
            <translation>LISTE</translation>
        </message>
        <message>
            <source>Prints a report to the PDF file --output: attendance-sheet, class-list, training-sheet, technician-sheet, confirmation, schedule or outline.</source>
            <translation>Imprime un rapport dans le fichier PDF --output : attendance-sheet, class-list, training-sheet, technician-sheet, confirmation, schedule ou outline.</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NOM</translation>
        </message>
        <message>
            <source>Saves to the iCalendar file --output the days of a seminar (seminar N), an instructor's schedule (instructor CODE) or a room's occupation (room NAME).</source>
            <translation>Enregistre dans le fichier iCalendar --output les journées d'un séminaire (seminar N), l'horaire d'un formateur (instructor CODE) ou l'occupation d'une salle (room NOM).</translation>
        </message>
        <message>
            <source>First day of the period (2026-03-02).</source>
            <translation>Premier jour de la période (2026-03-02).</translation>
        </message>
        <message>
            <source>DATE</source>
            <translation>DATE</translation>
        </message>
        <message>
            <source>Last day of the period (2026-03-31).</source>
            <translation>Dernier jour de la période (2026-03-31).</translation>
        </message>
        <message>
            <source>The seminar of that number only.</source>
            <translation>Seulement le séminaire de ce numéro.</translation>
        </message>
        <message>
            <source>The seminars of that course code only.</source>
            <translation>Seulement les séminaires de ce code de cours.</translation>
        </message>
        <message>
            <source>CODE</source>
            <translation>CODE</translation>
        </message>
        <message>
            <source>The file's format; by default the one its name ends with.</source>
            <translation>Le format du fichier ; par défaut celui que donne la fin de son nom.</translation>
        </message>
        <message>
            <source>The file written.</source>
            <translation>Le fichier écrit.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>FICHIER</translation>
        </message>
        <message>
            <source>Opens the window on PAGE with its lists shown, saves it to the PNG file given after it, and ends.</source>
            <translation>Ouvre la fenêtre sur PAGE avec ses listes affichées, l'enregistre dans le fichier PNG donné ensuite et se termine.</translation>
        </message>
        <message>
            <source>PAGE</source>
            <translation>PAGE</translation>
        </message>
        <message>
            <source>The window's size for --screenshot.</source>
            <translation>La taille de la fenêtre pour --screenshot.</translation>
        </message>
        <message>
            <source>Makes the demo centre or an empty database where the program looks for it, and ends.</source>
            <translation>Crée le centre de démonstration ou une base vide là où le programme la cherche, et se termine.</translation>
        </message>
        <message>
            <source>The PNG file of --screenshot; the seminar, instructor or room of --calendar.</source>
            <translation>Le fichier PNG de --screenshot ; le séminaire, le formateur ou la salle de --calendar.</translation>
        </message>
        <message>
            <source>%1 cannot be asked together: give one of them.</source>
            <translation>%1 ne peuvent pas être demandés ensemble : donnez-en un seul.</translation>
        </message>
        <message>
            <source>--database goes with a command (--export, --report, --calendar, --import).</source>
            <translation>--database va avec une commande (--export, --report, --calendar, --import).</translation>
        </message>
        <message>
            <source>Unknown language %1: en or fr.</source>
            <translation>Langue inconnue %1 : en ou fr.</translation>
        </message>
        <message>
            <source>%1 goes with a command (--export, --report, --calendar, --import).</source>
            <translation>%1 va avec une commande (--export, --report, --calendar, --import).</translation>
        </message>
        <message>
            <source>%1 does not go with %2.</source>
            <translation>%1 ne va pas avec %2.</translation>
        </message>
        <message>
            <source>Unexpected argument: %1.</source>
            <translation>Argument inattendu : %1.</translation>
        </message>
        <message>
            <source>--screenshot PAGE needs the PNG file to write.</source>
            <translation>--screenshot PAGE demande le fichier PNG à écrire.</translation>
        </message>
        <message>
            <source>--size wants WIDTHxHEIGHT, each of 200 or more.</source>
            <translation>--size demande LARGEURxHAUTEUR, chacune d'au moins 200.</translation>
        </message>
        <message>
            <source>--new-database wants demo or empty.</source>
            <translation>--new-database demande demo ou empty.</translation>
        </message>
        <message>
            <source>%1 needs a name.</source>
            <translation>%1 demande un nom.</translation>
        </message>
        <message>
            <source>%1 needs --output FILE.</source>
            <translation>%1 demande --output FICHIER.</translation>
        </message>
        <message>
            <source>%1 %2 is not a date: write it as 2026-03-02.</source>
            <translation>%1 %2 n'est pas une date : écrivez-la comme 2026-03-02.</translation>
        </message>
        <message>
            <source>The period ends (--to) before it starts (--from).</source>
            <translation>La période finit (--to) avant de commencer (--from).</translation>
        </message>
        <message>
            <source>--seminar wants a seminar's number, not %1.</source>
            <translation>--seminar demande le numéro d'un séminaire, pas %1.</translation>
        </message>
        <message>
            <source>Unknown format %1: pdf, xlsx, xls or csv.</source>
            <translation>Format inconnu %1 : pdf, xlsx, xls ou csv.</translation>
        </message>
        <message>
            <source>A report is printed to a PDF file: --output FILE.pdf.</source>
            <translation>Un rapport s'imprime dans un fichier PDF : --output FICHIER.pdf.</translation>
        </message>
        <message>
            <source>Give either --seminar or --from and --to, not both.</source>
            <translation>Donnez --seminar, ou --from et --to, pas les deux.</translation>
        </message>
        <message>
            <source>Unknown calendar %1: seminar, instructor or room.</source>
            <translation>Calendrier inconnu %1 : seminar, instructor ou room.</translation>
        </message>
        <message>
            <source>--calendar %1 needs the seminar's number, the instructor's code or the room's name after it.</source>
            <translation>--calendar %1 demande ensuite le numéro du séminaire, le code du formateur ou le nom de la salle.</translation>
        </message>
        <message>
            <source>There is no list named %1: --help names them.</source>
            <translation>Aucune liste ne s'appelle %1 : --help les nomme.</translation>
        </message>
        <message>
            <source>The list %1 is not narrowed to a period: leave out --from and --to.</source>
            <translation>La liste %1 ne se limite pas à une période : retirez --from et --to.</translation>
        </message>
        <message>
            <source>The list was not saved.</source>
            <translation>La liste n'a pas été enregistrée.</translation>
        </message>
        <message>
            <source>The room allocation list is not installed.</source>
            <translation>La liste d'occupation des salles n'est pas installée.</translation>
        </message>
        <message>
            <source>There is no report named %1: --help names them.</source>
            <translation>Aucun rapport ne s'appelle %1 : --help les nomme.</translation>
        </message>
        <message>
            <source>The outline is chosen by --course alone.</source>
            <translation>Le plan de cours se choisit par --course seulement.</translation>
        </message>
        <message>
            <source>The report %1 needs --seminar N or --from DATE.</source>
            <translation>Le rapport %1 demande --seminar N ou --from DATE.</translation>
        </message>
        <message>
            <source>The class list takes no --course.</source>
            <translation>La liste de classe ne prend pas --course.</translation>
        </message>
        <message>
            <source>There is no seminar numbered %1.</source>
            <translation>Il n'y a pas de séminaire numéro %1.</translation>
        </message>
        <message>
            <source>Seminar %1</source>
            <translation>Séminaire %1</translation>
        </message>
        <message>
            <source>No seminar day in this calendar.</source>
            <translation>Aucune journée de séminaire dans ce calendrier.</translation>
        </message>
        <message>
            <source>Lists (--export LIST; [period]: with --from and --to):</source>
            <translation>Listes (--export LISTE ; [période] : avec --from et --to) :</translation>
        </message>
        <message>
            <source>[period]</source>
            <translation>[période]</translation>
        </message>
        <message>
            <source>Reports (--report NAME --output FILE.pdf):</source>
            <translation>Rapports (--report NOM --output FICHIER.pdf) :</translation>
        </message>
        <message>
            <source>attendance sheets: --seminar N, or --from DATE [--to DATE]</source>
            <translation>feuilles de présence : --seminar N, ou --from DATE [--to DATE]</translation>
        </message>
        <message>
            <source>class list of the room allocation: --seminar N, or --from DATE [--to DATE]</source>
            <translation>liste de classe de l'occupation des salles : --seminar N, ou --from DATE [--to DATE]</translation>
        </message>
        <message>
            <source>training sheets: --seminar N, or --from DATE [--to DATE] [--course CODE]</source>
            <translation>feuilles de formation : --seminar N, ou --from DATE [--to DATE] [--course CODE]</translation>
        </message>
        <message>
            <source>technician's sheets: --seminar N, or --from DATE [--to DATE]</source>
            <translation>feuilles du technicien : --seminar N, ou --from DATE [--to DATE]</translation>
        </message>
        <message>
            <source>course confirmations: --seminar N, or --from DATE [--to DATE]</source>
            <translation>confirmations de cours : --seminar N, ou --from DATE [--to DATE]</translation>
        </message>
        <message>
            <source>training schedule: --seminar N, or --from DATE [--to DATE] [--course CODE]</source>
            <translation>horaire de formation : --seminar N, ou --from DATE [--to DATE] [--course CODE]</translation>
        </message>
        <message>
            <source>course outline: [--course CODE]</source>
            <translation>plan de cours : [--course CODE]</translation>
        </message>
        <message>
            <source>velmarin --help shows the usage.</source>
            <translation>velmarin --help affiche le mode d'emploi.</translation>
        </message>
        <message>
            <source>Imports the participants of a spreadsheet (.xlsx, .ods or .csv) into the registration of --company for --seminar, and says on standard output what became of each line.</source>
            <translation>Importe les participants d'un classeur (.xlsx, .ods ou .csv) dans l'inscription de --company au --seminar, et dit sur la sortie standard ce qu'il est advenu de chaque ligne.</translation>
        </message>
        <message>
            <source>The company whose registration --import fills.</source>
            <translation>L'entreprise dont --import remplit l'inscription.</translation>
        </message>
        <message>
            <source>The sheet --import reads; by default the first.</source>
            <translation>La feuille que lit --import ; par défaut la première.</translation>
        </message>
        <message>
            <source>With --import: says what the import would do and writes nothing.</source>
            <translation>Avec --import : dit ce que ferait l'importation et n'écrit rien.</translation>
        </message>
        <message>
            <source>--import needs --seminar N, the seminar of the registration.</source>
            <translation>--import demande --seminar N, le séminaire de l'inscription.</translation>
        </message>
        <message>
            <source>--import needs --company NAME, the company registered.</source>
            <translation>--import demande --company NOM, l'entreprise inscrite.</translation>
        </message>
        <message>
            <source>There is no sheet %1 in the file: %2.</source>
            <translation>Il n'y a pas de feuille %1 dans le fichier : %2.</translation>
        </message>
        <message>
            <source>%1 has no registration for seminar %2.</source>
            <translation>%1 n'a aucune inscription au séminaire %2.</translation>
        </message>
        <message>
            <source>Trial import (nothing written) of %1, sheet %2, into %3's registration for %4.</source>
            <translation>Essai d'importation (rien d'écrit) de %1, feuille %2, dans l'inscription de %3 au %4.</translation>
        </message>
        <message>
            <source>Import of %1, sheet %2, into %3's registration for %4.</source>
            <translation>Importation de %1, feuille %2, dans l'inscription de %3 au %4.</translation>
        </message>
        <message>
            <source>  Column "%1": %2</source>
            <translation>  Colonne « %1 » : %2</translation>
        </message>
        <message>
            <source>Nothing was imported: lines refused: %1.</source>
            <translation>Rien n'a été importé : lignes refusées : %1.</translation>
        </message>
        <message>
            <source>%1 participants added, %2 already registered kept, %3 lines skipped.</source>
            <translation>%1 participants ajoutés, %2 déjà inscrits conservés, %3 lignes ignorées.</translation>
        </message>
        <message>
            <source>Nothing was imported: the database refused a line.</source>
            <translation>Rien n'a été importé : la base de données a refusé une ligne.</translation>
        </message>
        <message>
            <source>The list %1 takes no period: leave out --from, --to.</source>
            <translation>La liste %1 ne prend pas de période : retirez --from, --to.</translation>
        </message>
        <message>
            <source>The report %1 needs --seminar N, else --from DATE.</source>
            <translation>Le rapport %1 demande --seminar N, sinon --from DATE.</translation>
        </message>
    </context>
    <context>
        <name>CommandesPage</name>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print order form</source>
            <translation>Imprimer le bon de commande</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>By</source>
            <translation>Par</translation>
        </message>
        <message>
            <source>Wished for</source>
            <translation>Souhaitée le</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Fournisseur</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarques</translation>
        </message>
        <message>
            <source>Order lines</source>
            <translation>Lignes de la commande</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Commande</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Price</source>
            <translation>Prix</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Quantité</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>Order form</source>
            <translation>Bon de commande</translation>
        </message>
        <message>
            <source>Order form No. %1</source>
            <translation>Bon de commande n° %1</translation>
        </message>
        <message>
            <source>wished for %1</source>
            <translation>souhaitée le %1</translation>
        </message>
    </context>
    <context>
        <name>ConfirmationCours</name>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>Envoyer par courriel</translation>
        </message>
        <message>
            <source>Course confirmation</source>
            <translation>Confirmation de cours</translation>
        </message>
        <message>
            <source>Seminar %1</source>
            <translation>Séminaire %1</translation>
        </message>
    </context>
    <context>
        <name>ContactsPage</name>
        <message>
            <source>All calls</source>
            <translation>Tous les appels</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Appel</translation>
        </message>
        <message>
            <source>Calls</source>
            <translation>Appels</translation>
        </message>
        <message>
            <source>Calls of %1</source>
            <translation>Appels de %1</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ville</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Contacts</translation>
        </message>
        <message>
            <source>Contacts list</source>
            <translation>Liste des contacts</translation>
        </message>
        <message>
            <source>Correspondence</source>
            <translation>Correspondance</translation>
        </message>
        <message>
            <source>Country</source>
            <translation>Pays</translation>
        </message>
        <message>
            <source>Customer</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Effectué</translation>
        </message>
        <message>
            <source>Done by</source>
            <translation>Effectué par</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Télécopieur</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Prénom</translation>
        </message>
        <message>
            <source>Follow-up</source>
            <translation>Suivi</translation>
        </message>
        <message>
            <source>Follow-ups</source>
            <translation>Suivis</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Nom complet</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Mobile</source>
            <translation>Cellulaire</translation>
        </message>
        <message>
            <source>Next action</source>
            <translation>Prochaine action</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Passed on to</source>
            <translation>Faire suivre à</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Profession</translation>
        </message>
        <message>
            <source>Postal code</source>
            <translation>Code postal</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Motif</translation>
        </message>
        <message>
            <source>Referred by</source>
            <translation>Référé par</translation>
        </message>
        <message>
            <source>Search by</source>
            <translation>Rechercher par</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Rue</translation>
        </message>
        <message>
            <source>Street number</source>
            <translation>Numéro civique</translation>
        </message>
        <message>
            <source>Suite</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <source>Taken by</source>
            <translation>Reçu par</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Next action on</source>
            <translation>Prochaine action le</translation>
        </message>
    </context>
    <context>
        <name>CorrespondanceContact</name>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Course plan</source>
            <translation>Plan de cours</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>Envoyer par courriel</translation>
        </message>
    </context>
    <context>
        <name>CorrespondanceModule</name>
        <message>
            <source>Templates</source>
            <translation>Modèles</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
    </context>
    <context>
        <name>CorrespondancePersonnel</name>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Employee</source>
            <translation>Employé</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Objet</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>Envoyer par courriel</translation>
        </message>
    </context>
    <context>
        <name>Dataset</name>
        <message>
            <source>This record was changed by another user</source>
            <translation>Cet enregistrement a été modifié par un autre utilisateur</translation>
        </message>
        <message>
            <source>This record was deleted by another user</source>
            <translation>Cet enregistrement a été supprimé par un autre utilisateur</translation>
        </message>
        <message>
            <source>This row belongs to a record that is not saved: save or choose that record first</source>
            <translation>Cette ligne appartient à un enregistrement qui n’est pas enregistré : enregistrez ou choisissez d’abord cet enregistrement</translation>
        </message>
        <message>
            <source>Record: %1, %2 = %3</source>
            <translation>Enregistrement : %1, %2 = %3</translation>
        </message>
        <message>
            <source>The connection to the database was lost. What you were editing is kept: try again once the server answers.</source>
            <translation>La connexion à la base de données a été perdue. Ce que vous modifiiez est conservé : réessayez dès que le serveur répond.</translation>
        </message>
        <message>
            <source>The database is read-only: nothing can be saved in it. What you were editing is kept.</source>
            <translation>La base de données est en lecture seule : rien ne peut y être enregistré. Ce que vous modifiiez est conservé.</translation>
        </message>
    </context>
    <context>
        <name>DateEdit</name>
        <message>
            <source>d mmm yyyy</source>
            <translation>j mmm aaaa</translation>
        </message>
    </context>
    <context>
        <name>Dependances</name>
        <message>
            <source>1 call</source>
            <translation>1 appel</translation>
        </message>
        <message>
            <source>%1 calls</source>
            <translation>%1 appels</translation>
        </message>
        <message>
            <source>calls</source>
            <translation>appels</translation>
        </message>
        <message>
            <source>the contact</source>
            <translation>le contact</translation>
        </message>
        <message>
            <source>1 follow-up</source>
            <translation>1 suivi</translation>
        </message>
        <message>
            <source>%1 follow-ups</source>
            <translation>%1 suivis</translation>
        </message>
        <message>
            <source>follow-ups</source>
            <translation>suivis</translation>
        </message>
        <message>
            <source>the call</source>
            <translation>l'appel</translation>
        </message>
        <message>
            <source>1 intervention</source>
            <translation>1 intervention</translation>
        </message>
        <message>
            <source>%1 interventions</source>
            <translation>%1 interventions</translation>
        </message>
        <message>
            <source>interventions</source>
            <translation>interventions</translation>
        </message>
        <message>
            <source>the support request</source>
            <translation>la demande de support</translation>
        </message>
        <message>
            <source>1 order line</source>
            <translation>1 ligne de commande</translation>
        </message>
        <message>
            <source>%1 order lines</source>
            <translation>%1 lignes de commande</translation>
        </message>
        <message>
            <source>order lines</source>
            <translation>lignes de commande</translation>
        </message>
        <message>
            <source>the order</source>
            <translation>la commande</translation>
        </message>
        <message>
            <source>1 course assignment</source>
            <translation>1 cours associé</translation>
        </message>
        <message>
            <source>%1 course assignments</source>
            <translation>%1 cours associés</translation>
        </message>
        <message>
            <source>course assignments</source>
            <translation>cours associés</translation>
        </message>
        <message>
            <source>the material item</source>
            <translation>le matériel pédagogique</translation>
        </message>
        <message>
            <source>1 competency</source>
            <translation>1 compétence</translation>
        </message>
        <message>
            <source>%1 competencies</source>
            <translation>%1 compétences</translation>
        </message>
        <message>
            <source>competencies</source>
            <translation>compétences</translation>
        </message>
        <message>
            <source>the employee</source>
            <translation>l'employé</translation>
        </message>
        <message>
            <source>1 letter</source>
            <translation>1 lettre</translation>
        </message>
        <message>
            <source>%1 letters</source>
            <translation>%1 lettres</translation>
        </message>
        <message>
            <source>letters</source>
            <translation>lettres</translation>
        </message>
        <message>
            <source>1 user account</source>
            <translation>1 compte utilisateur</translation>
        </message>
        <message>
            <source>%1 user accounts</source>
            <translation>%1 comptes utilisateur</translation>
        </message>
        <message>
            <source>user accounts</source>
            <translation>comptes utilisateur</translation>
        </message>
        <message>
            <source>1 absence</source>
            <translation>1 absence</translation>
        </message>
        <message>
            <source>%1 absences</source>
            <translation>%1 absences</translation>
        </message>
        <message>
            <source>absences</source>
            <translation>absences</translation>
        </message>
        <message>
            <source>1 time sheet</source>
            <translation>1 feuille de temps</translation>
        </message>
        <message>
            <source>%1 time sheets</source>
            <translation>%1 feuilles de temps</translation>
        </message>
        <message>
            <source>time sheets</source>
            <translation>feuilles de temps</translation>
        </message>
        <message>
            <source>1 course title</source>
            <translation>1 titre de cours</translation>
        </message>
        <message>
            <source>%1 course titles</source>
            <translation>%1 titres de cours</translation>
        </message>
        <message>
            <source>course titles</source>
            <translation>titres de cours</translation>
        </message>
        <message>
            <source>the course name</source>
            <translation>le nom de cours</translation>
        </message>
        <message>
            <source>1 seminar date</source>
            <translation>1 date de séminaire</translation>
        </message>
        <message>
            <source>%1 seminar dates</source>
            <translation>%1 dates de séminaire</translation>
        </message>
        <message>
            <source>seminar dates</source>
            <translation>dates de séminaire</translation>
        </message>
        <message>
            <source>the seminar</source>
            <translation>le séminaire</translation>
        </message>
        <message>
            <source>1 participant absence</source>
            <translation>1 absence de participant</translation>
        </message>
        <message>
            <source>%1 participant absences</source>
            <translation>%1 absences de participants</translation>
        </message>
        <message>
            <source>participant absences</source>
            <translation>absences de participants</translation>
        </message>
        <message>
            <source>the seminar date</source>
            <translation>la date de séminaire</translation>
        </message>
        <message>
            <source>1 company registration</source>
            <translation>1 inscription d'entreprise</translation>
        </message>
        <message>
            <source>%1 company registrations</source>
            <translation>%1 inscriptions d'entreprises</translation>
        </message>
        <message>
            <source>company registrations</source>
            <translation>inscriptions d'entreprises</translation>
        </message>
        <message>
            <source>1 participant</source>
            <translation>1 participant</translation>
        </message>
        <message>
            <source>%1 participants</source>
            <translation>%1 participants</translation>
        </message>
        <message>
            <source>participants</source>
            <translation>participants</translation>
        </message>
        <message>
            <source>the company registration</source>
            <translation>l'inscription d'entreprise</translation>
        </message>
        <message>
            <source>This contact has %1.</source>
            <translation>Ce contact a %1.</translation>
        </message>
        <message>
            <source>This call has %1.</source>
            <translation>Cet appel a %1.</translation>
        </message>
        <message>
            <source>This support request has %1.</source>
            <translation>Cette demande de support a %1.</translation>
        </message>
        <message>
            <source>This order has %1.</source>
            <translation>Cette commande a %1.</translation>
        </message>
        <message>
            <source>This material item has %1.</source>
            <translation>Ce matériel pédagogique a %1.</translation>
        </message>
        <message>
            <source>This employee has %1.</source>
            <translation>Cet employé a %1.</translation>
        </message>
        <message>
            <source>This course name has %1.</source>
            <translation>Ce nom de cours a %1.</translation>
        </message>
        <message>
            <source>This seminar date has %1.</source>
            <translation>Cette date de séminaire a %1.</translation>
        </message>
        <message>
            <source>This record has %1.</source>
            <translation>Cet enregistrement a %1.</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 et %2</translation>
        </message>
        <message>
            <source>This employee cannot be deleted: it has %1. Delete those first, or clear Active to keep the employee out of the lists.</source>
            <translation>Cet employé ne peut pas être supprimé : il a %1. Supprimez-les d'abord, ou décochez Actif pour le retirer des listes.</translation>
        </message>
        <message>
            <source>This record cannot be deleted: it has %1.</source>
            <translation>Cet enregistrement ne peut pas être supprimé : il a %1.</translation>
        </message>
        <message>
            <source>Delete it too?</source>
            <translation>Tout supprimer ?</translation>
        </message>
        <message>
            <source>Delete them all?</source>
            <translation>Tout supprimer ?</translation>
        </message>
        <message>
            <source>This record cannot be deleted: %1 still depend on it.</source>
            <translation>Cet enregistrement ne peut pas être supprimé : des %1 en dépendent encore.</translation>
        </message>
        <message>
            <source>This record cannot be saved: %1 it belongs to no longer exists. Another user may have deleted it meanwhile.</source>
            <translation>Cet enregistrement ne peut pas être enregistré : %1 dont il dépend n'existe plus. Un autre utilisateur a pu faire cette suppression entre-temps.</translation>
        </message>
    </context>
    <context>
        <name>DepensesPage</name>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Purchase orders</source>
            <translation>Bons de commande</translation>
        </message>
        <message>
            <source>Suppliers</source>
            <translation>Fournisseurs</translation>
        </message>
    </context>
    <context>
        <name>DialogueImport</name>
        <message>
            <source>Import participants into %1's registration (%2)</source>
            <translation>Importer des participants dans l'inscription de %1 (%2)</translation>
        </message>
        <message>
            <source>Sheet</source>
            <translation>Feuille</translation>
        </message>
        <message>
            <source>Headings on line</source>
            <translation>Titres à la ligne</translation>
        </message>
        <message>
            <source>Which field each column goes to</source>
            <translation>Le champ de chaque colonne</translation>
        </message>
        <message>
            <source>Column of the sheet</source>
            <translation>Colonne de la feuille</translation>
        </message>
        <message>
            <source>Field</source>
            <translation>Champ</translation>
        </message>
        <message>
            <source>The first lines, as they will be read</source>
            <translation>Les premières lignes, telles qu'elles seront lues</translation>
        </message>
        <message>
            <source>Every line, and what will be done with it</source>
            <translation>Chaque ligne, et ce qui en sera fait</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>Found</source>
            <translation>Constat</translation>
        </message>
        <message>
            <source>Choice</source>
            <translation>Choix</translation>
        </message>
        <message>
            <source>Material, when a line names none</source>
            <translation>Matériel, quand une ligne n'en nomme aucun</translation>
        </message>
        <message>
            <source>Confirm the registrations (one unit of material taken for each)</source>
            <translation>Confirmer les inscriptions (une unité de matériel prise pour chacune)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Column %1</source>
            <translation>Colonne %1</translation>
        </message>
        <message>
            <source>Refused: %1</source>
            <translation>Refusée : %1</translation>
        </message>
        <message>
            <source>%1 lines: %2 refused, %3 with a duplicate.</source>
            <translation>%1 lignes : %2 refusées, %3 avec un doublon.</translation>
        </message>
        <message>
            <source>The sheet has no participant to import under its headings.</source>
            <translation>La feuille n'a aucun participant à importer sous ses titres.</translation>
        </message>
        <message>
            <source>Nothing was imported: the database refused a line.
%1</source>
            <translation>Rien n'a été importé : la base de données a refusé une ligne.
%1</translation>
        </message>
        <message>
            <source>Nothing was imported. These lines are refused; correct them in the sheet, or the columns' fields, and import again:
%1</source>
            <translation>Rien n'a été importé. Ces lignes sont refusées ; corrigez-les dans la feuille, ou les champs des colonnes, puis importez de nouveau :
%1</translation>
        </message>
        <message>
            <source>%1 participants added, %2 already registered kept, %3 lines skipped.</source>
            <translation>%1 participants ajoutés, %2 déjà inscrits conservés, %3 lignes ignorées.</translation>
        </message>
        <message>
            <source>Import participants...</source>
            <translation>Importer des participants...</translation>
        </message>
        <message>
            <source>Save the company's registration first: the participants are imported into it.</source>
            <translation>Enregistrez d'abord l'inscription de l'entreprise : les participants y sont importés.</translation>
        </message>
        <message>
            <source>Import participants</source>
            <translation>Importer des participants</translation>
        </message>
        <message>
            <source>Spreadsheets (*.xlsx *.ods *.csv);;All files (*)</source>
            <translation>Classeurs (*.xlsx *.ods *.csv);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Import...</source>
            <translation>Importer...</translation>
        </message>
    </context>
    <context>
        <name>EnvoiEmail</name>
        <message numerus="yes">
            <source>%n sent</source>
            <translation>
                <numerusform>%n envoyé</numerusform>
                <numerusform>%n envoyés</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n refused</source>
            <translation>
                <numerusform>%n refusé</numerusform>
                <numerusform>%n refusés</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Sending was cancelled: %n not sent.</source>
            <translation>
                <numerusform>L'envoi a été annulé : %n non envoyé.</numerusform>
                <numerusform>L'envoi a été annulé : %n non envoyés.</numerusform>
            </translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Sending %1 of %2: %3</source>
            <translation>Envoi %1 sur %2 : %3</translation>
        </message>
        <message>
            <source>address missing for %1</source>
            <translation>adresse manquante pour %1</translation>
        </message>
        <message>
            <source>sent</source>
            <translation>envoyé</translation>
        </message>
    </context>
    <context>
        <name>EquipementPage</name>
        <message>
            <source>No.</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>No de série</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Quantité</translation>
        </message>
        <message>
            <source>Purchase date</source>
            <translation>Date d'achat</translation>
        </message>
        <message>
            <source>Condition</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Equipment</source>
            <translation>Équipement</translation>
        </message>
    </context>
    <context>
        <name>FeuillesTemps</name>
        <message>
            <source>Sheet No.</source>
            <translation>N° de feuille</translation>
        </message>
        <message>
            <source>Employee No.</source>
            <translation>N° d'employé</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Hours worked</source>
            <translation>Heures travaillées</translation>
        </message>
        <message>
            <source>Training hours</source>
            <translation>Heures de formation</translation>
        </message>
        <message>
            <source>Sick leave hours</source>
            <translation>Heures de maladie</translation>
        </message>
        <message>
            <source>Holiday hours</source>
            <translation>Heures de vacances</translation>
        </message>
        <message>
            <source>Time off in lieu</source>
            <translation>Heures de récupération</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print list</source>
            <translation>Imprimer la liste</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Worked</source>
            <translation>Travail</translation>
        </message>
        <message>
            <source>Training</source>
            <translation>Formation</translation>
        </message>
        <message>
            <source>Sick leave</source>
            <translation>Maladie</translation>
        </message>
        <message>
            <source>Holiday</source>
            <translation>Vacances</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Time sheets from %1 to %2</source>
            <translation>Feuilles de temps du %1 au %2</translation>
        </message>
        <message>
            <source>Time sheets from %1</source>
            <translation>Feuilles de temps à partir du %1</translation>
        </message>
        <message>
            <source>Time sheets up to %1</source>
            <translation>Feuilles de temps jusqu'au %1</translation>
        </message>
        <message>
            <source>Time sheets</source>
            <translation>Feuilles de temps</translation>
        </message>
        <message>
            <source>Employee</source>
            <translation>Employé</translation>
        </message>
    </context>
    <context>
        <name>FormateursPage</name>
        <message>
            <source>%1 from %2 to %3</source>
            <translation>%1 du %2 au %3</translation>
        </message>
        <message>
            <source>%1 from %2</source>
            <translation>%1 à partir du %2</translation>
        </message>
        <message>
            <source>%1 up to %2</source>
            <translation>%1 jusqu'au %2</translation>
        </message>
        <message>
            <source>Absences</source>
            <translation>Absences</translation>
        </message>
        <message>
            <source>Absence No.</source>
            <translation>N° d'absence</translation>
        </message>
        <message>
            <source>Employee</source>
            <translation>Employé</translation>
        </message>
        <message>
            <source>Employee No.</source>
            <translation>N° d'employé</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>Heure de début</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>Heure de fin</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Motif</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Indisponible</translation>
        </message>
        <message>
            <source>Show list</source>
            <translation>Afficher la liste</translation>
        </message>
        <message>
            <source>Print list</source>
            <translation>Imprimer la liste</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Reports</source>
            <translation>Comptes rendus</translation>
        </message>
        <message>
            <source>Report No.</source>
            <translation>N° de compte rendu</translation>
        </message>
        <message>
            <source>Kind</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Written on</source>
            <translation>Rédigé le</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Event on</source>
            <translation>Événement le</translation>
        </message>
        <message>
            <source>Written by</source>
            <translation>Rédigé par</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Compte rendu</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Horaire</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Instructor</source>
            <translation>Formateur</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Course code</source>
            <translation>Code du cours</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Competencies</source>
            <translation>Compétences</translation>
        </message>
        <message>
            <source>Company No.</source>
            <translation>N° d'entreprise</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Prénom</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Nom complet</translation>
        </message>
        <message>
            <source>Details</source>
            <translation>Détails</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Hours taught</source>
            <translation>Heures de formation données</translation>
        </message>
        <message>
            <source>Consultation</source>
            <translation>Consultation</translation>
        </message>
        <message>
            <source>Export to calendar...</source>
            <translation>Exporter vers un calendrier...</translation>
        </message>
        <message>
            <source>Show the schedule and choose the instructor's line first.</source>
            <translation>Affichez l'horaire et choisissez d'abord la ligne du formateur.</translation>
        </message>
    </context>
    <context>
        <name>FournisseursPage</name>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Suite</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ville</translation>
        </message>
        <message>
            <source>Postal code</source>
            <translation>Code postal</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Télécopieur</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Web site</source>
            <translation>Site Web</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Personne-ressource</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Suppliers</source>
            <translation>Fournisseurs</translation>
        </message>
    </context>
    <context>
        <name>Frequentation</name>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>By company</source>
            <translation>Par entreprise</translation>
        </message>
        <message>
            <source>By participant</source>
            <translation>Par participant</translation>
        </message>
        <message>
            <source>By course</source>
            <translation>Par cours</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Attendance by company</source>
            <translation>Fréquentation par entreprise</translation>
        </message>
        <message>
            <source>Attendance by participant</source>
            <translation>Fréquentation par participant</translation>
        </message>
        <message>
            <source>Attendance by course</source>
            <translation>Fréquentation par cours</translation>
        </message>
    </context>
    <context>
        <name>GraphiqueCA</name>
        <message numerus="yes">
            <source>%n others</source>
            <translation>
                <numerusform>%n autre</numerusform>
                <numerusform>%n autres</numerusform>
            </translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Groupe</translation>
        </message>
    </context>
    <context>
        <name>GraphiqueOccupation</name>
        <message>
            <source>The first %1 seminar dates</source>
            <translation>Les %1 premières dates de séminaire</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Jour</translation>
        </message>
    </context>
    <context>
        <name>Grid</name>
        <message>
            <source>Filter</source>
            <translation>Filtrer</translation>
        </message>
    </context>
    <context>
        <name>ImportParticipants</name>
        <message>
            <source>Last name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Prénom</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Nom complet</translation>
        </message>
        <message>
            <source>Occupation</source>
            <translation>Profession</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Ext.</source>
            <translation>Poste</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Matériel</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <translation>Divers</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarques</translation>
        </message>
        <message>
            <source>(not imported)</source>
            <translation>(non importée)</translation>
        </message>
        <message>
            <source>the last name is missing.</source>
            <translation>le nom manque.</translation>
        </message>
        <message>
            <source>%1 is longer than %2 characters.</source>
            <translation>%1 dépasse %2 caractères.</translation>
        </message>
        <message>
            <source>%1 is not an e-mail address.</source>
            <translation>%1 n'est pas une adresse courriel.</translation>
        </message>
        <message>
            <source>"%1" is not material of the course %2.</source>
            <translation>« %1 » n'est pas du matériel du cours %2.</translation>
        </message>
        <message>
            <source>registered on this seminar with %1</source>
            <translation>inscrit à ce séminaire avec %1</translation>
        </message>
        <message>
            <source>the same name as line %1</source>
            <translation>le même nom qu'à la ligne %1</translation>
        </message>
        <message>
            <source>registered by %1 for %2 of %3</source>
            <translation>inscrit par %1 à %2 du %3</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Use existing</source>
            <translation>Reprendre l'existant</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Already registered</source>
            <translation>Déjà inscrit</translation>
        </message>
        <message>
            <source>Known to the company</source>
            <translation>Connu de l'entreprise</translation>
        </message>
        <message>
            <source>Twice in the file</source>
            <translation>Deux fois dans le fichier</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Ligne %1 : %2</translation>
        </message>
        <message>
            <source>Line %1: %2 skipped (%3).</source>
            <translation>Ligne %1 : %2 ignoré (%3).</translation>
        </message>
        <message>
            <source>Line %1: %2 already registered, kept (%3 fields filled in).</source>
            <translation>Ligne %1 : %2 déjà inscrit, conservé (%3 champs complétés).</translation>
        </message>
        <message>
            <source>confirmed, one unit of "%1" taken</source>
            <translation>confirmé, une unité de « %1 » prise</translation>
        </message>
        <message>
            <source>confirmed, no material</source>
            <translation>confirmé, sans matériel</translation>
        </message>
        <message>
            <source>confirmed, no unit of "%1" left</source>
            <translation>confirmé, plus aucune unité de « %1 »</translation>
        </message>
        <message>
            <source>not confirmed</source>
            <translation>non confirmé</translation>
        </message>
        <message>
            <source>Line %1: %2 added, %3.</source>
            <translation>Ligne %1 : %2 ajouté, %3.</translation>
        </message>
    </context>
    <context>
        <name>InfoCentrePage</name>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Centre name</source>
            <translation>Nom du centre</translation>
        </message>
        <message>
            <source>General manager</source>
            <translation>Directeur général</translation>
        </message>
        <message>
            <source>Manager's telephone</source>
            <translation>Téléphone du directeur</translation>
        </message>
        <message>
            <source>Training manager</source>
            <translation>Directeur de la formation</translation>
        </message>
        <message>
            <source>Training manager's telephone</source>
            <translation>Téléphone du directeur de la formation</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Address (continued)</source>
            <translation>Adresse (suite)</translation>
        </message>
        <message>
            <source>Postal code</source>
            <translation>Code postal</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ville</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Télécopieur</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Customer service e-mail</source>
            <translation>Courriel du service à la clientèle</translation>
        </message>
        <message>
            <source>Support e-mail</source>
            <translation>Courriel du soutien</translation>
        </message>
        <message>
            <source>Web site</source>
            <translation>Site Web</translation>
        </message>
        <message>
            <source>Headcount</source>
            <translation>Effectif</translation>
        </message>
        <message>
            <source>Accreditation number</source>
            <translation>Numéro d'agrément</translation>
        </message>
        <message>
            <source>Tax A number</source>
            <translation>Numéro de la taxe A</translation>
        </message>
        <message>
            <source>Tax A</source>
            <translation>Taxe A</translation>
        </message>
        <message>
            <source>Tax A rate (%)</source>
            <translation>Taux de la taxe A (%)</translation>
        </message>
        <message>
            <source>Tax B number</source>
            <translation>Numéro de la taxe B</translation>
        </message>
        <message>
            <source>Tax B</source>
            <translation>Taxe B</translation>
        </message>
        <message>
            <source>Tax B rate (%)</source>
            <translation>Taux de la taxe B (%)</translation>
        </message>
        <message>
            <source>Tax C number</source>
            <translation>Numéro de la taxe C</translation>
        </message>
        <message>
            <source>Tax C</source>
            <translation>Taxe C</translation>
        </message>
        <message>
            <source>Tax C rate (%)</source>
            <translation>Taux de la taxe C (%)</translation>
        </message>
        <message>
            <source>Language (1 English, 2 French)</source>
            <translation>Langue (1 anglais, 2 français)</translation>
        </message>
        <message>
            <source>Language name</source>
            <translation>Nom de la langue</translation>
        </message>
        <message>
            <source>Mail server (SMTP)</source>
            <translation>Serveur de courrier (SMTP)</translation>
        </message>
        <message>
            <source>Default e-mail subject</source>
            <translation>Objet des courriels par défaut</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
    </context>
    <context>
        <name>InscriptionParticipants</name>
        <message>
            <source>Cancel registration</source>
            <translation>Annuler l'inscription</translation>
        </message>
        <message>
            <source>Confirm registration</source>
            <translation>Confirmer l'inscription</translation>
        </message>
        <message>
            <source>Confirmed</source>
            <translation>Confirmé</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Ext.</source>
            <translation>Poste</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Prénom</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Nom complet</translation>
        </message>
        <message>
            <source>Known participant</source>
            <translation>Participant connu</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Matériel</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <translation>Divers</translation>
        </message>
        <message>
            <source>Occupation</source>
            <translation>Profession</translation>
        </message>
        <message>
            <source>Participants</source>
            <translation>Participants</translation>
        </message>
        <message>
            <source>Participants this company registered before</source>
            <translation>Participants déjà inscrits par cette entreprise</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarques</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
    </context>
    <context>
        <name>InscriptionsPage</name>
        <message>
            <source>All registrations</source>
            <translation>Toutes les inscriptions</translation>
        </message>
        <message>
            <source>Amount paid</source>
            <translation>Montant payé</translation>
        </message>
        <message>
            <source>Balance due</source>
            <translation>Solde restant</translation>
        </message>
        <message>
            <source>Companies of the seminar</source>
            <translation>Entreprises du séminaire</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Course confirmation</source>
            <translation>Confirmation de cours</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Registration</source>
            <translation>Inscription</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarques</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Training manager</source>
            <translation>Responsable de formation</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Billing address</source>
            <translation>Adresse de facturation</translation>
        </message>
        <message>
            <source>Billing city</source>
            <translation>Ville de facturation</translation>
        </message>
        <message>
            <source>Billing postal code</source>
            <translation>Code postal de facturation</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ville</translation>
        </message>
        <message>
            <source>Company type</source>
            <translation>Type d'entreprise</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Télécopie</translation>
        </message>
        <message>
            <source>Manager's e-mail</source>
            <translation>Courriel du responsable</translation>
        </message>
        <message>
            <source>Manager's extension</source>
            <translation>Poste du responsable</translation>
        </message>
        <message>
            <source>Manager's telephone</source>
            <translation>Téléphone du responsable</translation>
        </message>
        <message>
            <source>Payment method</source>
            <translation>Mode de paiement</translation>
        </message>
        <message>
            <source>Postal code</source>
            <translation>Code postal</translation>
        </message>
        <message>
            <source>Registered companies</source>
            <translation>Entreprises inscrites</translation>
        </message>
        <message>
            <source>Registered companies — %1</source>
            <translation>Entreprises inscrites — %1</translation>
        </message>
        <message>
            <source>All companies</source>
            <translation>Toutes les entreprises</translation>
        </message>
    </context>
    <context>
        <name>LectureTableur</name>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Le fichier %1 n'existe pas.</translation>
        </message>
        <message>
            <source>%1 is not a spreadsheet this program reads (it is not a zip archive).</source>
            <translation>%1 n'est pas un classeur que ce programme lit (ce n'est pas une archive zip).</translation>
        </message>
        <message>
            <source>%1 is not an Excel workbook (.xlsx).</source>
            <translation>%1 n'est pas un classeur Excel (.xlsx).</translation>
        </message>
        <message>
            <source>%1 has no sheet to read.</source>
            <translation>%1 n'a aucune feuille à lire.</translation>
        </message>
        <message>
            <source>%1 is not an OpenDocument spreadsheet (.ods).</source>
            <translation>%1 n'est pas un classeur OpenDocument (.ods).</translation>
        </message>
        <message>
            <source>%1 cannot be read.
%2</source>
            <translation>%1 ne peut pas être lu.
%2</translation>
        </message>
        <message>
            <source>%1: participants are read from .xlsx, .ods or .csv files.</source>
            <translation>%1 : les participants se lisent dans des fichiers .xlsx, .ods ou .csv.</translation>
        </message>
        <message>
            <source>%1 is not a .xlsx, .ods or .csv file.</source>
            <translation>%1 n'est pas un fichier .xlsx, .ods ou .csv.</translation>
        </message>
    </context>
    <context>
        <name>ListesEmployes</name>
        <message>
            <source>Employees</source>
            <translation>Employés</translation>
        </message>
        <message>
            <source>Telephone list</source>
            <translation>Liste téléphonique</translation>
        </message>
        <message>
            <source>Salaries</source>
            <translation>Salaires</translation>
        </message>
        <message>
            <source>Seniority</source>
            <translation>Ancienneté</translation>
        </message>
        <message>
            <source>Birthdays</source>
            <translation>Anniversaires</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Nom complet</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Prénom</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Statut</translation>
        </message>
        <message>
            <source>Date of birth</source>
            <translation>Date de naissance</translation>
        </message>
        <message>
            <source>Social insurance No.</source>
            <translation>N° d'assurance sociale</translation>
        </message>
        <message>
            <source>Hired on</source>
            <translation>Embauché le</translation>
        </message>
        <message>
            <source>Left on</source>
            <translation>Parti le</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Actif</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Mobile</source>
            <translation>Cellulaire</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Hourly rate A</source>
            <translation>Taux horaire A</translation>
        </message>
        <message>
            <source>Hourly rate B</source>
            <translation>Taux horaire B</translation>
        </message>
        <message>
            <source>Monthly salary</source>
            <translation>Salaire mensuel</translation>
        </message>
        <message>
            <source>Yearly salary</source>
            <translation>Salaire annuel</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Poste occupé</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Birthday</source>
            <translation>Anniversaire</translation>
        </message>
    </context>
    <context>
        <name>MaterielPage</name>
        <message>
            <source>Material</source>
            <translation>Matériel</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>Référence</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Designation</source>
            <translation>Désignation</translation>
        </message>
        <message>
            <source>Publisher</source>
            <translation>Éditeur</translation>
        </message>
        <message>
            <source>Author</source>
            <translation>Auteur</translation>
        </message>
        <message>
            <source>ISBN</source>
            <translation>ISBN</translation>
        </message>
        <message>
            <source>In stock</source>
            <translation>En stock</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Fournisseur</translation>
        </message>
        <message>
            <source>Courses using this material</source>
            <translation>Cours utilisant ce matériel</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Course code</source>
            <translation>Code du cours</translation>
        </message>
        <message>
            <source>Course name</source>
            <translation>Nom du cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>To order</source>
            <translation>À commander</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>The reorder level must be a whole number between %1 and %2; %3 was not saved.</source>
            <translation>Le niveau de réapprovisionnement doit être un nombre entier entre %1 et %2 ; %3 n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>The quantity in stock must be a whole number (negative ones included); %1 was not saved.</source>
            <translation>La quantité en stock doit être un nombre entier (négatif compris) ; %1 n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>Teaching material</source>
            <translation>Matériel pédagogique</translation>
        </message>
        <message>
            <source>Teaching material to order</source>
            <translation>Matériel pédagogique à commander</translation>
        </message>
        <message>
            <source>Reorder level</source>
            <translation>Seuil de commande</translation>
        </message>
    </context>
    <context>
        <name>MiseAJourBase</name>
        <message>
            <source>Some records referred to records that no longer exist. They were moved to the table tblOrphelins of the database, where nothing is lost:</source>
            <translation>Des enregistrements renvoyaient à des enregistrements qui n'existent plus. Ils ont été déplacés dans la table tblOrphelins de la base de données, où rien n'est perdu :</translation>
        </message>
    </context>
    <context>
        <name>ModelesPage</name>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Insert date</source>
            <translation>Insérer la date</translation>
        </message>
        <message>
            <source>Insert time</source>
            <translation>Insérer l'heure</translation>
        </message>
        <message>
            <source>Fields (double-click to insert)</source>
            <translation>Champs (double-clic pour insérer)</translation>
        </message>
    </context>
    <context>
        <name>MotDePasseMail</name>
        <message>
            <source>Password of %1 on the mail server %2:</source>
            <translation>Mot de passe de %1 sur le serveur de courrier %2 :</translation>
        </message>
        <message>
            <source>No keyring is running on this computer, so the mail password cannot be kept: it is asked once each time the program starts.</source>
            <translation>Aucun trousseau de clés ne fonctionne sur cet ordinateur : le mot de passe du courrier ne peut pas être conservé. Il est demandé une fois à chaque démarrage du programme.</translation>
        </message>
    </context>
    <context>
        <name>Navigator</name>
        <message>
            <source>First record</source>
            <translation>Premier enregistrement</translation>
        </message>
        <message>
            <source>Previous record</source>
            <translation>Enregistrement précédent</translation>
        </message>
        <message>
            <source>Next record</source>
            <translation>Enregistrement suivant</translation>
        </message>
        <message>
            <source>Last record</source>
            <translation>Dernier enregistrement</translation>
        </message>
        <message>
            <source>Insert record</source>
            <translation>Insérer un enregistrement</translation>
        </message>
        <message>
            <source>Delete record</source>
            <translation>Supprimer l'enregistrement</translation>
        </message>
        <message>
            <source>Edit record</source>
            <translation>Modifier l'enregistrement</translation>
        </message>
        <message>
            <source>Post edit</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel edit</source>
            <translation>Annuler la modification</translation>
        </message>
        <message>
            <source>Refresh data</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>Delete record?</source>
            <translation>Supprimer l'enregistrement ?</translation>
        </message>
    </context>
    <context>
        <name>OccupationSalles</name>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Group by</source>
            <translation>Grouper par</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Jour</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Session type</source>
            <translation>Type de session</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Date no.</source>
            <translation>N° de date</translation>
        </message>
        <message>
            <source>Day of month</source>
            <translation>Jour du mois</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>Heure de début</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>Heure de fin</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Place</source>
            <translation>Lieu</translation>
        </message>
        <message>
            <source>Instructor</source>
            <translation>Formateur</translation>
        </message>
        <message>
            <source>Room allocation</source>
            <translation>Occupation des salles</translation>
        </message>
        <message>
            <source>Room allocation %1</source>
            <translation>Occupation des salles %1</translation>
        </message>
        <message>
            <source>Export to calendar...</source>
            <translation>Exporter vers un calendrier...</translation>
        </message>
        <message>
            <source>Show the room allocation and choose a line of the room first.</source>
            <translation>Affichez l'occupation des salles et choisissez d'abord une ligne de la salle.</translation>
        </message>
    </context>
    <context>
        <name>OutputTexts</name>
        <message>
            <source>Export the list</source>
            <translation>Exporter la liste</translation>
        </message>
        <message>
            <source>Excel 4.0 worksheet (*.xls)</source>
            <translation>Feuille Excel 4.0 (*.xls)</translation>
        </message>
        <message>
            <source>Excel workbook (*.xlsx)</source>
            <translation>Classeur Excel (*.xlsx)</translation>
        </message>
        <message>
            <source>CSV, semicolon-separated, decimal comma, dates yyyy-mm-dd, UTF-8 (*.csv)</source>
            <translation>CSV, séparateur point-virgule, virgule décimale, dates aaaa-mm-jj, UTF-8 (*.csv)</translation>
        </message>
        <message>
            <source>CSV, comma-separated, decimal point, dates yyyy-mm-dd, UTF-8 (*.csv)</source>
            <translation>CSV, séparateur virgule, point décimal, dates aaaa-mm-jj, UTF-8 (*.csv)</translation>
        </message>
        <message>
            <source>The list could not be saved to "%1":
%2</source>
            <translation>La liste n'a pas pu être enregistrée dans « %1 » :
%2</translation>
        </message>
        <message>
            <source>The list could not be printed:
%1</source>
            <translation>La liste n'a pas pu être imprimée :
%1</translation>
        </message>
        <message>
            <source>"%1" already exists. Do you want to replace it?</source>
            <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
        </message>
        <message>
            <source>"%1" is not the name of a spreadsheet file of the chosen type. Save the list as "%2"?</source>
            <translation>« %1 » n'est pas le nom d'un fichier du type de classeur choisi. Enregistrer la liste sous « %2 » ?</translation>
        </message>
        <message>
            <source>The list has %1 rows with its headings, more than the %2 an Excel 4.0 worksheet holds. Save the whole list as an Excel workbook, "%3", instead?</source>
            <translation>La liste compte %1 lignes avec ses en-têtes, plus que les %2 d'une feuille Excel 4.0. Enregistrer toute la liste dans un classeur Excel, « %3 », à la place ?</translation>
        </message>
        <message>
            <source>The list has %1 columns, more than the %2 an Excel 4.0 worksheet holds. Save the whole list as an Excel workbook, "%3", instead?</source>
            <translation>La liste compte %1 colonnes, plus que les %2 d'une feuille Excel 4.0. Enregistrer toute la liste dans un classeur Excel, « %3 », à la place ?</translation>
        </message>
        <message>
            <source>The file of that name is replaced.</source>
            <translation>Le fichier de ce nom est remplacé.</translation>
        </message>
        <message>
            <source>Reading the list…</source>
            <translation>Lecture de la liste…</translation>
        </message>
        <message>
            <source>Saving the list…</source>
            <translation>Enregistrement de la liste…</translation>
        </message>
        <message>
            <source>Laying out the pages…</source>
            <translation>Mise en page…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (suite)</translation>
        </message>
        <message numerus="yes">
            <source>%n text longer than %1 characters was cut to %1 characters: an Excel 4.0 cell holds no more. An Excel workbook (.xlsx) keeps it whole.</source>
            <translation>
                <numerusform>%n texte de plus de %1 caractères a été coupé à %1 caractères : une cellule Excel 4.0 n'en contient pas plus. Un classeur Excel (.xlsx) le garde entier.</numerusform>
                <numerusform>%n textes de plus de %1 caractères ont été coupés à %1 caractères : une cellule Excel 4.0 n'en contient pas plus. Un classeur Excel (.xlsx) les garde entiers.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n texts longer than %1 characters were cut to %1 characters: an Excel 4.0 cell holds no more. An Excel workbook (.xlsx) keeps them whole.</source>
            <translation>
                <numerusform>%n texte de plus de %1 caractères a été coupé à %1 caractères : une cellule Excel 4.0 n'en contient pas plus. Un classeur Excel (.xlsx) le garde entier.</numerusform>
                <numerusform>%n textes de plus de %1 caractères ont été coupés à %1 caractères : une cellule Excel 4.0 n'en contient pas plus. Un classeur Excel (.xlsx) les garde entiers.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PageLists</name>
        <message>
            <source>This list takes a while on a large centre: click Show to list it.</source>
            <translation>Cette liste prend du temps dans un grand centre : cliquez sur Afficher pour la voir.</translation>
        </message>
    </context>
    <context>
        <name>PeriodeStatistiques</name>
        <message>
            <source>from %1 to %2</source>
            <translation>du %1 au %2</translation>
        </message>
        <message>
            <source>from %1</source>
            <translation>à partir du %1</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>jusqu'au %1</translation>
        </message>
    </context>
    <context>
        <name>PersonnelPage</name>
        <message>
            <source>Employee No.</source>
            <translation>N° d'employé</translation>
        </message>
        <message>
            <source>Employee code</source>
            <translation>Matricule</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Prénom</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Nom complet</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ville</translation>
        </message>
        <message>
            <source>Postal code</source>
            <translation>Code postal</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Mobile</source>
            <translation>Cellulaire</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Person to contact</source>
            <translation>Personne à contacter</translation>
        </message>
        <message>
            <source>Contact telephone</source>
            <translation>Téléphone du contact</translation>
        </message>
        <message>
            <source>Date of birth</source>
            <translation>Date de naissance</translation>
        </message>
        <message>
            <source>Social insurance No.</source>
            <translation>N° d'assurance sociale</translation>
        </message>
        <message>
            <source>Work e-mail</source>
            <translation>Courriel professionnel</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Statut</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Poste occupé</translation>
        </message>
        <message>
            <source>Hourly rate A</source>
            <translation>Taux horaire A</translation>
        </message>
        <message>
            <source>Hourly rate B</source>
            <translation>Taux horaire B</translation>
        </message>
        <message>
            <source>Monthly salary</source>
            <translation>Salaire mensuel</translation>
        </message>
        <message>
            <source>Yearly salary</source>
            <translation>Salaire annuel</translation>
        </message>
        <message>
            <source>Hired on</source>
            <translation>Embauché le</translation>
        </message>
        <message>
            <source>Left on</source>
            <translation>Parti le</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Actif</translation>
        </message>
        <message>
            <source>Employees</source>
            <translation>Employés</translation>
        </message>
        <message>
            <source>Employee</source>
            <translation>Employé</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Renseignements</translation>
        </message>
        <message>
            <source>Competencies</source>
            <translation>Compétences</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Course title</source>
            <translation>Titre du cours</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Time sheets</source>
            <translation>Feuilles de temps</translation>
        </message>
        <message>
            <source>Correspondence</source>
            <translation>Correspondance</translation>
        </message>
        <message>
            <source>Staff lists</source>
            <translation>Listes du personnel</translation>
        </message>
    </context>
    <context>
        <name>PlansCoursPage</name>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Course code</source>
            <translation>Code du cours</translation>
        </message>
        <message>
            <source>Course name</source>
            <translation>Nom du cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>Plan</translation>
        </message>
        <message>
            <source>Syllabus</source>
            <translation>Syllabus</translation>
        </message>
        <message>
            <source>Open a file...</source>
            <translation>Ouvrir un fichier...</translation>
        </message>
        <message>
            <source>Save the syllabus</source>
            <translation>Enregistrer le syllabus</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Plan code</source>
            <translation>Code du plan</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Hourly cost</source>
            <translation>Coût horaire</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Coût par jour</translation>
        </message>
        <message>
            <source>Course language</source>
            <translation>Langue du cours</translation>
        </message>
        <message>
            <source>Software language</source>
            <translation>Langue du logiciel</translation>
        </message>
        <message>
            <source>Software version</source>
            <translation>Version du logiciel</translation>
        </message>
        <message>
            <source>Material used</source>
            <translation>Matériel utilisé</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Target audience</source>
            <translation>Public visé</translation>
        </message>
        <message>
            <source>Prerequisites</source>
            <translation>Préalables</translation>
        </message>
        <message>
            <source>Method</source>
            <translation>Méthodologie</translation>
        </message>
        <message>
            <source>Objectives</source>
            <translation>Objectifs</translation>
        </message>
        <message>
            <source>Topics</source>
            <translation>Sujets traités</translation>
        </message>
        <message>
            <source>Detailed outline</source>
            <translation>Plan détaillé</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Remarques</translation>
        </message>
        <message>
            <source>There is no course plan to save the syllabus in: show the plans and choose one.</source>
            <translation>Il n'y a aucun plan de cours où enregistrer le syllabus : affichez les plans et choisissez-en un.</translation>
        </message>
        <message>
            <source>There is no course plan to bring the document into: show the plans and choose one.</source>
            <translation>Il n'y a aucun plan de cours où placer le document : affichez les plans et choisissez-en un.</translation>
        </message>
    </context>
    <context>
        <name>RechercheParticipants</name>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Nom de l'entreprise</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Ext.</source>
            <translation>Poste</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>Participant's full name</source>
            <translation>Nom complet du participant</translation>
        </message>
        <message>
            <source>Participants</source>
            <translation>Participants</translation>
        </message>
        <message>
            <source>Search by</source>
            <translation>Rechercher par</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
    </context>
    <context>
        <name>Refusals</name>
        <message>
            <source>"%1" (%2) comes before "%3" (%4): the end of a period cannot come before its start. Correct one of the two and save again.</source>
            <translation>« %1 » (%2) précède « %3 » (%4) : la fin d'une période ne peut pas précéder son début. Corrigez l'une des deux et enregistrez de nouveau.</translation>
        </message>
        <message>
            <source>%1: "%2" is not a valid number.</source>
            <translation>%1 : « %2 » n'est pas un nombre valable.</translation>
        </message>
        <message>
            <source>%1: "%2" is not a valid date.</source>
            <translation>%1 : « %2 » n'est pas une date valable.</translation>
        </message>
        <message>
            <source>%1: "%2" is not a valid time.</source>
            <translation>%1 : « %2 » n'est pas une heure valable.</translation>
        </message>
        <message>
            <source>%1: "%2" is not a valid value.</source>
            <translation>%1 : « %2 » n'est pas une valeur valable.</translation>
        </message>
        <message>
            <source>%1: "%2" is too large a number.</source>
            <translation>%1 : le nombre « %2 » est trop grand.</translation>
        </message>
        <message>
            <source>A number is too large for its field. Nothing was saved.</source>
            <translation>Un nombre est trop grand pour son champ. Rien n'a été enregistré.</translation>
        </message>
        <message>
            <source>%1: at most %2 characters (the text given has %3). Shorten it and save again.</source>
            <translation>%1 : au plus %2 caractères (le texte donné en a %3). Raccourcissez-le et enregistrez de nouveau.</translation>
        </message>
        <message>
            <source>A text is longer than its field holds. Nothing was saved.</source>
            <translation>Un texte est plus long que ce que son champ peut contenir. Rien n'a été enregistré.</translation>
        </message>
        <message>
            <source>The training programme "%1" already exists.</source>
            <translation>Le programme de formation « %1 » existe déjà.</translation>
        </message>
        <message>
            <source>%1: "%2" already exists. Enter another value.</source>
            <translation>%1 : « %2 » existe déjà. Saisissez une autre valeur.</translation>
        </message>
        <message>
            <source>This record already exists: enter another value.</source>
            <translation>Cet enregistrement existe déjà : saisissez une autre valeur.</translation>
        </message>
    </context>
    <context>
        <name>ReglagesMailPage</name>
        <message>
            <source>Mail server (SMTP)</source>
            <translation>Serveur de courrier (SMTP)</translation>
        </message>
        <message>
            <source>Port (empty: the security's own)</source>
            <translation>Port (vide : celui de la sécurité)</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sécurité</translation>
        </message>
        <message>
            <source>User name (empty: no sign-in)</source>
            <translation>Nom d'utilisateur (vide : sans identification)</translation>
        </message>
        <message>
            <source>Sender name</source>
            <translation>Nom de l'expéditeur</translation>
        </message>
        <message>
            <source>Sender address</source>
            <translation>Adresse de l'expéditeur</translation>
        </message>
        <message>
            <source>Default e-mail subject</source>
            <translation>Objet par défaut des courriels</translation>
        </message>
        <message>
            <source>Centre's certificate authority file (optional)</source>
            <translation>Fichier de l'autorité de certification du centre (facultatif)</translation>
        </message>
        <message>
            <source>STARTTLS (port 587, encryption required)</source>
            <translation>STARTTLS (port 587, chiffrement exigé)</translation>
        </message>
        <message>
            <source>TLS (port 465)</source>
            <translation>TLS (port 465)</translation>
        </message>
        <message>
            <source>None (plain text, port 25)</source>
            <translation>Aucune (texte en clair, port 25)</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Keep the password</source>
            <translation>Conserver le mot de passe</translation>
        </message>
        <message>
            <source>Send a test message</source>
            <translation>Envoyer un message d'essai</translation>
        </message>
        <message>
            <source>Messages sent</source>
            <translation>Messages envoyés</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Recipient</source>
            <translation>Destinataire</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Objet</translation>
        </message>
        <message>
            <source>Attachments</source>
            <translation>Pièces jointes</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>Résultat</translation>
        </message>
        <message>
            <source>Enter the user name first: the password belongs to it.</source>
            <translation>Saisissez d'abord le nom d'utilisateur : le mot de passe lui appartient.</translation>
        </message>
        <message>
            <source>The password is kept in the keyring of this computer.</source>
            <translation>Le mot de passe est conservé dans le trousseau de clés de cet ordinateur.</translation>
        </message>
        <message>
            <source>It is kept until the program closes.</source>
            <translation>Il est gardé jusqu'à la fermeture du programme.</translation>
        </message>
        <message>
            <source>Test message from %1</source>
            <translation>Message d'essai de %1</translation>
        </message>
        <message>
            <source>This message shows that the centre's mail settings work.</source>
            <translation>Ce message montre que les paramètres de courrier du centre fonctionnent.</translation>
        </message>
        <message>
            <source>Sending a test message…</source>
            <translation>Envoi d'un message d'essai…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>sent</source>
            <translation>envoyé</translation>
        </message>
        <message>
            <source>The test message was sent to %1.</source>
            <translation>Le message d'essai a été envoyé à %1.</translation>
        </message>
    </context>
    <context>
        <name>RessourcesPage</name>
        <message>
            <source>Course catalogue</source>
            <translation>Catalogue des cours</translation>
        </message>
        <message>
            <source>Course plans</source>
            <translation>Plans de cours</translation>
        </message>
        <message>
            <source>Teaching material</source>
            <translation>Matériel pédagogique</translation>
        </message>
        <message>
            <source>Equipment</source>
            <translation>Équipement</translation>
        </message>
        <message>
            <source>Training rooms</source>
            <translation>Salles de formation</translation>
        </message>
    </context>
    <context>
        <name>RichTextEditor</name>
        <message>
            <source>Align left</source>
            <translation>Aligner à gauche</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Aligner à droite</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>Bulleted list</source>
            <translation>Liste à puces</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centrer</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Dark blue</source>
            <translation>Bleu foncé</translation>
        </message>
        <message>
            <source>Dark red</source>
            <translation>Rouge foncé</translation>
        </message>
        <message>
            <source>Decrease indent</source>
            <translation>Diminuer le retrait</translation>
        </message>
        <message>
            <source>Delete the column</source>
            <translation>Supprimer la colonne</translation>
        </message>
        <message>
            <source>Delete the row</source>
            <translation>Supprimer la ligne</translation>
        </message>
        <message>
            <source>Documents (*.html *.htm *.md *.markdown *.txt);;All files (*)</source>
            <translation>Documents (*.html *.htm *.md *.markdown *.txt);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Taille de la police</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Increase indent</source>
            <translation>Augmenter le retrait</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Insérer</translation>
        </message>
        <message>
            <source>Insert a column to the right</source>
            <translation>Insérer une colonne à droite</translation>
        </message>
        <message>
            <source>Insert a picture</source>
            <translation>Insérer une image</translation>
        </message>
        <message>
            <source>Insert a row below</source>
            <translation>Insérer une ligne en dessous</translation>
        </message>
        <message>
            <source>Insert a table</source>
            <translation>Insérer un tableau</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Italique</translation>
        </message>
        <message>
            <source>Justify</source>
            <translation>Justifier</translation>
        </message>
        <message>
            <source>Numbered list</source>
            <translation>Liste numérotée</translation>
        </message>
        <message>
            <source>Open a document</source>
            <translation>Ouvrir un document</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Other colour...</source>
            <translation>Autre couleur...</translation>
        </message>
        <message>
            <source>Page preview...</source>
            <translation>Aperçu avant impression...</translation>
        </message>
        <message>
            <source>Page setup...</source>
            <translation>Mise en page...</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.svg);;All files (*)</source>
            <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.svg);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Print...</source>
            <translation>Imprimer...</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Violet</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Couleur du texte</translation>
        </message>
        <message>
            <source>The document %1 cannot be opened: %2</source>
            <translation>Le document %1 ne peut pas être ouvert : %2</translation>
        </message>
        <message>
            <source>The file %1 is not a picture that can be read.</source>
            <translation>Le fichier %1 n'est pas une image lisible.</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Souligné</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>SaisieDepenses</name>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Désignation</translation>
        </message>
        <message>
            <source>By</source>
            <translation>Par</translation>
        </message>
        <message>
            <source>Amount before taxes</source>
            <translation>Montant HT</translation>
        </message>
        <message>
            <source>Tax A rate (%)</source>
            <translation>Taux de la taxe A (%)</translation>
        </message>
        <message>
            <source>Tax B rate (%)</source>
            <translation>Taux de la taxe B (%)</translation>
        </message>
        <message>
            <source>Tax A</source>
            <translation>Taxe A</translation>
        </message>
        <message>
            <source>Tax B</source>
            <translation>Taxe B</translation>
        </message>
        <message>
            <source>Total with taxes</source>
            <translation>Total TTC</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>Tax A rate</source>
            <translation>Taux taxe A</translation>
        </message>
        <message>
            <source>Tax B rate</source>
            <translation>Taux taxe B</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Expenses until %1</source>
            <translation>Dépenses jusqu'au %1</translation>
        </message>
        <message>
            <source>Expenses from %1</source>
            <translation>Dépenses à partir du %1</translation>
        </message>
        <message>
            <source>Expenses from %1 to %2</source>
            <translation>Dépenses du %1 au %2</translation>
        </message>
    </context>
    <context>
        <name>SallesPage</name>
        <message>
            <source>No.</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Seats</source>
            <translation>Places</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Place</source>
            <translation>Lieu</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Postal code</source>
            <translation>Code postal</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ville</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Divers</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Training rooms</source>
            <translation>Salles de formation</translation>
        </message>
    </context>
    <context>
        <name>SeminaireCourant</name>
        <message>
            <source>seminar %1</source>
            <translation>séminaire %1</translation>
        </message>
    </context>
    <context>
        <name>SeminaireDates</name>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Instructor</source>
            <translation>Formateur</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>Heure de début</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>Heure de fin</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Place</source>
            <translation>Lieu</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>Fichiers iCalendar (*.ics)</translation>
        </message>
        <message>
            <source>Export to calendar</source>
            <translation>Exporter vers un calendrier</translation>
        </message>
        <message>
            <source>The calendar could not be saved to %1.
%2</source>
            <translation>Le calendrier n'a pas pu être enregistré dans %1.
%2</translation>
        </message>
        <message>
            <source>Export to calendar...</source>
            <translation>Exporter vers un calendrier...</translation>
        </message>
    </context>
    <context>
        <name>SeminaireRecord</name>
        <message>
            <source>Course code</source>
            <translation>Code du cours</translation>
        </message>
        <message>
            <source>Course name</source>
            <translation>Nom du cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Hours/day</source>
            <translation>Heures/jour</translation>
        </message>
        <message>
            <source>Session type</source>
            <translation>Type de session</translation>
        </message>
        <message>
            <source>Hourly cost</source>
            <translation>Coût horaire</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Coût par jour</translation>
        </message>
        <message>
            <source>Material type</source>
            <translation>Type de matériel</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Matériel</translation>
        </message>
        <message>
            <source>Adviser</source>
            <translation>Conseiller</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Statut</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Seminar No.</source>
            <translation>N° du séminaire</translation>
        </message>
        <message>
            <source>Notes for the instructor</source>
            <translation>Notes au formateur</translation>
        </message>
        <message>
            <source>Notes for the technician</source>
            <translation>Notes au technicien</translation>
        </message>
    </context>
    <context>
        <name>SeminairesPage</name>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Registrations</source>
            <translation>Inscriptions</translation>
        </message>
        <message>
            <source>Training certificates</source>
            <translation>Attestations de formation</translation>
        </message>
        <message>
            <source>Register participants</source>
            <translation>Inscrire des participants</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Dates</source>
            <translation>Dates</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Statut</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarques</translation>
        </message>
        <message>
            <source>Seminars</source>
            <translation>Séminaires</translation>
        </message>
        <message>
            <source>Seminars until %1</source>
            <translation>Séminaires jusqu'au %1</translation>
        </message>
        <message>
            <source>Seminars from %1</source>
            <translation>Séminaires à partir du %1</translation>
        </message>
        <message>
            <source>Seminars from %1 to %2</source>
            <translation>Séminaires du %1 au %2</translation>
        </message>
        <message>
            <source>Class list</source>
            <translation>Liste de classe</translation>
        </message>
        <message>
            <source>Class list — %1</source>
            <translation>Liste de classe — %1</translation>
        </message>
        <message>
            <source>seminar %1</source>
            <translation>séminaire %1</translation>
        </message>
    </context>
    <context>
        <name>SmtpClient</name>
        <message>
            <source>The mail server's name or port in the settings is not valid.</source>
            <translation>Le nom ou le port du serveur de courrier dans les paramètres n'est pas valide.</translation>
        </message>
        <message>
            <source>No mail server answers at that address and port.</source>
            <translation>Aucun serveur de courrier ne répond à cette adresse et à ce port.</translation>
        </message>
        <message>
            <source>The mail server's certificate is not trusted by this computer (give the centre's certificate file in the settings if it has its own).</source>
            <translation>Le certificat du serveur de courrier n'est pas reconnu par cet ordinateur (indiquez le fichier de certificat du centre dans les paramètres s'il a le sien).</translation>
        </message>
        <message>
            <source>The mail server offers no encrypted connection with these settings (check the security and the port).</source>
            <translation>Le serveur de courrier n'offre pas de connexion chiffrée avec ces paramètres (vérifiez la sécurité et le port).</translation>
        </message>
        <message>
            <source>The mail server refused the user name or the password.</source>
            <translation>Le serveur de courrier a refusé le nom d'utilisateur ou le mot de passe.</translation>
        </message>
        <message>
            <source>The mail server refused the recipient's address.</source>
            <translation>Le serveur de courrier a refusé l'adresse du destinataire.</translation>
        </message>
        <message>
            <source>The mail server refused the message.</source>
            <translation>Le serveur de courrier a refusé le message.</translation>
        </message>
        <message>
            <source>The mail server stopped answering.</source>
            <translation>Le serveur de courrier a cessé de répondre.</translation>
        </message>
        <message>
            <source>The connection to the mail server was lost.</source>
            <translation>La connexion au serveur de courrier a été perdue.</translation>
        </message>
        <message>
            <source>Sending was cancelled.</source>
            <translation>L'envoi a été annulé.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Le message n'a pas pu être envoyé.</translation>
        </message>
        <message>
            <source>The server answered: %1</source>
            <translation>Réponse du serveur : %1</translation>
        </message>
        <message>
            <source>A password is never sent without encryption: choose STARTTLS or TLS in the mail settings, or leave the user name empty.</source>
            <translation>Un mot de passe n'est jamais envoyé sans chiffrement : choisissez STARTTLS ou TLS dans les paramètres du courriel, ou laissez le nom d'utilisateur vide.</translation>
        </message>
    </context>
    <context>
        <name>StatutSeminaires</name>
        <message>
            <source>Course title</source>
            <translation>Titre du cours</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Upcoming seminars as of</source>
            <translation>Séminaires à venir au</translation>
        </message>
        <message>
            <source>Upcoming seminars</source>
            <translation>Séminaires à venir</translation>
        </message>
        <message>
            <source>Seminar</source>
            <translation>Séminaire</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Course</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Instructor</source>
            <translation>Formateur</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>Heure de début</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>Heure de fin</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Statut</translation>
        </message>
        <message>
            <source>Participant No.</source>
            <translation>No participant</translation>
        </message>
        <message>
            <source>Company No.</source>
            <translation>No entreprise</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Occupation</source>
            <translation>Profession</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Ext.</source>
            <translation>Poste</translation>
        </message>
    </context>
    <context>
        <name>StockMateriel</name>
        <message>
            <source>The stock of "%1" is being changed on another workstation. Nothing was changed; try again in a moment.</source>
            <translation>Le stock de « %1 » est en cours de modification sur un autre poste. Rien n'a été modifié ; réessayez dans un instant.</translation>
        </message>
        <message>
            <source>The unit of "%1" cannot go back to stock: no material bears that designation any more. Nothing was changed.</source>
            <translation>L'unité de « %1 » ne peut pas retourner en stock : aucun matériel ne porte plus cette désignation. Rien n'a été modifié.</translation>
        </message>
    </context>
    <context>
        <name>SupportTechnique</name>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Course attended</source>
            <translation>Cours suivi</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Done by</source>
            <translation>Effectué par</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Ext.</source>
            <translation>Poste</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Prénom</translation>
        </message>
        <message>
            <source>Instructor</source>
            <translation>Formateur</translation>
        </message>
        <message>
            <source>Intervention</source>
            <translation>Intervention</translation>
        </message>
        <message>
            <source>Interventions</source>
            <translation>Interventions</translation>
        </message>
        <message>
            <source>Interventions on request %1</source>
            <translation>Interventions sur la demande %1</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Print interventions</source>
            <translation>Imprimer les interventions</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Request</source>
            <translation>Demande</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>Résolu</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Taken by</source>
            <translation>Reçu par</translation>
        </message>
        <message>
            <source>Technical support</source>
            <translation>Support technique</translation>
        </message>
        <message>
            <source>Technical support requests</source>
            <translation>Demandes de support technique</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>What was done</source>
            <translation>Intervention effectuée</translation>
        </message>
    </context>
    <context>
        <name>SuppressionsInscriptions</name>
        <message>
            <source>Delete this seminar with its dates, its company registrations and their participants? Units of material taken go back to stock.</source>
            <translation>Supprimer ce séminaire avec ses dates, ses inscriptions d'entreprises et leurs participants ? Les unités de matériel prises retournent en stock.</translation>
        </message>
        <message>
            <source>Delete this company registration and its participants? Units of material taken go back to stock.</source>
            <translation>Supprimer cette inscription d'entreprise et ses participants ? Les unités de matériel prises retournent en stock.</translation>
        </message>
    </context>
    <context>
        <name>THelpWindow</name>
        <message>
            <source>Velmarin Help</source>
            <translation>Aide de Velmarin</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
    </context>
    <context>
        <name>TMainDemoEng</name>
        <message>
            <source>Commands</source>
            <translation>Commandes</translation>
        </message>
        <message>
            <source>Choose a module in the side bar or in the Management menu.</source>
            <translation>Choisissez un module dans la barre latérale ou dans le menu Gestion.</translation>
        </message>
        <message>
            <source>&amp;Management</source>
            <translation>&amp;Gestion</translation>
        </message>
        <message>
            <source>&amp;Consultation</source>
            <translation>&amp;Consultation</translation>
        </message>
        <message>
            <source>&amp;Administration</source>
            <translation>&amp;Administration</translation>
        </message>
        <message>
            <source>&amp;Languages</source>
            <translation>&amp;Langues</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Seminars</source>
            <translation>Séminaires</translation>
        </message>
        <message>
            <source>Resources</source>
            <translation>Ressources</translation>
        </message>
        <message>
            <source>Instructors</source>
            <translation>Formateurs</translation>
        </message>
        <message>
            <source>Personnel</source>
            <translation>Personnel</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Contacts</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Support</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Room Allocation</source>
            <translation>Occupation des salles</translation>
        </message>
        <message>
            <source>Attendance</source>
            <translation>Fréquentation</translation>
        </message>
        <message>
            <source>Financial Reports</source>
            <translation>Rapports financiers</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Print Reports</source>
            <translation>Imprimer des rapports</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Site Web</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>&amp;Seminars</source>
            <translation>&amp;Séminaires</translation>
        </message>
        <message>
            <source>Pedagogical &amp;Resources</source>
            <translation>&amp;Ressources pédagogiques</translation>
        </message>
        <message>
            <source>&amp;Contacts</source>
            <translation>&amp;Contacts</translation>
        </message>
        <message>
            <source>&amp;Personnel</source>
            <translation>&amp;Personnel</translation>
        </message>
        <message>
            <source>&amp;Expenses</source>
            <translation>&amp;Dépenses</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Technical &amp;Support</source>
            <translation>&amp;Support technique</translation>
        </message>
        <message>
            <source>&amp;Instructors and Reports</source>
            <translation>&amp;Formateurs et comptes rendus</translation>
        </message>
        <message>
            <source>&amp;Room Allocation</source>
            <translation>&amp;Occupation des salles</translation>
        </message>
        <message>
            <source>&amp;Attendance Statistics</source>
            <translation>Statistiques de &amp;fréquentation</translation>
        </message>
        <message>
            <source>&amp;Financial Reports</source>
            <translation>Rapports &amp;financiers</translation>
        </message>
        <message>
            <source>&amp;Print Reports...</source>
            <translation>&amp;Imprimer des rapports...</translation>
        </message>
        <message>
            <source>&amp;Database and Settings</source>
            <translation>&amp;Base de données et paramètres</translation>
        </message>
        <message>
            <source>Help &amp;Contents</source>
            <translation>&amp;Sommaire de l'aide</translation>
        </message>
        <message>
            <source>&amp;Web Site</source>
            <translation>Site &amp;Web</translation>
        </message>
        <message>
            <source>&amp;About Velmarin...</source>
            <translation>À &amp;propos de Velmarin...</translation>
        </message>
        <message>
            <source>No database is open: there is nothing to back up.</source>
            <translation>Aucune base de données n'est ouverte : il n'y a rien à sauvegarder.</translation>
        </message>
        <message>
            <source>Back-ups (*.fbk)</source>
            <translation>Sauvegardes (*.fbk)</translation>
        </message>
        <message>
            <source>Back Up the Database</source>
            <translation>Sauvegarder la base de données</translation>
        </message>
        <message>
            <source>;;All files (*)</source>
            <translation>;;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Backing up the database...</source>
            <translation>Sauvegarde de la base de données...</translation>
        </message>
        <message>
            <source>The back-up does not hold the whole database.</source>
            <translation>La sauvegarde ne contient pas toute la base de données.</translation>
        </message>
        <message>
            <source>The back-up failed: nothing was written to %1.</source>
            <translation>La sauvegarde a échoué : rien n'a été écrit dans %1.</translation>
        </message>
        <message>
            <source>The back-up could not be written to %1.</source>
            <translation>La sauvegarde n'a pas pu être écrite dans %1.</translation>
        </message>
        <message>
            <source>The database was backed up to %1 and the back-up was checked.</source>
            <translation>La base de données a été sauvegardée dans %1 et la sauvegarde a été vérifiée.</translation>
        </message>
        <message>
            <source>The database was backed up on the server to %1.</source>
            <translation>La base de données a été sauvegardée sur le serveur dans %1.</translation>
        </message>
        <message>
            <source>Restore a Back-Up</source>
            <translation>Restaurer une sauvegarde</translation>
        </message>
        <message>
            <source>Back-ups (*.fbk);;All files (*)</source>
            <translation>Sauvegardes (*.fbk);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>The database is on a server: restore it there with the server's own tools.</source>
            <translation>La base de données est sur un serveur : restaurez-la sur place avec les outils du serveur.</translation>
        </message>
        <message>
            <source>Restoring the back-up...</source>
            <translation>Restauration de la sauvegarde...</translation>
        </message>
        <message>
            <source>The back-up %1 could not be restored.</source>
            <translation>La sauvegarde %1 n'a pas pu être restaurée.</translation>
        </message>
        <message>
            <source>The back-up was restored to %1.
Open it now in place of the database in use? That database is kept as %2.</source>
            <translation>La sauvegarde a été restaurée dans %1.
L'ouvrir maintenant à la place de la base de données en service ? Celle-ci sera conservée sous le nom %2.</translation>
        </message>
        <message>
            <source>%1 could not be set aside; the restored database stays in %2.</source>
            <translation>%1 n'a pas pu être mise de côté ; la base restaurée reste dans %2.</translation>
        </message>
        <message>
            <source>The restored database is now in use.</source>
            <translation>La base de données restaurée est maintenant en service.</translation>
        </message>
        <message>
            <source>&amp;Back Up the Database...</source>
            <translation>&amp;Sauvegarder la base de données...</translation>
        </message>
        <message>
            <source>&amp;Restore a Back-Up...</source>
            <translation>&amp;Restaurer une sauvegarde...</translation>
        </message>
        <message>
            <source>There is no database in %1 yet. What would you like to do?</source>
            <translation>Il n'y a pas encore de base de données dans %1. Que voulez-vous faire ?</translation>
        </message>
        <message>
            <source>Create the demo centre</source>
            <translation>Créer le centre de démonstration</translation>
        </message>
        <message>
            <source>Create an empty database</source>
            <translation>Créer une base de données vide</translation>
        </message>
        <message>
            <source>Use a copy of a database file...</source>
            <translation>Utiliser une copie d'un fichier de base de données...</translation>
        </message>
        <message>
            <source>The folder %1 cannot be created.</source>
            <translation>Le dossier %1 ne peut pas être créé.</translation>
        </message>
        <message>
            <source>Database file to copy</source>
            <translation>Fichier de base de données à copier</translation>
        </message>
        <message>
            <source>Databases (*.fdb *.410 *.gdb);;All files (*)</source>
            <translation>Bases de données (*.fdb *.410 *.gdb);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>%1 cannot be copied to %2.</source>
            <translation>%1 ne peut pas être copié dans %2.</translation>
        </message>
        <message>
            <source>%1 cannot be used as a database.</source>
            <translation>%1 ne peut pas servir de base de données.</translation>
        </message>
        <message>
            <source>The database %1 could not be made.</source>
            <translation>La base de données %1 n'a pas pu être créée.</translation>
        </message>
    </context>
    <context>
        <name>TablesUtilitaires</name>
        <message>
            <source>Centre</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Session types</source>
            <translation>Types de session</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Session type</source>
            <translation>Type de session</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Course levels</source>
            <translation>Niveaux de cours</translation>
        </message>
        <message>
            <source>Course level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Employee statuses</source>
            <translation>Statuts d'employé</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Statut</translation>
        </message>
        <message>
            <source>Payment modes</source>
            <translation>Modes de paiement</translation>
        </message>
        <message>
            <source>Payment mode</source>
            <translation>Mode de paiement</translation>
        </message>
        <message>
            <source>Courses</source>
            <translation>Cours</translation>
        </message>
        <message>
            <source>Course categories</source>
            <translation>Catégories de cours</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message>
            <source>Course names</source>
            <translation>Noms de cours</translation>
        </message>
        <message>
            <source>Course name</source>
            <translation>Nom du cours</translation>
        </message>
        <message>
            <source>Titles of the chosen course name</source>
            <translation>Titres du nom de cours choisi</translation>
        </message>
        <message>
            <source>Course name no.</source>
            <translation>N° du nom de cours</translation>
        </message>
        <message>
            <source>Course title</source>
            <translation>Titre du cours</translation>
        </message>
        <message>
            <source>Training programmes</source>
            <translation>Programmes de formation</translation>
        </message>
        <message>
            <source>Programme</source>
            <translation>Programme</translation>
        </message>
        <message>
            <source>Company types</source>
            <translation>Types d'entreprise</translation>
        </message>
        <message>
            <source>Company type</source>
            <translation>Type d'entreprise</translation>
        </message>
        <message>
            <source>Material types</source>
            <translation>Types de matériel</translation>
        </message>
        <message>
            <source>Material type</source>
            <translation>Type de matériel</translation>
        </message>
        <message>
            <source>Positions</source>
            <translation>Postes</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Poste</translation>
        </message>
        <message>
            <source>Expense categories</source>
            <translation>Catégories de dépenses</translation>
        </message>
        <message>
            <source>Languages</source>
            <translation>Langues</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Periods of the day</source>
            <translation>Périodes de la journée</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
    </context>
    <context>
        <name>TfrmAboutBox</name>
        <message>
            <source>About Velmarin</source>
            <translation>À propos de Velmarin</translation>
        </message>
        <message>
            <source>E-mail:</source>
            <translation>Courriel :</translation>
        </message>
        <message>
            <source>Web site:</source>
            <translation>Site Web :</translation>
        </message>
        <message>
            <source>Last update:</source>
            <translation>Dernière mise à jour :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>TfrmPrintReport</name>
        <message>
            <source>No report is available yet.</source>
            <translation>Aucun rapport n'est encore disponible.</translation>
        </message>
        <message>
            <source>Training sheet</source>
            <translation>Feuille de formation</translation>
        </message>
        <message>
            <source>Attendance sheet</source>
            <translation>Feuille de présence</translation>
        </message>
        <message>
            <source>Technician's sheet</source>
            <translation>Fiche du technicien</translation>
        </message>
        <message>
            <source>Course confirmation</source>
            <translation>Confirmation de cours</translation>
        </message>
        <message>
            <source>Course outline</source>
            <translation>Plan de cours</translation>
        </message>
        <message>
            <source>Training schedule</source>
            <translation>Horaire de formation</translation>
        </message>
        <message>
            <source>Criteria</source>
            <translation>Critères</translation>
        </message>
        <message>
            <source>Start date</source>
            <translation>Date de début</translation>
        </message>
        <message>
            <source>End date</source>
            <translation>Date de fin</translation>
        </message>
        <message>
            <source>Course code</source>
            <translation>Code de cours</translation>
        </message>
        <message>
            <source>Print class list</source>
            <translation>Imprimer la liste de classe</translation>
        </message>
        <message>
            <source>There is nothing to print for these criteria.</source>
            <translation>Il n'y a rien à imprimer pour ces critères.</translation>
        </message>
    </context>
    <context>
        <name>TfrmSplash</name>
        <message>
            <source>Loading data...</source>
            <translation>Chargement des données...</translation>
        </message>
    </context>
    <context>
        <name>TqzRptDM</name>
        <message>
            <source>Printed on</source>
            <translation>Imprimé le</translation>
        </message>
        <message>
            <source>From %1 to %2</source>
            <translation>Du %1 au %2</translation>
        </message>
        <message>
            <source>From %1</source>
            <translation>À partir du %1</translation>
        </message>
        <message>
            <source>Course code %1</source>
            <translation>Code de cours %1</translation>
        </message>
        <message>
            <source>Seminar %1, from %2 to %3</source>
            <translation>Séminaire %1, du %2 au %3</translation>
        </message>
        <message>
            <source>Training sheet</source>
            <translation>Feuille de formation</translation>
        </message>
        <message>
            <source>Duration: %1 h, %2 days   Language: %3   Advisor: %4</source>
            <translation>Durée : %1 h, %2 jours   Langue : %3   Conseiller : %4</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Place</source>
            <translation>Lieu</translation>
        </message>
        <message>
            <source>Instructor</source>
            <translation>Formateur</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Days and hours</source>
            <translation>Jours et heures</translation>
        </message>
        <message>
            <source>Attendance sheet</source>
            <translation>Feuille de présence</translation>
        </message>
        <message>
            <source>Training advisor: %1</source>
            <translation>Conseiller en formation : %1</translation>
        </message>
        <message>
            <source>Day of %1</source>
            <translation>Journée du %1</translation>
        </message>
        <message>
            <source>Time: %1   Room: %2   Instructor: %3</source>
            <translation>Horaire : %1   Salle : %2   Formateur : %3</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Participant</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarques</translation>
        </message>
        <message>
            <source>Confirmed</source>
            <translation>Confirmé</translation>
        </message>
        <message>
            <source>Morning</source>
            <translation>Matin</translation>
        </message>
        <message>
            <source>Afternoon</source>
            <translation>Après-midi</translation>
        </message>
        <message>
            <source>Late arrival</source>
            <translation>Arrivée tardive</translation>
        </message>
        <message>
            <source>Early departure</source>
            <translation>Départ hâtif</translation>
        </message>
        <message>
            <source>Material received</source>
            <translation>Matériel reçu</translation>
        </message>
        <message>
            <source>Absence recorded</source>
            <translation>Absence notée</translation>
        </message>
        <message>
            <source>Signature</source>
            <translation>Signature</translation>
        </message>
        <message>
            <source>Participants in class:</source>
            <translation>Participants en classe :</translation>
        </message>
        <message>
            <source>Instructor's signature:</source>
            <translation>Signature du formateur :</translation>
        </message>
        <message>
            <source>Technician's sheet</source>
            <translation>Fiche du technicien</translation>
        </message>
        <message>
            <source>Session: %1   Language: %2   Material: %3</source>
            <translation>Session : %1   Langue : %2   Matériel : %3</translation>
        </message>
        <message>
            <source>Notes to the technician</source>
            <translation>Notes au technicien</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Matériel</translation>
        </message>
        <message>
            <source>Participants:</source>
            <translation>Participants :</translation>
        </message>
        <message>
            <source>Course confirmation</source>
            <translation>Confirmation de cours</translation>
        </message>
        <message>
            <source>Attention: %1</source>
            <translation>À l'attention de : %1</translation>
        </message>
        <message>
            <source>Duration: %1 h, %2 days   Language: %3</source>
            <translation>Durée : %1 h, %2 jours   Langue : %3</translation>
        </message>
        <message>
            <source>Registered participants</source>
            <translation>Participants inscrits</translation>
        </message>
        <message>
            <source>Profession</source>
            <translation>Profession</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Courriel</translation>
        </message>
        <message>
            <source>Amount paid: %1   Balance: %2</source>
            <translation>Montant payé : %1   Solde : %2</translation>
        </message>
        <message>
            <source>Training schedule</source>
            <translation>Horaire de formation</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Days in the schedule</source>
            <translation>Jours à l'horaire</translation>
        </message>
        <message>
            <source>Participants</source>
            <translation>Participants</translation>
        </message>
        <message>
            <source>Telephone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Class list</source>
            <translation>Liste de classe</translation>
        </message>
        <message>
            <source>Course outline</source>
            <translation>Plan de cours</translation>
        </message>
        <message>
            <source>Duration: %1 h, %2 days   Language: %3   Software: %4 %5</source>
            <translation>Durée : %1 h, %2 jours   Langue : %3   Logiciel : %4 %5</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Public visé</translation>
        </message>
        <message>
            <source>Prerequisites</source>
            <translation>Préalables</translation>
        </message>
        <message>
            <source>Objectives</source>
            <translation>Objectifs</translation>
        </message>
        <message>
            <source>Methodology</source>
            <translation>Méthodologie</translation>
        </message>
        <message>
            <source>Topics</source>
            <translation>Sujets traités</translation>
        </message>
        <message>
            <source>Detailed plan</source>
            <translation>Plan détaillé</translation>
        </message>
        <message>
            <source>Syllabus</source>
            <translation>Syllabus</translation>
        </message>
        <message>
            <source>Material used: %1</source>
            <translation>Matériel utilisé : %1</translation>
        </message>
    </context>
    <context>
        <name>Velmarin</name>
        <message>
            <source>There is no database file %1.</source>
            <translation>Il n'y a pas de fichier de base de données %1.</translation>
        </message>
        <message>
            <source>There is no database in %1.</source>
            <translation>Il n'y a pas de base de données dans %1.</translation>
        </message>
        <message>
            <source>The database %1 cannot be opened.</source>
            <translation>La base de données %1 ne peut pas être ouverte.</translation>
        </message>
    </context>
    <context>
        <name>page::Panel</name>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Au</translation>
        </message>
    </context>
</TS>
