<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>ColorDialogs</name>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Click picture with mouse to change colors.</source>
        <translation>Haga clic en la imagen para cambiar los colores.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Picture (*.bmp *.png)</source>
        <translation>Imagen (*.bmp *.png)</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>KelvoApplication</name>
    <message>
        <source>Not enough memory: the last command was not done completely.</source>
        <translation>Memoria insuficiente: la última orden no se ha completado.</translation>
    </message>
</context>
<context>
    <name>PathText</name>
    <message>
        <source>The path<byte value="xd"/>
%1<byte value="xd"/>
takes %2 bytes; the settings hold a path of at most %3.</source>
        <translation>La ruta<byte value="xd"/>
%1<byte value="xd"/>
ocupa %2 bytes; los ajustes admiten una ruta de %3 como máximo.</translation>
    </message>
</context>
<context>
    <name>TeamPlaceholder</name>
    <message>
        <source>Team %1</source>
        <translation>Equipo %1</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TCompareDlg</name>
    <message>
        <source>Compare with Game</source>
        <translation>Comparar con el juego</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>No hay diferencias.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The game folder %1 could not be read; nothing was compared.</source>
        <translation>No se ha podido leer la carpeta del juego %1; no se ha comparado nada.</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TConfigDlg</name>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>GP2 path</source>
        <translation>Ruta de GP2</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>GP2 path:</source>
        <translation>Ruta de GP2:</translation>
    </message>
    <message>
        <source>DOS runner:</source>
        <translation>Ejecutor DOS:</translation>
    </message>
    <message>
        <source>The program that runs gp2jam.exe&apos;s conversions; empty: kelvo-jam when it is installed, else the one COMSPEC names</source>
        <translation>El programa que ejecuta las conversiones de gp2jam.exe; vacío: kelvo-jam si está instalado, si no, el que indica COMSPEC</translation>
    </message>
    <message>
        <source>Use k&amp;elvo-jam</source>
        <translation>Usar k&amp;elvo-jam</translation>
    </message>
    <message>
        <source>Use &amp;kelvo-dosbox</source>
        <translation>Usar &amp;kelvo-dosbox</translation>
    </message>
    <message>
        <source>In &apos;GP2 path&apos; write only path to gp2.exe without gp2.exe at the end.<byte value="xd"/>
<byte value="xd"/>
Example: c:\gp2</source>
        <translation>En &apos;Ruta de GP2&apos; escriba solo la ruta de gp2.exe, sin gp2.exe al final.<byte value="xd"/>
<byte value="xd"/>
Ejemplo: c:\gp2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Automatic: the language of the desktop. A change takes effect when the editor starts next.</source>
        <translation>Automático: el idioma del escritorio. Un cambio surte efecto la próxima vez que se inicie el editor.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>kelvo::app::TMainForm</name>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nombres</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Coches</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Opciones estándar</translation>
    </message>
    <message>
        <source>Cockpit Colors</source>
        <translation>Colores del cockpit</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Colores de mecánicos</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Driving Aids</source>
        <translation>Ayudas a la conducción</translation>
    </message>
    <message>
        <source>Number of Laps</source>
        <translation>Número de vueltas</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Orden de boxes</translation>
    </message>
    <message>
        <source>Teams Performance</source>
        <translation>Rendimiento de equipos</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Rendimiento de pilotos</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Gestor de rendimiento</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Cascos</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Morros</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar todo</translation>
    </message>
    <message>
        <source>Import &amp;&amp; Export</source>
        <translation>Importar &amp;&amp; exportar</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gestor de Gp2jam</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>C&amp;onfigurar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>No se puede escribir el archivo %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Acerca de Kelvo</translation>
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
Editor de ajustes de GP2, el juego de carreras de 1994.<byte value="xd"/>
Prepara una configuración fuera del juego y la escribe en una instalación del juego.<byte value="xd"/>
<byte value="xd"/>
Kelvo es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior; se ofrece sin ninguna garantía.<byte value="xd"/>
<byte value="xd"/>
Qt %1 (compilado con Qt %2)</translation>
    </message>
    <message>
        <source>Cannot write the configuration file %1:<byte value="xd"/>
%2</source>
        <translation>No se puede escribir el archivo de configuración %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Importado de %1</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>[no file name]</source>
        <translation>[sin nombre de archivo]</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Error in file!</source>
        <translation>¡Error en el archivo!</translation>
    </message>
    <message>
        <source>Wrong extension!</source>
        <translation>¡Extensión incorrecta!</translation>
    </message>
    <message>
        <source>Binary (*.kvd)</source>
        <translation>Binario (*.kvd)</translation>
    </message>
    <message>
        <source>Text (*.kvt)</source>
        <translation>Texto (*.kvt)</translation>
    </message>
    <message>
        <source>Compare with &amp;Game…</source>
        <translation>Comparar con el &amp;juego…</translation>
    </message>
    <message>
        <source>&amp;Undo Last Export</source>
        <translation>&amp;Deshacer la última exportación</translation>
    </message>
    <message>
        <source>Nothing to undo for %1</source>
        <translation>No hay nada que deshacer en %1</translation>
    </message>
    <message>
        <source>Undo Last Export: %1</source>
        <translation>Deshacer la última exportación: %1</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::ColorRow</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>%1 previous</source>
        <translation>%1 anterior</translation>
    </message>
    <message>
        <source>%1 next</source>
        <translation>%1 siguiente</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::JamRunner</name>
    <message>
        <source>%1 conversion</source>
        <translation>%1 conversión</translation>
    </message>
    <message>
        <source>%1 conversions</source>
        <translation>%1 conversiones</translation>
    </message>
    <message>
        <source>No gamejams folder in %1: </source>
        <translation>No hay carpeta gamejams en %1: </translation>
    </message>
    <message>
        <source>%1, %2 failed</source>
        <translation>%1, %2 fallidas</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TBitmapDlg</name>
    <message>
        <source>&amp;Save as picture...</source>
        <translation>&amp;Guardar como imagen...</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>Visor de mapas de bits</translation>
    </message>
    <message>
        <source>#%1: %2 colours, %3 slots, reduced with a mean colour error of %4</source>
        <translation>#%1: %2 colores, %3 posiciones, reducidos con un error de color medio de %4</translation>
    </message>
    <message>
        <source>#%1: %2 colours in %3 slots, mean colour error %4</source>
        <translation>#%1: %2 colores en %3 posiciones, error de color medio %4</translation>
    </message>
    <message>
        <source>Every entry keeps its colours.</source>
        <translation>Cada entrada conserva sus colores.</translation>
    </message>
    <message>
        <source>Cannot show the picture %1:<byte value="xd"/>
%2</source>
        <translation>No se puede mostrar la imagen %1:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCarNosesDlg</name>
    <message>
        <source>( select teams with high nosecones )</source>
        <translation>( seleccione los equipos con morro alto )</translation>
    </message>
    <message>
        <source>Nosecones</source>
        <translation>Morros</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TCockpitDlg</name>
    <message>
        <source>Cockpit Colors</source>
        <translation>Colores del cockpit</translation>
    </message>
    <message>
        <source>Cockpit</source>
        <translation>Cockpit</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Retrovisores</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Alerón</translation>
    </message>
    <message>
        <source>Click here for original GP2 values.</source>
        <translation>Haga clic aquí para los valores originales de GP2.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::THelmetsDlg</name>
    <message>
        <source>Do you want to save changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Load all helmets</source>
        <translation>Cargar todos los cascos</translation>
    </message>
    <message>
        <source>Save all helmets</source>
        <translation>Guardar todos los cascos</translation>
    </message>
    <message>
        <source>Load single helmet</source>
        <translation>Cargar un casco</translation>
    </message>
    <message>
        <source>Save single helmet</source>
        <translation>Guardar un casco</translation>
    </message>
    <message>
        <source>Helmets</source>
        <translation>Cascos</translation>
    </message>
    <message>
        <source>Helmets bitmap:</source>
        <translation>Mapa de bits de cascos:</translation>
    </message>
    <message>
        <source>Cannot read the file %1:<byte value="xd"/>
%2</source>
        <translation>No se puede leer el archivo %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
is not a helmets bitmap. %2<byte value="xd"/>
Do you want to write the helmets bitmap over it?</source>
        <translation>El archivo<byte value="xd"/>
%1<byte value="xd"/>
no es un mapa de bits de cascos. %2<byte value="xd"/>
¿Desea sobrescribirlo con el mapa de bits de cascos?</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
holds the 28 helmets of a helmets bitmap.<byte value="xd"/>
Do you want to write a single helmet over it?</source>
        <translation>El archivo<byte value="xd"/>
%1<byte value="xd"/>
contiene los 28 cascos de un mapa de bits de cascos.<byte value="xd"/>
¿Desea sobrescribirlo con un solo casco?</translation>
    </message>
    <message>
        <source>Cannot write the file %1:<byte value="xd"/>
%2</source>
        <translation>No se puede escribir el archivo %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>The file is not a 256 × 180 bitmap with 256 colours.</source>
        <translation>El archivo no es un mapa de bits de 256 × 180 con 256 colores.</translation>
    </message>
    <message>
        <source>The file is not a 74 × 15 bitmap with 256 colours.</source>
        <translation>El archivo no es un mapa de bits de 74 × 15 con 256 colores.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamManagerDlg</name>
    <message>
        <source>Convert cars and helmets jams</source>
        <translation>Convertir los JAM de coches y cascos</translation>
    </message>
    <message>
        <source>Convert other jams</source>
        <translation>Convertir los demás JAM</translation>
    </message>
    <message>
        <source>Reduce colours where a picture has too many</source>
        <translation>Reducir los colores si una imagen tiene demasiados</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Gp2jam Manager</source>
        <translation>Gestor de Gp2jam</translation>
    </message>
    <message>
        <source>JAMs</source>
        <translation>JAM</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapas de bits</translation>
    </message>
    <message>
        <source>JAMs and Bitmaps</source>
        <translation>JAM y mapas de bits</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Converting %1 in %2</source>
        <translation>Convirtiendo %1 en %2</translation>
    </message>
    <message>
        <source>Conversions are still running. Stop them?</source>
        <translation>Las conversiones siguen en curso. ¿Detenerlas?</translation>
    </message>
    <message>
        <source>No program is set to run gp2jam.exe: choose a DOS runner in File → Configure.</source>
        <translation>No hay ningún programa para ejecutar gp2jam.exe: elija un ejecutor DOS en Archivo → Configurar.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TJamsDlg</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Coches</translation>
    </message>
    <message>
        <source>Choose bitmap</source>
        <translation>Elegir mapa de bits</translation>
    </message>
    <message>
        <source>Show bitmap</source>
        <translation>Mostrar mapa de bits</translation>
    </message>
    <message>
        <source>If bitmap path is not specified, editor will try to find it in *.kvd or current directory.</source>
        <translation>Si no se indica la ruta del mapa de bits, el editor lo buscará en la carpeta del *.kvd o en la carpeta actual.</translation>
    </message>
</context>
<context>
    <name>kelvo::artwork::TPitCrewDlg</name>
    <message>
        <source>Body parts</source>
        <translation>Partes del cuerpo</translation>
    </message>
    <message>
        <source>Pit Crew Colors</source>
        <translation>Colores de mecánicos</translation>
    </message>
    <message>
        <source>Equip. edge</source>
        <translation>Borde equipam.</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipamiento</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Zapatos</translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation>Pantalones</translation>
    </message>
    <message>
        <source>Wide stripe</source>
        <translation>Franja ancha</translation>
    </message>
    <message>
        <source>Tight stripe</source>
        <translation>Franja estrecha</translation>
    </message>
    <message>
        <source>Left chest</source>
        <translation>Pecho izquierdo</translation>
    </message>
    <message>
        <source>Right chest</source>
        <translation>Pecho derecho</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <translation>Hombros</translation>
    </message>
    <message>
        <source>Right arm</source>
        <translation>Brazo derecho</translation>
    </message>
    <message>
        <source>Right forearm</source>
        <translation>Antebrazo derecho</translation>
    </message>
    <message>
        <source>Left arm</source>
        <translation>Brazo izquierdo</translation>
    </message>
    <message>
        <source>Left forearm</source>
        <translation>Antebrazo izquierdo</translation>
    </message>
    <message>
        <source>Gloves</source>
        <translation>Guantes</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Team sign</source>
        <translation>Logo del equipo</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TAidsDlg</name>
    <message>
        <source>Driving Aids</source>
        <translation>Ayudas a la conducción</translation>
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
        <translation>Frenado automático</translation>
    </message>
    <message>
        <source>Automatic gearbox</source>
        <translation>Cambio automático</translation>
    </message>
    <message>
        <source>Spining help</source>
        <translation>Ayuda antitrompos</translation>
    </message>
    <message>
        <source>Indestructable</source>
        <translation>Indestructible</translation>
    </message>
    <message>
        <source>Best line</source>
        <translation>Trazada ideal</translation>
    </message>
    <message>
        <source>Gear help</source>
        <translation>Ayuda al cambio</translation>
    </message>
    <message>
        <source>Throttle help</source>
        <translation>Ayuda al acelerador</translation>
    </message>
    <message>
        <source>Select which driving aids are enabled in game for particular difficulty level.</source>
        <translation>Elija qué ayudas a la conducción están activas en el juego para cada nivel de dificultad.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TImpExpDlg</name>
    <message>
        <source>Use f1gstate.sav settings</source>
        <translation>Usar los ajustes de f1gstate.sav</translation>
    </message>
    <message>
        <source>Use gp2.exe settings</source>
        <translation>Usar los ajustes de gp2.exe</translation>
    </message>
    <message>
        <source>Names, numbers, selected drivers</source>
        <translation>Nombres, números, pilotos seleccionados</translation>
    </message>
    <message>
        <source>Standard game options</source>
        <translation>Opciones de juego estándar</translation>
    </message>
    <message>
        <source>Cockpit colors</source>
        <translation>Colores del cockpit</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Reglajes</translation>
    </message>
    <message>
        <source>Aditional game options (speed limit, damage, nosecones, etc.)</source>
        <translation>Opciones de juego adicionales (límite de velocidad, daños, morros, etc.)</translation>
    </message>
    <message>
        <source>Pit crew colors</source>
        <translation>Colores de mecánicos</translation>
    </message>
    <message>
        <source>Driving aids</source>
        <translation>Ayudas a la conducción</translation>
    </message>
    <message>
        <source>Number of laps</source>
        <translation>Número de vueltas</translation>
    </message>
    <message>
        <source>Pitlane order</source>
        <translation>Orden de boxes</translation>
    </message>
    <message>
        <source>Teams and drivers performance</source>
        <translation>Rendimiento de equipos y pilotos</translation>
    </message>
    <message>
        <source>Importing and Exporting</source>
        <translation>Importar y exportar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TNamesDlg</name>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Pilotos</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Engine name</source>
        <translation>Nombre del motor</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Equipo %1</translation>
    </message>
    <message>
        <source>%1 Team name</source>
        <translation>%1 Nombre del equipo</translation>
    </message>
    <message>
        <source>%1 Engine name</source>
        <translation>%1 Nombre del motor</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>First driver</source>
        <translation>Primer piloto</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Segundo piloto</translation>
    </message>
    <message>
        <source>%1 First driver</source>
        <translation>%1 Primer piloto</translation>
    </message>
    <message>
        <source>%1 Second driver</source>
        <translation>%1 Segundo piloto</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 número</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 nombre</translation>
    </message>
    <message>
        <source>Driver number must be between 0-40.</source>
        <translation>El número del piloto debe estar entre 0 y 40.</translation>
    </message>
    <message>
        <source>Duplicate driver number!</source>
        <translation>¡Número de piloto repetido!</translation>
    </message>
    <message>
        <source>To disable driver give him number 0 and to select him check &apos;check box&apos; near drivers name.</source>
        <translation>Para desactivar un piloto, asígnele el número 0; para seleccionarlo, marque la casilla junto a su nombre.</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TOptions2Dlg</name>
    <message>
        <source>No speed limit</source>
        <translation>Sin límite de velocidad</translation>
    </message>
    <message>
        <source>Save records when racing less than 100% race length</source>
        <translation>Guardar récords en carreras de menos del 100%</translation>
    </message>
    <message>
        <source>Use number 0 insted of number 1</source>
        <translation>Usar el número 0 en lugar del 1</translation>
    </message>
    <message>
        <source>Show computer car fuel load during race</source>
        <translation>Mostrar el combustible de los coches del ordenador en carrera</translation>
    </message>
    <message>
        <source>Use random power for all drivers</source>
        <translation>Potencia aleatoria para todos los pilotos</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Speed limit [mph]</source>
        <translation>Límite de velocidad [mph]</translation>
    </message>
    <message>
        <source>Damage by hitting the wall</source>
        <translation>Daños al chocar con el muro</translation>
    </message>
    <message>
        <source>Damage by hitting the other car</source>
        <translation>Daños al chocar con otro coche</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in race and practices</source>
        <translation>CV del jugador en carrera y entrenamientos</translation>
    </message>
    <message>
        <source>Player&apos;s BHP in qualifying</source>
        <translation>CV del jugador en clasificación</translation>
    </message>
    <message>
        <source>Player&apos;s car weight [lb]</source>
        <translation>Peso del coche del jugador [lb]</translation>
    </message>
    <message>
        <source>Computer car weight [lb]</source>
        <translation>Peso de los coches del ordenador [lb]</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pacífico</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Montecarlo</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Gran Bretaña</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungría</translation>
    </message>
    <message>
        <source>Belguim</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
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
        <translation>Japón</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Use car setup</source>
        <translation>Usar reglajes del coche</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Decide pitstop strategy at race start</source>
        <translation>Decidir la estrategia de paradas en la salida</translation>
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
        <translation>Todos iguales</translation>
    </message>
    <message>
        <source>1994 levels</source>
        <translation>Niveles de 1994</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>October 10th 1996</source>
        <translation>Octubre 10 1996</translation>
    </message>
    <message>
        <source>10th October 1996</source>
        <translation>10 octubre 1996</translation>
    </message>
    <message>
        <source>1996 October 10th</source>
        <translation>1996 octubre 10</translation>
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
        <translation>Baja</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Wait for call</source>
        <translation>Esperar llamada</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsos</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Dirigir</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Puerto 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Puerto 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Puerto 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Puerto 4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Opciones estándar</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Conducción</translation>
    </message>
    <message>
        <source>Advanced, Music</source>
        <translation>Avanzadas, música</translation>
    </message>
    <message>
        <source>Link, Printer, Failures</source>
        <translation>Enlace, impresora, averías</translation>
    </message>
    <message>
        <source>Quickrace</source>
        <translation>Carrera rápida</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message>
        <source>Grid position</source>
        <translation>Posición en parrilla</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entrenamientos</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Carrera </translation>
    </message>
    <message>
        <source>Number of turns in Multiplayer Mode</source>
        <translation>Número de turnos en modo multijugador</translation>
    </message>
    <message>
        <source>Player cars only</source>
        <translation>Solo coches de jugadores</translation>
    </message>
    <message>
        <source>(when more than one player)</source>
        <translation>(con más de un jugador)</translation>
    </message>
    <message>
        <source>Opposition standard</source>
        <translation>Nivel de los rivales</translation>
    </message>
    <message>
        <source>Opposition spread</source>
        <translation>Dispersión de los rivales</translation>
    </message>
    <message>
        <source>Pitstop strategy</source>
        <translation>Estrategia de paradas</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Show distance in</source>
        <translation>Mostrar distancias en</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Use hard disk swap file</source>
        <translation>Usar archivo de intercambio en disco</translation>
    </message>
    <message>
        <source>Use BIOS for palette</source>
        <translation>Usar la BIOS para la paleta</translation>
    </message>
    <message>
        <source>Mouse speed in menus</source>
        <translation>Velocidad del ratón en menús</translation>
    </message>
    <message>
        <source>Disable  joystick control in menus</source>
        <translation>Desactivar el joystick en menús</translation>
    </message>
    <message>
        <source>Menu delay time</source>
        <translation>Retardo de menús</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 seg.</translation>
    </message>
    <message>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation>Velocidad de fundido (1 más lenta ... 255 más rápida)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de música</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>Car engine volume</source>
        <translation>Volumen del motor</translation>
    </message>
    <message>
        <source>Car skid volume</source>
        <translation>Volumen de derrapes</translation>
    </message>
    <message>
        <source>Sound effect volume</source>
        <translation>Volumen de efectos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzadas</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Tipo de enlace</translation>
    </message>
    <message>
        <source>Modem link</source>
        <translation>Enlace por módem</translation>
    </message>
    <message>
        <source>Dial using</source>
        <translation>Marcación</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Enlace directo</translation>
    </message>
    <message>
        <source>Comm port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocidad (baudios)</translation>
    </message>
    <message>
        <source>Dail number</source>
        <translation>Número a marcar</translation>
    </message>
    <message>
        <source>Init string</source>
        <translation>Cadena de inicio</translation>
    </message>
    <message>
        <source>Printer type</source>
        <translation>Tipo de impresora</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Puerto de impresora</translation>
    </message>
    <message>
        <source>Send at end of line</source>
        <translation>Enviar al final de línea</translation>
    </message>
    <message>
        <source>Send form feed after print</source>
        <translation>Salto de página tras imprimir</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Car realism</source>
        <translation>Realismo del coche</translation>
    </message>
    <message>
        <source>Suspension Failure</source>
        <translation>Avería de suspensión</translation>
    </message>
    <message>
        <source>Loose Wheel</source>
        <translation>Rueda suelta</translation>
    </message>
    <message>
        <source>Puncture</source>
        <translation>Pinchazo</translation>
    </message>
    <message>
        <source>Engine Failure</source>
        <translation>Avería de motor</translation>
    </message>
    <message>
        <source>Transmission Failure</source>
        <translation>Avería de transmisión</translation>
    </message>
    <message>
        <source>Oil or Water Leaks</source>
        <translation>Fugas de aceite o agua</translation>
    </message>
    <message>
        <source>Throttle or Brake Problems</source>
        <translation>Problemas de acelerador o frenos</translation>
    </message>
    <message>
        <source>Electrical Problems</source>
        <translation>Problemas eléctricos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otra</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerfMngDlg</name>
    <message>
        <source>Teams race power</source>
        <translation>Potencia de equipos en carrera</translation>
    </message>
    <message>
        <source>Drivers race grip</source>
        <translation>Agarre de pilotos en carrera</translation>
    </message>
    <message>
        <source>Teams qual. power</source>
        <translation>Potencia de equipos en clas.</translation>
    </message>
    <message>
        <source>Drivers qual. grip</source>
        <translation>Agarre de pilotos en clas.</translation>
    </message>
    <message>
        <source>Teams failure rate</source>
        <translation>Índice de averías de equipos</translation>
    </message>
    <message>
        <source>Drivers random grip</source>
        <translation>Agarre aleatorio de pilotos</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Performance Manager</source>
        <translation>Gestor de rendimiento</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Power  0-1579<byte value="xd"/>
Grip     0-49784<byte value="xd"/>
Failure 0-65535</source>
        <translation>Potencia 0-1579<byte value="xd"/>
Agarre     0-49784<byte value="xd"/>
Averías    0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPerformanceDlg</name>
    <message>
        <source>Teams Performance</source>
        <translation>Rendimiento de equipos</translation>
    </message>
    <message>
        <source>Power in
Qualifying</source>
        <translation>Potencia en
clasificación</translation>
    </message>
    <message>
        <source>Power in
Practices &amp; Race</source>
        <translation>Potencia en
entrenamientos y carrera</translation>
    </message>
    <message>
        <source>Car Failure
Rate</source>
        <translation>Índice de
averías</translation>
    </message>
    <message>
        <source>Drivers Performance</source>
        <translation>Rendimiento de pilotos</translation>
    </message>
    <message>
        <source>Grip in
Qualifying</source>
        <translation>Agarre en
clasificación</translation>
    </message>
    <message>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Agarre en
entrenamientos y carrera</translation>
    </message>
    <message>
        <source>Random Range
of Grip</source>
        <translation>Margen aleatorio
de agarre</translation>
    </message>
    <message>
        <source>1st Driver</source>
        <translation>1.er piloto</translation>
    </message>
    <message>
        <source>2nd Driver</source>
        <translation>2.º piloto</translation>
    </message>
    <message>
        <source>Original GP2 values.</source>
        <translation>Valores originales de GP2.</translation>
    </message>
    <message>
        <source>Copy to the right</source>
        <translation>Copiar a la derecha</translation>
    </message>
    <message>
        <source>Copy to the left</source>
        <translation>Copiar a la izquierda</translation>
    </message>
    <message>
        <source>Power   0-1579<byte value="xd"/>
Failure 0-65535</source>
        <translation>Potencia 0-1579<byte value="xd"/>
Averías    0-65535</translation>
    </message>
    <message>
        <source>Grip             0-49784<byte value="xd"/>
Random grip 0-65535</source>
        <translation>Agarre                  0-49784<byte value="xd"/>
Agarre aleatorio 0-65535</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TPitlaneDlg</name>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Pitlane Order</source>
        <translation>Orden de boxes</translation>
    </message>
</context>
<context>
    <name>kelvo::dialogs::TRaceLapsDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Number of laps for 100% races</source>
        <translation>Número de vueltas para carreras al 100%</translation>
    </message>
    <message>
        <source>All values must be between 3-127</source>
        <translation>Todos los valores deben estar entre 3 y 127</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::THelpDlg</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
</TS>
