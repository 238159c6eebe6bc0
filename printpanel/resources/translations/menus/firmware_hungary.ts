<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> Gyári beállítás</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>Minden adat törlése 
 a belső memóriából.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>Gyári visszaállítás?</translation>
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
        <source>waiting...</source>
        <translation>Várjon...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>Gyári értékek visszaállítva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>Beállítások visszaállítva, de nem
készült új Polar Cloud kulcs.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Kezdőpont</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mozgatás</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>Szálérzékelő</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Világítás</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Hangjelzés</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>Fúvókacsere</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Előfűtés</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
</context>
</TS>
