<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CloudSelect</name>
    <message>
        <source>PlimmCloud</source>
        <translation>PlimmCloud</translation>
    </message>
    <message>
        <source>PolarCloud</source>
        <translation>PolarCloud</translation>
    </message>
    <message>
        <source>MyMiniFactory</source>
        <translation>MyMiniFactory</translation>
    </message>
</context>
<context>
    <name>PolarConfig</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>계정:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>네트워크에
연결하세요</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>클라우드 작업 다운로드 중...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>모델 다운로드 실패</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>수신 시간 초과.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>연결 대기 중</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>&quot;reason&quot; 필드가 없습니다.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>입력한 이메일 또는 PIN이
기존 Polar Cloud 계정과
일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>이 MAC의 프린터가 이미
있으며 입력한 계정의
소유가 아닙니다.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>프린터의 등록 명령에
필수 mfg 필드가
없습니다.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>등록 명령의 mfg 필드가
알 수 없는 제조사를
지정합니다.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>서버 오류가 발생했습니다.
잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>프린터가 클라우드에서
 삭제되었거나 
등록된 적이 없습니다</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC이 이미 등록되었거나
로컬 키와 Polar 
Cloud 키가 다릅니다</translation>
    </message>
</context>
</TS>
