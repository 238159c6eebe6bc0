<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>الرمز:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>يرجى الاتصال
بالشبكة</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>جارٍ التسجيل...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>يرجى إعادة تسجيل الطابعة</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>لم يتم التسجيل بعد</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>لا توجد شبكة</translation>
    </message>
</context>
</TS>
