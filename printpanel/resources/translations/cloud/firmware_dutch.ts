<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Dialoog</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Maak verbinding
met het netwerk</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Cloudtaak downloaden...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Model downloaden mislukt</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Time-out bij ontvangen.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Wachten op verbinding</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Veld &quot;reason&quot; ontbreekt.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>Het e-mailadres of de PIN
hoort bij geen bestaand
Polar Cloud-account.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Er bestaat al een printer met
dit MAC-adres die niet
bij dit account hoort.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>Het registratiecommando van
de printer mist het verplichte
veld mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>Het veld mfg in het
registratiecommando noemt een
onbekende fabrikant.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Er is een serverfout opgetreden;
probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>De printer is verwijderd
 in de cloud of was 
nooit geregistreerd</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC is al geregistreerd,
of lokale en Polar 
Cloud-sleutel verschillen</translation>
    </message>
</context>
</TS>
