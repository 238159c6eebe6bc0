<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> Reset fabryczny</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>Usuń wszystkie dane 
 z pamięci wewnętrznej.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>Przywrócić fabryczne?</translation>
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
        <source>waiting...</source>
        <translation>Czekaj...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>Przywrócono ustawienia fabryczne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>Przywrócono ustawienia, ale nie
utworzono klucza Polar Cloud.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Bazowanie</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>Czujnik filam.</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Oświetlenie</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Brzęczyk</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Reset fabryczny</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>Wymiana dyszy</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Podgrzewanie</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
</context>
</TS>
