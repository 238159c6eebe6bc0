<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Plaats een USB-stick</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Plaats een USB-stick!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>h</source>
        <translation>u</translation>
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
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Plaats een USB-stick!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Onvoldoende opslagruimte</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopiëren voltooid</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Kopiëren...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>kan de bron niet openen: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>kan de kopie niet aanmaken: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>leesfout: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>schrijffout: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>kan de kopie niet teruglezen: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>de kopie wijkt af van de bron</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>kan de kopie niet hernoemen: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>geweigerd: de naam leidt buiten de opslag</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Onvoldoende opslagruimte</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopiëren voltooid</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Kopiëren mislukt:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Weet u zeker dat u
 het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
</TS>
