<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>Type de machine :</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>Code d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>N° de série Polar :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Version logicielle :</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>Version contrôleur :</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>Version du noyau :</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>Version des bibliothèques :</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>Volume d&apos;impression :</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Compteur d&apos;usage :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nom de l&apos;imprimante :</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>MAC Ethernet :</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>MAC WiFi :</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
