<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Kamera bulunamadı</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Dosya gönderiliyor: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>USB disk bağlama hatası!
Lütfen tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Sürüm bilgisi 
 denetleniyor...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Ağ zayıf, ağı kontrol
edip tekrar deneyin!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Güncelleme hatası</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Kuruluyor...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>güncelleme tamamlandı</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>Bu en son sürüm.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>çekirdek indiriliyor...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>kontrol yazılımı indiriliyor...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>kitaplık indiriliyor...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>yazılım indiriliyor...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Yeni sürüm bulundu.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Yeni sürümü kullanmak için
yazıcıyı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Kurulum başarısız.
Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Kurulum başarısız.
Kuruldu: %1
Kurulmadı: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Güncelleme notları:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Güncelleme notu bulunamadı!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Yeni sürüm bulundu.
 Yazılım güncellensin mi?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
</TS>
