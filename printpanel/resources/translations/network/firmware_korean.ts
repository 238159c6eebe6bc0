<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>핫스팟</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>이더넷</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>네트워크에
연결하세요</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>클라우드 인쇄는
아직 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>케이블을 연결하세요</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>네트워크 삭제</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>다시 시도하세요</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>이 네트워크에 연결됨</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>잘못된 문자</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>줄 바꿈 등 제어 문자는
사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>비밀번호가 너무 짧습니다</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>비밀번호가
 8자 미만입니다</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>이번 연결에 실패했습니다</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>WEP 네트워크에는
연결할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>WLAN 핫스팟 </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>WLAN 핫스팟 설정</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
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
        <translation>핫스팟 설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>잘못된 문자</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>줄 바꿈 등 제어 문자는
사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>이름이 비어 있음</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>핫스팟 이름이 필요합니다</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>비밀번호가 너무 짧습니다</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>비밀번호가
 8자 미만입니다</translation>
    </message>
</context>
</TS>
