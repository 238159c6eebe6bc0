<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>รุ่นเครื่อง:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>หมายเลขซีเรียล:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>รหัสลงทะเบียน:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>ซีเรียล Polar:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>เวอร์ชันซอฟต์แวร์:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>เวอร์ชันบอร์ดควบคุม:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>เวอร์ชันเคอร์เนล:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>เวอร์ชันไลบรารี:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>ขนาดงานพิมพ์:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>เวลาใช้งาน:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>ชื่อเครื่องพิมพ์:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>สัญญาอนุญาต</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ชั่วโมง</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>ไม่มีเครือข่าย</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>MAC อีเทอร์เน็ต:</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>MAC WiFi:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
</TS>
