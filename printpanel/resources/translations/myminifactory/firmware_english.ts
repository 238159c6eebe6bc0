<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>Serial No :</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Serial No:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Please connect to
the network</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registering...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Please re-register the printer</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Not registered yet</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>No network</translation>
    </message>
</context>
</TS>
