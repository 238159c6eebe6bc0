<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>No se encontró cámara</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>Enviando archivo: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>¡Error al montar el USB!
Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Comprobando la 
 información de versión...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>¡Red deficiente, revise
la red y reintente!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>actualización completada</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>Es la versión más reciente.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>descargando el kernel...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>descargando el control...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>descargando la biblioteca...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>descargando el software...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Hay una nueva versión.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Reinicie la impresora
para usar la nueva versión.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>Error de instalación.
No se cambió nada.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>La instalación falló.
Instalado: %1
No instalado: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Registro de cambios:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>¡No hay registro de cambios!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Hay una nueva versión.
 ¿Actualizar el firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
