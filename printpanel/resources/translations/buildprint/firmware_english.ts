<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Time Remaining:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Extruder temperature out
of range, continue printing?</translation>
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
        <source>File format error</source>
        <translation>File format error</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Time Remaining</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Build time</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Filament Check</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Filament Error</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Abnormally print.
Please check the extruder.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Print failed:
cannot start the print.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Print failed</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Prepare to resume...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Pausing...
please wait...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Cancel print job</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Are you sure to
 cancel print job?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Cancelling Build...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Print failed:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Build Completed</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Build completed!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Heating extruder...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Heating platform...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Homing, please wait...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Homing completed</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Unload</translation>
    </message>
</context>
</TS>
