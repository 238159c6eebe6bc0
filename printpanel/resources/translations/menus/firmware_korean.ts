<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> 공장 설정</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>내부 메모리의 모든 
 데이터를 삭제합니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>초기화할까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>기다리는 중...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>공장 설정으로 복원됨</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>설정은 복원됐지만 새 Polar Cloud
키를 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>원점 복귀</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>필라멘트 감지</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>부저</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>노즐 교체</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>예열</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
</TS>
