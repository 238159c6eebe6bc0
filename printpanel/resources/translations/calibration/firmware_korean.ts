<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z축</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>화살표로 노즐을 조정해
 플랫폼에 살짝
 닿게 하세요</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>노즐</translation>
    </message>
    <message>
        <source>next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>사전 조정 중...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>높이 설정 완료</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>프린터가 이동을 마치지 못했습니다.
저장된 높이는 유지됩니다.
뒤로를 눌러 나가세요.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>계속해서
자동 보정을
완료할까요?</translation>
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
        <source>set height is stored. Extruder is homing...</source>
        <translation>높이가 저장되었습니다. 노즐이 원점으로 이동 중...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z축</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>화살표로 노즐을 조정해
 플랫폼에 살짝
 닿게 하세요</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>노즐</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>사전 조정 중...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>보정 완료</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>프린터가 이동을 마치지 못했습니다.
저장된 오프셋은 유지됩니다.
뒤로를 눌러 나가세요.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>보정이 저장되었습니다. 노즐이 원점으로 이동 중...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>노즐의 온도
 편차 값을
 입력하세요</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>노즐을 선택하세요</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>자동 보정</translation>
    </message>
    <message>
        <source>start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;플랫폼이 고르지 않으면 이 기능을 켜고 아래 시작 버튼을 눌러 평면을 보정하세요&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
