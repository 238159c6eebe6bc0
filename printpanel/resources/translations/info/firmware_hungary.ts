<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Géptípus:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Regisztrációs kód:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar sorozatszám:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Szoftververzió:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Vezérlő verzió:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Kernel verzió:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Könyvtár verzió:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Nyomtatási térfogat:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Használati idő:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nyomtató neve:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP-cím:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencek</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> óra</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nincs hálózat</translation>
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
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
