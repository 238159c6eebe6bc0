<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Włóż dysk USB</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Włóż dysk USB!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>h</source>
        <translation>godz.</translation>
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
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Włóż dysk USB!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Za mało miejsca</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopiowanie zakończone</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Kopiowanie...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>nie można otworzyć źródła: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>nie można utworzyć kopii: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>błąd odczytu: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>błąd zapisu: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>nie można odczytać kopii: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>kopia różni się od źródła</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>nie można zmienić nazwy kopii: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>odrzucono: nazwa prowadzi poza pamięć</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Za mało miejsca</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopiowanie zakończone</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Kopiowanie nieudane:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Kopiuj plik</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Czy na pewno
 usunąć plik?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
</TS>
