<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Veuillez vous
connecter au réseau</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Veuillez réenregistrer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Pas encore enregistrée</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
</context>
</TS>
