<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> Factory Setting</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>Delete all data 
 in internal memory.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>Restore to factory setting?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>waiting...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>Restored to factory setting</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>Settings restored, but no new
Polar Cloud key could be made.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>FilamentCheck</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>FactoryReset</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>ChangeExtruder</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Preheat</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
</TS>
