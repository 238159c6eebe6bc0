<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>ó</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Hátralévő idő:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>A fúvóka hőmérséklete a tartományon
kívül esik, folytatja?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Fájlformátum-hiba</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Nyomtatási idő</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Filament-ellenőrzés</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Filamenthiba</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Rendellenes nyomtatás.
Ellenőrizze az extrudert.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Sikertelen nyomtatás:
nem indítható.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Sikertelen nyomtatás</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Folytatás előkészítése...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Szüneteltetés...
kérem várjon...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Nyomtatás megszakítása</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Biztosan megszakítja
 a nyomtatást?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>IGEN</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEM</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Nyomtatás megszakítása...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Sikertelen nyomtatás:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Nyomtatás kész</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>A nyomtatás elkészült!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Fúvóka fűtése...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Tálca fűtése...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Kezdőpozíció keresése, várjon...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Kezdőpozíció elérve</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>ó</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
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
        <translation>Betöltve</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Nincs betöltve</translation>
    </message>
</context>
</TS>
