<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>Les réseaux WEP ne
sont pas pris en charge</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10.10.100.254</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
