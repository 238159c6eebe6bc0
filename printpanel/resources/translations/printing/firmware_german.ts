<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Bitte USB-Stick einstecken</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Bitte USB-Stick einstecken!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Bitte USB-Stick einstecken!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopieren abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Kopieren...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>Quelle kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>Kopie kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>Lesefehler: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>Kopie kann nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>die Kopie weicht von der Quelle ab</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>Kopie kann nicht umbenannt werden: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>abgelehnt: der Name führt aus dem Speicher hinaus</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopieren abgeschlossen</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Kopieren fehlgeschlagen:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Wirklich löschen</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Möchten Sie die Datei
 wirklich löschen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
</TS>
