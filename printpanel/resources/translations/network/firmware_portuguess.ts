<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Ponto de acesso</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Ligue-se
à rede</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Impressão na nuvem
ainda indisponível</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Ligue o cabo</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>A procurar…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Escolha uma rede</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Esquecer rede</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Rede ligada</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Caracteres inválidos</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Não use quebras de linha
nem caracteres de controlo</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Palavra-passe muito curta</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>A palavra-passe tem
 menos de 8 caracteres</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>A ligação falhou</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>Não é possível ligar
a redes WEP</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>Hotspot WLAN </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>Configurar ponto de acesso</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Caracteres inválidos</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Não use quebras de linha
nem caracteres de controlo</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Nome vazio</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>O ponto de acesso precisa de nome</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Palavra-passe muito curta</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>A palavra-passe tem
 menos de 8 caracteres</translation>
    </message>
</context>
</TS>
