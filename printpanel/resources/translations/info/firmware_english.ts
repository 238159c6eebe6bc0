<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Machine Type :</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>Serial No :</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Registration Code :</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar Serial No :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Software Version :</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Control Version :</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Kernel Version :</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Library Version :</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Build Volume :</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Usage counter :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Printer Name :</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP-address :</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>No network</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>Ethernet MAC:</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>WiFi MAC:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>Serial No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
