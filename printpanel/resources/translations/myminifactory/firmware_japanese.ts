<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>シリアル番号：</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>コード：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>シリアル番号：</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>ネットワークに
接続してください</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>登録中...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>プリンターを再登録してください</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>未登録です</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>ネットワークなし</translation>
    </message>
</context>
</TS>
