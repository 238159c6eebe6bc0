<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>Please enter the temperature
 deviation value on the
 nozzle</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>Please select extruder</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
</context>
</TS>
