<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nem elérhető</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Helyezzen be USB-lemezt</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Helyezzen be USB-lemezt!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ó</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Próbálja újra</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Helyezzen be USB-lemezt!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Nincs elég tárhely</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>A másolás kész</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Másolás...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>a forrás nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>a másolat nem hozható létre: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>megszakítva</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>olvasási hiba: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>írási hiba: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>a másolat nem olvasható vissza: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>a másolat eltér a forrástól</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>a másolat nem nevezhető át: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>elutasítva: a név a tárolón kívülre mutat</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Nincs elég tárhely</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>A másolás kész</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>A másolás sikertelen:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Próbálja újra</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Fájl másolása</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Kérem, várjon...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Törlés megerősítése</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Biztosan törli
 a fájlt?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
</TS>
