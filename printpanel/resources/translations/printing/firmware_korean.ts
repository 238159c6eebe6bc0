<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>USB 디스크를 삽입하세요</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>USB 디스크를 삽입하세요!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>h</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>다시 시도하세요</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>USB 디스크를 삽입하세요!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>저장 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>복사 완료</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>복사 중...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>원본을 열 수 없음: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>사본을 만들 수 없음: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>읽기 오류: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>쓰기 오류: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>사본을 다시 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>사본이 원본과 다릅니다</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>사본 이름을 바꿀 수 없음: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>거부됨: 이름이 저장소 밖을 가리킵니다</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>저장 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>복사 완료</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>복사 실패:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>다시 시도하세요</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>파일을
 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
</context>
</TS>
