<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
