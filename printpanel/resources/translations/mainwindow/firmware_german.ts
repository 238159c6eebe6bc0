<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Datei wird gesendet: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>USB-Stick nicht eingebunden!
Bitte erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Prüfe Versions- 
 informationen...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Schlechtes Netz, bitte
prüfen und neu versuchen!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Herunterladen...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Update-Fehler</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installiere...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>Version ist aktuell.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>Kernel wird geladen...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>Steuerung wird geladen...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>Bibliothek wird geladen...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>Software wird geladen...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Neue Version gefunden.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Für die neue Version
Drucker neu starten.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Installation fehlgeschlagen.
Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Installation fehlgeschlagen.
Installiert: %1
Nicht installiert: %2</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Keine Änderungen gefunden!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Neue Version gefunden.
 Firmware aktualisieren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
