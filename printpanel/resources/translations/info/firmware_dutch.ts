<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Machinetype:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Registratiecode:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar-serienummer:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Besturingsversie:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Kernelversie:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Bibliotheekversie:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Bouwvolume:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Gebruiksteller:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Printernaam:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> uur</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Geen netwerk</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>Ethernet-MAC:</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>WiFi-MAC:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
