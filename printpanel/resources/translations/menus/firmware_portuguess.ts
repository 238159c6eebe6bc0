<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation> Valores de fábrica</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>Apagar todos os dados 
 da memória interna.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>Repor de fábrica?</translation>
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
        <source>waiting...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>Valores de fábrica restaurados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Settings restored, but no new
Polar Cloud key could be made.</source>
        <translation>Definições repostas, mas não foi
possível criar a chave Polar Cloud.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>FilamentCheck</source>
        <translation>Sensor filam.</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Sinal sonoro</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>ChangeExtruder</source>
        <translation>Trocar bico</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Pré-aquecer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
</TS>
