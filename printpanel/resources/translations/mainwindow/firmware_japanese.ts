<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainWindow</name>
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
        <translation>USBディスクのマウントエラー！
もう一度お試しください。</translation>
    </message>
</context>
</TS>
