<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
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
        <translation>Chmura</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Połącz się
z siecią</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Druk w chmurze
jeszcze niedostępny</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Podłącz kabel</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Wybierz sieć</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Zapomnij sieć</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Połączono z siecią</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Nieprawidłowe znaki</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Nie można używać końców
wierszy ani znaków sterujących</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Hasło jest za krótkie</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Hasło ma
 mniej niż 8 znaków</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>Nie można połączyć
z siecią WEP</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>Hotspot WLAN </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>Konfiguracja hotspotu WLAN</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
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
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Nieprawidłowe znaki</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Nie można używać końców
wierszy ani znaków sterujących</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Pusta nazwa</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>Hotspot musi mieć nazwę</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Hasło jest za krótkie</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Hasło ma
 mniej niż 8 znaków</translation>
    </message>
</context>
</TS>
