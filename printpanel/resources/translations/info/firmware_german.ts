<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Registrierungscode:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar-Seriennr.:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Steuerungsversion:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Kernelversion:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Bibliotheksversion:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Bauraum:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Nutzungsdauer:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Druckername:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>Ethernet-MAC:</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>WLAN-MAC:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
