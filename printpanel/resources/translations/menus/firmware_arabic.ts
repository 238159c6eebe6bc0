<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> إعدادات المصنع</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>حذف جميع البيانات 
 في الذاكرة الداخلية.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>استعادة إعدادات المصنع؟</translation>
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
        <source>waiting...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>تمت استعادة إعدادات المصنع</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>تمت استعادة الإعدادات، لكن تعذّر
إنشاء مفتاح Polar Cloud جديد.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>العودة للأصل</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>كشف الخيط</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>الصافرة</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>ضبط المصنع</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>التحديث</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>تغيير الفوهة</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>تسخين مسبق</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
</TS>
