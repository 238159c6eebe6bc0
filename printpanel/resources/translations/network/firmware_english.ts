<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Please connect to
the network</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Cloud printing is not
available yet</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Please connect the cable</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>switch</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>No connect</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scanning…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Choose a network</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Forget SSID</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Please retry</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>SSID has been connected</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Invalid characters</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Line ends and other control
characters cannot be used</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Password is too short</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Password is
 less than 8 characters</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>This connection failed</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>WEP networks cannot
be joined</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>WLan hotspot </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>Setup WLAN hotspot</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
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
        <translation>Setup hotspot</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Invalid characters</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Line ends and other control
characters cannot be used</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Name is empty</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>The hotspot needs a name</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Password is too short</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Password is
 less than 8 characters</translation>
    </message>
</context>
</TS>
