<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Nie znaleziono kamery</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Wysyłanie pliku: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>Błąd montowania dysku USB!
Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Sprawdzanie 
 informacji o wersji...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Słaba sieć, sprawdź
sieć i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Błąd aktualizacji</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalowanie...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>aktualizacja zakończona</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>To najnowsza wersja.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>pobieranie jądra...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>pobieranie sterownika...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>pobieranie biblioteki...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>pobieranie oprogramowania...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Znaleziono nową wersję.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Uruchom ponownie drukarkę,
aby użyć nowej wersji.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Instalacja nieudana.
Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Instalacja nie powiodła się.
Zainstalowano: %1
Nie zainstalowano: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Lista zmian:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Brak listy zmian!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Znaleziono nową wersję.
 Zaktualizować firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
</TS>
