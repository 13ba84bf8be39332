<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorDialogs</name>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click picture with mouse to change colors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture (*.bmp *.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KelvoApplication</name>
    <message>
        <source>Not enough memory: the last command was not done completely.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathText</name>
    <message>
        <source>The path<byte value="xd"/>
%1<byte value="xd"/>
takes %2 bytes; the settings hold a path of at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeamPlaceholder</name>
    <message>
        <source>Team %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::app::TConfigDlg</name>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GP2 path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GP2 path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS runner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that runs gp2jam.exe&apos;s conversions; empty: kelvo-jam when it is installed, else the one COMSPEC names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use k&amp;elvo-jam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;kelvo-dosbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &apos;GP2 path&apos; write only path to gp2.exe without gp2.exe at the end.<byte value="xd"/>
<byte value="xd"/>
Example: c:\gp2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic: the language of the desktop. A change takes effect when the editor starts next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::app::TMainForm</name>
    <message>
        <source>&amp;Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cockpit Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving Aids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;&amp; Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the configuration file %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[no file name]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong extension!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary (*.kvd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (*.kvt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::ColorRow</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::JamRunner</name>
    <message>
        <source>%1 conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No gamejams folder in %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TBitmapDlg</name>
    <message>
        <source>&amp;Save as picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#%1: %2 colours, %3 slots, reduced with a mean colour error of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#%1: %2 colours in %3 slots, mean colour error %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every entry keeps its colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show the picture %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCarNosesDlg</name>
    <message>
        <source>( select teams with high nosecones )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCockpitDlg</name>
    <message>
        <source>Cockpit Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cockpit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for original GP2 values.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::THelmetsDlg</name>
    <message>
        <source>Do you want to save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load all helmets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all helmets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load single helmet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save single helmet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helmets bitmap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
is not a helmets bitmap. %2<byte value="xd"/>
Do you want to write the helmets bitmap over it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
holds the 28 helmets of a helmets bitmap.<byte value="xd"/>
Do you want to write a single helmet over it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a 256 × 180 bitmap with 256 colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a 74 × 15 bitmap with 256 colours.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamManagerDlg</name>
    <message>
        <source>Convert cars and helmets jams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert other jams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce colours where a picture has too many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAMs and Bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions are still running. Stop them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is set to run gp2jam.exe: choose a DOS runner in File → Configure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamsDlg</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If bitmap path is not specified, editor will try to find it in *.kvd or current directory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TPitCrewDlg</name>
    <message>
        <source>Body parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equip. edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide stripe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tight stripe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left chest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right chest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoulders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right forearm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left forearm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gloves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TAidsDlg</name>
    <message>
        <source>Driving Aids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-breaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic gearbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spining help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indestructable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which driving aids are enabled in game for particular difficulty level.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TImpExpDlg</name>
    <message>
        <source>Use f1gstate.sav settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use gp2.exe settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names, numbers, selected drivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard game options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cockpit colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aditional game options (speed limit, damage, nosecones, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit crew colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving aids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitlane order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams and drivers performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing and Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TNamesDlg</name>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Team name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Engine name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 First driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Second driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver number must be between 0-40.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate driver number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To disable driver give him number 0 and to select him check &apos;check box&apos; near drivers name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptions2Dlg</name>
    <message>
        <source>No speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save records when racing less than 100% race length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use number 0 insted of number 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show computer car fuel load during race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use random power for all drivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed limit [mph]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage by hitting the wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage by hitting the other car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s BHP in race and practices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s BHP in qualifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s car weight [lb]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer car weight [lb]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptionsDlg</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belguim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use car setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide pitstop strategy at race start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1994 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October 10th 1996</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th October 1996</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1996 October 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced, Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link, Printer, Failures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickrace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of turns in Multiplayer Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player cars only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(when more than one player)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opposition standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opposition spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitstop strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show distance in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use hard disk swap file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use BIOS for palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse speed in menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable  joystick control in menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu delay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car engine volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car skid volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effect volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial using</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dail number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send at end of line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send form feed after print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car realism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loose Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puncture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil or Water Leaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle or Brake Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerfMngDlg</name>
    <message>
        <source>Teams race power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers race grip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams qual. power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers qual. grip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams failure rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers random grip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power  0-1579<byte value="xd"/>
Grip     0-49784<byte value="xd"/>
Failure 0-65535</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerformanceDlg</name>
    <message>
        <source>Teams Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power in
Qualifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power in
Practices &amp; Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Failure
Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grip in
Qualifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grip in
Practices &amp; Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Range
of Grip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original GP2 values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power   0-1579<byte value="xd"/>
Failure 0-65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grip             0-49784<byte value="xd"/>
Random grip 0-65535</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPitlaneDlg</name>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TRaceLapsDlg</name>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of laps for 100% races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All values must be between 3-127</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvo::ui::THelpDlg</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
