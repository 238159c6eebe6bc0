<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>进料</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>换料</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动进料</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>喷头</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>停止</translation>
    </message>
</context>
</TS>
