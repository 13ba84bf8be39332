<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>ColorDialogs</name>
    <message>
        <source>Teams</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>Click picture with mouse to change colors.</source>
        <translation>Fare clic sull&apos;immagine per cambiare i colori.</translation>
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
        <translation>Immagine (*.bmp *.png)</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
</context>
<context>
    <name>KelvoApplication</name>
    <message>
        <source>Not enough memory: the last command was not done completely.</source>
        <translation>Memoria insufficiente: l&apos;ultimo comando non è stato eseguito del tutto.</translation>
    </message>
</context>
<context>
    <name>PathText</name>
    <message>
        <source>The path<byte value="xd"/>
%1<byte value="xd"/>
takes %2 bytes; the settings hold a path of at most %3.</source>
        <translation>Il percorso<byte value="xd"/>
%1<byte value="xd"/>
occupa %2 byte; le impostazioni contengono un percorso di al massimo %3.</translation>
    </message>
</context>
<context>
    <name>TeamPlaceholder</name>
    <message>
        <source>Team %1</source>
        <translation>Squadra %1</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TCompareDlg</name>
    <message>
        <source>Compare with Game</source>
        <translation>Confronta con il gioco</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Nessuna differenza.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The game folder %1 could not be read; nothing was compared.</source>
        <translation>Impossibile leggere la cartella del gioco %1; non è stato confrontato nulla.</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TConfigDlg</name>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>GP2 path</source>
        <translation>Percorso GP2</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>GP2 path:</source>
        <translation>Percorso GP2:</translation>
    </message>
    <message>
        <source>DOS runner:</source>
        <translation>Esecutore DOS:</translation>
    </message>
    <message>
        <source>The program that runs gp2jam.exe&apos;s conversions; empty: kelvo-jam when it is installed, else the one COMSPEC names</source>
        <translation>Il programma che esegue le conversioni di gp2jam.exe; se vuoto: kelvo-jam, se installato, altrimenti quello indicato da COMSPEC</translation>
    </message>
    <message>
        <source>Use k&amp;elvo-jam</source>
        <translation>Usa k&amp;elvo-jam</translation>
    </message>
    <message>
        <source>Use &amp;kelvo-dosbox</source>
        <translation>Usa &amp;kelvo-dosbox</translation>
    </message>
    <message>
        <source>In &apos;GP2 path&apos; write only path to gp2.exe without gp2.exe at the end.<byte value="xd"/>
<byte value="xd"/>
Example: c:\gp2</source>
        <translation>In &apos;Percorso GP2&apos; scrivere solo il percorso di gp2.exe, senza gp2.exe alla fine.<byte value="xd"/>
<byte value="xd"/>
Esempio: c:\gp2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Automatic: the language of the desktop. A change takes effect when the editor starts next.</source>
        <translation>Automatica: la lingua del desktop. Una modifica ha effetto al prossimo avvio dell&apos;editor.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TMainForm</name>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nomi</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Vetture</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Opzioni standard</translation>
    </message>
    <message>
        <source>Cockpit Colors</source>
        <translation>Colori abitacolo</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Colori meccanici</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Driving Aids</source>
        <translation>Aiuti alla guida</translation>
    </message>
    <message>
        <source>Number of Laps</source>
        <translation>Numero di giri</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Ordine corsia box</translation>
    </message>
    <message>
        <source>Teams Performance</source>
        <translation>Prestazioni squadre</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Prestazioni piloti</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Gestione prestazioni</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Caschi</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Musetti</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>Import &amp;&amp; Export</source>
        <translation>Importa &amp;&amp; esporta</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gestione Gp2jam</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con no&amp;me...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configura</translation>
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
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Impossibile scrivere il file %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Informazioni su Kelvo</translation>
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
Editor delle impostazioni di GP2, il gioco di corse del 1994.<byte value="xd"/>
Prepara una configurazione lontano dal gioco e la scrive in un&apos;installazione del gioco.<byte value="xd"/>
<byte value="xd"/>
Kelvo è software libero sotto la GNU General Public License, versione 3 o successiva; è fornito senza alcuna garanzia.<byte value="xd"/>
<byte value="xd"/>
Qt %1 (compilato con Qt %2)</translation>
    </message>
    <message>
        <source>Cannot write the configuration file %1:<byte value="xd"/>
%2</source>
        <translation>Impossibile scrivere il file di configurazione %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Importato da %1</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>[no file name]</source>
        <translation>[nessun nome file]</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Error in file!</source>
        <translation>Errore nel file!</translation>
    </message>
    <message>
        <source>Wrong extension!</source>
        <translation>Estensione errata!</translation>
    </message>
    <message>
        <source>Binary (*.kvd)</source>
        <translation>Binario (*.kvd)</translation>
    </message>
    <message>
        <source>Text (*.kvt)</source>
        <translation>Testo (*.kvt)</translation>
    </message>
    <message>
        <source>Compare with &amp;Game…</source>
        <translation>Confronta con il &amp;gioco…</translation>
    </message>
    <message>
        <source>&amp;Undo Last Export</source>
        <translation>Ann&amp;ulla l&apos;ultima esportazione</translation>
    </message>
    <message>
        <source>Nothing to undo for %1</source>
        <translation>Niente da annullare per %1</translation>
    </message>
    <message>
        <source>Undo Last Export: %1</source>
        <translation>Annulla l&apos;ultima esportazione: %1</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::ColorRow</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>%1 previous</source>
        <translation>%1 precedente</translation>
    </message>
    <message>
        <source>%1 next</source>
        <translation>%1 successivo</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::JamRunner</name>
    <message>
        <source>%1 conversion</source>
        <translation>%1 conversione</translation>
    </message>
    <message>
        <source>%1 conversions</source>
        <translation>%1 conversioni</translation>
    </message>
    <message>
        <source>No gamejams folder in %1: </source>
        <translation>Nessuna cartella gamejams in %1: </translation>
    </message>
    <message>
        <source>%1, %2 failed</source>
        <translation>%1, %2 non riuscite</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TBitmapDlg</name>
    <message>
        <source>&amp;Save as picture...</source>
        <translation>&amp;Salva come immagine...</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>Visualizzatore bitmap</translation>
    </message>
    <message>
        <source>#%1: %2 colours, %3 slots, reduced with a mean colour error of %4</source>
        <translation>#%1: %2 colori, %3 posizioni, ridotti con un errore cromatico medio di %4</translation>
    </message>
    <message>
        <source>#%1: %2 colours in %3 slots, mean colour error %4</source>
        <translation>#%1: %2 colori in %3 posizioni, errore cromatico medio %4</translation>
    </message>
    <message>
        <source>Every entry keeps its colours.</source>
        <translation>Ogni voce mantiene i suoi colori.</translation>
    </message>
    <message>
        <source>Cannot show the picture %1:<byte value="xd"/>
%2</source>
        <translation>Impossibile mostrare l&apos;immagine %1:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCarNosesDlg</name>
    <message>
        <source>( select teams with high nosecones )</source>
        <translation>( selezionare le squadre con musetto alto )</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Musetti</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCockpitDlg</name>
    <message>
        <source>Cockpit Colors</source>
        <translation>Colori abitacolo</translation>
    </message>
    <message>
        <source>Cockpit</source>
        <translation>Abitacolo</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Specchietti</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Alettone</translation>
    </message>
    <message>
        <source>Click here for original GP2 values.</source>
        <translation>Fare clic qui per i valori originali di GP2.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::THelmetsDlg</name>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Load all helmets</source>
        <translation>Carica tutti i caschi</translation>
    </message>
    <message>
        <source>Save all helmets</source>
        <translation>Salva tutti i caschi</translation>
    </message>
    <message>
        <source>Load single helmet</source>
        <translation>Carica un casco</translation>
    </message>
    <message>
        <source>Save single helmet</source>
        <translation>Salva un casco</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Caschi</translation>
    </message>
    <message>
        <source>Helmets bitmap:</source>
        <translation>Bitmap dei caschi:</translation>
    </message>
    <message>
        <source>Cannot read the file %1:<byte value="xd"/>
%2</source>
        <translation>Impossibile leggere il file %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Non può essere letto: %1.</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
is not a helmets bitmap. %2<byte value="xd"/>
Do you want to write the helmets bitmap over it?</source>
        <translation>Il file<byte value="xd"/>
%1<byte value="xd"/>
non è una bitmap dei caschi. %2<byte value="xd"/>
Sovrascriverlo con la bitmap dei caschi?</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
holds the 28 helmets of a helmets bitmap.<byte value="xd"/>
Do you want to write a single helmet over it?</source>
        <translation>Il file<byte value="xd"/>
%1<byte value="xd"/>
contiene i 28 caschi di una bitmap dei caschi.<byte value="xd"/>
Sovrascriverlo con un solo casco?</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Impossibile scrivere il file %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>The file is not a 256 × 180 bitmap with 256 colours.</source>
        <translation>Il file non è una bitmap 256 × 180 a 256 colori.</translation>
    </message>
    <message>
        <source>The file is not a 74 × 15 bitmap with 256 colours.</source>
        <translation>Il file non è una bitmap 74 × 15 a 256 colori.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamManagerDlg</name>
    <message>
        <source>Convert cars and helmets jams</source>
        <translation>Converti i JAM di vetture e caschi</translation>
    </message>
    <message>
        <source>Convert other jams</source>
        <translation>Converti gli altri JAM</translation>
    </message>
    <message>
        <source>Reduce colours where a picture has too many</source>
        <translation>Riduci i colori se un&apos;immagine ne ha troppi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gestione Gp2jam</translation>
    </message>
    <message>
        <source>JAMs</source>
        <translation>JAM</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>JAMs and Bitmaps</source>
        <translation>JAM e bitmap</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Converting %1 in %2</source>
        <translation>Conversione di %1 in %2</translation>
    </message>
    <message>
        <source>Conversions are still running. Stop them?</source>
        <translation>Le conversioni sono ancora in corso. Interromperle?</translation>
    </message>
    <message>
        <source>No program is set to run gp2jam.exe: choose a DOS runner in File → Configure.</source>
        <translation>Nessun programma è impostato per eseguire gp2jam.exe: scegliere un esecutore DOS in File → Configura.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamsDlg</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Vetture</translation>
    </message>
    <message>
        <source>Choose bitmap</source>
        <translation>Scegli bitmap</translation>
    </message>
    <message>
        <source>Show bitmap</source>
        <translation>Mostra bitmap</translation>
    </message>
    <message>
        <source>If bitmap path is not specified, editor will try to find it in *.kvd or current directory.</source>
        <translation>Se il percorso della bitmap non è indicato, l&apos;editor la cerca nella cartella del file *.kvd o in quella corrente.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TPitCrewDlg</name>
    <message>
        <source>Body parts</source>
        <translation>Parti del corpo</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Colori meccanici</translation>
    </message>
    <message>
        <source>Equip. edge</source>
        <translation>Bordo attrezz.</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Attrezzatura</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Scarpe</translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation>Pantaloni</translation>
    </message>
    <message>
        <source>Wide stripe</source>
        <translation>Striscia larga</translation>
    </message>
    <message>
        <source>Tight stripe</source>
        <translation>Striscia stretta</translation>
    </message>
    <message>
        <source>Left chest</source>
        <translation>Petto sinistro</translation>
    </message>
    <message>
        <source>Right chest</source>
        <translation>Petto destro</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <translation>Spalle</translation>
    </message>
    <message>
        <source>Right arm</source>
        <translation>Braccio destro</translation>
    </message>
    <message>
        <source>Right forearm</source>
        <translation>Avambraccio destro</translation>
    </message>
    <message>
        <source>Left arm</source>
        <translation>Braccio sinistro</translation>
    </message>
    <message>
        <source>Left forearm</source>
        <translation>Avambraccio sinistro</translation>
    </message>
    <message>
        <source>Gloves</source>
        <translation>Guanti</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Team sign</source>
        <translation>Logo squadra</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TAidsDlg</name>
    <message>
        <source>Driving Aids</source>
        <translation>Aiuti alla guida</translation>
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
        <translation>Frenata automatica</translation>
    </message>
    <message>
        <source>Automatic gearbox</source>
        <translation>Cambio automatico</translation>
    </message>
    <message>
        <source>Spining help</source>
        <translation>Aiuto anti-testacoda</translation>
    </message>
    <message>
        <source>Indestructable</source>
        <translation>Indistruttibile</translation>
    </message>
    <message>
        <source>Best line</source>
        <translation>Traiettoria ideale</translation>
    </message>
    <message>
        <source>Gear help</source>
        <translation>Aiuto cambio marcia</translation>
    </message>
    <message>
        <source>Throttle help</source>
        <translation>Aiuto acceleratore</translation>
    </message>
    <message>
        <source>Select which driving aids are enabled in game for particular difficulty level.</source>
        <translation>Scegliere quali aiuti alla guida sono attivi nel gioco per ciascun livello di difficoltà.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TImpExpDlg</name>
    <message>
        <source>Use f1gstate.sav settings</source>
        <translation>Usa le impostazioni di f1gstate.sav</translation>
    </message>
    <message>
        <source>Use gp2.exe settings</source>
        <translation>Usa le impostazioni di gp2.exe</translation>
    </message>
    <message>
        <source>Names, numbers, selected drivers</source>
        <translation>Nomi, numeri, piloti selezionati</translation>
    </message>
    <message>
        <source>Standard game options</source>
        <translation>Opzioni di gioco standard</translation>
    </message>
    <message>
        <source>Cockpit colors</source>
        <translation>Colori abitacolo</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Assetti</translation>
    </message>
    <message>
        <source>Aditional game options (speed limit, damage, nosecones, etc.)</source>
        <translation>Altre opzioni di gioco (limite di velocità, danni, musetti, ecc.)</translation>
    </message>
    <message>
        <source>Pit crew colors</source>
        <translation>Colori meccanici</translation>
    </message>
    <message>
        <source>Driving aids</source>
        <translation>Aiuti alla guida</translation>
    </message>
    <message>
        <source>Number of laps</source>
        <translation>Numero di giri</translation>
    </message>
    <message>
        <source>Pitlane order</source>
        <translation>Ordine corsia box</translation>
    </message>
    <message>
        <source>Teams and drivers performance</source>
        <translation>Prestazioni squadre e piloti</translation>
    </message>
    <message>
        <source>Importing and Exporting</source>
        <translation>Importazione ed esportazione</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TNamesDlg</name>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Piloti</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome squadra</translation>
    </message>
    <message>
        <source>Engine name</source>
        <translation>Nome motore</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Squadra %1</translation>
    </message>
    <message>
        <source>%1 Team name</source>
        <translation>%1 Nome squadra</translation>
    </message>
    <message>
        <source>%1 Engine name</source>
        <translation>%1 Nome motore</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>First driver</source>
        <translation>Primo pilota</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Secondo pilota</translation>
    </message>
    <message>
        <source>%1 First driver</source>
        <translation>%1 Primo pilota</translation>
    </message>
    <message>
        <source>%1 Second driver</source>
        <translation>%1 Secondo pilota</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 numero</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 nome</translation>
    </message>
    <message>
        <source>Driver number must be between 0-40.</source>
        <translation>Il numero del pilota deve essere compreso tra 0 e 40.</translation>
    </message>
    <message>
        <source>Duplicate driver number!</source>
        <translation>Numero del pilota duplicato!</translation>
    </message>
    <message>
        <source>To disable driver give him number 0 and to select him check &apos;check box&apos; near drivers name.</source>
        <translation>Per escludere un pilota assegnargli il numero 0; per selezionarlo spuntare la casella accanto al suo nome.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptions2Dlg</name>
    <message>
        <source>No speed limit</source>
        <translation>Nessun limite di velocità</translation>
    </message>
    <message>
        <source>Save records when racing less than 100% race length</source>
        <translation>Salva i record anche in gare più brevi del 100%</translation>
    </message>
    <message>
        <source>Use number 0 insted of number 1</source>
        <translation>Usa il numero 0 al posto dell&apos;1</translation>
    </message>
    <message>
        <source>Show computer car fuel load during race</source>
        <translation>Mostra il carburante delle vetture del computer in gara</translation>
    </message>
    <message>
        <source>Use random power for all drivers</source>
        <translation>Potenza casuale per tutti i piloti</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Speed limit [mph]</source>
        <translation>Limite di velocità [mph]</translation>
    </message>
    <message>
        <source>Damage by hitting the wall</source>
        <translation>Danni da urto contro il muro</translation>
    </message>
    <message>
        <source>Damage by hitting the other car</source>
        <translation>Danni da urto con un&apos;altra vettura</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in race and practices</source>
        <translation>CV del giocatore in gara e prove</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in qualifying</source>
        <translation>CV del giocatore in qualifica</translation>
    </message>
    <message>
        <source>Player&apos;s car weight [lb]</source>
        <translation>Peso vettura del giocatore [lb]</translation>
    </message>
    <message>
        <source>Computer car weight [lb]</source>
        <translation>Peso vetture del computer [lb]</translation>
    </message>
    <message>
        <source>= %1 kph</source>
        <translation>= %1 km/h</translation>
    </message>
    <message>
        <source>= %1 kg</source>
        <translation>= %1 kg</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptionsDlg</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasile</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pacifico</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Gran Bretagna</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Belguim</source>
        <translation>Belgio</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Use car setup</source>
        <translation>Usa assetto vettura</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Decide pitstop strategy at race start</source>
        <translation>Decidi la strategia pit stop alla partenza</translation>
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
        <translation>Tutti uguali</translation>
    </message>
    <message>
        <source>1994 levels</source>
        <translation>Livelli 1994</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Chilometri</translation>
    </message>
    <message>
        <source>October 10th 1996</source>
        <translation>Ottobre 10 1996</translation>
    </message>
    <message>
        <source>10th October 1996</source>
        <translation>10 ottobre 1996</translation>
    </message>
    <message>
        <source>1996 October 10th</source>
        <translation>1996 ottobre 10</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Diretto</translation>
    </message>
    <message>
        <source>Wait for call</source>
        <translation>Attendi chiamata</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toni</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impulsi</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Segui</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Conduci</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Porta 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Porta 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Porta 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Porta 4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Opzioni standard</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Advanced, Music</source>
        <translation>Avanzate, musica</translation>
    </message>
    <message>
        <source>Link, Printer, Failures</source>
        <translation>Collegamento, stampante, guasti</translation>
    </message>
    <message>
        <source>Quickrace</source>
        <translation>Gara veloce</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message>
        <source>Grid position</source>
        <translation>Posizione in griglia</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prove libere</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation>Qualifiche</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Gara </translation>
    </message>
    <message>
        <source>Number of turns in Multiplayer Mode</source>
        <translation>Numero di turni in modalità multigiocatore</translation>
    </message>
    <message>
        <source>Player cars only</source>
        <translation>Solo vetture dei giocatori</translation>
    </message>
    <message>
        <source>(when more than one player)</source>
        <translation>(con più di un giocatore)</translation>
    </message>
    <message>
        <source>Opposition standard</source>
        <translation>Livello avversari</translation>
    </message>
    <message>
        <source>Opposition spread</source>
        <translation>Distribuzione avversari</translation>
    </message>
    <message>
        <source>Pitstop strategy</source>
        <translation>Strategia pit stop</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <source>Show distance in</source>
        <translation>Mostra le distanze in</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Use hard disk swap file</source>
        <translation>Usa file di scambio su disco</translation>
    </message>
    <message>
        <source>Use BIOS for palette</source>
        <translation>Usa il BIOS per la tavolozza</translation>
    </message>
    <message>
        <source>Mouse speed in menus</source>
        <translation>Velocità mouse nei menu</translation>
    </message>
    <message>
        <source>Disable  joystick control in menus</source>
        <translation>Disattiva il joystick nei menu</translation>
    </message>
    <message>
        <source>Menu delay time</source>
        <translation>Ritardo dei menu</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation>Velocità dissolvenza (1 più lenta ... 255 più veloce)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume musica</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musica di sottofondo</translation>
    </message>
    <message>
        <source>Car engine volume</source>
        <translation>Volume motore</translation>
    </message>
    <message>
        <source>Car skid volume</source>
        <translation>Volume sgommate</translation>
    </message>
    <message>
        <source>Sound effect volume</source>
        <translation>Volume effetti sonori</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Tipo di collegamento</translation>
    </message>
    <message>
        <source>Modem link</source>
        <translation>Collegamento modem</translation>
    </message>
    <message>
        <source>Dial using</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Collegamento diretto</translation>
    </message>
    <message>
        <source>Comm port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocità (baud)</translation>
    </message>
    <message>
        <source>Dail number</source>
        <translation>Numero da comporre</translation>
    </message>
    <message>
        <source>Init string</source>
        <translation>Stringa di init.</translation>
    </message>
    <message>
        <source>Printer type</source>
        <translation>Tipo di stampante</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Porta stampante</translation>
    </message>
    <message>
        <source>Send at end of line</source>
        <translation>Invia a fine riga</translation>
    </message>
    <message>
        <source>Send form feed after print</source>
        <translation>Salto pagina dopo la stampa</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Car realism</source>
        <translation>Realismo vettura</translation>
    </message>
    <message>
        <source>Suspension Failure</source>
        <translation>Guasto sospensioni</translation>
    </message>
    <message>
        <source>Loose Wheel</source>
        <translation>Ruota allentata</translation>
    </message>
    <message>
        <source>Puncture</source>
        <translation>Foratura</translation>
    </message>
    <message>
        <source>Engine Failure</source>
        <translation>Guasto motore</translation>
    </message>
    <message>
        <source>Transmission Failure</source>
        <translation>Guasto trasmissione</translation>
    </message>
    <message>
        <source>Oil or Water Leaks</source>
        <translation>Perdite d&apos;olio o d&apos;acqua</translation>
    </message>
    <message>
        <source>Throttle or Brake Problems</source>
        <translation>Problemi acceleratore o freni</translation>
    </message>
    <message>
        <source>Electrical Problems</source>
        <translation>Problemi elettrici</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altra</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerfMngDlg</name>
    <message>
        <source>Teams race power</source>
        <translation>Potenza squadre in gara</translation>
    </message>
    <message>
        <source>Drivers race grip</source>
        <translation>Aderenza piloti in gara</translation>
    </message>
    <message>
        <source>Teams qual. power</source>
        <translation>Potenza squadre in qual.</translation>
    </message>
    <message>
        <source>Drivers qual. grip</source>
        <translation>Aderenza piloti in qual.</translation>
    </message>
    <message>
        <source>Teams failure rate</source>
        <translation>Frequenza guasti squadre</translation>
    </message>
    <message>
        <source>Drivers random grip</source>
        <translation>Aderenza casuale piloti</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Gestione prestazioni</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valore iniziale</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Power  0-1579<byte value="xd"/>
Grip     0-49784<byte value="xd"/>
Failure 0-65535</source>
        <translation>Potenza    0-1579<byte value="xd"/>
Aderenza 0-49784<byte value="xd"/>
Guasti      0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerformanceDlg</name>
    <message>
        <source>Teams Performance</source>
        <translation>Prestazioni squadre</translation>
    </message>
    <message>
        <source>Power in
Qualifying</source>
        <translation>Potenza in
qualifica</translation>
    </message>
    <message>
        <source>Power in
Practices &amp; Race</source>
        <translation>Potenza in
prove e gara</translation>
    </message>
    <message>
        <source>Car Failure
Rate</source>
        <translation>Frequenza
guasti</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Prestazioni piloti</translation>
    </message>
    <message>
        <source>Grip in
Qualifying</source>
        <translation>Aderenza in
qualifica</translation>
    </message>
    <message>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Aderenza in
prove e gara</translation>
    </message>
    <message>
        <source>Random Range
of Grip</source>
        <translation>Variazione casuale
dell&apos;aderenza</translation>
    </message>
    <message>
        <source>1st Driver</source>
        <translation>1º pilota</translation>
    </message>
    <message>
        <source>2nd Driver</source>
        <translation>2º pilota</translation>
    </message>
    <message>
        <source>Original GP2 values.</source>
        <translation>Valori originali di GP2.</translation>
    </message>
    <message>
        <source>Copy to the right</source>
        <translation>Copia a destra</translation>
    </message>
    <message>
        <source>Copy to the left</source>
        <translation>Copia a sinistra</translation>
    </message>
    <message>
        <source>Power   0-1579<byte value="xd"/>
Failure 0-65535</source>
        <translation>Potenza 0-1579<byte value="xd"/>
Guasti    0-65535</translation>
    </message>
    <message>
        <source>Grip             0-49784<byte value="xd"/>
Random grip 0-65535</source>
        <translation>Aderenza              0-49784<byte value="xd"/>
Aderenza casuale 0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPitlaneDlg</name>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Ordine corsia box</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TRaceLapsDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Number of laps for 100% races</source>
        <translation>Numero di giri per gare al 100%</translation>
    </message>
    <message>
        <source>All values must be between 3-127</source>
        <translation>Tutti i valori devono essere compresi tra 3 e 127</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::THelpDlg</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
</TS>
