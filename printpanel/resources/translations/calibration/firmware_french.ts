<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Réglez la buse avec les
 flèches pour qu’elle touche
 juste le plateau</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Buse</translation>
    </message>
    <message>
        <source>next</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Préréglage, patientez...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>hauteur réglée</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>L&apos;imprimante n&apos;a pas fini le déplacement.
Les hauteurs enregistrées sont conservées.
Appuyez sur retour pour quitter.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>Continuer et terminer
le calibrage
automatique&#xa0;?</translation>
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
        <source>set height is stored. Extruder is homing...</source>
        <translation>Hauteur enregistrée. Retour de la buse à l’origine...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Réglez la buse avec les
 flèches pour qu’elle touche
 juste le plateau</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Buse</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Préréglage, patientez...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>Calibrage terminé</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>L&apos;imprimante n&apos;a pas fini le déplacement.
Le décalage enregistré est conservé.
Appuyez sur retour pour quitter.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>Calibrage enregistré. Retour de la buse à l’origine...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>Saisissez l&apos;écart de
 température de
 la buse</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>Choisissez la buse</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibrage auto</translation>
    </message>
    <message>
        <source>start</source>
        <translation>démarrer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si le plateau n&apos;est pas plan, activez cette fonction et appuyez sur démarrer ci-dessous pour compenser le plan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
