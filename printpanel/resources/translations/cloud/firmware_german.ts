<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Konto:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Bitte mit dem
Netzwerk verbinden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Cloud-Auftrag wird geladen...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Modell konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Zeitüberschreitung beim Empfang.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Warte auf Verbindung</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Feld &quot;reason&quot; fehlt.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>E-Mail oder PIN passen
zu keinem bestehenden
Polar Cloud-Konto.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Ein Drucker mit dieser MAC
existiert bereits und gehört
nicht zu diesem Konto.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>Dem Registrierbefehl des
Druckers fehlt das nötige
Feld mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>Das Feld mfg im Registrier-
befehl nennt einen
unbekannten Hersteller.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Ein Serverfehler ist aufgetreten;
bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>Der Drucker wurde in der
 Cloud gelöscht oder 
nie registriert</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC ist schon registriert
oder lokaler und Polar 
Cloud-Schlüssel passen nicht</translation>
    </message>
</context>
</TS>
