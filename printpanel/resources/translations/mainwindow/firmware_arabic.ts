<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
    <message>
        <source>Build</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>الخيط</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>خطأ في تركيب قرص USB!
يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
</TS>
