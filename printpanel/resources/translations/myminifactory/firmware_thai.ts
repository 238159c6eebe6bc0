<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>หมายเลขเครื่อง:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>รหัส:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>หมายเลขเครื่อง:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>กรุณาเชื่อมต่อ
เครือข่าย</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>กำลังลงทะเบียน...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>กรุณาลงทะเบียนเครื่องพิมพ์ใหม่</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>ยังไม่ได้ลงทะเบียน</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>ไม่มีเครือข่าย</translation>
    </message>
</context>
</TS>
