<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Please insert USB Disk</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Please insert USB Disk !</translation>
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
        <translation>M</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Please retry</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Please insert USB Disk !</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Storage space is not enough</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Copy completed</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Copying...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>cannot open the source: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>cannot create the copy: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>read error: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>write error: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>cannot read the copy back: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>the copy differs from the source</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>cannot rename the copy: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>refused: the name leads out of the storage</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Storage space is not enough</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Copy completed</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Copy failed:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Please retry</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Copy File</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Are you sure to delete</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Are you sure
 to delete the file?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Select all</translation>
    </message>
</context>
</TS>
