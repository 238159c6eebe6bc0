<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>카메라를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>파일 전송 중: </translation>
    </message>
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
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>버전 정보 
 확인 중...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>네트워크 상태가 나쁩니다.
확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>업데이트 오류</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>설치 중...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>최신 버전입니다.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>커널 다운로드 중...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>제어 프로그램 다운로드 중...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>라이브러리 다운로드 중...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>소프트웨어 다운로드 중...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>새 버전이 있습니다.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>새 버전을 사용하려면
프린터를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>설치에 실패했습니다.
변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>설치에 실패했습니다.
설치됨: %1
설치되지 않음: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>업데이트 기록:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>업데이트 기록이 없습니다!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>새 버전이 있습니다.
 펌웨어를 업데이트할까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
</TS>
