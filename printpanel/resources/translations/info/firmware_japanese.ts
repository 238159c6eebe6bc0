<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>機種：</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>シリアル番号：</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>登録コード：</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar シリアル番号：</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>ソフトウェア版：</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>制御ボード版：</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>カーネル版：</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>ライブラリ版：</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>造形サイズ：</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>使用時間：</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>プリンター名：</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP アドレス：</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>ネットワークなし</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>有線 MAC：</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>WiFi MAC：</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
