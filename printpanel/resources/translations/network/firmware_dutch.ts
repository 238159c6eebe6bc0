<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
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
        <translation>Maak verbinding
met het netwerk</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Cloudprinten is nog
niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Sluit de kabel aan</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Schakelaar</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Kies een netwerk</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Netwerk vergeten</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Verbonden met dit netwerk</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Ongeldige tekens</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Regeleinden en andere
stuurtekens zijn niet toegestaan</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Wachtwoord te kort</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Het wachtwoord heeft
 minder dan 8 tekens</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>Deze verbinding is mislukt</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>WEP-netwerken worden
niet ondersteund</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>WLAN-hotspot </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>WLAN-hotspot instellen</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Sleutel:</translation>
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
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Ongeldige tekens</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Regeleinden en andere
stuurtekens zijn niet toegestaan</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Naam is leeg</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>De hotspot heeft een naam nodig</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Wachtwoord te kort</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Het wachtwoord heeft
 minder dan 8 tekens</translation>
    </message>
</context>
</TS>
