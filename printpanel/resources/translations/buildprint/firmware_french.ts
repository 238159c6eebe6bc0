<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Temps restant :</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Température de la buse hors
plage, continuer l&apos;impression ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Erreur de format de fichier</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Durée d&apos;impression</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Détection du filament</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Erreur de filament</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Impression anormale.
Vérifiez l&apos;extrudeur.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Échec de l&apos;impression :
impossible de démarrer.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Préparation de la reprise...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Mise en pause...
veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Annuler l&apos;impression</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Voulez-vous vraiment
 annuler l&apos;impression ?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Annulation de l&apos;impression...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Échec de l&apos;impression :
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Impression terminée</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Impression terminée !</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Chauffe de la buse...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Chauffe du plateau...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Retour à l&apos;origine, patientez...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Retour à l&apos;origine terminé</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Non chargé</translation>
    </message>
</context>
</TS>
