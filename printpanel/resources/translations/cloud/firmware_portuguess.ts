<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <translation>Conta:</translation>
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
        <translation>Ligue-se
à rede</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cloud tasks downloading...</source>
        <translation>A transferir tarefa da nuvem...</translation>
    </message>
    <message>
        <source>Fail to download model</source>
        <translation>Falha ao transferir o modelo</translation>
    </message>
    <message>
        <source>io receive time out.</source>
        <translation>Tempo de receção esgotado.</translation>
    </message>
    <message>
        <source>Waiting for connection</source>
        <translation>A aguardar ligação</translation>
    </message>
    <message>
        <source>&quot;reason&quot; field is none.</source>
        <translation>Falta o campo &quot;reason&quot;.</translation>
    </message>
    <message>
        <source>The supplied e-mail or PIN
does not match an existing
Polar Cloud account or PIN.</source>
        <translation>O e-mail ou PIN não
corresponde a nenhuma conta
Polar Cloud existente.</translation>
    </message>
    <message>
        <source>Printer already exists with
the MAC and it is not owned
by the supplied account.</source>
        <translation>Já existe uma impressora com
este MAC e não pertence
à conta indicada.</translation>
    </message>
    <message>
        <source>The register command from the
printer is missing the required
mfg field.</source>
        <translation>O comando de registo da
impressora não tem o
campo mfg obrigatório.</translation>
    </message>
    <message>
        <source>The mfg field in the register
command specifies an unrecognized
manufacture.</source>
        <translation>O campo mfg do comando
de registo indica um
fabricante desconhecido.</translation>
    </message>
    <message>
        <source>A server error of some sort
has occurred; try again in a bit.</source>
        <translation>Ocorreu um erro no servidor;
tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>the printer was deleted
 in the cloud or has 
never registered</source>
        <translation>A impressora foi eliminada
 na nuvem ou nunca 
foi registada</translation>
    </message>
    <message>
        <source>MAC has been registered,
or local and polar 
cloud key mismatches</source>
        <translation>O MAC já está registado,
ou as chaves local e 
Polar Cloud não coincidem</translation>
    </message>
</context>
</TS>
