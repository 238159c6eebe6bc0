<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>CloudSelect</name>
    <message>
        <source>PlimmCloud</source>
        <translation>PlimmCloud</translation>
    </message>
    <message>
        <source>PolarCloud</source>
        <translation>PolarCloud</translation>
    </message>
    <message>
        <source>MyMiniFactory</source>
        <translation>MyMiniFactory</translation>
    </message>
</context>
</TS>
