<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Połącz się
z siecią</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Rejestrowanie...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Zarejestruj ponownie drukarkę</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Jeszcze niezarejestrowana</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Brak sieci</translation>
    </message>
</context>
</TS>
