<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CameraStatus</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Auto Mode&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;자동 모드&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Manual Mode&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;수동 모드&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Idling</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>출력 중</translation>
    </message>
</context>
<context>
    <name>ServerListener</name>
    <message>
        <source>Insufficient RAM</source>
        <translation>저장 공간 부족</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>파일 전송 중: </translation>
    </message>
</context>
</TS>
