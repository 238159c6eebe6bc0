<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>アカウント：</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>ネットワークに
接続してください</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>クラウドのジョブをダウンロード中...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>モデルのダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>受信タイムアウト。</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>接続待ち</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>&quot;reason&quot; フィールドがありません。</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>入力したメールまたはPINは
既存のPolar Cloudアカウント
と一致しません。</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>このMACのプリンターは既に
存在し、入力したアカウントの
ものではありません。</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>プリンターの登録コマンドに
必要な mfg フィールドが
ありません。</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>登録コマンドの mfg フィールドが
認識できないメーカーを
指定しています。</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>サーバーエラーが発生しました。
しばらくしてから再試行してください。</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>プリンターはクラウドで
 削除されたか、 
未登録です</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MACは登録済みか、
ローカルとPolar 
Cloudのキーが一致しません</translation>
    </message>
</context>
</TS>
