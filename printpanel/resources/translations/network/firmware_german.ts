<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Bitte mit dem
Netzwerk verbinden</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Cloud-Druck ist noch
nicht verfügbar</translation>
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
        <translation>Bitte Kabel anschließen</translation>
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
        <translation>Schalter</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Netzwerk wählen</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Netz vergessen</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Mit diesem Netz verbunden</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Ungültige Zeichen</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Zeilenumbrüche und andere
Steuerzeichen sind verboten</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Passwort zu kurz</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Das Passwort hat
 weniger als 8 Zeichen</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>Diese Verbindung schlug fehl</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>WEP-Netzwerke werden
nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>WLAN-Hotspot </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>WLAN-Hotspot einrichten</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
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
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Ungültige Zeichen</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Zeilenumbrüche und andere
Steuerzeichen sind verboten</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Name ist leer</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>Der Hotspot braucht einen Namen</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Passwort zu kurz</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Das Passwort hat
 weniger als 8 Zeichen</translation>
    </message>
</context>
</TS>
