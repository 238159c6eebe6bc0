<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>기종:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>등록 코드:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar 일련번호:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>제어 보드 버전:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>커널 버전:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>라이브러리 버전:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>출력 크기:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>사용 시간:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>프린터 이름:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>네트워크 없음</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>이더넷 MAC:</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>WiFi MAC:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
