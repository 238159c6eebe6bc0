<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>u</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Resterende tijd:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Extrudertemperatuur buiten
bereik, doorgaan met printen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Fout in bestandsformaat</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Printtijd</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Filamentcontrole</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Filamentfout</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Afwijkende print.
Controleer de extruder.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Printen mislukt:
kan niet starten.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Printen mislukt</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Hervatten voorbereiden...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Pauzeren...
even geduld...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Printtaak annuleren</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Weet u zeker dat u
 de printtaak wilt annuleren?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Print annuleren...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Printen mislukt:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Print voltooid</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Print voltooid!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Nozzle opwarmen...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Platform opwarmen...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Naar nulpunt, even geduld...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Nulpunt bereikt</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>u</translation>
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
        <translation>Niet geladen</translation>
    </message>
</context>
</TS>
