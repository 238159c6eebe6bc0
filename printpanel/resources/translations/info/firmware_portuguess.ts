<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Tipo de máquina:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>N.º de série:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Código de registo:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>N.º de série Polar:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Versão do controlo:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Versão do kernel:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Versão das bibliotecas:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Volume de impressão:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Contador de uso:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nome da impressora:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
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
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
