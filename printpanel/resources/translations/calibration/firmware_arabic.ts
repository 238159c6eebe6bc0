<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>المحور Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>اضغط السهم لضبط الفوهة
 حتى تلامس بالكاد
 المنصة</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>الفوهة</translation>
    </message>
    <message>
        <source>next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>جارٍ الضبط المسبق...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>اكتمل ضبط الارتفاع</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>لم تُكمل الطابعة الحركة.
تم الاحتفاظ بالارتفاعات المحفوظة.
اضغط رجوع للخروج.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>هل تريد المتابعة
وإكمال
المعايرة التلقائية؟</translation>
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
        <source>set height is stored. Extruder is homing...</source>
        <translation>تم حفظ الارتفاع. الفوهة تعود إلى الأصل...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>المحور Z</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>اضغط السهم لضبط الفوهة
 حتى تلامس بالكاد
 المنصة</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>الفوهة</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>جارٍ الضبط المسبق...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>اكتملت المعايرة</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>لم تُكمل الطابعة الحركة.
تم الاحتفاظ بالإزاحة المحفوظة.
اضغط رجوع للخروج.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>تم حفظ المعايرة. الفوهة تعود إلى الأصل...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>أدخل قيمة انحراف
 درجة حرارة
 الفوهة</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>يرجى اختيار الفوهة</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>معايرة تلقائية</translation>
    </message>
    <message>
        <source>start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;إذا كانت المنصة غير مستوية فيُنصح بتشغيل هذه الميزة والضغط على زر البدء أدناه لتعويض المستوى&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
