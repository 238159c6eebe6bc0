<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>ไม่พบกล้อง</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>กำลังส่งไฟล์: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>พิมพ์</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>เส้นพลาสติก</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>เชื่อมต่อดิสก์ USB ไม่สำเร็จ!
โปรดลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>กำลังตรวจสอบ 
 ข้อมูลเวอร์ชัน...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>เครือข่ายไม่ดี กรุณาตรวจสอบ
เครือข่ายแล้วลองอีกครั้ง!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>กำลังดาวน์โหลด...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>อัปเดตผิดพลาด</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>กำลังติดตั้ง...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>อัปเดตเสร็จสิ้น</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>เป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>กำลังดาวน์โหลดเคอร์เนล...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>กำลังดาวน์โหลดตัวควบคุม...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>กำลังดาวน์โหลดไลบรารี...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>กำลังดาวน์โหลดซอฟต์แวร์...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>พบเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>กรุณารีสตาร์ทเครื่องพิมพ์
เพื่อใช้เวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>ติดตั้งไม่สำเร็จ
ไม่มีการเปลี่ยนแปลงใดๆ</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>การติดตั้งล้มเหลว
ติดตั้งแล้ว: %1
ยังไม่ได้ติดตั้ง: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>บันทึกการอัปเดต:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>ไม่พบบันทึกการอัปเดต!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>พบเวอร์ชันใหม่
 อัปเดตเฟิร์มแวร์หรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
</TS>
