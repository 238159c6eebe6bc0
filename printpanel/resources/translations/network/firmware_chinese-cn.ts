<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>热点</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>请先连接
网络</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>云打印
暂不可用</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>请连接网线</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>忘记网络</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>已连接此网络</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>无效字符</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>不能使用换行符
等控制字符</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>密码太短</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>密码
 少于8个字符</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>本次连接失败</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>无法加入
WEP 网络</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>WLAN热点 </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>设置WLAN热点</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>10.10.100.254</source>
        <translation>10.10.100.254</translation>
    </message>
    <message>
        <source>Setup hotspot</source>
        <translation>设置热点</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>无效字符</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>不能使用换行符
等控制字符</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>热点需要一个名称</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>密码太短</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>密码
 少于8个字符</translation>
    </message>
</context>
</TS>
