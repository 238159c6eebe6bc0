<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CloudSelect</name>
    <message>
        <source>PlimmCloud</source>
        <translation>PlimmCloud</translation>
    </message>
    <message>
        <source>PolarCloud</source>
        <translation>PolarCloud</translation>
    </message>
    <message>
        <source>MyMiniFactory</source>
        <translation>MyMiniFactory</translation>
    </message>
</context>
<context>
    <name>PolarConfig</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Please connect to
the network</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Cloud tasks downloading...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Fail to download model</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>io receive time out.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Waiting for connection</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>&quot;reason&quot; field is none.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Printer already exists with
the MAC and it is not owned
by the supplied account.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>The register command from the
printer is missing the required
mfg field.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>The mfg field in the register
command specifies an unrecognized
manufacture.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>A server error of some sort
has occurred; try again in a bit.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>the printer was deleted
 in the cloud or has 
never registered</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC has been registered,
or local and polar 
cloud key mismatches</translation>
    </message>
</context>
</TS>
