<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>ファイル送信中：</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>プリント</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>フィラメント</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>USBマウントエラー！
もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>バージョン情報を 
 確認中...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>通信不良です。確認して
再試行してください！</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新エラー</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>インストール中...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>最新バージョンです。</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>カーネル取得中...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>制御ソフト取得中...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>ライブラリ取得中...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>ソフトウェア取得中...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>新バージョンがあります。</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>新バージョンの適用には
再起動してください。</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>インストールに失敗しました。
何も変更されていません。</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>インストールに失敗しました。
インストール済み：%1
未インストール：%2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>更新履歴：</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>更新履歴がありません！</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>新バージョンがあります。
 更新しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
</TS>
