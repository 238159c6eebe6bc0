<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Send the file: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>USB Disk mount error!
Please try again.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Checking version 
 information...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Poor network, please check
the network and try again !</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Update Error</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installing...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>update completed</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>It&apos;s the latest version.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>kernel downloading...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>control downloading...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>library downloading...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>software downloading...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>A new version is found.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Please restart the printer
to use the new version.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Installation failed.
Nothing was changed.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Installation failed.
Installed: %1
Not installed: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Update records:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>No update record found!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>A new version is found.
 Update firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
