<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> Fabrika ayarı</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>Dahili bellekteki tüm 
 verileri sil.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>Fabrika ayarına dön?</translation>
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
        <source>waiting...</source>
        <translation>Bekleyin...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>Fabrika ayarlarına dönüldü</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>Ayarlar geri yüklendi, ancak yeni
Polar Cloud anahtarı oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Orijine git</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>Filament algıla</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Sesli uyarı</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Fabrika ayarı</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>Nozül değiştir</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Ön ısıtma</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
</TS>
