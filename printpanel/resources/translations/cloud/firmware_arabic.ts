<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CloudSelect</name>
    <message>
        <source>PlimmCloud</source>
        <translation>PlimmCloud</translation>
    </message>
    <message>
        <source>PolarCloud</source>
        <translation>PolarCloud</translation>
    </message>
    <message>
        <source>MyMiniFactory</source>
        <translation>MyMiniFactory</translation>
    </message>
</context>
<context>
    <name>PolarConfig</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>الحساب:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>رمز PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>يرجى الاتصال
بالشبكة</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>جارٍ تنزيل مهام السحابة...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>فشل تنزيل النموذج</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>انتهت مهلة الاستلام.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>بانتظار الاتصال</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>الحقل &quot;reason&quot; فارغ.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>البريد الإلكتروني أو PIN
لا يطابق أي حساب
Polar Cloud موجود.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>توجد طابعة بعنوان MAC هذا
وهي لا تخص
الحساب المُدخل.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>أمر التسجيل من الطابعة
ينقصه الحقل المطلوب
mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>الحقل mfg في أمر التسجيل
يحدد مصنّعًا
غير معروف.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>حدث خطأ ما في الخادم؛
حاول مجددًا بعد قليل.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>تم حذف الطابعة
 في السحابة أو لم 
تُسجَّل أبدًا</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>عنوان MAC مسجل بالفعل،
أو أن المفتاح المحلي ومفتاح 
Polar Cloud غير متطابقين</translation>
    </message>
</context>
</TS>
