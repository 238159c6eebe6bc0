<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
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
</TS>
