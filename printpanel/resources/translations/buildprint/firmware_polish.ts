<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Pozostały czas:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Temperatura ekstrudera poza
zakresem, kontynuować druk?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Błąd formatu pliku</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Czas druku</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Kontrola filamentu</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Błąd filamentu</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Nieprawidłowy druk.
Sprawdź ekstruder.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Druk nieudany:
nie można rozpocząć.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Druk nieudany</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Przygotowanie wznowienia...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Wstrzymywanie...
proszę czekać...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Anuluj wydruk</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Czy na pewno
 anulować wydruk?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Anulowanie wydruku...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Druk nieudany:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Wydruk zakończony</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Wydruk zakończony!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Grzanie dyszy...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Grzanie platformy...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Bazowanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Bazowanie zakończone</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>Załadowany</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Niezaładowany</translation>
    </message>
</context>
</TS>
