<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Вставьте USB-накопитель</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Вставьте USB-накопитель!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>M</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Вставьте USB-накопитель!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Недостаточно места</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Копирование завершено</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Копирование...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>не удалось открыть источник: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>не удалось создать копию: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>ошибка чтения: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>ошибка записи: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>не удалось перечитать копию: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>копия отличается от источника</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>не удалось переименовать копию: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>отклонено: имя ведёт за пределы хранилища</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Недостаточно места</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Копирование завершено</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Ошибка копирования:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Подтвердите удаление</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Вы уверены, что хотите
 удалить файл?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
</context>
</TS>
