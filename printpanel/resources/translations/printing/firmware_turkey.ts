<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Lütfen USB bellek takın</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Lütfen USB bellek takın!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>h</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Lütfen USB bellek takın!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Depolama alanı yetersiz</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopyalama tamamlandı</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Kopyalanıyor...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>kaynak açılamıyor: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>kopya oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>okuma hatası: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>yazma hatası: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>kopya geri okunamıyor: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>kopya kaynaktan farklı</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>kopya yeniden adlandırılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>reddedildi: ad depolama alanının dışına çıkıyor</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Depolama alanı yetersiz</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopyalama tamamlandı</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Kopyalama başarısız:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Dosyayı kopyala</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Silmeyi onayla</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Dosyayı silmek
 istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
</TS>
