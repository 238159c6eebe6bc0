<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Düse heizt auf...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Bitte Filament einführen</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Vorheizen fertig.
 Laden beginnt...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>OK drücken, wenn die neue Farbe kommt</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatur abnormal,
bitte Düse prüfen.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Laden abbrechen</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Laden wirklich
 abbrechen?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Düse heizt auf...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatur abnormal,
bitte Düse prüfen.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Laden abbrechen</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Laden wirklich
 abbrechen?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Düse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Bitte zuerst den Druck pausieren.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Düse heizt auf...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Filament wird entladen,
 bitte warten…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Filament herausziehen,
 neues einführen, [OK] drücken.</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>OK drücken, wenn die neue Farbe kommt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatur abnormal,
bitte Düse prüfen.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Entladen stoppen</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Wechsel abbrechen</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Entladen wirklich
 stoppen?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Wechsel wirklich
 abbrechen?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Bitte Filament einführen</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
