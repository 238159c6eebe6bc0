<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Machine Type :</source>
        <translation>机器型号：</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Registration Code :</source>
        <translation>注册码：</translation>
    </message>
    <message>
        <source>Polar Serial No :</source>
        <translation>Polar 序列号：</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>Control Version :</source>
        <translation>控制板版本：</translation>
    </message>
    <message>
        <source>Kernel Version :</source>
        <translation>内核版本：</translation>
    </message>
    <message>
        <source>Library Version :</source>
        <translation>库版本：</translation>
    </message>
    <message>
        <source>Build Volume :</source>
        <translation>打印尺寸：</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>使用时长：</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>打印机名称：</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>无网络</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>以太网 MAC：</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>WiFi MAC：</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
