<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z ekseni</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Nozülü oklarla ayarlayın,
 tablaya hafifçe
 değsin</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Nozül</translation>
    </message>
    <message>
        <source>next</source>
        <translation>ileri</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Ön ayar, bekleyin...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>yükseklik ayarlandı</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>Yazıcı hareketi tamamlamadı.
Kayıtlı yükseklikler korunur.
Çıkmak için geri tuşuna basın.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>Devam edip
otomatik kalibrasyonu
tamamlamak ister misiniz?</translation>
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
        <source>set height is stored. Extruder is homing...</source>
        <translation>Yükseklik kaydedildi. Nozül başlangıca dönüyor...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z ekseni</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>Nozülü oklarla ayarlayın,
 tablaya hafifçe
 değsin</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Nozül</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>Ön ayar, bekleyin...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>Kalibrasyon tamamlandı</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>Yazıcı hareketi tamamlamadı.
Kayıtlı ofset korunur.
Çıkmak için geri tuşuna basın.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>Kalibrasyon kaydedildi. Nozül başlangıca dönüyor...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>Nozülün sıcaklık
 sapma değerini
 girin</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>Nozül seçin</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Otomatik kalibrasyon</translation>
    </message>
    <message>
        <source>start</source>
        <translation>başlat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tabla düz değilse bu işlevi açın ve düzlem telafisi için aşağıdaki başlat düğmesine basın&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
