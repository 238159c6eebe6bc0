<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>N.º de série:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>N.º de série:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Ligue-se
à rede</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>A desligar...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>A registar...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Registe novamente a impressora</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Ainda não registada</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
    </message>
</context>
</TS>
