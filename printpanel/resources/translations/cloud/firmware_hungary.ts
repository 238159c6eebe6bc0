<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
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
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Fiók:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Csatlakozzon
a hálózathoz</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Felhőfeladat letöltése...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>A modell letöltése sikertelen</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Időtúllépés fogadáskor.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Várakozás kapcsolatra</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Hiányzik a &quot;reason&quot; mező.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>Az e-mail vagy a PIN
nem egyezik egyetlen
Polar Cloud fiókkal sem.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Már van nyomtató ezzel a
MAC-kel, és nem a megadott
fiókhoz tartozik.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>A nyomtató regisztrációs
parancsából hiányzik a
kötelező mfg mező.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>A regisztrációs parancs mfg
mezője ismeretlen
gyártót ad meg.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Szerverhiba történt;
próbálja újra kicsit később.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>A nyomtatót törölték
 a felhőben, vagy 
sosem regisztrálták</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>A MAC már regisztrált,
vagy a helyi és a Polar 
Cloud kulcs eltér</translation>
    </message>
</context>
</TS>
