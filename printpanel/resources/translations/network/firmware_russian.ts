<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Точка доступа</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Подключитесь
к сети</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Облачная печать
пока недоступна</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Подключите кабель</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Выберите сеть</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Забыть сеть</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Сеть подключена</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Недопустимые символы</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Переводы строк и другие
управляющие символы запрещены</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Пароль слишком короткий</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>В пароле
 меньше 8 символов</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>Сети WEP
не поддерживаются</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>Точка доступа WLAN </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>Настройка точки доступа</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>10.10.100.254</source>
        <translation>10.10.100.254</translation>
    </message>
    <message>
        <source>Setup hotspot</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Недопустимые символы</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Переводы строк и другие
управляющие символы запрещены</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Имя не задано</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>Укажите имя точки доступа</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Пароль слишком короткий</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>В пароле
 меньше 8 символов</translation>
    </message>
</context>
</TS>
