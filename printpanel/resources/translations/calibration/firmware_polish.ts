<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Oś Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Strzałkami ustaw dyszę tak,
 by lekko dotykała
 platformy</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Dysza</translation>
    </message>
    <message>
        <source>next</source>
        <translation>dalej</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Ustawianie, czekaj...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>wysokość ustawiona</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>Drukarka nie ukończyła ruchu.
Zapisane wysokości pozostają.
Naciśnij wstecz, aby wyjść.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>Kontynuować
i dokończyć
autokalibrację?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>set height is stored. Extruder is homing...</source>
        <translation>Wysokość zapisana. Dysza wraca do bazy...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Oś Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Strzałkami ustaw dyszę tak,
 by lekko dotykała
 platformy</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Dysza</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Ustawianie, czekaj...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>Kalibracja zakończona</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>Drukarka nie ukończyła ruchu.
Zapisane przesunięcie pozostaje.
Naciśnij wstecz, aby wyjść.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>Kalibracja zapisana. Dysza wraca do bazy...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>Podaj odchyłkę
 temperatury
 dyszy</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>Wybierz dyszę</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Zakończono</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autokalibracja</translation>
    </message>
    <message>
        <source>start</source>
        <translation>rozpocznij</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Jeśli platforma jest nierówna, włącz tę funkcję i naciśnij poniżej rozpocznij, aby skompensować płaszczyznę&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
