<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>ロード</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>交換</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動送り</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>ノズル</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>ベッド</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
</TS>
