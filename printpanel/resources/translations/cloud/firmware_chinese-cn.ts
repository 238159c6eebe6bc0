<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CloudSelect</name>
    <message>
        <source>PlimmCloud</source>
        <translation>PlimmCloud</translation>
    </message>
    <message>
        <source>PolarCloud</source>
        <translation>PolarCloud</translation>
    </message>
    <message>
        <source>MyMiniFactory</source>
        <translation>MyMiniFactory</translation>
    </message>
</context>
<context>
    <name>PolarConfig</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>账户：</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN 码：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>请先连接
网络</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>正在下载云端任务...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>模型下载失败</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>接收超时。</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>正在等待连接</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>缺少 &quot;reason&quot; 字段。</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>邮箱或 PIN 码与
现有的 Polar Cloud
账户不匹配。</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>该 MAC 的打印机已存在，
且不属于
所填写的账户。</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>打印机的注册命令
缺少必需的
mfg 字段。</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>注册命令中的 mfg 字段
指定了无法识别的
制造商。</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>服务器发生错误，
请稍后再试。</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>打印机已在云端
 被删除或 
从未注册</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC 已被注册，
或本机与 Polar 
Cloud 的密钥不匹配</translation>
    </message>
</context>
</TS>
