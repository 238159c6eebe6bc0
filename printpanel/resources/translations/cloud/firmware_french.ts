<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Connectez-vous
au réseau</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Téléchargement de la tâche cloud...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Échec du téléchargement du modèle</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Délai de réception dépassé.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>En attente de connexion</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Champ &quot;reason&quot; absent.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>L&apos;e-mail ou le PIN ne
correspond à aucun compte
Polar Cloud existant.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Une imprimante avec cette MAC
existe déjà et n’appartient
pas à ce compte.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>La commande d&apos;enregistrement
de l&apos;imprimante n&apos;a pas
le champ mfg requis.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>Le champ mfg de la commande
d&apos;enregistrement indique un
fabricant inconnu.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Une erreur serveur est survenue&#xa0;;
réessayez dans un instant.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>L&apos;imprimante a été supprimée
 du cloud ou n&apos;a 
jamais été enregistrée</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC déjà enregistrée,
ou clés locale et Polar 
Cloud différentes</translation>
    </message>
</context>
</TS>
