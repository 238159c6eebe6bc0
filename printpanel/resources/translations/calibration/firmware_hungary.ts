<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z tengely</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>A nyilakkal állítsa a
 fúvókát, hogy épp érintse
 a tálcát</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Fúvóka</translation>
    </message>
    <message>
        <source>next</source>
        <translation>tovább</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Előbeállítás, várjon...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>magasság beállítva</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>A nyomtató nem fejezte be a mozgást.
A mentett magasságok megmaradnak.
Kilépéshez nyomja meg a Vissza gombot.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>Folytatja és
befejezi az
automatikus kalibrálást?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>set height is stored. Extruder is homing...</source>
        <translation>Magasság mentve. A fúvóka a kezdőpontra áll...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z tengely</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>A nyilakkal állítsa a
 fúvókát, hogy épp érintse
 a tálcát</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Fúvóka</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Előbeállítás, várjon...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>Kalibrálás kész</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>A nyomtató nem fejezte be a mozgást.
A mentett eltolás megmarad.
Kilépéshez nyomja meg a Vissza gombot.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>Kalibrálás mentve. A fúvóka a kezdőpontra áll...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>Adja meg a fúvóka
 hőmérséklet-
 eltérését</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>Válasszon fúvókát</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Auto kalibrálás</translation>
    </message>
    <message>
        <source>start</source>
        <translation>indítás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha a tálca egyenetlen, kapcsolja be ezt a funkciót, és nyomja meg lent az indítást a sík kiegyenlítéséhez&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
