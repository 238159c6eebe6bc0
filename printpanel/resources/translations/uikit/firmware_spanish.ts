<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BoardNotice</name>
    <message>
        <source>The printer is not answering.
Please try again.</source>
        <translation>La impresora no responde.
Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>abc</source>
        <translation>abc</translation>
    </message>
    <message>
        <source>%#</source>
        <translation>%#</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>中</source>
        <translation>中</translation>
    </message>
    <message>
        <source>En</source>
        <translation>En</translation>
    </message>
    <message>
        <source>の</source>
        <translation>の</translation>
    </message>
    <message>
        <source>De</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Es</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>Ar</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>Hu</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Ru</source>
        <translation>Ru</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Ps</source>
        <translation>Ps</translation>
    </message>
    <message>
        <source>Tr</source>
        <translation>Tr</translation>
    </message>
    <message>
        <source>Language file damaged.
English is shown.</source>
        <translation>Archivo de idioma dañado.
Se muestra en inglés.</translation>
    </message>
    <message>
        <source>Language change failed.</source>
        <translation>Error al cambiar el idioma.</translation>
    </message>
</context>
<context>
    <name>OneButtonDialog</name>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PageOpener</name>
    <message>
        <source>This page is not available on this panel.</source>
        <translation>Esta página no está disponible en este panel.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TwoButtonDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
</TS>
