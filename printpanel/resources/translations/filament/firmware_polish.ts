<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Załaduj</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Grzanie dyszy...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Włóż filament</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Podgrzewanie zakończone.
 Ładowanie...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Naciśnij OK, gdy pojawi się nowy kolor</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Nieprawidłowa temperatura,
sprawdź dyszę.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Anuluj ładowanie</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Na pewno anulować
 ładowanie?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Załaduj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Grzanie dyszy...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Nieprawidłowa temperatura,
sprawdź dyszę.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Anuluj ładowanie</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Na pewno anulować
 ładowanie?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Dysza</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Najpierw wstrzymaj drukowanie.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Grzanie dyszy...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Wyładowywanie filamentu,
 czekaj…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Wyciągnij filament,
 włóż nowy, naciśnij [OK].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Naciśnij OK, gdy pojawi się nowy kolor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Nieprawidłowa temperatura,
sprawdź dyszę.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Zatrzymaj wyładowanie</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Anuluj wymianę</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Na pewno zatrzymać
 wyładowanie?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Na pewno anulować
 wymianę?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Włóż filament</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
</TS>
