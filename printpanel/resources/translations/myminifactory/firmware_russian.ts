<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Подключитесь
к сети</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Регистрация...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Зарегистрируйте принтер заново</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Ещё не зарегистрирован</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
</context>
</TS>
