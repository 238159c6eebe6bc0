<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>Effacer toutes les données 
 de la mémoire interne.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>Réinitialiser tout&#xa0;?</translation>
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
        <source>waiting...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>Réglages d’usine rétablis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>Réglages restaurés, mais aucune
clé Polar Cloud n&apos;a pu être créée.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>Capteur filam.</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Signal sonore</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>Changer buse</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Préchauffer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
</TS>
