<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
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
        <translation>Klik op de afbeelding om de kleuren te wijzigen.</translation>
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
        <translation>Afbeelding (*.bmp *.png)</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>KelvoApplication</name>
    <message>
        <source>Not enough memory: the last command was not done completely.</source>
        <translation>Onvoldoende geheugen: de laatste opdracht is niet volledig uitgevoerd.</translation>
    </message>
</context>
<context>
    <name>PathText</name>
    <message>
        <source>The path<byte value="xd"/>
%1<byte value="xd"/>
takes %2 bytes; the settings hold a path of at most %3.</source>
        <translation>Het pad<byte value="xd"/>
%1<byte value="xd"/>
neemt %2 bytes in; de instellingen bevatten een pad van hoogstens %3.</translation>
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
        <translation>Vergelijken met spel</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Verschillen</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Geen verschillen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The game folder %1 could not be read; nothing was compared.</source>
        <translation>De spelmap %1 kon niet worden gelezen; er is niets vergeleken.</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TConfigDlg</name>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>GP2 path</source>
        <translation>GP2-pad</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>GP2 path:</source>
        <translation>GP2-pad:</translation>
    </message>
    <message>
        <source>DOS runner:</source>
        <translation>DOS-uitvoerder:</translation>
    </message>
    <message>
        <source>The program that runs gp2jam.exe&apos;s conversions; empty: kelvo-jam when it is installed, else the one COMSPEC names</source>
        <translation>Het programma dat de conversies van gp2jam.exe uitvoert; leeg: kelvo-jam als dat geïnstalleerd is, anders het programma dat COMSPEC noemt</translation>
    </message>
    <message>
        <source>Use k&amp;elvo-jam</source>
        <translation>k&amp;elvo-jam gebruiken</translation>
    </message>
    <message>
        <source>Use &amp;kelvo-dosbox</source>
        <translation>&amp;kelvo-dosbox gebruiken</translation>
    </message>
    <message>
        <source>In &apos;GP2 path&apos; write only path to gp2.exe without gp2.exe at the end.<byte value="xd"/>
<byte value="xd"/>
Example: c:\gp2</source>
        <translation>Vul bij &apos;GP2-pad&apos; alleen het pad naar gp2.exe in, zonder gp2.exe aan het eind.<byte value="xd"/>
<byte value="xd"/>
Voorbeeld: c:\gp2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatic: the language of the desktop. A change takes effect when the editor starts next.</source>
        <translation>Automatisch: de taal van het bureaublad. Een wijziging werkt vanaf de volgende start van de editor.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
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
        <translation>Auto&apos;s</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Standaardopties</translation>
    </message>
    <message>
        <source>Cockpit Colors</source>
        <translation>Cockpitkleuren</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Kleuren pitploeg</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Overige opties</translation>
    </message>
    <message>
        <source>Driving Aids</source>
        <translation>Rijhulpmiddelen</translation>
    </message>
    <message>
        <source>Number of Laps</source>
        <translation>Aantal ronden</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Volgorde pitstraat</translation>
    </message>
    <message>
        <source>Teams Performance</source>
        <translation>Prestaties teams</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Prestaties coureurs</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Prestatiebeheer</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Helmen</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Neuzen</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>Import &amp;&amp; Export</source>
        <translation>Importeren &amp;&amp; exporteren</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gp2jam-beheer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configureren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Kan het bestand %1 niet schrijven:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Over Kelvo</translation>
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
Instellingeneditor voor GP2, het racespel uit 1994.<byte value="xd"/>
Stelt buiten het spel een configuratie samen en schrijft die in een installatie van het spel.<byte value="xd"/>
<byte value="xd"/>
Kelvo is vrije software onder de GNU General Public License, versie 3 of later; er wordt geen enkele garantie gegeven.<byte value="xd"/>
<byte value="xd"/>
Qt %1 (gebouwd met Qt %2)</translation>
    </message>
    <message>
        <source>Cannot write the configuration file %1:<byte value="xd"/>
%2</source>
        <translation>Kan het configuratiebestand %1 niet schrijven:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Geïmporteerd uit %1</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>[no file name]</source>
        <translation>[geen bestandsnaam]</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Error in file!</source>
        <translation>Fout in bestand!</translation>
    </message>
    <message>
        <source>Wrong extension!</source>
        <translation>Verkeerde extensie!</translation>
    </message>
    <message>
        <source>Binary (*.kvd)</source>
        <translation>Binair (*.kvd)</translation>
    </message>
    <message>
        <source>Text (*.kvt)</source>
        <translation>Tekst (*.kvt)</translation>
    </message>
    <message>
        <source>Compare with &amp;Game…</source>
        <translation>Met spel &amp;vergelijken…</translation>
    </message>
    <message>
        <source>&amp;Undo Last Export</source>
        <translation>Laatste export ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>Nothing to undo for %1</source>
        <translation>Niets ongedaan te maken voor %1</translation>
    </message>
    <message>
        <source>Undo Last Export: %1</source>
        <translation>Laatste export ongedaan maken: %1</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::ColorRow</name>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>%1 previous</source>
        <translation>%1 vorige</translation>
    </message>
    <message>
        <source>%1 next</source>
        <translation>%1 volgende</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::JamRunner</name>
    <message>
        <source>%1 conversion</source>
        <translation>%1 conversie</translation>
    </message>
    <message>
        <source>%1 conversions</source>
        <translation>%1 conversies</translation>
    </message>
    <message>
        <source>No gamejams folder in %1: </source>
        <translation>Geen map gamejams in %1: </translation>
    </message>
    <message>
        <source>%1, %2 failed</source>
        <translation>%1, %2 mislukt</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TBitmapDlg</name>
    <message>
        <source>&amp;Save as picture...</source>
        <translation>Opslaan als &amp;afbeelding...</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>Bitmapviewer</translation>
    </message>
    <message>
        <source>#%1: %2 colours, %3 slots, reduced with a mean colour error of %4</source>
        <translation>#%1: %2 kleuren, %3 plaatsen, verminderd met een gemiddelde kleurfout van %4</translation>
    </message>
    <message>
        <source>#%1: %2 colours in %3 slots, mean colour error %4</source>
        <translation>#%1: %2 kleuren in %3 plaatsen, gemiddelde kleurfout %4</translation>
    </message>
    <message>
        <source>Every entry keeps its colours.</source>
        <translation>Elke invoer behoudt zijn kleuren.</translation>
    </message>
    <message>
        <source>Cannot show the picture %1:<byte value="xd"/>
%2</source>
        <translation>Kan de afbeelding %1 niet tonen:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCarNosesDlg</name>
    <message>
        <source>( select teams with high nosecones )</source>
        <translation>( selecteer de teams met een hoge neus )</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Neuzen</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCockpitDlg</name>
    <message>
        <source>Cockpit Colors</source>
        <translation>Cockpitkleuren</translation>
    </message>
    <message>
        <source>Cockpit</source>
        <translation>Cockpit</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Spiegels</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Vleugel</translation>
    </message>
    <message>
        <source>Click here for original GP2 values.</source>
        <translation>Klik hier voor de oorspronkelijke GP2-waarden.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::THelmetsDlg</name>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Load all helmets</source>
        <translation>Alle helmen laden</translation>
    </message>
    <message>
        <source>Save all helmets</source>
        <translation>Alle helmen opslaan</translation>
    </message>
    <message>
        <source>Load single helmet</source>
        <translation>Eén helm laden</translation>
    </message>
    <message>
        <source>Save single helmet</source>
        <translation>Eén helm opslaan</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Helmen</translation>
    </message>
    <message>
        <source>Helmets bitmap:</source>
        <translation>Helmenbitmap:</translation>
    </message>
    <message>
        <source>Cannot read the file %1:<byte value="xd"/>
%2</source>
        <translation>Kan het bestand %1 niet lezen:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Het kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
is not a helmets bitmap. %2<byte value="xd"/>
Do you want to write the helmets bitmap over it?</source>
        <translation>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
is geen helmenbitmap. %2<byte value="xd"/>
Wilt u het overschrijven met de helmenbitmap?</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
holds the 28 helmets of a helmets bitmap.<byte value="xd"/>
Do you want to write a single helmet over it?</source>
        <translation>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
bevat de 28 helmen van een helmenbitmap.<byte value="xd"/>
Wilt u het overschrijven met één helm?</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>Kan het bestand %1 niet schrijven:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>The file is not a 256 × 180 bitmap with 256 colours.</source>
        <translation>Het bestand is geen bitmap van 256 × 180 met 256 kleuren.</translation>
    </message>
    <message>
        <source>The file is not a 74 × 15 bitmap with 256 colours.</source>
        <translation>Het bestand is geen bitmap van 74 × 15 met 256 kleuren.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamManagerDlg</name>
    <message>
        <source>Convert cars and helmets jams</source>
        <translation>JAM&apos;s van auto&apos;s en helmen omzetten</translation>
    </message>
    <message>
        <source>Convert other jams</source>
        <translation>Overige JAM&apos;s omzetten</translation>
    </message>
    <message>
        <source>Reduce colours where a picture has too many</source>
        <translation>Kleuren verminderen als een afbeelding er te veel heeft</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gp2jam-beheer</translation>
    </message>
    <message>
        <source>JAMs</source>
        <translation>JAM&apos;s</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>JAMs and Bitmaps</source>
        <translation>JAM&apos;s en bitmaps</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Uitvoeren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Bekijken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Converting %1 in %2</source>
        <translation>%1 wordt omgezet in %2</translation>
    </message>
    <message>
        <source>Conversions are still running. Stop them?</source>
        <translation>Er lopen nog conversies. Wilt u ze stoppen?</translation>
    </message>
    <message>
        <source>No program is set to run gp2jam.exe: choose a DOS runner in File → Configure.</source>
        <translation>Er is geen programma ingesteld om gp2jam.exe uit te voeren: kies een DOS-uitvoerder in Bestand → Configureren.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamsDlg</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Auto&apos;s</translation>
    </message>
    <message>
        <source>Choose bitmap</source>
        <translation>Bitmap kiezen</translation>
    </message>
    <message>
        <source>Show bitmap</source>
        <translation>Bitmap tonen</translation>
    </message>
    <message>
        <source>If bitmap path is not specified, editor will try to find it in *.kvd or current directory.</source>
        <translation>Als er geen pad voor de bitmap is opgegeven, zoekt de editor hem in de map van het *.kvd-bestand of in de huidige map.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TPitCrewDlg</name>
    <message>
        <source>Body parts</source>
        <translation>Lichaamsdelen</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Kleuren pitploeg</translation>
    </message>
    <message>
        <source>Equip. edge</source>
        <translation>Rand uitrust.</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Uitrusting</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Schoenen</translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation>Broek</translation>
    </message>
    <message>
        <source>Wide stripe</source>
        <translation>Brede streep</translation>
    </message>
    <message>
        <source>Tight stripe</source>
        <translation>Smalle streep</translation>
    </message>
    <message>
        <source>Left chest</source>
        <translation>Linkerborst</translation>
    </message>
    <message>
        <source>Right chest</source>
        <translation>Rechterborst</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <translation>Schouders</translation>
    </message>
    <message>
        <source>Right arm</source>
        <translation>Rechterarm</translation>
    </message>
    <message>
        <source>Right forearm</source>
        <translation>Rechteronderarm</translation>
    </message>
    <message>
        <source>Left arm</source>
        <translation>Linkerarm</translation>
    </message>
    <message>
        <source>Left forearm</source>
        <translation>Linkeronderarm</translation>
    </message>
    <message>
        <source>Gloves</source>
        <translation>Handschoenen</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Gezichtsmasker</translation>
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
        <translation>Rijhulpmiddelen</translation>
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
        <translation>Automatisch remmen</translation>
    </message>
    <message>
        <source>Automatic gearbox</source>
        <translation>Automatische versnellingsbak</translation>
    </message>
    <message>
        <source>Spining help</source>
        <translation>Antispinhulp</translation>
    </message>
    <message>
        <source>Indestructable</source>
        <translation>Onverwoestbaar</translation>
    </message>
    <message>
        <source>Best line</source>
        <translation>Ideale lijn</translation>
    </message>
    <message>
        <source>Gear help</source>
        <translation>Schakelhulp</translation>
    </message>
    <message>
        <source>Throttle help</source>
        <translation>Gashulp</translation>
    </message>
    <message>
        <source>Select which driving aids are enabled in game for particular difficulty level.</source>
        <translation>Kies welke rijhulpmiddelen in het spel per moeilijkheidsniveau zijn ingeschakeld.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TImpExpDlg</name>
    <message>
        <source>Use f1gstate.sav settings</source>
        <translation>Instellingen van f1gstate.sav gebruiken</translation>
    </message>
    <message>
        <source>Use gp2.exe settings</source>
        <translation>Instellingen van gp2.exe gebruiken</translation>
    </message>
    <message>
        <source>Names, numbers, selected drivers</source>
        <translation>Namen, nummers, geselecteerde coureurs</translation>
    </message>
    <message>
        <source>Standard game options</source>
        <translation>Standaard spelopties</translation>
    </message>
    <message>
        <source>Cockpit colors</source>
        <translation>Cockpitkleuren</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Afstellingen</translation>
    </message>
    <message>
        <source>Aditional game options (speed limit, damage, nosecones, etc.)</source>
        <translation>Extra spelopties (snelheidslimiet, schade, neuzen, enz.)</translation>
    </message>
    <message>
        <source>Pit crew colors</source>
        <translation>Kleuren pitploeg</translation>
    </message>
    <message>
        <source>Driving aids</source>
        <translation>Rijhulpmiddelen</translation>
    </message>
    <message>
        <source>Number of laps</source>
        <translation>Aantal ronden</translation>
    </message>
    <message>
        <source>Pitlane order</source>
        <translation>Volgorde pitstraat</translation>
    </message>
    <message>
        <source>Teams and drivers performance</source>
        <translation>Prestaties teams en coureurs</translation>
    </message>
    <message>
        <source>Importing and Exporting</source>
        <translation>Importeren en exporteren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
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
        <translation>Coureurs</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Teamnaam</translation>
    </message>
    <message>
        <source>Engine name</source>
        <translation>Motornaam</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>%1 Team name</source>
        <translation>%1 Teamnaam</translation>
    </message>
    <message>
        <source>%1 Engine name</source>
        <translation>%1 Motornaam</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>First driver</source>
        <translation>Eerste coureur</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Tweede coureur</translation>
    </message>
    <message>
        <source>%1 First driver</source>
        <translation>%1 Eerste coureur</translation>
    </message>
    <message>
        <source>%1 Second driver</source>
        <translation>%1 Tweede coureur</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 nummer</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 naam</translation>
    </message>
    <message>
        <source>Driver number must be between 0-40.</source>
        <translation>Het nummer van de coureur moet tussen 0 en 40 liggen.</translation>
    </message>
    <message>
        <source>Duplicate driver number!</source>
        <translation>Dubbel coureursnummer!</translation>
    </message>
    <message>
        <source>To disable driver give him number 0 and to select him check &apos;check box&apos; near drivers name.</source>
        <translation>Geef een coureur nummer 0 om hem uit te schakelen; vink het vakje naast zijn naam aan om hem te selecteren.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptions2Dlg</name>
    <message>
        <source>No speed limit</source>
        <translation>Geen snelheidslimiet</translation>
    </message>
    <message>
        <source>Save records when racing less than 100% race length</source>
        <translation>Records opslaan bij races korter dan 100%</translation>
    </message>
    <message>
        <source>Use number 0 insted of number 1</source>
        <translation>Nummer 0 gebruiken in plaats van 1</translation>
    </message>
    <message>
        <source>Show computer car fuel load during race</source>
        <translation>Brandstof van computerauto&apos;s tonen tijdens de race</translation>
    </message>
    <message>
        <source>Use random power for all drivers</source>
        <translation>Willekeurig vermogen voor alle coureurs</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Overige opties</translation>
    </message>
    <message>
        <source>Speed limit [mph]</source>
        <translation>Snelheidslimiet [mph]</translation>
    </message>
    <message>
        <source>Damage by hitting the wall</source>
        <translation>Schade bij raken van de muur</translation>
    </message>
    <message>
        <source>Damage by hitting the other car</source>
        <translation>Schade bij raken van een andere auto</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in race and practices</source>
        <translation>Pk van de speler in race en training</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in qualifying</source>
        <translation>Pk van de speler in kwalificatie</translation>
    </message>
    <message>
        <source>Player&apos;s car weight [lb]</source>
        <translation>Gewicht auto van de speler [lb]</translation>
    </message>
    <message>
        <source>Computer car weight [lb]</source>
        <translation>Gewicht computerauto&apos;s [lb]</translation>
    </message>
    <message>
        <source>= %1 kph</source>
        <translation>= %1 km/u</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pacific</translation>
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
        <translation>Spanje</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Groot-Brittannië</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongarije</translation>
    </message>
    <message>
        <source>Belguim</source>
        <translation>België</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italië</translation>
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
        <translation>Australië</translation>
    </message>
    <message>
        <source>Use car setup</source>
        <translation>Afstelling auto gebruiken</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Decide pitstop strategy at race start</source>
        <translation>Pitstopstrategie bij de start bepalen</translation>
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
        <translation>Allemaal gelijk</translation>
    </message>
    <message>
        <source>1994 levels</source>
        <translation>Niveaus van 1994</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijlen</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometers</translation>
    </message>
    <message>
        <source>October 10th 1996</source>
        <translation>Oktober 10 1996</translation>
    </message>
    <message>
        <source>10th October 1996</source>
        <translation>10 oktober 1996</translation>
    </message>
    <message>
        <source>1996 October 10th</source>
        <translation>1996 oktober 10</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Wait for call</source>
        <translation>Wachten op oproep</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Leiden</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Poort 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Poort 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Poort 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Poort 4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Standaardopties</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Rijden</translation>
    </message>
    <message>
        <source>Advanced, Music</source>
        <translation>Geavanceerd, muziek</translation>
    </message>
    <message>
        <source>Link, Printer, Failures</source>
        <translation>Verbinding, printer, defecten</translation>
    </message>
    <message>
        <source>Quickrace</source>
        <translation>Snelle race</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Grid position</source>
        <translation>Startpositie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation>Kwalificatie</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Race </translation>
    </message>
    <message>
        <source>Number of turns in Multiplayer Mode</source>
        <translation>Aantal beurten in multiplayermodus</translation>
    </message>
    <message>
        <source>Player cars only</source>
        <translation>Alleen auto&apos;s van spelers</translation>
    </message>
    <message>
        <source>(when more than one player)</source>
        <translation>(bij meer dan één speler)</translation>
    </message>
    <message>
        <source>Opposition standard</source>
        <translation>Niveau tegenstanders</translation>
    </message>
    <message>
        <source>Opposition spread</source>
        <translation>Spreiding tegenstanders</translation>
    </message>
    <message>
        <source>Pitstop strategy</source>
        <translation>Pitstopstrategie</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Algemene opties</translation>
    </message>
    <message>
        <source>Show distance in</source>
        <translation>Afstand tonen in</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <source>Use hard disk swap file</source>
        <translation>Wisselbestand op schijf gebruiken</translation>
    </message>
    <message>
        <source>Use BIOS for palette</source>
        <translation>BIOS voor palet gebruiken</translation>
    </message>
    <message>
        <source>Mouse speed in menus</source>
        <translation>Muissnelheid in menu&apos;s</translation>
    </message>
    <message>
        <source>Disable  joystick control in menus</source>
        <translation>Joystick uitschakelen in menu&apos;s</translation>
    </message>
    <message>
        <source>Menu delay time</source>
        <translation>Menuvertraging</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation>Vervaagsnelheid (1 traagst ... 255 snelst)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Muziekvolume</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Achtergrondmuziek</translation>
    </message>
    <message>
        <source>Car engine volume</source>
        <translation>Motorvolume</translation>
    </message>
    <message>
        <source>Car skid volume</source>
        <translation>Volume slippen</translation>
    </message>
    <message>
        <source>Sound effect volume</source>
        <translation>Volume geluidseffecten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Verbindingstype</translation>
    </message>
    <message>
        <source>Modem link</source>
        <translation>Modemverbinding</translation>
    </message>
    <message>
        <source>Dial using</source>
        <translation>Kiezen met</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Directe verbinding</translation>
    </message>
    <message>
        <source>Comm port</source>
        <translation>COM-poort</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Dail number</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>Init string</source>
        <translation>Initialisatiestring</translation>
    </message>
    <message>
        <source>Printer type</source>
        <translation>Printertype</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Printerpoort</translation>
    </message>
    <message>
        <source>Send at end of line</source>
        <translation>Verzenden aan regeleinde</translation>
    </message>
    <message>
        <source>Send form feed after print</source>
        <translation>Paginadoorvoer na afdrukken</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Car realism</source>
        <translation>Realisme auto</translation>
    </message>
    <message>
        <source>Suspension Failure</source>
        <translation>Defecte ophanging</translation>
    </message>
    <message>
        <source>Loose Wheel</source>
        <translation>Los wiel</translation>
    </message>
    <message>
        <source>Puncture</source>
        <translation>Lekke band</translation>
    </message>
    <message>
        <source>Engine Failure</source>
        <translation>Motorpech</translation>
    </message>
    <message>
        <source>Transmission Failure</source>
        <translation>Defecte transmissie</translation>
    </message>
    <message>
        <source>Oil or Water Leaks</source>
        <translation>Olie- of waterlekken</translation>
    </message>
    <message>
        <source>Throttle or Brake Problems</source>
        <translation>Gas- of remproblemen</translation>
    </message>
    <message>
        <source>Electrical Problems</source>
        <translation>Elektrische problemen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerfMngDlg</name>
    <message>
        <source>Teams race power</source>
        <translation>Racevermogen teams</translation>
    </message>
    <message>
        <source>Drivers race grip</source>
        <translation>Racegrip coureurs</translation>
    </message>
    <message>
        <source>Teams qual. power</source>
        <translation>Kwalificatievermogen teams</translation>
    </message>
    <message>
        <source>Drivers qual. grip</source>
        <translation>Kwalificatiegrip coureurs</translation>
    </message>
    <message>
        <source>Teams failure rate</source>
        <translation>Defectkans teams</translation>
    </message>
    <message>
        <source>Drivers random grip</source>
        <translation>Willekeurige grip coureurs</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Prestatiebeheer</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Beginwaarde</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Power  0-1579<byte value="xd"/>
Grip     0-49784<byte value="xd"/>
Failure 0-65535</source>
        <translation>Vermogen 0-1579<byte value="xd"/>
Grip          0-49784<byte value="xd"/>
Defecten  0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerformanceDlg</name>
    <message>
        <source>Teams Performance</source>
        <translation>Prestaties teams</translation>
    </message>
    <message>
        <source>Power in
Qualifying</source>
        <translation>Vermogen in
kwalificatie</translation>
    </message>
    <message>
        <source>Power in
Practices &amp; Race</source>
        <translation>Vermogen in
training en race</translation>
    </message>
    <message>
        <source>Car Failure
Rate</source>
        <translation>Kans op
defecten</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Prestaties coureurs</translation>
    </message>
    <message>
        <source>Grip in
Qualifying</source>
        <translation>Grip in
kwalificatie</translation>
    </message>
    <message>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Grip in
training en race</translation>
    </message>
    <message>
        <source>Random Range
of Grip</source>
        <translation>Willekeurige
gripmarge</translation>
    </message>
    <message>
        <source>1st Driver</source>
        <translation>1e coureur</translation>
    </message>
    <message>
        <source>2nd Driver</source>
        <translation>2e coureur</translation>
    </message>
    <message>
        <source>Original GP2 values.</source>
        <translation>Oorspronkelijke GP2-waarden.</translation>
    </message>
    <message>
        <source>Copy to the right</source>
        <translation>Naar rechts kopiëren</translation>
    </message>
    <message>
        <source>Copy to the left</source>
        <translation>Naar links kopiëren</translation>
    </message>
    <message>
        <source>Power   0-1579<byte value="xd"/>
Failure 0-65535</source>
        <translation>Vermogen 0-1579<byte value="xd"/>
Defecten  0-65535</translation>
    </message>
    <message>
        <source>Grip             0-49784<byte value="xd"/>
Random grip 0-65535</source>
        <translation>Grip                       0-49784<byte value="xd"/>
Willekeurige grip 0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPitlaneDlg</name>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Volgorde pitstraat</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TRaceLapsDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Number of laps for 100% races</source>
        <translation>Aantal ronden bij races van 100%</translation>
    </message>
    <message>
        <source>All values must be between 3-127</source>
        <translation>Alle waarden moeten tussen 3 en 127 liggen</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::THelpDlg</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
