<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>ใส่เส้น</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>กำลังให้ความร้อนหัวฉีด...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>กรุณาใส่เส้นพลาสติก</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>อุ่นเครื่องเสร็จแล้ว
 เริ่มใส่เส้น...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>กดตกลงเมื่อสีใหม่ออกมา</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>อุณหภูมิผิดปกติ
กรุณาตรวจสอบหัวฉีด</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>ยกเลิกการใส่เส้น</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>แน่ใจหรือไม่ว่าจะ
 ยกเลิกการใส่เส้น?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>ใส่เส้น</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>กำลังให้ความร้อนหัวฉีด...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>อุณหภูมิผิดปกติ
กรุณาตรวจสอบหัวฉีด</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>ยกเลิกการใส่เส้น</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>แน่ใจหรือไม่ว่าจะ
 ยกเลิกการใส่เส้น?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>แท่นพิมพ์</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>หยุด</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>กรุณาหยุดการพิมพ์ชั่วคราวก่อน</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>กำลังให้ความร้อนหัวฉีด...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>กำลังถอดเส้นพลาสติก
 กรุณารอ…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>ดึงเส้นเก่าออก
 ใส่เส้นใหม่ แล้วกด [ตกลง]</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>กดตกลงเมื่อสีใหม่ออกมา</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>อุณหภูมิผิดปกติ
กรุณาตรวจสอบหัวฉีด</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>หยุดการถอดเส้น</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>ยกเลิกการเปลี่ยน</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>แน่ใจหรือไม่ว่าจะ
 หยุดการถอดเส้น?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>แน่ใจหรือไม่ว่าจะ
 ยกเลิกการเปลี่ยน?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>กรุณาใส่เส้นพลาสติก</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
</TS>
