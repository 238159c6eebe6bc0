<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>코드:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>네트워크에
연결하세요</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>연결 해제 중...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>등록 중...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>프린터를 다시 등록하세요</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>아직 등록되지 않음</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>네트워크 없음</translation>
    </message>
</context>
</TS>
