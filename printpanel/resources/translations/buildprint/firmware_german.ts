<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Düsentemperatur außerhalb
des Bereichs, weiter drucken?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Dateiformatfehler</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Druckzeit</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Filamentprüfung</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Filamentfehler</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Druckfehler.
Bitte Extruder prüfen.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Druck fehlgeschlagen:
Druck kann nicht starten.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Druck fehlgeschlagen</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Fortsetzen wird vorbereitet...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Pausiere...
bitte warten...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Druckauftrag abbrechen</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Druckauftrag wirklich
 abbrechen?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Druck wird abgebrochen...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Druck fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Druck abgeschlossen</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Druck abgeschlossen!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Düse heizt auf...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Plattform heizt auf...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Referenzfahrt, bitte warten...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Referenzfahrt abgeschlossen</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Nicht geladen</translation>
    </message>
</context>
</TS>
