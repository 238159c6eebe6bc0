<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CloudSelect</name>
    <message>
        <source>PlimmCloud</source>
        <translation>PlimmCloud</translation>
    </message>
    <message>
        <source>PolarCloud</source>
        <translation>PolarCloud</translation>
    </message>
    <message>
        <source>MyMiniFactory</source>
        <translation>MyMiniFactory</translation>
    </message>
</context>
<context>
    <name>PolarConfig</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Учётная запись:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN-код:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Подключитесь
к сети</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Загрузка задания из облака...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Не удалось загрузить модель</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Истекло время приёма.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Ожидание подключения</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Поле &quot;reason&quot; отсутствует.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>E-mail или PIN не
соответствует учётной записи
Polar Cloud.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Принтер с этим MAC уже
существует и не принадлежит
этой учётной записи.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>В команде регистрации
принтера нет обязательного
поля mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>Поле mfg в команде
регистрации указывает
неизвестного производителя.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Произошла ошибка сервера;
повторите попытку позже.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>Принтер удалён
 в облаке или 
не был зарегистрирован</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC уже зарегистрирован,
или локальный ключ и ключ 
Polar Cloud не совпадают</translation>
    </message>
</context>
</TS>
