<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>노즐 온도가 범위를
벗어났습니다. 계속할까요?</translation>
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
        <source>File format error</source>
        <translation>파일 형식 오류</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>출력 시간</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>필라멘트 감지</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>필라멘트 오류</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>출력 이상.
노즐을 확인하세요.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>출력 실패:
출력을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>출력 실패</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>재개 준비 중...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>일시 정지 중...
잠시 기다리세요...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>출력 작업 취소</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>출력 작업을
 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>출력 취소 중...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>출력 실패:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>출력 완료</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>출력이 완료되었습니다!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>노즐 가열 중...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>플랫폼 가열 중...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>원점 복귀 중, 잠시 기다리세요...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>원점 복귀 완료</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>장착됨</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>미장착</translation>
    </message>
</context>
</TS>
