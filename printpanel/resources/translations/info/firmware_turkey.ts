<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Makine tipi:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>Seri no:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Kayıt kodu:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar seri no:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Yazılım sürümü:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Kontrol sürümü:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Çekirdek sürümü:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Kütüphane sürümü:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Baskı hacmi:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Kullanım sayacı:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Yazıcı adı:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisanslar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> saat</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ağ yok</translation>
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
        <translation>Seri no</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
</TS>
