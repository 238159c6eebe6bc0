<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>USBメモリを挿入してください</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>USBメモリを挿入してください！</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>h</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>再試行してください</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>USBメモリを挿入してください！</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>ストレージの空き容量が不足しています</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>コピー完了</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>コピー中...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>コピー元を開けません：%1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>コピーを作成できません：%1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>読み取りエラー：%1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>書き込みエラー：%1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>コピーを読み返せません：%1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>コピーがコピー元と一致しません</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>コピーの名前を変更できません：%1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>拒否：名前が保存領域の外を指しています</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>ストレージの空き容量が不足しています</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>コピー完了</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>コピー失敗：</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>再試行してください</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>ファイルのコピー</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>このファイルを
削除しますか？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
</context>
</TS>
