<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Conéctese
a la red</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>Descargando trabajo de la nube...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Error al descargar el modelo</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Tiempo de recepción agotado.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>Esperando conexión</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Falta el campo &quot;reason&quot;.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>El correo o el PIN no
coincide con ninguna cuenta
de Polar Cloud.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Ya existe una impresora con
esta MAC y no pertenece
a la cuenta indicada.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>Al comando de registro de
la impresora le falta el
campo mfg obligatorio.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>El campo mfg del comando
de registro indica un
fabricante desconocido.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Se produjo un error del servidor;
inténtelo de nuevo en breve.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>La impresora se eliminó
 en la nube o nunca 
se registró</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>La MAC ya está registrada
o la clave local y la de 
Polar Cloud no coinciden</translation>
    </message>
</context>
</TS>
