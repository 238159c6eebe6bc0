<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>No camera found</source>
        <translation>Nenhuma câmara encontrada</translation>
    </message>
    <message>
        <source>Send the file: </source>
        <translation>A enviar ficheiro: </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>USB Disk mount error!
Please try again.</source>
        <translation>Erro ao montar o disco USB!
Tente novamente.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Checking version 
 information...</source>
        <translation>A verificar a 
 informação da versão...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Rede fraca, verifique
a rede e tente novamente!</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erro de atualização</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>A instalar...</translation>
    </message>
    <message>
        <source>update completed</source>
        <translation>atualização concluída</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>É a versão mais recente.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>a transferir o kernel...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>a transferir o controlo...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>a transferir a biblioteca...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>a transferir o software...</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Nova versão encontrada.</translation>
    </message>
    <message>
        <source>Please restart the printer
to use the new version.</source>
        <translation>Reinicie a impressora
para usar a nova versão.</translation>
    </message>
    <message>
        <source>Installation failed.
Nothing was changed.</source>
        <translation>A instalação falhou.
Nada foi alterado.</translation>
    </message>
    <message>
        <source>Installation failed.
Installed: %1
Not installed: %2</source>
        <translation>Falha na instalação.
Instalado: %1
Não instalado: %2</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Update records:</source>
        <translation>Alterações:</translation>
    </message>
    <message>
        <source>No update record found!</source>
        <translation>Nenhum registo encontrado!</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Nova versão encontrada.
 Atualizar o firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
</TS>
