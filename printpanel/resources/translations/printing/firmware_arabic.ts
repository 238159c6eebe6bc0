<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>يرجى إدخال ذاكرة USB</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>يرجى إدخال ذاكرة USB!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>h</source>
        <translation>س</translation>
    </message>
    <message>
        <source>min</source>
        <translation>د</translation>
    </message>
    <message>
        <source>M</source>
        <translation>م</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>يرجى إدخال ذاكرة USB!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>مساحة التخزين غير كافية</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>اكتمل النسخ</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>جارٍ النسخ...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>تعذر فتح المصدر: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>تعذر إنشاء النسخة: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>خطأ في القراءة: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>خطأ في الكتابة: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>تعذر قراءة النسخة: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>النسخة تختلف عن المصدر</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>تعذر إعادة تسمية النسخة: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>مرفوض: الاسم يؤدي إلى خارج وحدة التخزين</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>مساحة التخزين غير كافية</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>اكتمل النسخ</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>فشل النسخ:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>نسخ الملف</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>هل أنت متأكد
 من حذف الملف؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
</TS>
