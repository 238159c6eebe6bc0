<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>进料</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>换料</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动进料</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>喷头加热中...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>请插入耗材</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>预热完成。
 开始进料...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>新颜色出现时请按确定</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>温度异常，
请检查喷头。</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>取消进料</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>确定要
 取消进料吗？</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>进料</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>喷头加热中...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>温度异常，
请检查喷头。</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>取消进料</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>确定要
 取消进料吗？</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>喷嘴</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>请先暂停打印。</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>喷头加热中...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>正在退料，
 请稍候…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>拔出旧耗材，
 送入新耗材后按[确定]。</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>新颜色出现时请按确定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>温度异常，
请检查喷头。</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>停止退料</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>取消换料</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>确定要
 停止退料吗？</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>确定要
 取消换料吗？</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>请插入耗材</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
