<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>س</translation>
    </message>
    <message>
        <source>min</source>
        <translation>د</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>حرارة رأس الطباعة خارج
النطاق، متابعة الطباعة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>خطأ في تنسيق الملف</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>وقت الطباعة</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>فحص الخيط</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>خطأ في الخيط</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>طباعة غير طبيعية.
يرجى فحص رأس الطباعة.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>فشلت الطباعة:
لا يمكن بدء الطباعة.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>فشلت الطباعة</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>جارٍ التحضير للاستئناف...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>جارٍ الإيقاف المؤقت...
يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>إلغاء مهمة الطباعة</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>هل أنت متأكد من
 إلغاء مهمة الطباعة؟</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>جارٍ إلغاء الطباعة...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>فشلت الطباعة:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>اكتملت الطباعة</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>اكتملت الطباعة!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>جارٍ تسخين الفوهة...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>جارٍ تسخين المنصة...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>جارٍ العودة للأصل، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>اكتملت العودة للأصل</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>س</translation>
    </message>
    <message>
        <source>min</source>
        <translation>د</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>م</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>محمّل</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>غير محمّل</translation>
    </message>
</context>
</TS>
