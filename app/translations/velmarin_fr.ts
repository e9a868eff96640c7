<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Loading data...</source>
        <translation>Chargement des données...</translation>
    </message>
</context>
</TS>
