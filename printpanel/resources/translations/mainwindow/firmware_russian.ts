<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Камера не найдена</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Отправка файла: </translation>
    </message>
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
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Проверка 
 сведений о версии...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Плохая сеть, проверьте
сеть и повторите попытку!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Установка...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>обновление завершено</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>Установлена последняя версия.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>загрузка ядра...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>загрузка прошивки платы...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>загрузка библиотеки...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>загрузка программы...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Найдена новая версия.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Перезапустите принтер
для новой версии.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Ошибка установки.
Ничего не изменено.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Ошибка установки.
Установлено: %1
Не установлено: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Список изменений:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Список изменений пуст!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Найдена новая версия.
 Обновить прошивку?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
