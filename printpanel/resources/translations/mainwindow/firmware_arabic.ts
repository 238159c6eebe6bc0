<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>لم يتم العثور على كاميرا</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>إرسال الملف: </translation>
    </message>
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
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>جارٍ التحقق من 
 معلومات الإصدار...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>الشبكة ضعيفة، يرجى فحص
الشبكة والمحاولة مجددًا!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>خطأ في التحديث</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>جارٍ التثبيت...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>هذا هو أحدث إصدار.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>جارٍ تنزيل النواة...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>جارٍ تنزيل برنامج التحكم...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>جارٍ تنزيل المكتبة...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>جارٍ تنزيل البرنامج...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>تم العثور على إصدار جديد.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>يرجى إعادة تشغيل الطابعة
لاستخدام الإصدار الجديد.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>فشل التثبيت.
لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>فشل التثبيت.
تم تثبيت: %1
لم يتم تثبيت: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>سجل التحديثات:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>لا يوجد سجل للتحديثات!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>تم العثور على إصدار جديد.
 هل تريد تحديث البرنامج الثابت؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
</TS>
