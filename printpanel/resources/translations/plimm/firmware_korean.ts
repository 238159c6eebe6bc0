<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>PlimmConfig</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PlimmCloud&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Printer Name:</source>
        <translation>프린터 이름:</translation>
    </message>
    <message>
        <source>Registration Code:</source>
        <translation>등록 코드:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>네트워크에
연결하세요</translation>
    </message>
</context>
</TS>
