<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>ロード</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>交換</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動送り</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>ノズル加熱中...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>フィラメントを挿入してください</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>予熱完了。
 ロード開始...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>新しい色が出たらOKを押す</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>温度異常、
ノズルを確認してください。</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>ロードの中止</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>ロードを
 中止しますか？</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>ロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>ノズル加熱中...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>温度異常、
ノズルを確認してください。</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>ロードの中止</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>ロードを
 中止しますか？</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>ノズル</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>ベッド</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>先に一時停止してください。</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>ノズル加熱中...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>フィラメントを抜いています、
 お待ちください…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>古いフィラメントを抜き、
 新しいものを入れて[OK]を押す。</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>新しい色が出たらOKを押す</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>温度異常、
ノズルを確認してください。</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>アンロードの停止</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>交換の中止</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>アンロードを
 停止しますか？</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>交換を
 中止しますか？</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>フィラメントを挿入してください</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
</TS>
