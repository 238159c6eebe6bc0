<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>PlimmConfig</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Printer Name:</source>
        <translation>Yazıcı adı:</translation>
    </message>
    <message>
        <source>Registration Code:</source>
        <translation>Kayıt kodu:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Lütfen ağa
bağlanın</translation>
    </message>
</context>
</TS>
