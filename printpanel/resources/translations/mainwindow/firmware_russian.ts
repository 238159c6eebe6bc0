<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
    <message>
        <source>Build</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Филамент</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>Ошибка подключения USB-диска!
Попробуйте ещё раз.</translation>
    </message>
</context>
</TS>
