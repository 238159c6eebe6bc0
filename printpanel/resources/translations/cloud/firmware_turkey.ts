<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Hesap:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Lütfen ağa
bağlanın</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Bulut görevi indiriliyor...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Model indirilemedi</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Alma zaman aşımı.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Bağlantı bekleniyor</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>&quot;reason&quot; alanı yok.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>E-posta veya PIN mevcut
bir Polar Cloud hesabıyla
eşleşmiyor.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Bu MAC ile bir yazıcı zaten
var ve girilen hesaba
ait değil.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>Yazıcının kayıt komutunda
gerekli mfg alanı
eksik.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>Kayıt komutundaki mfg alanı
tanınmayan bir
üretici belirtiyor.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Bir sunucu hatası oluştu;
biraz sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>Yazıcı bulutta silindi
 veya hiç 
kaydedilmedi</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC zaten kayıtlı
ya da yerel ve Polar 
Cloud anahtarı uyuşmuyor</translation>
    </message>
</context>
</TS>
