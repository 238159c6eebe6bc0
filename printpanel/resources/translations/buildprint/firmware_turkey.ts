<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Kalan süre:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Ekstrüder sıcaklığı aralık
dışında, baskıya devam edilsin mi?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Dosya biçimi hatası</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Baskı süresi</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Filament kontrolü</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Filament hatası</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Anormal baskı.
Ekstrüderi kontrol edin.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Baskı başarısız:
başlatılamıyor.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Baskı başarısız</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Devam etmeye hazırlanıyor...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Duraklatılıyor...
lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Baskı işini iptal et</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Baskı işini iptal etmek
 istediğinize emin misiniz?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Baskı iptal ediliyor...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Baskı başarısız:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Baskı tamamlandı</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Baskı tamamlandı!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Nozül ısınıyor...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Tabla ısınıyor...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Sıfırlanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Sıfırlama tamamlandı</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Yüklü değil</translation>
    </message>
</context>
</TS>
