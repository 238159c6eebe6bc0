<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Fúvóka fűtése...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Helyezze be a szálat</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Előfűtés kész.
 Betöltés indul...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Nyomja meg az OK-t, ha jön az új szín</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Rendellenes hőmérséklet,
ellenőrizze a fúvókát.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Betöltés megszakítása</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Biztosan megszakítja
 a betöltést?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Fúvóka fűtése...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Rendellenes hőmérséklet,
ellenőrizze a fúvókát.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Betöltés megszakítása</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Biztosan megszakítja
 a betöltést?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Fúvóka</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Tálca</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Először szüneteltesse a nyomtatást.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Fúvóka fűtése...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Szál kitöltése,
 kérem várjon…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Húzza ki a szálat,
 tegye be az újat, [OK].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Nyomja meg az OK-t, ha jön az új szín</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Rendellenes hőmérséklet,
ellenőrizze a fúvókát.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Kitöltés leállítása</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Csere megszakítása</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Biztosan leállítja
 a kitöltést?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Biztosan megszakítja
 a cserét?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Helyezze be a szálat</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
</context>
</TS>
