<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Chauffe de la buse...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Insérez le filament</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Préchauffage terminé.
 Chargement...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Appuyez sur OK quand la nouvelle couleur sort</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Température anormale,
vérifiez la buse.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Annuler le chargement</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Voulez-vous vraiment
 annuler le chargement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Chauffe de la buse...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Température anormale,
vérifiez la buse.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Annuler le chargement</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Voulez-vous vraiment
 annuler le chargement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Buse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Mettez d’abord l’impression en pause.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Chauffe de la buse...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Déchargement du filament,
 patientez…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Retirez le filament,
 insérez le nouveau, [OK].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Appuyez sur OK quand la nouvelle couleur sort</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Température anormale,
vérifiez la buse.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Arrêter le déchargement</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Annuler le changement</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Voulez-vous vraiment
 arrêter le déchargement&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Voulez-vous vraiment
 annuler le changement&#xa0;?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Insérez le filament</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
</TS>
