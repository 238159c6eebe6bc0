<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Calentando boquilla...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Inserte el filamento</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Precalentamiento listo.
 Cargando...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Pulse OK cuando salga el nuevo color</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatura anómala,
revise la boquilla.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Cancelar carga</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>¿Seguro que desea
 cancelar la carga?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Calentando boquilla...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatura anómala,
revise la boquilla.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Cancelar carga</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>¿Seguro que desea
 cancelar la carga?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Boquilla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Pause primero la impresión.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Calentando boquilla...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Descargando el filamento,
 espere…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Retire el filamento,
 inserte el nuevo y pulse [OK].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Pulse OK cuando salga el nuevo color</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatura anómala,
revise la boquilla.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Detener descarga</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Cancelar cambio</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>¿Seguro que desea
 detener la descarga?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>¿Seguro que desea
 cancelar el cambio?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Inserte el filamento</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
</TS>
