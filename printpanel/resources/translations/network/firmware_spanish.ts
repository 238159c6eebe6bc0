<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Punto de acceso</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Conéctese
a la red</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Impresión en la nube
aún no disponible</translation>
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
        <translation>Conecte el cable</translation>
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
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Elija una red</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Olvidar red</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Red conectada</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Caracteres no válidos</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>No se admiten saltos de línea
ni caracteres de control</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Contraseña demasiado corta</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>La contraseña tiene
 menos de 8 caracteres</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>La conexión ha fallado</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>No se puede conectar
a redes WEP</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>Hotspot WLAN </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>Configurar punto de acceso</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Clave:</translation>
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
        <translation>Caracteres no válidos</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>No se admiten saltos de línea
ni caracteres de control</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Nombre vacío</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>El punto de acceso necesita un nombre</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Contraseña demasiado corta</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>La contraseña tiene
 menos de 8 caracteres</translation>
    </message>
</context>
</TS>
