<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Nem található kamera</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Fájl küldése: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Szál</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>USB-lemez csatolási hiba!
Kérjük, próbálja újra.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Verzióinformáció 
 ellenőrzése...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Rossz hálózat, ellenőrizze,
majd próbálja újra!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Letöltés...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Frissítési hiba</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Telepítés...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>frissítés kész</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>Ez a legújabb verzió.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>kernel letöltése...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>vezérlő letöltése...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>könyvtár letöltése...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>szoftver letöltése...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Új verzió érhető el.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Indítsa újra a nyomtatót
az új verzió használatához.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>A telepítés sikertelen.
Semmi sem változott.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>A telepítés sikertelen.
Telepítve: %1
Nincs telepítve: %2</translation>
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
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Frissítési napló:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Nincs frissítési napló!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Új verzió érhető el.
 Frissíti a firmware-t?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
</TS>
