<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>时</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>剩余时间：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>喷头温度超出
范围，是否继续打印？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>文件格式错误</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>打印时间</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>耗材检测</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>耗材异常</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>打印异常。
请检查喷头。</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>打印失败：
无法开始打印。</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>准备继续...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>正在暂停...
请稍候...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>取消打印任务</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>确定要
取消打印任务吗？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>正在取消打印...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>打印失败：
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>打印完成</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>打印完成！</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>喷头加热中...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>平台加热中...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>正在归零，请稍候...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>归零完成</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>时</translation>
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
        <translation>米</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>已装载</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>未装载</translation>
    </message>
</context>
</TS>
