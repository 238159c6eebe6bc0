<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>未找到摄像头</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>正在发送文件：</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>耗材</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>U盘挂载错误！
请重试。</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>正在检查版本 
 信息...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>网络不佳，请检查
网络后重试！</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>安装失败。
未做任何更改。</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新出错</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>正在安装...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>内核下载中...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>控制程序下载中...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>程序库下载中...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>软件下载中...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>发现新版本。</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>请重启打印机
以使用新版本。</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>安装失败。
已安装：%1
未安装：%2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>更新记录：</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>没有更新记录！</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>发现新版本。
 是否更新固件？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
</TS>
