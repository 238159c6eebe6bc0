<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Inserte una memoria USB</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>¡Inserte una memoria USB!</translation>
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
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>¡Inserte una memoria USB!</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Espacio de almacenamiento insuficiente</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Copia completada</translation>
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
        <translation>no se puede abrir el origen: %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>no se puede crear la copia: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>error de lectura: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>no se puede releer la copia: %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>la copia difiere del origen</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>no se puede renombrar la copia: %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>rechazado: el nombre sale del almacenamiento</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Espacio de almacenamiento insuficiente</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Copia completada</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Error al copiar:</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>¿Seguro que desea
 eliminar el archivo?</translation>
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
        <translation>Seleccionar todo</translation>
    </message>
</context>
</TS>
