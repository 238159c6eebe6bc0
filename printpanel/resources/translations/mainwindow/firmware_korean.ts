<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
    <message>
        <source>Build</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>필라멘트</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로딩 중...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>USB 디스크 마운트 오류!
다시 시도하십시오.</translation>
    </message>
</context>
</TS>
