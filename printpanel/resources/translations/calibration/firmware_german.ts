<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Mit den Pfeilen die Düse
 so einstellen, dass sie
 die Plattform berührt</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Düse</translation>
    </message>
    <message>
        <source>next</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Voreinstellung läuft...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>Höhe eingestellt</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>Der Drucker hat die Bewegung nicht beendet.
Gespeicherte Höhen bleiben erhalten.
Zum Verlassen Zurück drücken.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>Fortfahren und die
automatische Kalibrierung
abschließen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>set height is stored. Extruder is homing...</source>
        <translation>Höhe gespeichert. Düse fährt zur Ausgangsposition...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Mit den Pfeilen die Düse
 so einstellen, dass sie
 die Plattform berührt</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Düse</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Voreinstellung läuft...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>Kalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>Der Drucker hat die Bewegung nicht beendet.
Der gespeicherte Versatz bleibt erhalten.
Zum Verlassen Zurück drücken.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>Kalibrierung gespeichert. Düse fährt zur Ausgangsposition...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>Bitte die Temperatur-
 abweichung der
 Düse eingeben</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>Bitte Düse wählen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Auto-Kalibrierung</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist die Plattform uneben, diese Funktion einschalten und unten auf Starten tippen, um die Ebene auszugleichen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
