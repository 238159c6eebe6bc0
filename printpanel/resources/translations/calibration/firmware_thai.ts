<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>แกน Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>กดลูกศรเพื่อปรับหัวฉีด
 ให้แตะแท่นพิมพ์
 พอดี</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>กำลังปรับเบื้องต้น...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>ตั้งความสูงเสร็จแล้ว</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>เครื่องพิมพ์เคลื่อนที่ไม่เสร็จ
ยังคงเก็บความสูงที่บันทึกไว้
กดย้อนกลับเพื่อออก</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>ต้องการดำเนินการต่อ
เพื่อปรับเทียบ
อัตโนมัติให้เสร็จหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>set height is stored. Extruder is homing...</source>
        <translation>บันทึกความสูงแล้ว หัวฉีดกำลังกลับจุดเริ่ม...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>แกน Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>กดลูกศรเพื่อปรับหัวฉีด
 ให้แตะแท่นพิมพ์
 พอดี</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>กำลังปรับเบื้องต้น...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>ปรับเทียบเสร็จสิ้น</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>เครื่องพิมพ์เคลื่อนที่ไม่เสร็จ
ยังคงเก็บค่าชดเชยที่บันทึกไว้
กดย้อนกลับเพื่อออก</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>บันทึกการปรับเทียบแล้ว หัวฉีดกำลังกลับจุดเริ่ม...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>กรุณาป้อนค่าความคลาด
 เคลื่อนอุณหภูมิของ
 หัวฉีด</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>กรุณาเลือกหัวฉีด</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>ปรับเทียบอัตโนมัติ</translation>
    </message>
    <message>
        <source>start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;หากแท่นพิมพ์ไม่เรียบ แนะนำให้เปิดฟังก์ชันนี้และกดปุ่มเริ่มด้านล่างเพื่อชดเชยระนาบ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
