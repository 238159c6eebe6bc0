<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Erişim noktası</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Bulut</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Lütfen ağa
bağlanın</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Bulut baskı henüz
kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Kabloyu takın</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Taranıyor…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Bir ağ seçin</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Ağı unut</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Tekrar deneyin</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Bu ağa bağlanıldı</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Geçersiz karakterler</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Satır sonu ve diğer kontrol
karakterleri kullanılamaz</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Şifre çok kısa</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Şifre
 8 karakterden kısa</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>Bu bağlantı başarısız oldu</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>WEP ağlarına
bağlanılamaz</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>Erişim noktası </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>WLAN erişim noktası kur</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>10.10.100.254</source>
        <translation>10.10.100.254</translation>
    </message>
    <message>
        <source>Setup hotspot</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Geçersiz karakterler</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Satır sonu ve diğer kontrol
karakterleri kullanılamaz</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Ad boş</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>Erişim noktasına ad verin</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Şifre çok kısa</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Şifre
 8 karakterden kısa</translation>
    </message>
</context>
</TS>
