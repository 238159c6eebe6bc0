<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Typ maszyny:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Kod rejestracji:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Nr seryjny Polar:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Wersja sterownika:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Wersja jądra:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Wersja bibliotek:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Obszar roboczy:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Licznik użycia:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nazwa drukarki:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznana</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> godz.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>MAC Ethernet:</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>MAC WiFi:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
