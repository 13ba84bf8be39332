<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>ColorDialogs</name>
    <message>
        <source>Teams</source>
        <translation>Écuries</translation>
    </message>
    <message>
        <source>Click picture with mouse to change colors.</source>
        <translation>Cliquez sur l&apos;image avec la souris pour changer les couleurs.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Picture (*.bmp *.png)</source>
        <translation>Image (*.bmp *.png)</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>KelvoApplication</name>
    <message>
        <source>Not enough memory: the last command was not done completely.</source>
        <translation>Mémoire insuffisante&#xa0;: la dernière commande n&apos;a pas été entièrement exécutée.</translation>
    </message>
</context>
<context>
    <name>PathText</name>
    <message>
        <source>The path<byte value="xd"/>
%1<byte value="xd"/>
takes %2 bytes; the settings hold a path of at most %3.</source>
        <translation>Le chemin<byte value="xd"/>
%1<byte value="xd"/>
occupe %2 octets&#xa0;; les paramètres contiennent un chemin de %3 octets au plus.</translation>
    </message>
</context>
<context>
    <name>TeamPlaceholder</name>
    <message>
        <source>Team %1</source>
        <translation>Écurie %1</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TCompareDlg</name>
    <message>
        <source>Compare with Game</source>
        <translation>Comparer avec le jeu</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Aucune différence.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The game folder %1 could not be read; nothing was compared.</source>
        <translation>Le dossier du jeu %1 n&apos;a pas pu être lu&#xa0;; rien n&apos;a été comparé.</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TConfigDlg</name>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>GP2 path</source>
        <translation>Chemin de GP2</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>GP2 path:</source>
        <translation>Chemin de GP2&#xa0;:</translation>
    </message>
    <message>
        <source>DOS runner:</source>
        <translation>Lanceur DOS&#xa0;:</translation>
    </message>
    <message>
        <source>The program that runs gp2jam.exe&apos;s conversions; empty: kelvo-jam when it is installed, else the one COMSPEC names</source>
        <translation>Le programme qui exécute les conversions de gp2jam.exe&#xa0;; vide&#xa0;: kelvo-jam s&apos;il est installé, sinon celui que désigne COMSPEC</translation>
    </message>
    <message>
        <source>Use k&amp;elvo-jam</source>
        <translation>Utiliser k&amp;elvo-jam</translation>
    </message>
    <message>
        <source>Use &amp;kelvo-dosbox</source>
        <translation>Utiliser &amp;kelvo-dosbox</translation>
    </message>
    <message>
        <source>In &apos;GP2 path&apos; write only path to gp2.exe without gp2.exe at the end.<byte value="xd"/>
<byte value="xd"/>
Example: c:\gp2</source>
        <translation>Dans «&#xa0;Chemin de GP2&#xa0;», indiquez seulement le dossier de gp2.exe, sans gp2.exe à la fin.<byte value="xd"/>
<byte value="xd"/>
Exemple&#xa0;: c:\gp2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Automatic: the language of the desktop. A change takes effect when the editor starts next.</source>
        <translation>Automatique&#xa0;: la langue du bureau. Un changement prend effet au prochain démarrage de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TMainForm</name>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Noms</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Voitures</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Options standard</translation>
    </message>
    <message>
        <source>Cockpit Colors</source>
        <translation>Couleurs du cockpit</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Couleurs des mécaniciens</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Driving Aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <source>Number of Laps</source>
        <translation>Nombre de tours</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <source>Teams Performance</source>
        <translation>Performances des écuries</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Performances des pilotes</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Gestion des performances</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Casques</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Museaux</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>Import &amp;&amp; Export</source>
        <translation>Importer &amp;&amp; exporter</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gestionnaire Gp2jam</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurer</translation>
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
        <source>&amp;About</source>
        <translation>À &amp;propos de Kelvo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>À propos de Kelvo</translation>
    </message>
    <message>
        <source>Kelvo v2.12<byte value="xd"/>
<byte value="xd"/>
Settings editor for GP2, the 1994 racing game.<byte value="xd"/>
Prepares a set-up away from the game and writes it into a game installation.<byte value="xd"/>
<byte value="xd"/>
Kelvo is free software under the GNU General Public License, version 3 or later; it comes with no warranty.<byte value="xd"/>
<byte value="xd"/>
Qt %1 (built with Qt %2)</source>
        <translation>Kelvo v2.12<byte value="xd"/>
<byte value="xd"/>
Éditeur de paramètres pour GP2, le jeu de course de 1994.<byte value="xd"/>
Prépare une configuration en dehors du jeu et l&apos;écrit dans une installation du jeu.<byte value="xd"/>
<byte value="xd"/>
Kelvo est un logiciel libre sous licence GNU General Public License, version 3 ou ultérieure&#xa0;; il est fourni sans aucune garantie.<byte value="xd"/>
<byte value="xd"/>
Qt %1 (compilé avec Qt %2)</translation>
    </message>
    <message>
        <source>Cannot write the configuration file %1:<byte value="xd"/>
%2</source>
        <translation>Impossible d&apos;écrire le fichier de configuration %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Importé depuis %1</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>[no file name]</source>
        <translation>[sans nom de fichier]</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Error in file!</source>
        <translation>Erreur dans le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong extension!</source>
        <translation>Extension incorrecte&#xa0;!</translation>
    </message>
    <message>
        <source>Binary (*.kvd)</source>
        <translation>Binaire (*.kvd)</translation>
    </message>
    <message>
        <source>Text (*.kvt)</source>
        <translation>Texte (*.kvt)</translation>
    </message>
    <message>
        <source>Compare with &amp;Game…</source>
        <translation>Comparer avec le &amp;jeu…</translation>
    </message>
    <message>
        <source>&amp;Undo Last Export</source>
        <translation>&amp;Annuler le dernier export</translation>
    </message>
    <message>
        <source>Nothing to undo for %1</source>
        <translation>Rien à annuler pour %1</translation>
    </message>
    <message>
        <source>Undo Last Export: %1</source>
        <translation>Annuler le dernier export&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::ColorRow</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>%1 previous</source>
        <translation>%1&#xa0;: couleur précédente</translation>
    </message>
    <message>
        <source>%1 next</source>
        <translation>%1&#xa0;: couleur suivante</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::JamRunner</name>
    <message>
        <source>%1 conversion</source>
        <translation>%1 conversion</translation>
    </message>
    <message>
        <source>%1 conversions</source>
        <translation>%1 conversions</translation>
    </message>
    <message>
        <source>No gamejams folder in %1: </source>
        <translation>Pas de dossier gamejams dans %1&#xa0;: </translation>
    </message>
    <message>
        <source>%1, %2 failed</source>
        <translation>%1, %2 en échec</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TBitmapDlg</name>
    <message>
        <source>&amp;Save as picture...</source>
        <translation>&amp;Enregistrer comme image...</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>Visionneuse de bitmaps</translation>
    </message>
    <message>
        <source>#%1: %2 colours, %3 slots, reduced with a mean colour error of %4</source>
        <translation>#%1&#xa0;: %2 couleurs, %3 emplacements, réduit avec une erreur moyenne de couleur de %4</translation>
    </message>
    <message>
        <source>#%1: %2 colours in %3 slots, mean colour error %4</source>
        <translation>#%1&#xa0;: %2 couleurs dans %3 emplacements, erreur moyenne de couleur %4</translation>
    </message>
    <message>
        <source>Every entry keeps its colours.</source>
        <translation>Chaque entrée garde ses couleurs.</translation>
    </message>
    <message>
        <source>Cannot show the picture %1:<byte value="xd"/>
%2</source>
        <translation>Impossible d&apos;afficher l&apos;image %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCarNosesDlg</name>
    <message>
        <source>( select teams with high nosecones )</source>
        <translation>( cochez les écuries à museau haut )</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Museaux</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCockpitDlg</name>
    <message>
        <source>Cockpit Colors</source>
        <translation>Couleurs du cockpit</translation>
    </message>
    <message>
        <source>Cockpit</source>
        <translation>Cockpit</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Rétroviseurs</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Aileron</translation>
    </message>
    <message>
        <source>Click here for original GP2 values.</source>
        <translation>Cliquez ici pour les valeurs d&apos;origine de GP2.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::THelmetsDlg</name>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Load all helmets</source>
        <translation>Charger tous les casques</translation>
    </message>
    <message>
        <source>Save all helmets</source>
        <translation>Enregistrer tous les casques</translation>
    </message>
    <message>
        <source>Load single helmet</source>
        <translation>Charger un casque</translation>
    </message>
    <message>
        <source>Save single helmet</source>
        <translation>Enregistrer un casque</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Casques</translation>
    </message>
    <message>
        <source>Helmets bitmap:</source>
        <translation>Bitmap des casques&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot read the file %1:<byte value="xd"/>
%2</source>
        <translation>Impossible de lire le fichier %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Il ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
is not a helmets bitmap. %2<byte value="xd"/>
Do you want to write the helmets bitmap over it?</source>
        <translation>Le fichier<byte value="xd"/>
%1<byte value="xd"/>
n&apos;est pas un bitmap de casques. %2<byte value="xd"/>
Voulez-vous le remplacer par le bitmap des casques&#xa0;?</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
holds the 28 helmets of a helmets bitmap.<byte value="xd"/>
Do you want to write a single helmet over it?</source>
        <translation>Le fichier<byte value="xd"/>
%1<byte value="xd"/>
contient les 28 casques d&apos;un bitmap de casques.<byte value="xd"/>
Voulez-vous le remplacer par un seul casque&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>The file is not a 256 × 180 bitmap with 256 colours.</source>
        <translation>Le fichier n&apos;est pas un bitmap de 256 × 180 en 256 couleurs.</translation>
    </message>
    <message>
        <source>The file is not a 74 × 15 bitmap with 256 colours.</source>
        <translation>Le fichier n&apos;est pas un bitmap de 74 × 15 en 256 couleurs.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamManagerDlg</name>
    <message>
        <source>Convert cars and helmets jams</source>
        <translation>Convertir les JAM des voitures et des casques</translation>
    </message>
    <message>
        <source>Convert other jams</source>
        <translation>Convertir les autres JAM</translation>
    </message>
    <message>
        <source>Reduce colours where a picture has too many</source>
        <translation>Réduire les couleurs des images qui en ont trop</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gestionnaire Gp2jam</translation>
    </message>
    <message>
        <source>JAMs</source>
        <translation>JAM</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>JAMs and Bitmaps</source>
        <translation>JAM et bitmaps</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécuter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Converting %1 in %2</source>
        <translation>Conversion de %1 en %2</translation>
    </message>
    <message>
        <source>Conversions are still running. Stop them?</source>
        <translation>Des conversions sont encore en cours. Faut-il les arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>No program is set to run gp2jam.exe: choose a DOS runner in File → Configure.</source>
        <translation>Aucun programme n&apos;est défini pour exécuter gp2jam.exe&#xa0;: choisissez un lanceur DOS dans Fichier → Configurer.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamsDlg</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Voitures</translation>
    </message>
    <message>
        <source>Choose bitmap</source>
        <translation>Choisir le bitmap</translation>
    </message>
    <message>
        <source>Show bitmap</source>
        <translation>Afficher le bitmap</translation>
    </message>
    <message>
        <source>If bitmap path is not specified, editor will try to find it in *.kvd or current directory.</source>
        <translation>Si le chemin du bitmap n&apos;est pas indiqué, l&apos;éditeur le cherche dans le dossier du fichier *.kvd ou dans le dossier courant.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TPitCrewDlg</name>
    <message>
        <source>Body parts</source>
        <translation>Parties du corps</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Couleurs des mécaniciens</translation>
    </message>
    <message>
        <source>Equip. edge</source>
        <translation>Bord équip.</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Chaussures</translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation>Pantalon</translation>
    </message>
    <message>
        <source>Wide stripe</source>
        <translation>Bande large</translation>
    </message>
    <message>
        <source>Tight stripe</source>
        <translation>Bande fine</translation>
    </message>
    <message>
        <source>Left chest</source>
        <translation>Poitrine gauche</translation>
    </message>
    <message>
        <source>Right chest</source>
        <translation>Poitrine droite</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <translation>Épaules</translation>
    </message>
    <message>
        <source>Right arm</source>
        <translation>Bras droit</translation>
    </message>
    <message>
        <source>Right forearm</source>
        <translation>Avant-bras droit</translation>
    </message>
    <message>
        <source>Left arm</source>
        <translation>Bras gauche</translation>
    </message>
    <message>
        <source>Left forearm</source>
        <translation>Avant-bras gauche</translation>
    </message>
    <message>
        <source>Gloves</source>
        <translation>Gants</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Team sign</source>
        <translation>Logo de l&apos;écurie</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TAidsDlg</name>
    <message>
        <source>Driving Aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Rookie</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Semi Pro</source>
        <translation>Semi Pro</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>Auto-breaking</source>
        <translation>Freinage automatique</translation>
    </message>
    <message>
        <source>Automatic gearbox</source>
        <translation>Boîte automatique</translation>
    </message>
    <message>
        <source>Spining help</source>
        <translation>Aide anti-tête-à-queue</translation>
    </message>
    <message>
        <source>Indestructable</source>
        <translation>Indestructible</translation>
    </message>
    <message>
        <source>Best line</source>
        <translation>Trajectoire idéale</translation>
    </message>
    <message>
        <source>Gear help</source>
        <translation>Aide aux rapports</translation>
    </message>
    <message>
        <source>Throttle help</source>
        <translation>Aide à l&apos;accélération</translation>
    </message>
    <message>
        <source>Select which driving aids are enabled in game for particular difficulty level.</source>
        <translation>Choisissez les aides au pilotage que le jeu offre à chaque niveau de difficulté.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TImpExpDlg</name>
    <message>
        <source>Use f1gstate.sav settings</source>
        <translation>Utiliser les paramètres de f1gstate.sav</translation>
    </message>
    <message>
        <source>Use gp2.exe settings</source>
        <translation>Utiliser les paramètres de gp2.exe</translation>
    </message>
    <message>
        <source>Names, numbers, selected drivers</source>
        <translation>Noms, numéros, pilotes sélectionnés</translation>
    </message>
    <message>
        <source>Standard game options</source>
        <translation>Options standard du jeu</translation>
    </message>
    <message>
        <source>Cockpit colors</source>
        <translation>Couleurs du cockpit</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Aditional game options (speed limit, damage, nosecones, etc.)</source>
        <translation>Options de jeu supplémentaires (limite de vitesse, dégâts, museaux, etc.)</translation>
    </message>
    <message>
        <source>Pit crew colors</source>
        <translation>Couleurs des mécaniciens</translation>
    </message>
    <message>
        <source>Driving aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <source>Number of laps</source>
        <translation>Nombre de tours</translation>
    </message>
    <message>
        <source>Pitlane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <source>Teams and drivers performance</source>
        <translation>Performances des écuries et des pilotes</translation>
    </message>
    <message>
        <source>Importing and Exporting</source>
        <translation>Importation et exportation</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TNamesDlg</name>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Écuries</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nom de l&apos;écurie</translation>
    </message>
    <message>
        <source>Engine name</source>
        <translation>Nom du moteur</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Écurie %1</translation>
    </message>
    <message>
        <source>%1 Team name</source>
        <translation>%1, nom de l&apos;écurie</translation>
    </message>
    <message>
        <source>%1 Engine name</source>
        <translation>%1, nom du moteur</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Écurie</translation>
    </message>
    <message>
        <source>First driver</source>
        <translation>Premier pilote</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Second pilote</translation>
    </message>
    <message>
        <source>%1 First driver</source>
        <translation>%1, premier pilote</translation>
    </message>
    <message>
        <source>%1 Second driver</source>
        <translation>%1, second pilote</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1, numéro</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1, nom</translation>
    </message>
    <message>
        <source>Driver number must be between 0-40.</source>
        <translation>Le numéro du pilote doit être compris entre 0 et 40.</translation>
    </message>
    <message>
        <source>Duplicate driver number!</source>
        <translation>Numéro de pilote en double&#xa0;!</translation>
    </message>
    <message>
        <source>To disable driver give him number 0 and to select him check &apos;check box&apos; near drivers name.</source>
        <translation>Pour désactiver un pilote, donnez-lui le numéro 0&#xa0;; pour le sélectionner, cochez la case à côté de son nom.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptions2Dlg</name>
    <message>
        <source>No speed limit</source>
        <translation>Pas de limite de vitesse</translation>
    </message>
    <message>
        <source>Save records when racing less than 100% race length</source>
        <translation>Enregistrer les records des courses de moins de 100&#xa0;% de la distance</translation>
    </message>
    <message>
        <source>Use number 0 insted of number 1</source>
        <translation>Utiliser le numéro 0 au lieu du numéro 1</translation>
    </message>
    <message>
        <source>Show computer car fuel load during race</source>
        <translation>Afficher le carburant des voitures de l&apos;ordinateur en course</translation>
    </message>
    <message>
        <source>Use random power for all drivers</source>
        <translation>Utiliser une puissance aléatoire pour tous les pilotes</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Speed limit [mph]</source>
        <translation>Limite de vitesse [mph]</translation>
    </message>
    <message>
        <source>Damage by hitting the wall</source>
        <translation>Dégâts en heurtant le mur</translation>
    </message>
    <message>
        <source>Damage by hitting the other car</source>
        <translation>Dégâts en heurtant une autre voiture</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in race and practices</source>
        <translation>Puissance (ch) du joueur en course et en essais</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in qualifying</source>
        <translation>Puissance (ch) du joueur en qualifications</translation>
    </message>
    <message>
        <source>Player&apos;s car weight [lb]</source>
        <translation>Poids de la voiture du joueur [lb]</translation>
    </message>
    <message>
        <source>Computer car weight [lb]</source>
        <translation>Poids des voitures de l&apos;ordinateur [lb]</translation>
    </message>
    <message>
        <source>= %1 kph</source>
        <translation>= %1&#xa0;km/h</translation>
    </message>
    <message>
        <source>= %1 kg</source>
        <translation>= %1&#xa0;kg</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptionsDlg</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pacifique</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte-Carlo</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Grande-Bretagne</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Belguim</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Use car setup</source>
        <translation>Selon les réglages</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Decide pitstop strategy at race start</source>
        <translation>Choisir la stratégie d&apos;arrêts au départ de la course</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Rookie</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Semi Pro</source>
        <translation>Semi Pro</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>All the same</source>
        <translation>Tous identiques</translation>
    </message>
    <message>
        <source>1994 levels</source>
        <translation>Niveaux de 1994</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>October 10th 1996</source>
        <translation>octobre 10 1996</translation>
    </message>
    <message>
        <source>10th October 1996</source>
        <translation>10 octobre 1996</translation>
    </message>
    <message>
        <source>1996 October 10th</source>
        <translation>1996 octobre 10</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message>
        <source>Wait for call</source>
        <translation>Attendre un appel</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Fréquences vocales</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impulsions</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Mener</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Port 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Port 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Port 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Port 4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Options standard</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Conduite</translation>
    </message>
    <message>
        <source>Advanced, Music</source>
        <translation>Avancé, musique</translation>
    </message>
    <message>
        <source>Link, Printer, Failures</source>
        <translation>Liaison, imprimante, pannes</translation>
    </message>
    <message>
        <source>Quickrace</source>
        <translation>Course rapide</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Grid position</source>
        <translation>Place sur la grille</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation>Qualifications</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Course </translation>
    </message>
    <message>
        <source>Number of turns in Multiplayer Mode</source>
        <translation>Nombre de tours de jeu en mode multijoueur</translation>
    </message>
    <message>
        <source>Player cars only</source>
        <translation>Voitures des joueurs uniquement</translation>
    </message>
    <message>
        <source>(when more than one player)</source>
        <translation>(avec plus d&apos;un joueur)</translation>
    </message>
    <message>
        <source>Opposition standard</source>
        <translation>Niveau des adversaires</translation>
    </message>
    <message>
        <source>Opposition spread</source>
        <translation>Répartition des adversaires</translation>
    </message>
    <message>
        <source>Pitstop strategy</source>
        <translation>Stratégie des arrêts</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Show distance in</source>
        <translation>Distances en</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Use hard disk swap file</source>
        <translation>Fichier d&apos;échange sur disque dur</translation>
    </message>
    <message>
        <source>Use BIOS for palette</source>
        <translation>Utiliser le BIOS pour la palette</translation>
    </message>
    <message>
        <source>Mouse speed in menus</source>
        <translation>Vitesse de la souris dans les menus</translation>
    </message>
    <message>
        <source>Disable  joystick control in menus</source>
        <translation>Désactiver le joystick dans les menus</translation>
    </message>
    <message>
        <source>Menu delay time</source>
        <translation>Délai des menus</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 s</translation>
    </message>
    <message>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation>Vitesse des fondus (1 la plus lente ... 255 la plus rapide)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>Car engine volume</source>
        <translation>Volume des moteurs</translation>
    </message>
    <message>
        <source>Car skid volume</source>
        <translation>Volume des dérapages</translation>
    </message>
    <message>
        <source>Sound effect volume</source>
        <translation>Volume des effets sonores</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Type de liaison</translation>
    </message>
    <message>
        <source>Modem link</source>
        <translation>Liaison modem</translation>
    </message>
    <message>
        <source>Dial using</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Liaison directe</translation>
    </message>
    <message>
        <source>Comm port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Dail number</source>
        <translation>Numéro à composer</translation>
    </message>
    <message>
        <source>Init string</source>
        <translation>Chaîne d&apos;init.</translation>
    </message>
    <message>
        <source>Printer type</source>
        <translation>Type d&apos;imprimante</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Port de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Send at end of line</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Send form feed after print</source>
        <translation>Saut de page après impression</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Car realism</source>
        <translation>Réalisme des voitures</translation>
    </message>
    <message>
        <source>Suspension Failure</source>
        <translation>Rupture de suspension</translation>
    </message>
    <message>
        <source>Loose Wheel</source>
        <translation>Perte de roue</translation>
    </message>
    <message>
        <source>Puncture</source>
        <translation>Crevaison</translation>
    </message>
    <message>
        <source>Engine Failure</source>
        <translation>Casse moteur</translation>
    </message>
    <message>
        <source>Transmission Failure</source>
        <translation>Casse de transmission</translation>
    </message>
    <message>
        <source>Oil or Water Leaks</source>
        <translation>Fuite d&apos;huile ou d&apos;eau</translation>
    </message>
    <message>
        <source>Throttle or Brake Problems</source>
        <translation>Problèmes d&apos;accélérateur ou de freins</translation>
    </message>
    <message>
        <source>Electrical Problems</source>
        <translation>Problèmes électriques</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerfMngDlg</name>
    <message>
        <source>Teams race power</source>
        <translation>Puissance en course des écuries</translation>
    </message>
    <message>
        <source>Drivers race grip</source>
        <translation>Adhérence en course des pilotes</translation>
    </message>
    <message>
        <source>Teams qual. power</source>
        <translation>Puissance en qualif. des écuries</translation>
    </message>
    <message>
        <source>Drivers qual. grip</source>
        <translation>Adhérence en qualif. des pilotes</translation>
    </message>
    <message>
        <source>Teams failure rate</source>
        <translation>Taux de pannes des écuries</translation>
    </message>
    <message>
        <source>Drivers random grip</source>
        <translation>Adhérence aléatoire des pilotes</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Gestion des performances</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valeur à ajouter ou retirer</translation>
    </message>
    <message>
        <source>Power  0-1579<byte value="xd"/>
Grip     0-49784<byte value="xd"/>
Failure 0-65535</source>
        <translation>Puissance 0-1579<byte value="xd"/>
Adhérence 0-49784<byte value="xd"/>
Taux de pannes 0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerformanceDlg</name>
    <message>
        <source>Teams Performance</source>
        <translation>Performances des écuries</translation>
    </message>
    <message>
        <source>Power in
Qualifying</source>
        <translation>Puissance en
qualifications</translation>
    </message>
    <message>
        <source>Power in
Practices &amp; Race</source>
        <translation>Puissance en
essais &amp; course</translation>
    </message>
    <message>
        <source>Car Failure
Rate</source>
        <translation>Taux de pannes
de la voiture</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Performances des pilotes</translation>
    </message>
    <message>
        <source>Grip in
Qualifying</source>
        <translation>Adhérence en
qualifications</translation>
    </message>
    <message>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Adhérence en
essais &amp; course</translation>
    </message>
    <message>
        <source>Random Range
of Grip</source>
        <translation>Plage aléatoire
d&apos;adhérence</translation>
    </message>
    <message>
        <source>1st Driver</source>
        <translation>1er pilote</translation>
    </message>
    <message>
        <source>2nd Driver</source>
        <translation>2e pilote</translation>
    </message>
    <message>
        <source>Original GP2 values.</source>
        <translation>Valeurs d&apos;origine de GP2.</translation>
    </message>
    <message>
        <source>Copy to the right</source>
        <translation>Copier vers la droite</translation>
    </message>
    <message>
        <source>Copy to the left</source>
        <translation>Copier vers la gauche</translation>
    </message>
    <message>
        <source>Power   0-1579<byte value="xd"/>
Failure 0-65535</source>
        <translation>Puissance 0-1579<byte value="xd"/>
Taux de pannes 0-65535</translation>
    </message>
    <message>
        <source>Grip             0-49784<byte value="xd"/>
Random grip 0-65535</source>
        <translation>Adhérence 0-49784<byte value="xd"/>
Adhérence aléatoire 0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPitlaneDlg</name>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Ordre des stands</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TRaceLapsDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Number of laps for 100% races</source>
        <translation>Nombre de tours pour des courses à 100&#xa0;%</translation>
    </message>
    <message>
        <source>All values must be between 3-127</source>
        <translation>Toutes les valeurs doivent être comprises entre 3 et 127</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::THelpDlg</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>
