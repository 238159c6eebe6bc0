<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>PlimmConfig</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Printer Name:</source>
        <translation>Имя принтера:</translation>
    </message>
    <message>
        <source>Registration Code:</source>
        <translation>Код регистрации:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Подключитесь
к сети</translation>
    </message>
</context>
</TS>
