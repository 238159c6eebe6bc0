<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Trocar</translation>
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
        <translation>A aquecer o bico...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Insira o filamento</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Pré-aquecimento concluído.
 A carregar...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Prima OK quando surgir a nova cor</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatura anormal,
verifique o bico.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Cancelar carga</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Tem a certeza de que
 quer cancelar a carga?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>A aquecer o bico...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatura anormal,
verifique o bico.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Cancelar carga</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Tem a certeza de que
 quer cancelar a carga?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Bico</translation>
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
        <translation>Parar</translation>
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
        <translation>Pause primeiro a impressão.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>A aquecer o bico...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>A descarregar o filamento,
 aguarde…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Retire o filamento,
 insira o novo e prima [OK].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Prima OK quando surgir a nova cor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Temperatura anormal,
verifique o bico.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Parar descarga</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Cancelar troca</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Tem a certeza de que
 quer parar a descarga?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Tem a certeza de que
 quer cancelar a troca?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Insira o filamento</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
</TS>
