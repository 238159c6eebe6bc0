<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MyminiFactoryConfig</name>
    <message>
        <source>Serial No :</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Conéctese
a la red</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registrando...</translation>
    </message>
    <message>
        <source>Please re-register the printer</source>
        <translation>Vuelva a registrar la impresora</translation>
    </message>
    <message>
        <source>Not registered yet</source>
        <translation>Aún no registrada</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
</context>
</TS>
