<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z軸</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>矢印でノズルを調整し、
 プラットフォームに
 軽く触れるようにします</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>ノズル</translation>
    </message>
    <message>
        <source>next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>事前調整中...</translation>
    </message>
    <message>
        <source>set height completed</source>
        <translation>高さ設定完了</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored heights are kept.
Press back to leave.</source>
        <translation>プリンターが移動を完了しませんでした。
保存済みの高さは保持されます。
戻るで終了します。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Do you want to continue
and complete the
auto-calibration?</source>
        <translation>続行して
自動校正を
完了しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>set height is stored. Extruder is homing...</source>
        <translation>高さを保存しました。ノズルが原点に戻っています...</translation>
    </message>
</context>
<context>
    <name>ExtruderCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Z axis</source>
        <translation>Z軸</translation>
    </message>
    <message>
        <source>Click the arrow to adjust the
 nozzle so that it just touches
 the platform</source>
        <translation>矢印でノズルを調整し、
 プラットフォームに
 軽く触れるようにします</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>ノズル</translation>
    </message>
    <message>
        <source>Pre-adjusting, please wait...</source>
        <translation>事前調整中...</translation>
    </message>
    <message>
        <source>Calibration completed</source>
        <translation>校正完了</translation>
    </message>
    <message>
        <source>The printer did not finish the move.
The stored offset is kept.
Press back to leave.</source>
        <translation>プリンターが移動を完了しませんでした。
保存済みのオフセットは保持されます。
戻るで終了します。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Calibration is stored. Extruder is homing...</source>
        <translation>校正を保存しました。ノズルが原点に戻っています...</translation>
    </message>
</context>
<context>
    <name>NozzleTempCheck</name>
    <message>
        <source>Please enter the temperature
 deviation value on the
 nozzle</source>
        <translation>ノズルの温度
 偏差値を
 入力してください</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>SelectExtruder</name>
    <message>
        <source>Please select extruder</source>
        <translation>ノズルを選択してください</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SwitchAutoCalibration</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自動校正</translation>
    </message>
    <message>
        <source>start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the platform is uneven it is recommended to turn on this function and click the start button below to make plane compensation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;プラットフォームが平らでない場合は、この機能をオンにし、下の開始ボタンを押して平面補正を行ってください&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
