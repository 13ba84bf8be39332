<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>ColorDialogs</name>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Click picture with mouse to change colors.</source>
        <translation>Klicken Sie mit der Maus auf das Bild, um die Farben zu ändern.</translation>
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
        <translation>Bild (*.bmp *.png)</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>KelvoApplication</name>
    <message>
        <source>Not enough memory: the last command was not done completely.</source>
        <translation>Nicht genug Arbeitsspeicher: Der letzte Befehl wurde nicht vollständig ausgeführt.</translation>
    </message>
</context>
<context>
    <name>PathText</name>
    <message>
        <source>The path<byte value="xd"/>
%1<byte value="xd"/>
takes %2 bytes; the settings hold a path of at most %3.</source>
        <translation>Der Pfad<byte value="xd"/>
%1<byte value="xd"/>
belegt %2 Bytes; die Einstellungen fassen einen Pfad von höchstens %3.</translation>
    </message>
</context>
<context>
    <name>TeamPlaceholder</name>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TCompareDlg</name>
    <message>
        <source>Compare with Game</source>
        <translation>Mit Spiel vergleichen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game folder %1 could not be read; nothing was compared.</source>
        <translation>Der Spielordner %1 konnte nicht gelesen werden; es wurde nichts verglichen.</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TConfigDlg</name>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>GP2 path</source>
        <translation>GP2-Pfad</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>GP2 path:</source>
        <translation>GP2-Pfad:</translation>
    </message>
    <message>
        <source>DOS runner:</source>
        <translation>DOS-Starter:</translation>
    </message>
    <message>
        <source>The program that runs gp2jam.exe&apos;s conversions; empty: kelvo-jam when it is installed, else the one COMSPEC names</source>
        <translation>Das Programm, das die Konvertierungen von gp2jam.exe ausführt; leer: kelvo-jam, wenn es installiert ist, sonst das in COMSPEC genannte</translation>
    </message>
    <message>
        <source>Use k&amp;elvo-jam</source>
        <translation>k&amp;elvo-jam verwenden</translation>
    </message>
    <message>
        <source>Use &amp;kelvo-dosbox</source>
        <translation>&amp;kelvo-dosbox verwenden</translation>
    </message>
    <message>
        <source>In &apos;GP2 path&apos; write only path to gp2.exe without gp2.exe at the end.<byte value="xd"/>
<byte value="xd"/>
Example: c:\gp2</source>
        <translation>Geben Sie unter „GP2-Pfad“ nur den Ordner von gp2.exe an, ohne gp2.exe am Ende.<byte value="xd"/>
<byte value="xd"/>
Beispiel: c:\gp2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatic: the language of the desktop. A change takes effect when the editor starts next.</source>
        <translation>Automatisch: die Sprache des Desktops. Eine Änderung wirkt beim nächsten Start des Editors.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TMainForm</name>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Namen</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Wagen</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Standardoptionen</translation>
    </message>
    <message>
        <source>Cockpit Colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Farben der Boxencrew</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Driving Aids</source>
        <translation>Fahrhilfen</translation>
    </message>
    <message>
        <source>Number of Laps</source>
        <translation>Rundenzahl</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
    <message>
        <source>Teams Performance</source>
        <translation>Teamleistung</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Fahrerleistung</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Leistungsmanager</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Helme</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Fahrzeugnasen</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importieren</translation>
    </message>
    <message>
        <source>Import &amp;&amp; Export</source>
        <translation>Import &amp;&amp; Export</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exportieren</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gp2jam-Manager</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Konfigurieren</translation>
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
        <source>&amp;About</source>
        <translation>Ü&amp;ber Kelvo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Über Kelvo</translation>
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
Einstellungseditor für GP2, das Rennspiel von 1994.<byte value="xd"/>
Bereitet ein Setup außerhalb des Spiels vor und schreibt es in eine Spielinstallation.<byte value="xd"/>
<byte value="xd"/>
Kelvo ist freie Software unter der GNU General Public License, Version 3 oder später; es wird ohne jede Gewährleistung geliefert.<byte value="xd"/>
<byte value="xd"/>
Qt %1 (erstellt mit Qt %2)</translation>
    </message>
    <message>
        <source>Cannot write the configuration file %1:<byte value="xd"/>
%2</source>
        <translation>Die Konfigurationsdatei %1 kann nicht geschrieben werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Importiert aus %1</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>[no file name]</source>
        <translation>[kein Dateiname]</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Error in file!</source>
        <translation>Fehler in der Datei!</translation>
    </message>
    <message>
        <source>Wrong extension!</source>
        <translation>Falsche Dateiendung!</translation>
    </message>
    <message>
        <source>Binary (*.kvd)</source>
        <translation>Binär (*.kvd)</translation>
    </message>
    <message>
        <source>Text (*.kvt)</source>
        <translation>Text (*.kvt)</translation>
    </message>
    <message>
        <source>Compare with &amp;Game…</source>
        <translation>Mit Spiel &amp;vergleichen…</translation>
    </message>
    <message>
        <source>&amp;Undo Last Export</source>
        <translation>Letzten Export &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Nothing to undo for %1</source>
        <translation>Für %1 gibt es nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Undo Last Export: %1</source>
        <translation>Letzten Export rückgängig machen: %1</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::ColorRow</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>%1 previous</source>
        <translation>%1: vorherige Farbe</translation>
    </message>
    <message>
        <source>%1 next</source>
        <translation>%1: nächste Farbe</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::JamRunner</name>
    <message>
        <source>%1 conversion</source>
        <translation>%1 Konvertierung</translation>
    </message>
    <message>
        <source>%1 conversions</source>
        <translation>%1 Konvertierungen</translation>
    </message>
    <message>
        <source>No gamejams folder in %1: </source>
        <translation>Kein gamejams-Ordner in %1: </translation>
    </message>
    <message>
        <source>%1, %2 failed</source>
        <translation>%1, %2 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TBitmapDlg</name>
    <message>
        <source>&amp;Save as picture...</source>
        <translation>Als Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>Bitmap-Betrachter</translation>
    </message>
    <message>
        <source>#%1: %2 colours, %3 slots, reduced with a mean colour error of %4</source>
        <translation>#%1: %2 Farben, %3 Plätze, reduziert mit einem mittleren Farbfehler von %4</translation>
    </message>
    <message>
        <source>#%1: %2 colours in %3 slots, mean colour error %4</source>
        <translation>#%1: %2 Farben auf %3 Plätzen, mittlerer Farbfehler %4</translation>
    </message>
    <message>
        <source>Every entry keeps its colours.</source>
        <translation>Jeder Eintrag behält seine Farben.</translation>
    </message>
    <message>
        <source>Cannot show the picture %1:<byte value="xd"/>
%2</source>
        <translation>Das Bild %1 kann nicht angezeigt werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCarNosesDlg</name>
    <message>
        <source>( select teams with high nosecones )</source>
        <translation>( Teams mit hoher Nase auswählen )</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Fahrzeugnasen</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCockpitDlg</name>
    <message>
        <source>Cockpit Colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <source>Cockpit</source>
        <translation>Cockpit</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Flügel</translation>
    </message>
    <message>
        <source>Click here for original GP2 values.</source>
        <translation>Hier klicken für die Originalwerte von GP2.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::THelmetsDlg</name>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Load all helmets</source>
        <translation>Alle Helme laden</translation>
    </message>
    <message>
        <source>Save all helmets</source>
        <translation>Alle Helme speichern</translation>
    </message>
    <message>
        <source>Load single helmet</source>
        <translation>Einzelnen Helm laden</translation>
    </message>
    <message>
        <source>Save single helmet</source>
        <translation>Einzelnen Helm speichern</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Helme</translation>
    </message>
    <message>
        <source>Helmets bitmap:</source>
        <translation>Helm-Bitmap:</translation>
    </message>
    <message>
        <source>Cannot read the file %1:<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Sie kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
is not a helmets bitmap. %2<byte value="xd"/>
Do you want to write the helmets bitmap over it?</source>
        <translation>Die Datei<byte value="xd"/>
%1<byte value="xd"/>
ist keine Helm-Bitmap. %2<byte value="xd"/>
Möchten Sie sie mit der Helm-Bitmap überschreiben?</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
holds the 28 helmets of a helmets bitmap.<byte value="xd"/>
Do you want to write a single helmet over it?</source>
        <translation>Die Datei<byte value="xd"/>
%1<byte value="xd"/>
enthält die 28 Helme einer Helm-Bitmap.<byte value="xd"/>
Möchten Sie sie mit einem einzelnen Helm überschreiben?</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>The file is not a 256 × 180 bitmap with 256 colours.</source>
        <translation>Die Datei ist keine Bitmap von 256 × 180 mit 256 Farben.</translation>
    </message>
    <message>
        <source>The file is not a 74 × 15 bitmap with 256 colours.</source>
        <translation>Die Datei ist keine Bitmap von 74 × 15 mit 256 Farben.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamManagerDlg</name>
    <message>
        <source>Convert cars and helmets jams</source>
        <translation>JAMs der Wagen und Helme konvertieren</translation>
    </message>
    <message>
        <source>Convert other jams</source>
        <translation>Weitere JAMs konvertieren</translation>
    </message>
    <message>
        <source>Reduce colours where a picture has too many</source>
        <translation>Farben verringern, wo ein Bild zu viele hat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gp2jam-Manager</translation>
    </message>
    <message>
        <source>JAMs</source>
        <translation>JAMs</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>JAMs and Bitmaps</source>
        <translation>JAMs und Bitmaps</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Aus&amp;führen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Converting %1 in %2</source>
        <translation>%1 wird in %2 konvertiert</translation>
    </message>
    <message>
        <source>Conversions are still running. Stop them?</source>
        <translation>Es laufen noch Konvertierungen. Sollen sie abgebrochen werden?</translation>
    </message>
    <message>
        <source>No program is set to run gp2jam.exe: choose a DOS runner in File → Configure.</source>
        <translation>Kein Programm zum Ausführen von gp2jam.exe eingestellt: Wählen Sie unter Datei → Konfigurieren einen DOS-Starter.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamsDlg</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Wagen</translation>
    </message>
    <message>
        <source>Choose bitmap</source>
        <translation>Bitmap wählen</translation>
    </message>
    <message>
        <source>Show bitmap</source>
        <translation>Bitmap anzeigen</translation>
    </message>
    <message>
        <source>If bitmap path is not specified, editor will try to find it in *.kvd or current directory.</source>
        <translation>Ist kein Bitmap-Pfad angegeben, sucht der Editor die Bitmap im Ordner der *.kvd-Datei oder im aktuellen Ordner.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TPitCrewDlg</name>
    <message>
        <source>Body parts</source>
        <translation>Körperteile</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Farben der Boxencrew</translation>
    </message>
    <message>
        <source>Equip. edge</source>
        <translation>Geräterand</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Schuhe</translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation>Hose</translation>
    </message>
    <message>
        <source>Wide stripe</source>
        <translation>Breiter Streifen</translation>
    </message>
    <message>
        <source>Tight stripe</source>
        <translation>Schmaler Streifen</translation>
    </message>
    <message>
        <source>Left chest</source>
        <translation>Brust links</translation>
    </message>
    <message>
        <source>Right chest</source>
        <translation>Brust rechts</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <translation>Schultern</translation>
    </message>
    <message>
        <source>Right arm</source>
        <translation>Rechter Arm</translation>
    </message>
    <message>
        <source>Right forearm</source>
        <translation>Rechter Unterarm</translation>
    </message>
    <message>
        <source>Left arm</source>
        <translation>Linker Arm</translation>
    </message>
    <message>
        <source>Left forearm</source>
        <translation>Linker Unterarm</translation>
    </message>
    <message>
        <source>Gloves</source>
        <translation>Handschuhe</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Gesichtsmaske</translation>
    </message>
    <message>
        <source>Team sign</source>
        <translation>Teamlogo</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TAidsDlg</name>
    <message>
        <source>Driving Aids</source>
        <translation>Fahrhilfen</translation>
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
        <translation>Bremshilfe</translation>
    </message>
    <message>
        <source>Automatic gearbox</source>
        <translation>Automatikgetriebe</translation>
    </message>
    <message>
        <source>Spining help</source>
        <translation>Dreherhilfe</translation>
    </message>
    <message>
        <source>Indestructable</source>
        <translation>Unzerstörbar</translation>
    </message>
    <message>
        <source>Best line</source>
        <translation>Ideallinie</translation>
    </message>
    <message>
        <source>Gear help</source>
        <translation>Schalthilfe</translation>
    </message>
    <message>
        <source>Throttle help</source>
        <translation>Gashilfe</translation>
    </message>
    <message>
        <source>Select which driving aids are enabled in game for particular difficulty level.</source>
        <translation>Wählen Sie, welche Fahrhilfen das Spiel auf welchem Schwierigkeitsgrad anbietet.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TImpExpDlg</name>
    <message>
        <source>Use f1gstate.sav settings</source>
        <translation>Einstellungen in f1gstate.sav verwenden</translation>
    </message>
    <message>
        <source>Use gp2.exe settings</source>
        <translation>Einstellungen in gp2.exe verwenden</translation>
    </message>
    <message>
        <source>Names, numbers, selected drivers</source>
        <translation>Namen, Nummern, ausgewählte Fahrer</translation>
    </message>
    <message>
        <source>Standard game options</source>
        <translation>Standardoptionen des Spiels</translation>
    </message>
    <message>
        <source>Cockpit colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>Aditional game options (speed limit, damage, nosecones, etc.)</source>
        <translation>Weitere Spieloptionen (Tempolimit, Schaden, Fahrzeugnasen usw.)</translation>
    </message>
    <message>
        <source>Pit crew colors</source>
        <translation>Farben der Boxencrew</translation>
    </message>
    <message>
        <source>Driving aids</source>
        <translation>Fahrhilfen</translation>
    </message>
    <message>
        <source>Number of laps</source>
        <translation>Rundenzahl</translation>
    </message>
    <message>
        <source>Pitlane order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
    <message>
        <source>Teams and drivers performance</source>
        <translation>Team- und Fahrerleistung</translation>
    </message>
    <message>
        <source>Importing and Exporting</source>
        <translation>Importieren und Exportieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TNamesDlg</name>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>Engine name</source>
        <translation>Motorname</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>%1 Team name</source>
        <translation>%1 Teamname</translation>
    </message>
    <message>
        <source>%1 Engine name</source>
        <translation>%1 Motorname</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>First driver</source>
        <translation>Erster Fahrer</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Zweiter Fahrer</translation>
    </message>
    <message>
        <source>%1 First driver</source>
        <translation>%1 Erster Fahrer</translation>
    </message>
    <message>
        <source>%1 Second driver</source>
        <translation>%1 Zweiter Fahrer</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 Nummer</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 Name</translation>
    </message>
    <message>
        <source>Driver number must be between 0-40.</source>
        <translation>Die Fahrernummer muss zwischen 0 und 40 liegen.</translation>
    </message>
    <message>
        <source>Duplicate driver number!</source>
        <translation>Doppelte Fahrernummer!</translation>
    </message>
    <message>
        <source>To disable driver give him number 0 and to select him check &apos;check box&apos; near drivers name.</source>
        <translation>Um einen Fahrer abzuschalten, geben Sie ihm die Nummer 0; um ihn auszuwählen, setzen Sie das Häkchen neben seinem Namen.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptions2Dlg</name>
    <message>
        <source>No speed limit</source>
        <translation>Kein Tempolimit</translation>
    </message>
    <message>
        <source>Save records when racing less than 100% race length</source>
        <translation>Rekorde auch bei weniger als 100&#xa0;% Renndistanz speichern</translation>
    </message>
    <message>
        <source>Use number 0 insted of number 1</source>
        <translation>Nummer 0 statt Nummer 1 verwenden</translation>
    </message>
    <message>
        <source>Show computer car fuel load during race</source>
        <translation>Tankfüllung der Computerwagen im Rennen anzeigen</translation>
    </message>
    <message>
        <source>Use random power for all drivers</source>
        <translation>Zufällige Motorleistung für alle Fahrer verwenden</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Speed limit [mph]</source>
        <translation>Tempolimit [mph]</translation>
    </message>
    <message>
        <source>Damage by hitting the wall</source>
        <translation>Schaden bei Mauerkontakt</translation>
    </message>
    <message>
        <source>Damage by hitting the other car</source>
        <translation>Schaden bei Kontakt mit anderem Wagen</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in race and practices</source>
        <translation>PS des Spielers in Rennen und Training</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in qualifying</source>
        <translation>PS des Spielers in der Qualifikation</translation>
    </message>
    <message>
        <source>Player&apos;s car weight [lb]</source>
        <translation>Wagengewicht des Spielers [lb]</translation>
    </message>
    <message>
        <source>Computer car weight [lb]</source>
        <translation>Gewicht der Computerwagen [lb]</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pazifik</translation>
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
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Großbritannien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Belguim</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Use car setup</source>
        <translation>Wagen-Setup verwenden</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Decide pitstop strategy at race start</source>
        <translation>Boxenstrategie beim Rennstart festlegen</translation>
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
        <translation>Alle gleich</translation>
    </message>
    <message>
        <source>1994 levels</source>
        <translation>Stärken von 1994</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>October 10th 1996</source>
        <translation>Oktober 10. 1996</translation>
    </message>
    <message>
        <source>10th October 1996</source>
        <translation>10. Oktober 1996</translation>
    </message>
    <message>
        <source>1996 October 10th</source>
        <translation>1996 Oktober 10.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Wait for call</source>
        <translation>Auf Anruf warten</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonwahl</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impulswahl</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Führen</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Standardoptionen</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Fahren</translation>
    </message>
    <message>
        <source>Advanced, Music</source>
        <translation>Erweitert, Musik</translation>
    </message>
    <message>
        <source>Link, Printer, Failures</source>
        <translation>Verbindung, Drucker, Defekte</translation>
    </message>
    <message>
        <source>Quickrace</source>
        <translation>Schnelles Rennen</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Grid position</source>
        <translation>Startplatz</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation>Qualifikation</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Rennen </translation>
    </message>
    <message>
        <source>Number of turns in Multiplayer Mode</source>
        <translation>Anzahl der Züge im Mehrspielermodus</translation>
    </message>
    <message>
        <source>Player cars only</source>
        <translation>Nur Spielerwagen</translation>
    </message>
    <message>
        <source>(when more than one player)</source>
        <translation>(bei mehr als einem Spieler)</translation>
    </message>
    <message>
        <source>Opposition standard</source>
        <translation>Gegnerstärke</translation>
    </message>
    <message>
        <source>Opposition spread</source>
        <translation>Gegnerverteilung</translation>
    </message>
    <message>
        <source>Pitstop strategy</source>
        <translation>Boxenstrategie</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Show distance in</source>
        <translation>Entfernungen in</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Use hard disk swap file</source>
        <translation>Auslagerungsdatei auf Festplatte</translation>
    </message>
    <message>
        <source>Use BIOS for palette</source>
        <translation>BIOS für die Palette verwenden</translation>
    </message>
    <message>
        <source>Mouse speed in menus</source>
        <translation>Mausgeschwindigkeit in Menüs</translation>
    </message>
    <message>
        <source>Disable  joystick control in menus</source>
        <translation>Joystick in Menüs abschalten</translation>
    </message>
    <message>
        <source>Menu delay time</source>
        <translation>Menüverzögerung</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 Sek.</translation>
    </message>
    <message>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation>Überblendtempo (1 am langsamsten ... 255 am schnellsten)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Musiklautstärke</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Car engine volume</source>
        <translation>Motorgeräusche</translation>
    </message>
    <message>
        <source>Car skid volume</source>
        <translation>Rutschgeräusche</translation>
    </message>
    <message>
        <source>Sound effect volume</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Modem link</source>
        <translation>Modemverbindung</translation>
    </message>
    <message>
        <source>Dial using</source>
        <translation>Wählverfahren</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Direktverbindung</translation>
    </message>
    <message>
        <source>Comm port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Dail number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>Init string</source>
        <translation>Init-String</translation>
    </message>
    <message>
        <source>Printer type</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Druckeranschluss</translation>
    </message>
    <message>
        <source>Send at end of line</source>
        <translation>Am Zeilenende senden</translation>
    </message>
    <message>
        <source>Send form feed after print</source>
        <translation>Seitenvorschub nach dem Druck</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Car realism</source>
        <translation>Wagenrealismus</translation>
    </message>
    <message>
        <source>Suspension Failure</source>
        <translation>Aufhängungsschaden</translation>
    </message>
    <message>
        <source>Loose Wheel</source>
        <translation>Loses Rad</translation>
    </message>
    <message>
        <source>Puncture</source>
        <translation>Reifenschaden</translation>
    </message>
    <message>
        <source>Engine Failure</source>
        <translation>Motorschaden</translation>
    </message>
    <message>
        <source>Transmission Failure</source>
        <translation>Getriebeschaden</translation>
    </message>
    <message>
        <source>Oil or Water Leaks</source>
        <translation>Öl- oder Wasserleck</translation>
    </message>
    <message>
        <source>Throttle or Brake Problems</source>
        <translation>Gas- oder Bremsprobleme</translation>
    </message>
    <message>
        <source>Electrical Problems</source>
        <translation>Elektrikprobleme</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anderer</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerfMngDlg</name>
    <message>
        <source>Teams race power</source>
        <translation>Team-Rennleistung</translation>
    </message>
    <message>
        <source>Drivers race grip</source>
        <translation>Fahrer-Renngrip</translation>
    </message>
    <message>
        <source>Teams qual. power</source>
        <translation>Team-Qualileistung</translation>
    </message>
    <message>
        <source>Drivers qual. grip</source>
        <translation>Fahrer-Qualigrip</translation>
    </message>
    <message>
        <source>Teams failure rate</source>
        <translation>Team-Defektrate</translation>
    </message>
    <message>
        <source>Drivers random grip</source>
        <translation>Fahrer-Zufallsgrip</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Leistungsmanager</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Power  0-1579<byte value="xd"/>
Grip     0-49784<byte value="xd"/>
Failure 0-65535</source>
        <translation>Leistung 0-1579<byte value="xd"/>
Grip 0-49784<byte value="xd"/>
Defektrate 0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerformanceDlg</name>
    <message>
        <source>Teams Performance</source>
        <translation>Teamleistung</translation>
    </message>
    <message>
        <source>Power in
Qualifying</source>
        <translation>Leistung in der
Qualifikation</translation>
    </message>
    <message>
        <source>Power in
Practices &amp; Race</source>
        <translation>Leistung in
Training &amp; Rennen</translation>
    </message>
    <message>
        <source>Car Failure
Rate</source>
        <translation>Defektrate
des Wagens</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Fahrerleistung</translation>
    </message>
    <message>
        <source>Grip in
Qualifying</source>
        <translation>Grip in der
Qualifikation</translation>
    </message>
    <message>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Grip in
Training &amp; Rennen</translation>
    </message>
    <message>
        <source>Random Range
of Grip</source>
        <translation>Zufallsbereich
des Grips</translation>
    </message>
    <message>
        <source>1st Driver</source>
        <translation>1. Fahrer</translation>
    </message>
    <message>
        <source>2nd Driver</source>
        <translation>2. Fahrer</translation>
    </message>
    <message>
        <source>Original GP2 values.</source>
        <translation>Originalwerte von GP2.</translation>
    </message>
    <message>
        <source>Copy to the right</source>
        <translation>Nach rechts kopieren</translation>
    </message>
    <message>
        <source>Copy to the left</source>
        <translation>Nach links kopieren</translation>
    </message>
    <message>
        <source>Power   0-1579<byte value="xd"/>
Failure 0-65535</source>
        <translation>Leistung 0-1579<byte value="xd"/>
Defektrate 0-65535</translation>
    </message>
    <message>
        <source>Grip             0-49784<byte value="xd"/>
Random grip 0-65535</source>
        <translation>Grip 0-49784<byte value="xd"/>
Zufallsgrip 0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPitlaneDlg</name>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TRaceLapsDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Number of laps for 100% races</source>
        <translation>Rundenzahl bei 100&#xa0;% Renndistanz</translation>
    </message>
    <message>
        <source>All values must be between 3-127</source>
        <translation>Alle Werte müssen zwischen 3 und 127 liegen</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::THelpDlg</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
