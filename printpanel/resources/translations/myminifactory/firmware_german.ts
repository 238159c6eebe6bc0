<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Erneuern</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Bitte mit dem
Netzwerk verbinden</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Trennen...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registrieren...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Drucker bitte neu registrieren</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Noch nicht registriert</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
</context>
</TS>
