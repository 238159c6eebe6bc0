<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>Seri No:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Seri No:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Lütfen ağa
bağlanın</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Yazıcıyı yeniden kaydedin</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Henüz kayıtlı değil</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ağ yok</translation>
    </message>
</context>
</TS>
