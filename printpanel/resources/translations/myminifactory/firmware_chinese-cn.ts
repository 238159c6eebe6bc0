<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>注册码：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>请先连接
网络</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>正在注册...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>请重新注册打印机</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>尚未注册</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>无网络</translation>
    </message>
</context>
</TS>
