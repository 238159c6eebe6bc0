<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>CloudSelect</name>
    <message>
        <source>PlimmCloud</source>
        <translation>PlimmCloud</translation>
    </message>
    <message>
        <source>PolarCloud</source>
        <translation>PolarCloud</translation>
    </message>
    <message>
        <source>MyMiniFactory</source>
        <translation>MyMiniFactory</translation>
    </message>
</context>
<context>
    <name>PolarConfig</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>บัญชี:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>กรุณาเชื่อมต่อ
เครือข่าย</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>กำลังดาวน์โหลดงานจากคลาวด์...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>ดาวน์โหลดโมเดลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>หมดเวลารับข้อมูล</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>กำลังรอการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>ไม่มีฟิลด์ &quot;reason&quot;</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>อีเมลหรือ PIN
ไม่ตรงกับบัญชี
Polar Cloud ที่มีอยู่</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>มีเครื่องพิมพ์ที่ใช้ MAC นี้แล้ว
และไม่ได้เป็นของ
บัญชีที่ระบุ</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>คำสั่งลงทะเบียนจากเครื่องพิมพ์
ไม่มีฟิลด์ mfg
ที่จำเป็น</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>ฟิลด์ mfg ในคำสั่งลงทะเบียน
ระบุผู้ผลิต
ที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>เกิดข้อผิดพลาดที่เซิร์ฟเวอร์
โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>เครื่องพิมพ์ถูกลบ
 ในคลาวด์หรือ 
ยังไม่เคยลงทะเบียน</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC ถูกลงทะเบียนแล้ว
หรือคีย์ในเครื่องกับ 
Polar Cloud ไม่ตรงกัน</translation>
    </message>
</context>
</TS>
