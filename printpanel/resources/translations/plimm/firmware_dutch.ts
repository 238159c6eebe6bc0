<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>PlimmConfig</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Printer Name:</source>
        <translation>Printernaam:</translation>
    </message>
    <message>
        <source>Registration Code:</source>
        <translation>Registratiecode:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Maak verbinding
met het netwerk</translation>
    </message>
</context>
</TS>
