<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>残り時間：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>ノズル温度が範囲外です。
印刷を続けますか？</translation>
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
        <source>File format error</source>
        <translation>ファイル形式エラー</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>造形時間</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>フィラメント検出</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>フィラメントエラー</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>印刷異常です。
ノズルを確認してください。</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>印刷失敗：
印刷を開始できません。</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>印刷失敗</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>再開準備中...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>一時停止中...
お待ちください...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>印刷ジョブの取消</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>印刷ジョブを
取り消しますか？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>印刷を取り消し中...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>印刷失敗：
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>印刷完了</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>印刷が完了しました！</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>ノズル加熱中...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>ベッド加熱中...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>原点復帰中、お待ちください...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>原点復帰完了</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>装填済み</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>未装填</translation>
    </message>
</context>
</TS>
