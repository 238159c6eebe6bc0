<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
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
        <translation>Filament</translation>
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
</TS>
