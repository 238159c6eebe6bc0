<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Temperatura do extrusor fora
do limite, continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Erro de formato de arquivo</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Tempo de impressão</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Verificação de filamento</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Erro de filamento</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Impressão anormal.
Verifique o extrusor.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Falha na impressão:
não foi possível iniciar.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Preparando para retomar...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Pausando...
aguarde...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Cancelar impressão</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Tem certeza de que deseja
 cancelar a impressão?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Cancelando impressão...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Falha na impressão:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Impressão concluída</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Impressão concluída!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>A aquecer o bico...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>A aquecer a plataforma...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Retornando à origem, aguarde...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Retorno à origem concluído</translation>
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
        <translation>Carregado</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Descarregado</translation>
    </message>
</context>
</TS>
