<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>نقطة اتصال</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>إيثرنت</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>يرجى الاتصال
بالشبكة</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>الطباعة السحابية
غير متاحة بعد</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>يرجى توصيل الكابل</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>مفتاح</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>اختر شبكة</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>نسيان الشبكة</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>يرجى المحاولة مجددًا</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>تم الاتصال بالشبكة</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>أحرف غير صالحة</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>لا يمكن استخدام فواصل الأسطر
وأحرف التحكم الأخرى</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>كلمة المرور قصيرة جدًا</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>كلمة المرور
 أقل من 8 أحرف</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>فشل هذا الاتصال</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>لا يمكن الاتصال
بشبكات WEP</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>نقطة اتصال WLAN </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>إعداد نقطة اتصال WLAN</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>الرمز:</translation>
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
        <translation>إعداد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>أحرف غير صالحة</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>لا يمكن استخدام فواصل الأسطر
وأحرف التحكم الأخرى</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>الاسم فارغ</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>نقطة الاتصال تحتاج إلى اسم</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>كلمة المرور قصيرة جدًا</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>كلمة المرور
 أقل من 8 أحرف</translation>
    </message>
</context>
</TS>
