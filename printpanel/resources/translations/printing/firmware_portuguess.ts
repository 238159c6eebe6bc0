<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Insira um disco USB</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Insira um disco USB!</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Insira um disco USB!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Espaço de armazenamento insuficiente</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Cópia concluída</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Copiando...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>não é possível abrir a origem: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>não é possível criar a cópia: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>erro de leitura: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erro de gravação: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>não é possível reler a cópia: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>a cópia difere da origem</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>não é possível renomear a cópia: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>recusado: o nome leva para fora do armazenamento</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Espaço de armazenamento insuficiente</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Cópia concluída</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Falha na cópia:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Copiar arquivo</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Tem certeza de que deseja
 excluir o arquivo?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
</TS>
