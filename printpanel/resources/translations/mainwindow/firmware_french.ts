<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Envoi du fichier : </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>Erreur de montage USB !
Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Vérification des 
 informations de version...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Réseau faible, vérifiez
le réseau et réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>mise à jour terminée</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>C&apos;est la dernière version.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>téléchargement du noyau...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>téléchargement du contrôleur...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>téléchargement de la bibliothèque...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>téléchargement du logiciel...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Nouvelle version trouvée.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Redémarrez l&apos;imprimante
pour la nouvelle version.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Échec de l&apos;installation.
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Échec de l&apos;installation.
Installé : %1
Non installé : %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Notes de version :</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Aucune note de version !</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Nouvelle version trouvée.
 Mettre à jour le firmware&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
