<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Heating extruder...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Please insert the filament</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Preheat completed.
 Begin loading...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Press ok when new color appears</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Abnormal temperature,
Please check the extruder.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Cancel load</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Are you sure to
 cancel load?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Heating extruder...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Abnormal temperature,
Please check the extruder.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Cancel load</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Are you sure to
 cancel load?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Please pause printing first.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Heating extruder...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Unloading the filament,
 please wait…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Pull out  filament,
 feed new filament, press [OK].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Press ok when new color appears</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Abnormal temperature,
Please check the extruder.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Stop unload</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Cancel unload</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Are you sure to
 stop unload?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Are you sure to
 cancel unload?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Please insert the filament</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
</TS>
