<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Tipo de máquina:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Código de registro:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>N.º de serie Polar:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Versión de control:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Versión del kernel:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Versión de bibliotecas:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Volumen de impresión:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Contador de uso:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nombre de la impresora:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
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
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
