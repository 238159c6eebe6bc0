<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>로드</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>노즐 가열 중...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>필라멘트를 넣으세요</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>예열 완료.
 로드 시작...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>새 색상이 나오면 확인을 누르세요</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>온도 이상,
노즐을 확인하세요.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>로드 취소</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>로드를
 취소할까요?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>노즐 가열 중...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>온도 이상,
노즐을 확인하세요.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>로드 취소</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>로드를
 취소할까요?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>노즐</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>먼저 인쇄를 일시 정지하세요.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>노즐 가열 중...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>필라멘트 빼는 중,
 기다려 주세요…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>필라멘트를 빼고
 새 필라멘트를 넣은 뒤 [확인].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>새 색상이 나오면 확인을 누르세요</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>온도 이상,
노즐을 확인하세요.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>빼기 중지</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>교체 취소</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>빼기를
 중지할까요?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>교체를
 취소할까요?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>필라멘트를 넣으세요</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
</TS>
