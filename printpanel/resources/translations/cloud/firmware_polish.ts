<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Okno</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Połącz się
z siecią</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Pobieranie zadania z chmury...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Nie udało się pobrać modelu</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Przekroczono czas odbioru.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Oczekiwanie na połączenie</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Brak pola &quot;reason&quot;.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>E-mail lub PIN nie
pasuje do żadnego konta
Polar Cloud.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Drukarka z tym MAC już
istnieje i nie należy
do podanego konta.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>W poleceniu rejestracji
drukarki brakuje
wymaganego pola mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>Pole mfg w poleceniu
rejestracji wskazuje
nieznanego producenta.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Wystąpił błąd serwera;
spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>Drukarkę usunięto
 w chmurze lub nigdy 
nie zarejestrowano</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>MAC jest już zarejestrowany
lub klucz lokalny i 
Polar Cloud się różnią</translation>
    </message>
</context>
</TS>
