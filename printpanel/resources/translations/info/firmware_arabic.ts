<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>نوع الجهاز:</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>رمز التسجيل:</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>رقم Polar التسلسلي:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>إصدار البرنامج:</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>إصدار لوحة التحكم:</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>إصدار النواة:</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>إصدار المكتبات:</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>حجم الطباعة:</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>عداد الاستخدام:</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>اسم الطابعة:</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ساعة</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>لا توجد شبكة</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>MAC إيثرنت:</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>MAC الواي فاي:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
</TS>
