<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Nozül ısınıyor...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Filamenti takın</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Ön ısıtma bitti.
 Yükleme başlıyor...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Yeni renk çıkınca Tamam’a basın</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Anormal sıcaklık,
nozülü kontrol edin.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Yüklemeyi iptal et</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Yükleme iptal
 edilsin mi?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Nozül ısınıyor...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Anormal sıcaklık,
nozülü kontrol edin.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Yüklemeyi iptal et</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Yükleme iptal
 edilsin mi?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Nozül</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Önce baskıyı duraklatın.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Nozül ısınıyor...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Filament çıkarılıyor,
 lütfen bekleyin…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Filamenti çıkarın,
 yenisini takıp [Tamam]’a basın.</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Yeni renk çıkınca Tamam’a basın</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Anormal sıcaklık,
nozülü kontrol edin.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Çıkarmayı durdur</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Değiştirmeyi iptal et</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Çıkarma
 durdurulsun mu?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Değiştirme iptal
 edilsin mi?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Filamenti takın</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
</context>
</TS>
