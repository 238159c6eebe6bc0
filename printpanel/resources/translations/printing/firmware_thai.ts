<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>โปรดเสียบแฟลชไดรฟ์ USB</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>โปรดเสียบแฟลชไดรฟ์ USB!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ชม.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>M</source>
        <translation>ม.</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>โปรดเสียบแฟลชไดรฟ์ USB!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>พื้นที่จัดเก็บไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>คัดลอกเสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>กำลังคัดลอก...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>ไม่สามารถเปิดต้นฉบับ: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>ไม่สามารถสร้างสำเนา: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>ข้อผิดพลาดในการอ่าน: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>ข้อผิดพลาดในการเขียน: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>ไม่สามารถอ่านสำเนากลับ: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>สำเนาไม่ตรงกับต้นฉบับ</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>ไม่สามารถเปลี่ยนชื่อสำเนา: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>ปฏิเสธ: ชื่อชี้ออกนอกที่จัดเก็บ</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>พื้นที่จัดเก็บไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>คัดลอกเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>คัดลอกล้มเหลว:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>คัดลอกไฟล์</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>ยืนยันการลบ</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>คุณแน่ใจหรือไม่
 ว่าต้องการลบไฟล์?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
</TS>
