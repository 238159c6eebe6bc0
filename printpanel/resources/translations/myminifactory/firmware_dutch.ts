<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Maak verbinding
met het netwerk</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbinding verbreken...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registreren...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Registreer de printer opnieuw</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Nog niet geregistreerd</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Geen netwerk</translation>
    </message>
</context>
</TS>
