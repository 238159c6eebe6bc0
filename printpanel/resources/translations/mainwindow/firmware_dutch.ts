<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Geen camera gevonden</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Bestand verzenden: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Printen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>Fout bij koppelen USB-schijf!
Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Versie-informatie 
 controleren...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Slecht netwerk, controleer
en probeer het opnieuw!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Updatefout</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installeren...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>update voltooid</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>Dit is de nieuwste versie.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>kernel downloaden...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>besturing downloaden...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>bibliotheek downloaden...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>software downloaden...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Nieuwe versie gevonden.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Herstart de printer
voor de nieuwe versie.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Installatie mislukt.
Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Installatie mislukt.
Geïnstalleerd: %1
Niet geïnstalleerd: %2</translation>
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
        <translation>Terug</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Wijzigingen:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Geen wijzigingen gevonden!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Nieuwe versie gevonden.
 Firmware bijwerken?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
</TS>
