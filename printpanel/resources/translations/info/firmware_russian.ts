<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Код регистрации:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Серийный номер Polar:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Версия платы:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Версия ядра:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Версия библиотек:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Область печати:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Наработка:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Имя принтера:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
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
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
