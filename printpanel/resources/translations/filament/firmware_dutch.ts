<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Nozzle opwarmen...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Plaats het filament</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Voorverwarmen klaar.
 Laden begint...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Druk op OK als de nieuwe kleur verschijnt</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Afwijkende temperatuur,
controleer de nozzle.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Laden annuleren</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Weet u zeker dat u
 het laden wilt annuleren?</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Nozzle opwarmen...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Afwijkende temperatuur,
controleer de nozzle.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Laden annuleren</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Weet u zeker dat u
 het laden wilt annuleren?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Nozzle</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Pauzeer eerst het printen.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Nozzle opwarmen...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Filament wordt ontladen,
 even wachten…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Trek het filament eruit,
 voer nieuw in, druk [OK].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Druk op OK als de nieuwe kleur verschijnt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Afwijkende temperatuur,
controleer de nozzle.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Ontladen stoppen</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Wisselen annuleren</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Weet u zeker dat u
 het ontladen wilt stoppen?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Weet u zeker dat u
 het wisselen wilt annuleren?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Plaats het filament</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
