<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>ชม.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>เวลาที่เหลือ:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>อุณหภูมิหัวฉีดเกิน
ช่วง พิมพ์ต่อหรือไม่?</translation>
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
        <source>File format error</source>
        <translation>รูปแบบไฟล์ผิดพลาด</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>เวลาที่เหลือ</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>เวลาพิมพ์</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>ตรวจเส้นพลาสติก</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>เส้นพลาสติกผิดพลาด</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>การพิมพ์ผิดปกติ
โปรดตรวจหัวฉีด</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>พิมพ์ล้มเหลว:
ไม่สามารถเริ่มพิมพ์</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>พิมพ์ล้มเหลว</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>กำลังเตรียมพิมพ์ต่อ...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>กำลังหยุดชั่วคราว...
โปรดรอ...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>ยกเลิกงานพิมพ์</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>ต้องการ
 ยกเลิกงานพิมพ์หรือไม่?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>กำลังยกเลิกการพิมพ์...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>พิมพ์ล้มเหลว:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>พิมพ์เสร็จแล้ว</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>พิมพ์เสร็จแล้ว!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>กำลังให้ความร้อนหัวฉีด...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>กำลังให้ความร้อนแท่นพิมพ์...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>กำลังกลับจุดเริ่มต้น โปรดรอ...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>กลับจุดเริ่มต้นเสร็จแล้ว</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>ชม.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>ม.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>มีเส้น</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>ไม่มีเส้น</translation>
    </message>
</context>
</TS>
