<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>ฮอตสปอต</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>คลาวด์</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>อีเธอร์เน็ต</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>กรุณาเชื่อมต่อ
เครือข่าย</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>การพิมพ์ผ่านคลาวด์
ยังไม่พร้อมใช้งาน</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>กรุณาเสียบสายเคเบิล</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>สวิตช์</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>กำลังค้นหา…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>เลือกเครือข่าย</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>ลืมเครือข่าย</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>กรุณาลองอีกครั้ง</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>เชื่อมต่อเครือข่ายนี้แล้ว</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>อักขระไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>ใช้การขึ้นบรรทัดใหม่และ
อักขระควบคุมอื่นไม่ได้</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>รหัสผ่านสั้นเกินไป</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>รหัสผ่าน
 น้อยกว่า 8 ตัวอักษร</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>เชื่อมต่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>การเชื่อมต่อนี้ล้มเหลว</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>ไม่สามารถเชื่อมต่อ
เครือข่าย WEP ได้</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>ฮอตสปอต WLAN </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>ตั้งค่าฮอตสปอต WLAN</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>10.10.100.254</source>
        <translation>10.10.100.254</translation>
    </message>
    <message>
        <source>Setup hotspot</source>
        <translation>ตั้งค่าฮอตสปอต</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>อักขระไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>ใช้การขึ้นบรรทัดใหม่และ
อักขระควบคุมอื่นไม่ได้</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>ชื่อว่างเปล่า</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>ฮอตสปอตต้องมีชื่อ</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>รหัสผ่านสั้นเกินไป</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>รหัสผ่าน
 น้อยกว่า 8 ตัวอักษร</translation>
    </message>
</context>
</TS>
