<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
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
        <translation>Felhő</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Csatlakozzon
a hálózathoz</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>A felhős nyomtatás
még nem érhető el</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Csatlakoztassa a kábelt</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszéd</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Kapcsoló</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Válasszon hálózatot</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Hálózat törlése</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Próbálja újra</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Csatlakozva a hálózathoz</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Érvénytelen karakterek</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Sortörés és más vezérlő-
karakter nem használható</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Túl rövid jelszó</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>A jelszó
 8 karakternél rövidebb</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Sikertelen kapcsolódás</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>A kapcsolódás nem sikerült</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>WEP hálózathoz nem
lehet csatlakozni</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>WLAN-hotspot </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>WLAN-hotspot beállítása</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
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
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Érvénytelen karakterek</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Sortörés és más vezérlő-
karakter nem használható</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Üres név</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>A hotspotnak nevet kell adni</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Túl rövid jelszó</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>A jelszó
 8 karakternél rövidebb</translation>
    </message>
</context>
</TS>
