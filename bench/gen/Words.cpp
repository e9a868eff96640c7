/*
 * Supplies the fixed word lists the generator draws from, each kept as one '|'-separated UTF-8
 * literal and split into a new QStringList on every call. Order carries meaning: the seminar block
 * draws many lists with U * U, so front words come up most, and it reads cities, area codes and
 * postal prefixes at one shared index. The longest word of a list sent to the block sets the slot
 * width of every word in it, and each word must also fit the block's local variable it lands in,
 * such as 100 characters for names and cities or 200 for remarks.
 */
#include "Words.h"

namespace {
// SkipEmptyParts drops empty pieces from doubled or trailing bars; words are not trimmed, so a
// space beside a bar would stay in the word.
QStringList split(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}
} // namespace

namespace words {

// Drawn with U * U for 65 % of participants, so Marie and Jean lead; also the training contact's
// first name, chosen by company number. Homonyms puts more spellings in front without repeating
// Jean, Élise or Marie.
QStringList frenchFirstNames()
{
    return split("Marie|Jean|Sophie|Pierre|Isabelle|Luc|Nathalie|Martin|Julie|François|"
                 "Catherine|Michel|Caroline|Daniel|Josée|Stéphane|Geneviève|Sylvain|Chantal|"
                 "Marc|Mélanie|Éric|Valérie|Patrick|Annie|Benoît|Émilie|Alain|Karine|Denis|"
                 "Line|Yves|Manon|Richard|Lucie|Serge|Hélène|Guy|Louise|André|Sylvie|Claude|"
                 "Johanne|Gilles|Nicole|Robert|Diane|Mathieu|Véronique|Simon|Audrey|Olivier|"
                 "Marie-Ève|Jean-François|Marc-André|Anne-Marie|Jean-Philippe|Léa|Thomas|Chloé|"
                 "Gabriel|Camille|Félix|Sarah|Louis|Laurence|Maxime|Justine|Alexandre|Élise|"
                 "Vincent|Ariane|Hugo|Noémie|Antoine|Rosalie|Étienne|Béatrice|Raphaël|Maude|"
                 "Nicolas|Jacinthe|Sébastien|Mireille|Philippe|Ginette|Réjean|Francine|Normand|"
                 "Danielle");
}

// Drawn for participants, and by company number for the family name in a company's name and its
// e-mail domain, which is that name lowered with spaces and apostrophes removed: D'Amours gives
// damours, while St-Pierre keeps its hyphen.
QStringList frenchLastNames()
{
    return split("Tremblay|Gagnon|Roy|Côté|Bouchard|Gauthier|Morin|Lavoie|Fortin|Gagné|"
                 "Ouellet|Pelletier|Bélanger|Lévesque|Bergeron|Leblanc|Paquette|Girard|Simard|"
                 "Boucher|Caron|Beaulieu|Cloutier|Dubé|Poirier|Fournier|Lapointe|Leclerc|"
                 "Lefebvre|Poulin|Thibault|St-Pierre|Nadeau|Martin|Landry|Martel|Bédard|Grenier|"
                 "Lessard|Bernier|Richard|Michaud|Hébert|Desjardins|Couture|Turcotte|Lachance|"
                 "Parent|Blais|Gosselin|Savard|Proulx|Beaudoin|Demers|Perreault|Boudreau|"
                 "Lemieux|Cyr|Perron|Dufour|Dion|Mercier|Bolduc|Bérubé|Boisvert|Langlois|"
                 "Ménard|Laflamme|D'Amours|Vallée|Carrier|Fontaine|Rousseau|Lemay|Marchand|"
                 "Arsenault|Charbonneau|Plante|Lambert|Thériault|Deschênes|Vachon|Jacques|"
                 "Paradis|Leduc|Mathieu|Brassard|Dumont|Guay|Audet|Gingras|Labbé|Lalonde|"
                 "Gilbert|Allard|Champagne|Legault|Maltais|Nolet|Royer|Dallaire|Ouellette|"
                 "Lacroix|Brunet|Robitaille|Chabot|Samson|Fleury|Tessier|Larouche|Sirois|"
                 "Lebel|Cormier|Gendron|Vézina|Rioux|Boily|Harvey|Picard|Lepage|Desrosiers|"
                 "Thibodeau|Lussier|Marcotte|Trudel|Beauchamp|Pépin|Lamontagne|Lévêque|"
                 "Bourgeois|Lavallée|Gervais|Hamel|Duchesne|Rochon|Laplante|L'Heureux|Lemire|"
                 "Lajoie|Béland|Jobin|Houle|Doyon|Racine|Vaillancourt|Labelle|Giroux");
}

// Drawn with U * U for the 35 % of participants not given French names.
QStringList englishFirstNames()
{
    return split("James|Mary|John|Patricia|Robert|Jennifer|Michael|Linda|William|Elizabeth|"
                 "David|Susan|Richard|Jessica|Joseph|Sarah|Charles|Karen|Thomas|Nancy|"
                 "Christopher|Lisa|Daniel|Margaret|Matthew|Betty|Anthony|Sandra|Mark|Ashley|"
                 "Steven|Emily|Andrew|Donna|Kevin|Michelle|Brian|Carol|George|Amanda|Edward|"
                 "Melissa|Ryan|Deborah|Jason|Stephanie|Gary|Rebecca|Timothy|Laura|Jeffrey|"
                 "Sharon|Scott|Cynthia|Eric|Kathleen|Stephen|Amy|Jacob|Shirley|Liam|Olivia|"
                 "Noah|Emma|Ethan|Ava|Owen|Chloe|Lucas|Grace");
}

// O'Brien and O'Connor lose their apostrophe in participant e-mails, so James O'Brien gives
// jobrien before the at sign.
QStringList englishLastNames()
{
    return split("Smith|Johnson|Williams|Brown|Jones|Miller|Davis|Wilson|Anderson|Taylor|"
                 "Thomas|Moore|Jackson|White|Harris|Clark|Lewis|Walker|Young|Allen|King|Wright|"
                 "Scott|Hill|Green|Adams|Baker|Nelson|Campbell|Mitchell|Roberts|Carter|Phillips|"
                 "Evans|Turner|Parker|Collins|Edwards|Stewart|Morris|Murphy|Cook|Rogers|Morgan|"
                 "Cooper|Peterson|Reed|Bailey|Kelly|Howard|O'Brien|O'Connor|MacDonald|Fraser|"
                 "Whitfield|Sullivan|Bennett|Hughes|Graham|Reid|Ross|Murray|Hamilton|Wallace|"
                 "Gordon|McKenzie|Fitzgerald|Doyle|Walsh|Burke");
}

// The longest entry, Saint-Jean-sur-Richelieu at 24 characters, sets CITY's slot width: the packed
// list is 25 * 24 = 600 characters.
QStringList cities()
{
    return split("Montréal|Québec|Laval|Gatineau|Longueuil|Sherbrooke|Saguenay|Lévis|"
                 "Trois-Rivières|Terrebonne|Saint-Jean-sur-Richelieu|Repentigny|Brossard|"
                 "Drummondville|Saint-Jérôme|Granby|Blainville|Saint-Hyacinthe|Shawinigan|"
                 "Rimouski|Victoriaville|Rouyn-Noranda|Ottawa|Toronto|Kingston");
}

// Parallel to cities(): entry k is the area code of city k, hence the repeats, so both lists must
// keep the same length and order.
QStringList areaCodes()
{
    return split("514|418|450|819|450|819|418|418|819|450|450|450|450|819|450|450|450|450|"
                 "819|418|819|819|613|416|613");
}

// Also parallel to cities(); the block appends a space, a digit, a letter and a digit to form a
// postal code.
QStringList postalPrefixes()
{
    return split("H2X|G1R|H7N|J8Y|J4K|J1H|G7H|G6V|G9A|J6W|J3B|J6A|J4W|J2B|J7Z|J2G|J7C|J2S|"
                 "G9N|G5L|G6P|J9X|K1P|M5V|K7L");
}

// Picked by company number and written after a civic number and a comma.
QStringList streets()
{
    return split("rue Principale|boulevard Laurier|avenue du Parc|rue Sherbrooke Ouest|"
                 "chemin Sainte-Foy|rue Saint-Denis|boulevard René-Lévesque|rue King Ouest|"
                 "avenue Cartier|rue Wellington|boulevard Saint-Laurent|rue Notre-Dame Est|"
                 "4e Avenue Ouest|rue des Érables|boulevard Hamel|Main Street|Bank Street|"
                 "rue Racine|boulevard Talbot|rue du Marché|chemin du Lac|rue Frontenac|"
                 "avenue Royale|rue de la Gare|boulevard des Forges|rue Saint-Joseph");
}

// Picked uniformly with MOD(S, n), not squared.
QStringList professions()
{
    return split("Comptable|Analyste|Technicienne|Ingénieur|Adjointe administrative|"
                 "Gestionnaire|Programmeur|Graphiste|Biologiste|Conseiller|Directrice|"
                 "Agent de bureau|Infirmière|Avocat|Architecte|Designer|Secrétaire|"
                 "Coordonnatrice|Chargé de projet|Technicien en informatique|Répartiteur|"
                 "Acheteuse|Accountant|Developer|Project manager|Sales representative|"
                 "Office manager|Engineer|Analyst|Clerk|Photographe|Journaliste|Enseignante|"
                 "Pharmacien|Urbaniste|Traductrice|Vérificateur|Agente de recherche");
}

// Every pattern holds one %, which the block replaces with the company's family name, so Groupe %
// becomes, for instance, Groupe Tremblay.
QStringList companyPatterns()
{
    return split("Groupe %|% Consultants|% et Fils|Les Entreprises %|% Technologies|"
                 "Cabinet %|% Solutions|Industries %|% & Associates|Clinique %|"
                 "Transports %|Construction %|% Informatique|Services financiers %|"
                 "Pharmacie %|Atelier %|% Logistique|Imprimerie %|Boulangerie %|% Media");
}

// Not sent to the seminar block, so its length and order leave the block's text unchanged.
QStringList roomNames()
{
    return split("Champlain|Cartier|Laurier|Maisonneuve|Frontenac|Papineau|Montcalm|Talon|"
                 "Lévis|Radisson|Marquette|Jolliet|Iberville|Brébeuf|Hochelaga|Dollard|"
                 "Vauquelin|Lafontaine|Mance|Bourgeoys");
}

QStringList sites()
{
    return split("Siège social - 2e étage|Siège social - 3e étage|Centre-ville - Édifice Price|"
                 "Laval - Carrefour|Québec - Place de la Cité|Chez le client");
}

QStringList categories()
{
    return split("Bureautique|Programmation|Gestion|Réseaux|Langues|Graphisme|"
                 "Bases de données|Sécurité|Comptabilité|Communication|Santé et sécurité|"
                 "Web");
}

// One inner list per entry of categories(), in the same order: twelve each.
QList<QStringList> courseNamesByCategory()
{
    return {split("Excel|Word|Access|PowerPoint|Outlook|OneNote"),
            split("Python|Java|C#|C++|JavaScript|Kotlin"),
            split("Gestion de projet|Leadership|Gestion du temps|Coaching|Négociation"),
            split("Réseaux TCP/IP|Windows Server|Linux|Virtualisation|Cisco CCNA"),
            split("Anglais des affaires|Français écrit|Espagnol|Rédaction technique|"
                  "English for meetings"),
            split("Photoshop|Illustrator|InDesign|Premiere Pro|Blender"),
            split("SQL|Oracle|SQL Server|PostgreSQL|Firebird"),
            split("Cybersécurité|Sécurité réseau|Gestion des identités|Sécurité infonuagique|"
                  "Sensibilisation"),
            split("Comptabilité générale|Paie|Fiscalité|Analyse financière|Budget"),
            split("Prise de parole|Service à la clientèle|Communication écrite|"
                  "Gestion de conflits|Travail d'équipe"),
            split("SIMDUT|Secourisme|Ergonomie|Cariste|Travail en hauteur"),
            split("HTML et CSS|WordPress|Référencement|Accessibilité web|React")};
}

QStringList levels()
{
    return split("Débutant|Intermédiaire|Avancé|Expert");
}

QStringList titleSuffixes()
{
    return split("Initiation|Intermédiaire|Avancé|Perfectionnement|Atelier pratique");
}

QStringList suppliers()
{
    return split("Éditions Septembre|Librairie Pantoute|Formatek|Papeterie Brault|"
                 "Distribution Nordik|Les Publications du Québec|TechnoLivres|O'Reilly Canada|"
                 "Editions ENI|Fournitures Bureau Plus|Micro Boutique|Imprimerie Solisco|"
                 "Clés et Médias|Logiciels Boréal|Manuels Pro|Groupe Modulo|Chenelière|"
                 "Bureau en Gros|Dunod Diffusion|Pearson ERPI");
}

// MATK for the block: drawn with U * U, so Manuel is the most frequent material type.
QStringList materialKinds()
{
    return split("Manuel|Cahier d'exercices|Clé USB|Guide de référence|Licence logicielle");
}

// Given to about 15 % of participants, chosen uniformly from S / 10.
QStringList participantRemarks()
{
    return split("Allergie aux arachides.|Arrivera en retard le premier jour.|"
                 "Demande une attestation en anglais.|Besoin d'un poste adapté.|"
                 "Payé par son employeur.|Needs a parking pass.|"
                 "A déjà suivi le niveau précédent en ligne.");
}

// Given to about 30 % of registrations.
QStringList companyRemarks()
{
    return split("Facture envoyée.|Bon de commande à recevoir.|Paiement reçu, merci.|"
                 "Client régulier : 10 % d'escompte.|Send the invoice to accounts payable.|"
                 "Relancer le responsable la semaine prochaine.");
}

// Given to about one participant in ten.
QStringList miscNotes()
{
    return split("Stationnement requis|Repas végétarien|Accessibilité fauteuil roulant|"
                 "Ordinateur portable personnel|Arrive par autobus");
}

// This list, expenseItems and supportTopics are not sent to the seminar block either, so changing
// them leaves its text unchanged.
QStringList callReasons()
{
    return split("Demande de prix|Inscription à un cours|Formation sur mesure|"
                 "Question sur une facture|Report d'une session|Plainte|"
                 "Request for a course outline|Disponibilité d'un formateur");
}

QStringList expenseItems()
{
    return split("Cartouches d'encre|Papier|Ordinateur portable|Repas formateurs|"
                 "Kilométrage|Location de salle|Annonce dans le journal|Forfait cellulaire|"
                 "Livres de référence|Projecteur|Café et collations|Billets d'avion");
}

QStringList supportTopics()
{
    return split("Installation du logiciel|Fichiers d'exercices introuvables|"
                 "Question sur une formule|Macro qui ne fonctionne plus|Accès au portail|"
                 "Licence expirée|Exporting to PDF|Connexion à la base de données");
}

} // namespace words
