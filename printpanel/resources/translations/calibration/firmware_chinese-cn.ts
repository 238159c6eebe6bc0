<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>请输入喷嘴的
温度偏差值</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>请选择喷嘴</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完成</translation>
    </message>
</context>
</TS>
