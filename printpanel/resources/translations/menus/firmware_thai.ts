<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> ค่าจากโรงงาน</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>ลบข้อมูลทั้งหมด 
 ในหน่วยความจำภายใน</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>คืนค่าจากโรงงานหรือไม่?</translation>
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
        <source>waiting...</source>
        <translation>กรุณารอ...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>คืนค่าจากโรงงานแล้ว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>คืนค่าการตั้งค่าแล้ว แต่สร้าง
คีย์ Polar Cloud ใหม่ไม่ได้</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>ปรับเทียบ</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>กลับจุดเริ่ม</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>เคลื่อนที่</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>ตรวจเส้นวัสดุ</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>ไฟ</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>รีเซ็ตเครื่อง</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>เปลี่ยนหัวฉีด</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>อุ่นเครื่อง</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
</context>
</TS>
