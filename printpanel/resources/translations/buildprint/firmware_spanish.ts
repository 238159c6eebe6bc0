<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Temperatura del extrusor fuera
de rango, ¿continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Error de formato de archivo</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Tiempo de impresión</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Detección de filamento</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Error de filamento</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Impresión anómala.
Revise el extrusor.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Impresión fallida:
no se puede iniciar.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Impresión fallida</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Preparando reanudación...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Pausando...
espere...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Cancelar impresión</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>¿Seguro que desea
 cancelar la impresión?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Cancelando impresión...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Impresión fallida:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Impresión completada</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>¡Impresión completada!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Calentando boquilla...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Calentando plataforma...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Volviendo al origen, espere...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Retorno al origen completado</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>h</translation>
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
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Sin cargar</translation>
    </message>
</context>
</TS>
