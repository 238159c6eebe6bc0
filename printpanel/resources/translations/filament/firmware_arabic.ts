<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>جارٍ تسخين الفوهة...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>يرجى إدخال الخيط</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>اكتمل التسخين المسبق.
 بدء التحميل...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>اضغط موافق عند ظهور اللون الجديد</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>درجة حرارة غير طبيعية،
يرجى فحص الفوهة.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>إلغاء التحميل</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>هل أنت متأكد من
 إلغاء التحميل؟</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>جارٍ تسخين الفوهة...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>درجة حرارة غير طبيعية،
يرجى فحص الفوهة.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>إلغاء التحميل</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>هل أنت متأكد من
 إلغاء التحميل؟</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>الفوهة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>يرجى إيقاف الطباعة مؤقتًا أولاً.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>جارٍ تسخين الفوهة...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>جارٍ إخراج الخيط،
 يرجى الانتظار…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>اسحب الخيط،
 أدخل الخيط الجديد واضغط [موافق].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>اضغط موافق عند ظهور اللون الجديد</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>درجة حرارة غير طبيعية،
يرجى فحص الفوهة.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>إيقاف الإخراج</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>إلغاء التغيير</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>هل أنت متأكد من
 إيقاف الإخراج؟</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>هل أنت متأكد من
 إلغاء التغيير؟</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>يرجى إدخال الخيط</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
</TS>
