<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>PlimmConfig</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Printer Name:</source>
        <translation>ชื่อเครื่องพิมพ์:</translation>
    </message>
    <message>
        <source>Registration Code:</source>
        <translation>รหัสลงทะเบียน:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>กรุณาเชื่อมต่อ
เครือข่าย</translation>
    </message>
</context>
</TS>
