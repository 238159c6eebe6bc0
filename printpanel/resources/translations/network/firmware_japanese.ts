<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>ホットスポット</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>ネットワークに
接続してください</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>クラウド印刷は
まだ使えません</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>ケーブルを接続してください</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>スキャン中…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>ネットワークを選択</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>ネットワークを削除</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>もう一度お試しください</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>このネットワークに接続済み</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>無効な文字</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>改行などの制御文字は
使用できません</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>パスワードが短すぎます</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>パスワードが
 8文字未満です</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>この接続は失敗しました</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>WEP ネットワークには
接続できません</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>WLANホットスポット </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>WLANホットスポット設定</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>暗号キー:</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>無効な文字</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>改行などの制御文字は
使用できません</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>名前が空です</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>ホットスポットに名前が必要です</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>パスワードが短すぎます</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>パスワードが
 8文字未満です</translation>
    </message>
</context>
</TS>
