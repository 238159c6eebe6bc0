<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kód:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Csatlakozzon
a hálózathoz</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Leválasztás...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakozva</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Regisztrálás...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Regisztrálja újra a nyomtatót</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Még nincs regisztrálva</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nincs hálózat</translation>
    </message>
</context>
</TS>
